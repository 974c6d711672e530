// Counts of the pairs of words that the parser joins, and their text form in data/models.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "dictionary/collocation_data.h"

namespace parlix::databuild {

inline constexpr char kCollocationsFile[] = "/collocations.tsv.gz";

struct WordPair {
  std::uint32_t head = 0;
  std::uint32_t dependent = 0;
  TypeRelationCombi type = TypeRelationCombi::Aucune;
  std::string link = {};           // the preposition or the conjunction
  bool presentParticiple = false;  // tells "boiling water" from "boiled water"

  auto operator<=>(const WordPair&) const = default;
};

struct PairShape {
  Flexion head = Flexion::Base;
  Flexion dependent = Flexion::Base;
  DeterminantCombi determiner = DeterminantCombi::Aucun;
  TournureCombi turn = TournureCombi::Ordinaire;

  auto operator<=>(const PairShape&) const = default;
};

struct PairCount {
  int count = 0;
  double association = 0;  // the natural log of how much more often than by chance
  PairShape shape = {};
};

using PairCounts = std::map<WordPair, PairCount>;

// One pair a line. Words are written by spelling, category and homograph, and those that the dictionary in use lacks
// are dropped on reading.
std::string WritePairCounts(const PairCounts& pairs);
PairCounts ReadPairCounts(std::string_view text);

}  // namespace parlix::databuild
