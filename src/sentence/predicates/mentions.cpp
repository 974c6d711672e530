// Words that a text names rather than uses.
#include "sentence/predicates/mentions.h"

#include <algorithm>

#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {

bool EstNomDeGrammaire(const NoeudEN* n) {
  return Est(n, {Tag::NN, Tag::NNS}) &&
         Est(n, {u"word",       u"words",       u"term",        u"terms",        u"verb",        u"verbs",
                 u"noun",       u"nouns",       u"adjective",   u"adjectives",   u"adverb",      u"adverbs",
                 u"pronoun",    u"pronouns",    u"preposition", u"prepositions", u"conjunction", u"conjunctions",
                 u"determiner", u"determiners", u"modal",       u"modals",       u"prefix",      u"suffix",
                 u"auxiliary",  u"auxiliaries"});
}

bool EstNommeParUnNomDeGrammaire(const NoeudEN* n) {
  // In the plural the noun is the subject of what follows as often as not: "the written words is" is a slip.
  const NoeudEN* nom = Precedent(n);
  return n && !n->EstPonctuation() && Est(nom, Tag::NN) && EstNomDeGrammaire(nom);
}

bool EstSuiviDeSic(const NoeudEN* n) {
  return EstUnDesSignes(Suivant(n), u"[(") && Est(Suivant(n, 2), u"sic") && EstUnDesSignes(Suivant(n, 3), u"])");
}

bool ParleDeMots(const Hypothese& phrase) {
  const auto& noeuds = phrase.DonneNoeuds();
  return std::any_of(noeuds.begin(), noeuds.end(), EstNomDeGrammaire);
}

}  // namespace parlix
