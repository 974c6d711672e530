// WordNet, read into memory.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "databuild/lexicon/spelling.h"
#include "dictionary/codes/category.h"

namespace parlix::databuild {

inline constexpr Categorie kOpenClasses[] = {Categorie::Noun, Categorie::Verb, Categorie::Adj, Categorie::Adv};

// WordNet's broad classes of nouns.
enum class NounClass {
  Top = 3,
  Act,
  Animal,
  Artifact,
  Attribute,
  Body,
  Cognition,
  Communication,
  Event,
  Feeling,
  Food,
  Group,
  Location,
  Motive,
  Object,
  Person,
  Phenomenon,
  Plant,
  Possession,
  Process,
  Quantity,
  Relation,
  Shape,
  State,
  Substance,
  Time,
};

struct Synset {
  struct Pointer {
    std::string symbol;  // "@" hypernym, "@i" instance of, "+" derivation, ";u" usage, ";r" region...
    const Synset* target = nullptr;
    int fromWord = 0, toWord = 0;  // from 1; 0 for the whole synset
  };

  bool IsInstance() const;
  // Whether this synset or one above it has one of these as its first word.
  bool IsKindOf(std::initializer_list<std::string_view> heads) const;

  Categorie category = Categorie::Nulle;
  NounClass nounClass{};
  std::vector<std::string> words;  // with their capitals and spaces
  std::vector<Pointer> pointers;
  std::uint64_t frames = 0;  // bit n: the verb frame n suits one of the words
  std::string gloss;
};

class WordNet {
 public:
  // The folder of data.noun, index.noun and the others.
  explicit WordNet(const std::string& folder);
  WordNet(const WordNet&) = delete;

  const std::vector<Synset>& Synsets() const { return synsets_; }
  // The senses of a word written with exactly these capitals, the commonest first.
  std::span<const Synset* const> Senses(std::string_view word, Categorie category) const;
  bool Knows(std::string_view word) const;
  // How often the word was met in that category in the sense-tagged corpus.
  int TaggedCount(std::string_view word, Categorie category) const;
  std::span<const std::string> IrregularPlurals(std::string_view noun) const { return ValueOf(plurals_, noun); }

 private:
  std::vector<Synset> synsets_;
  WordMap<std::vector<const Synset*>> senses_[std::size(kOpenClasses)];
  WordMap<int> taggedCounts_[std::size(kOpenClasses)];
  WordMap<std::vector<std::string>> plurals_;
};

}  // namespace parlix::databuild
