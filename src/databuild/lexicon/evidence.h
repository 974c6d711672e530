// What the open word lists say about English words. Nothing is decided here.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "databuild/lexicon/spelling.h"
#include "databuild/lexicon/wordnet.h"
#include "dictionary/flags.h"

namespace parlix::databuild {

// SCOWL sorts spellings into bands, the commonest in the lowest.
inline constexpr int kEverydayBand = 35;
inline constexpr int kStandardBand = 60;  // the size of an ordinary spelling checker
inline constexpr int kLargeBand = 70;
inline constexpr int kHugeBand = 80;
inline constexpr int kNoBand = 100;

struct ListedSpelling {
  int band = kNoBand;
  Varietes preferredIn = Varietes::Aucune;
  Varietes toleratedIn = Varietes::Aucune;
  bool isAbbreviation = false;
};

enum class FirstSound { Unknown, Vowel, Consonant, Either };

struct GivenName {
  bool male = false, female = false;
};

struct Evidence {
  // Reads the unpacked packages.
  Evidence();

  int Band(std::string_view spelling) const { return ValueOf(spellings, spelling).band; }
  // Occurrences per billion words, whatever the capitals; 0 when no list counts the spelling.
  double Rate(std::string_view spelling) const;
  // How often a tagged newspaper corpus gives the spelling one of these Penn tags, written in lower case.
  double TagCount(std::string_view spelling, std::initializer_list<std::string_view> tags) const;

  WordNet wordNet;
  WordMap<ListedSpelling> spellings;
  // The keys of these are in lower case.
  WordMap<double> writtenRates, spokenRates;
  WordMap<double> ratesAfterA, ratesAfterThe;  // of "a word" or "an word", and of "the word"
  WordMap<std::map<std::string, double, std::less<>>> tagCounts;
  WordMap<FirstSound> firstSounds;
  WordSet mostlyCapitalised;

  WordMap<std::vector<Categorie>> modernHeadwords;
  WordSet britishStems;
  WordSet translatedWords;  // all that the English side of a large bilingual dictionary uses
  WordSet misspellings;
  WordSet countNouns, massNouns, intransitiveVerbs;
  WordMap<GivenName> givenNames;
  WordMap<int> surnameRanks;  // from 1
  WordMap<int> cityPopulations;
};

}  // namespace parlix::databuild
