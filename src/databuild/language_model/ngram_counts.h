// Counts of the n-grams of a corpus, and the smoothed model that follows from them. From three words on, an n-gram
// seen once is not kept: that halves the size, and smoothing can still tell how many there were.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/core/ngram_table.h"

namespace parlix::databuild {

using WordId = std::uint32_t;

class Vocabulary {
 public:
  static constexpr WordId kSentenceStart = 0;
  static constexpr WordId kSentenceEnd = 1;

  Vocabulary();

  WordId Add(Vue word);
  bool Contains(Vue word) const { return ids_.contains(word); }
  const std::vector<ChaineN>& Words() const { return words_; }

 private:
  std::vector<ChaineN> words_;
  std::unordered_map<ChaineN, WordId, FonctionDeHache, std::equal_to<>> ids_;
};

// Sentences end to end, each between its two markers.
struct TokenStream {
  void AddSentence(std::span<const ChaineN> words);

  Vocabulary vocabulary;
  std::vector<WordId> tokens;
};

class NgramCounts {
 public:
  using Words = std::array<WordId, TableNgrammes::kOrdreMax>;  // padded with zeros

  struct Counted {
    Words words;
    std::uint32_t count;
  };

  NgramCounts(const TokenStream& text, int order);
  explicit NgramCounts(FluxEntree input);
  std::string Serialise() const;

  void Merge(const NgramCounts& other);

  int Order() const { return static_cast<int>(levels_.size()); }
  const Vocabulary& GetVocabulary() const { return vocabulary_; }
  // In the order of their words.
  const std::vector<Counted>& OfLength(int length) const { return levels_[length - 1]; }

  // Interpolated Kneser-Ney smoothing, as entries of the prose component.
  std::vector<TableNgrammes::Entree> Estimate() const;

 private:
  Vocabulary vocabulary_;
  std::vector<std::vector<Counted>> levels_;
};

}  // namespace parlix::databuild
