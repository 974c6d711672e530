// The whole dictionary as plain data, and the writer that turns it into the files that the module reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/codes/category.h"
#include "dictionary/codes/usage_label.h"
#include "dictionary/false_friends.h"
#include "dictionary/flags.h"
#include "dictionary/property_value.h"

namespace parlix::databuild {

// Rows of one variant that have the same spelling become one reading that carries all their inflections.
struct LexiconForm {
  std::u16string spelling = {};  // with its capitals and accents; either apostrophe finds the other
  ListeNosFlexions inflections = {Flexion::Base};
  Varietes varieties = Varietes::Toutes;
  int frequency = 0;                         // of this reading, from 1 to 100; 0 when unknown
  DrapeauForme flags = DrapeauForme::Aucun;  // Canonique and Reference are added by the writer
  std::vector<Marque> labels = {};           // of this spelling only
};

// One way to spell a word: "colour, colours". The first form is the base form, whatever its inflections ("scissors"
// has Base and Pluriel). Among forms of one inflection the usual one comes first ("learned", then "learnt").
struct LexiconVariant {
  std::vector<LexiconForm> forms = {};
};

struct LexiconWord {
  Categorie category = Categorie::Nulle;
  int homograph = 1;
  DrapeauMot flags = DrapeauMot::Ordinaire;
  int frequency = 0;                          // of all its forms together, from 1 to 100; 0 when unknown
  std::vector<LexiconVariant> variants = {};  // at least one; the first is the main spelling
  // A number goes in as ValeurPropriete::DePoids(n), a word or a label as ValeurPropriete::DeTexte(text).
  ListeProprietes properties = {};
  std::vector<Marque> labels = {};              // of the whole word: they raise alerts
  std::vector<MarquesDeSens> senseLabels = {};  // of some of its senses
  std::vector<FicheFauxAmi> falseFriends = {};
  std::uint32_t parent = 0;  // the word number under which a mere locution is listed

  const std::u16string& Headword() const { return variants.front().forms.front().spelling; }
};

struct LexiconModel {
  std::vector<LexiconWord> words;                    // the number of words[i] is i + 1
  std::vector<std::vector<std::uint32_t>> families;  // word numbers
};

// Writes the forms, anagrams, inflections, families and false friends into `folder`; the same model gives the same
// bytes. Throws, naming the word, when the model breaks a rule above.
void WriteDictionary(const LexiconModel& model, const std::string& folder);

}  // namespace parlix::databuild
