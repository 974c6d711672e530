// The stages that turn the open word lists into dictionary words, in the order in which they run.
#pragma once

#include "databuild/dictionary/lexicon_model.h"
#include "databuild/lexicon/evidence.h"
#include "databuild/lexicon/inflector.h"
#include "databuild/lexicon/lexicon.h"

namespace parlix::databuild {

// Tells the spellings that one slip of the hand could make out of an everyday word.
class SlipDetector {
 public:
  explicit SlipDetector(const Evidence& evidence);
  // A quick and wide test, which also takes in some spellings that are two slips away.
  bool IsNearEverydayWord(std::string_view spelling) const;
  // One letter added, dropped or changed, or two swapped. For a spelling in lower case.
  bool IsOneSlipAway(const std::string& spelling) const;

 private:
  WordSet everydayWords_;
  std::unordered_set<std::size_t> hashes_;
};

// The lower-case nouns, verbs, adjectives and adverbs, inflected.
void AddCommonWords(const Evidence& evidence, const SlipDetector& slips, const Inflector& inflector, Lexicon& lexicon);
// Names, capitalised nouns and adjectives, and abbreviations, inflected.
void AddNames(const Evidence& evidence, const SlipDetector& slips, const Inflector& inflector, Lexicon& lexicon);
// Makes one word of "color" and "colour".
void MergeNationalSpellings(const Evidence& evidence, Lexicon& lexicon);
// Countability, meaning classes, verb patterns, usage labels, "a" or "an".
void DeriveProperties(const Evidence& evidence, Lexicon& lexicon);
// Both work on the final forms.
void AssignVarieties(const Evidence& evidence, Lexicon& lexicon);
void AssignRates(const Evidence& evidence, Lexicon& lexicon);

// Whether a capitalised spelling is much commoner than the same in lower case ("China", "Japan").
bool IsMostlyName(const Evidence& evidence, std::string_view spelling);

// Numbers the words. `falseFriends` is the text of false_friends.txt. Throws when a predefined word is missing.
LexiconModel MakeModel(const Evidence& evidence, Lexicon& lexicon, std::string_view falseFriends);

}  // namespace parlix::databuild
