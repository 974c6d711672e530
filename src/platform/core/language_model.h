// N-gram language models, and the n-grams that they are asked about. Scores are natural logarithms.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/tools/string.h"

namespace parlix {

class ModeleDeLangue {
 public:
  virtual ~ModeleDeLangue() = default;

  // The log-probability of the last word after the others. Always finite.
  virtual double DonneLogProb(std::span<const ChaineN> mots) const = 0;
};

class TableNgrammes;
enum class GenreNgrammes : std::uint8_t { Mots, Tags };

// A model read in place from its file, which all the models of that file share. The file tells its order; whether it
// models words or tags is asked, so that the one file in the place of the other is refused.
class ModeleDeLangueJ1 final : public ModeleDeLangue {
 public:
  // Throws, naming the file, when it is missing or damaged.
  ModeleDeLangueJ1(const std::string& chemin, GenreNgrammes genre);

  double DonneLogProb(std::span<const ChaineN> mots) const override;

 private:
  std::shared_ptr<const TableNgrammes> table_;
};

class Ngram;

// An n-gram that is being looked for.
struct CleNgram {
  std::uint64_t empreinte;
  std::span<const ChaineN> mots;
};

struct CompareNgrams {
  using is_transparent = void;
  bool operator()(const CleNgram& a, const CleNgram& b) const;
};

// Owns the n-grams asked about; clear() it between texts.
using CacheNgrams = std::set<Ngram, CompareNgrams>;

// Consecutive words, the one being scored last. It remembers its score, since the readings of a sentence share
// most of their n-grams.
class Ngram {
 public:
  explicit Ngram(const CleNgram& cle);
  operator CleNgram() const { return {empreinte_, mots_}; }

  // The n-gram of these words, added to the cache when it is not there. Valid until the cache is emptied.
  static const Ngram* DonneNgram(std::span<const ChaineN> mots, CacheNgrams& cache);

  // Appends every n-gram of `ordreMin` to `ordreMax` words that holds the word at `position`, as its words joined
  // by "_": the shorter first, then from left to right.
  static void DonneNGramsAutourDe(std::span<const ChaineN> mots, std::vector<ChaineN>& ngrams, int position,
                                  int ordreMin, int ordreMax);

  double DonneLogProb(const ModeleDeLangue& modele) const;

 private:
  std::uint64_t empreinte_;
  std::vector<ChaineN> mots_;
  mutable const ModeleDeLangue* dernierModele_ = nullptr;
  mutable double dernierScore_ = 0;
};

}  // namespace parlix
