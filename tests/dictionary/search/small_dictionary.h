// A dictionary of a few words, written to a temporary folder.
#pragma once

#include <string>
#include <vector>

#include "databuild/dictionary/lexicon_model.h"
#include "dictionary/search/dictionary_search.h"
#include "support/folders.h"

namespace parlix {

// Gives the word one variant holding one form, with the same frequency on the word and the form.
// PetitLexique counts on that shape when it adds to variants[0].
inline databuild::LexiconWord Entree(Vue graphie, Categorie categorie, int frequence = 50,
                                     DrapeauMot drapeaux = DrapeauMot::Ordinaire) {
  return {.category = categorie,
          .flags = drapeaux,
          .frequency = frequence,
          .variants = {{{{.spelling = std::u16string(graphie), .frequency = frequence}}}}};
}

inline databuild::LexiconModel PetitLexique() {
  constexpr Varietes kHorsEtatsUnis = Varietes::Canada | Varietes::RoyaumeUni | Varietes::Oxford;
  databuild::LexiconWord color = Entree(u"color", Categorie::Noun, 62);
  // Replaces the single variant from Entree. Each variant pairs a singular with its plural under
  // its own varieties, so "colour" belongs to the word "color" and is no second entry.
  color.variants = {
      {{{u"color", {Flexion::Base}, Varietes::EtatsUnis, 60},
        {u"colors", {Flexion::Pluriel}, Varietes::EtatsUnis, 55}}},
      {{{u"colour", {Flexion::Base}, kHorsEtatsUnis, 52}, {u"colours", {Flexion::Pluriel}, kHorsEtatsUnis, 48}}}};
  databuild::LexiconWord walk = Entree(u"walk", Categorie::Verb);
  walk.variants[0].forms.push_back({u"walked", {Flexion::Passe}});
  walk.variants[0].forms.push_back({u"walked", {Flexion::ParticipePasse}});
  databuild::LexiconWord million = Entree(u"million", Categorie::NumCard);
  million.properties = {{Propriete::ValNumerique, ValeurPropriete::DePoids(1006)},
                        {Propriete::AbrevDe, ValeurPropriete::DeMot(2, u"walk")},
                        {Propriete::Humain}};
  databuild::LexiconWord rd = Entree(u"R&D", Categorie::Noun);
  rd.labels = {Marque::Inf};
  rd.senseLabels = {{7, true, {Marque::Slang, Marque::MED}}};
  rd.falseFriends = {{u"Zoé <3", 1, {{u"", u"a"}, {u"to ", u"", u" up", u"b & c"}, {u"", u"d"}}}};
  databuild::LexiconWord secondBass = Entree(u"bass", Categorie::Noun, 30);
  // Shares spelling and category with the other "bass"; only this number and the frequency, 30
  // against 50, differ.
  secondBass.homograph = 2;
  // "Bill" and "bill" differ by case, "listen", "silent" and "tinsel" use the same letters, and
  // "ice cream" stands beside both its parts.
  return {{color, walk, million, rd, Entree(u"bass", Categorie::Noun), secondBass, Entree(u"Bill", Categorie::NP, 60),
           Entree(u"bill", Categorie::Noun, 55), Entree(u"café", Categorie::Noun), Entree(u"o’clock", Categorie::Adv),
           Entree(u"phone", Categorie::Noun), Entree(u"listen", Categorie::Verb), Entree(u"silent", Categorie::Adj),
           Entree(u"tinsel", Categorie::Noun, 20, DrapeauMot::Ordinaire | DrapeauMot::Secondaire),
           Entree(u"phoney", Categorie::Adj, 20, DrapeauMot::Ordinaire | DrapeauMot::NonPropose),
           Entree(u"ice", Categorie::Noun), Entree(u"ice cream", Categorie::Noun), Entree(u"cream", Categorie::Noun)},
          {{1, 2}, {2, 3}}};
}

struct PetitDico {
  // The comma operator writes the dictionary before the search receives its path. The folder must
  // stay declared before the search, since members are built in that order and destroyed in
  // reverse.
  PetitDico() : recherche((databuild::WriteDictionary(PetitLexique(), dossier.Chemin()), dossier.Chemin())) {}

  DossierTemporaire dossier;
  rdico::RechercheDicoGrimoireAnglais recherche;
};

// Keeps the input's order and its repeats, so tests can compare ranking as well as content.
template <class Formes>
std::vector<std::string> Graphies(const Formes& formes) {
  std::vector<std::string> graphies;
  for (const auto& forme : formes) graphies.push_back(VersUtf8(forme->DonneForme()));
  return graphies;
}

}  // namespace parlix
