// Decides which tags each word may have, from how it was tagged and from the word lists.
#pragma once

#include <array>
#include <span>
#include <unordered_map>

#include "databuild/training/treebank.h"
#include "databuild/training/word_lists.h"

namespace parlix::databuild {

class TagCounts {
 public:
  // The weight is 1 for tags given by hand, and less for those of a tagger.
  void Add(std::span<const ChaineN> words, const Sentence& sentence, float weight);

  // A listed tag that a word never had is dropped once the word weighs `trustedWeight`.
  TagLexicon BuildLexicon(const WordLists& lists, float trustedWeight) const;

 private:
  std::unordered_map<ChaineN, std::array<float, kNbTags>> weights_;
};

}  // namespace parlix::databuild
