// Grammatical categories of dictionary words and special forms, and their labels.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace parlix {

enum class Categorie : std::uint16_t {
  Nulle = 0,
  Interj = 1,  // interjection
  Prefix = 2,
  Suffix = 3,
  Prep = 4,         // preposition
  Adv = 35,         // adverb
  AdvInterro = 41,  // interrogative adverb
  Noun = 45,
  Adj = 51,            // adjective
  Deter = 53,          // determiner
  DeterExclam = 61,    // exclamatory determiner
  DeterInterro = 62,   // interrogative determiner
  NP = 68,             // proper noun
  ArabicNumCard = 69,  // 1984
  RomanNumCard = 70,   // XIV
  NumCard = 71,        // two
  ArabicNumOrd = 73,   // 2nd
  RomanNumOrd = 74,    // XIVth
  NumOrd = 75,         // second
  Initial = 83,
  Identifier = 84,
  Enumerator = 85,
  Fraction = 86,
  TelNum = 87,  // telephone number
  Number = 89,  // a serial or reference number
  Hour = 90,
  Date = 91,
  Position = 92,
  PostCode = 93,     // postal code
  SumOfMoney = 94,   // sum of money
  PronReflex = 112,  // reflexive pronoun
  PronRel = 126,     // relative pronoun
  PronIndef = 129,   // indefinite pronoun
  Verb = 151,
  Symbol = 197,       // typographic symbol
  DeterPoss = 253,    // possessive determiner
  PronInterro = 655,  // interrogative pronoun
  ClitPoss = 660,     // ’s
  ConjCoord = 661,    // coordinating conjunction
  ConjSubord = 662,   // subordinating conjunction
  PronDem = 666,      // demonstrative pronoun
  PronPoss = 667,     // possessive pronoun
  Punct = 668,        // punctuation
  Contraction = 669,  // ’s, ’re, ’ll
  PronPers = 671,     // personal pronoun
  Phrase = 672,
  Email = 673,
  URL = 674,
  Path = 675,
  Interval = 676,
  Expression = 677,
  Proverb = 678,
  CombFormL = 679,    // bio-
  SuffixEtymo = 680,  // etymological suffix
  CombFormR = 681,    // -logy
  Hashtag = 714,
};

enum class FormeLibelle { Code = 1, AbreviationCourte = 2, Abreviation = 3, NomComplet = 4 };

// Empty for a number that is no category.
std::u16string_view DonneLibelleCategorie(Categorie categorie, FormeLibelle forme);

// The category whose code is `code` ("Noun"), as text files write it.
std::optional<Categorie> CategorieDeNom(std::u16string_view code);

}  // namespace parlix
