// Marks the words and phrases that tie a sentence or a clause to what came before: "however", "as a result".
#include <algorithm>

#include "dictionary/form.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "sentence/predicates/queries.h"
#include "typography/views/producers.h"

namespace parlix::vues {
namespace {

// The first one that fits is taken.
// clang-format off
constexpr Vue kLocutionsConnecteurs[] = {
    u"and still", u"and yet", u"or rather", u"to put it another way", u"after a few hours", u"after a few months",
    u"after a few years", u"another key point", u"as a consequence", u"as a final point", u"as a result",
    u"as a rule", u"as an example", u"as an illustration", u"as can be seen", u"as has been mentioned",
    u"as has been noted", u"as I have noted", u"as I have said", u"as I have shown", u"as shown above",
    u"as shown by", u"as usual", u"as was previously stated", u"as well as", u"as well", u"at the present time",
    u"being that", u"by comparison", u"by way of contrast", u"by way of example", u"compared to", u"coupled with",
    u"different from", u"due to the fact that", u"equally important", u"even if", u"even more", u"first of all",
    u"first thing to remember", u"for fear that", u"for one thing", u"for the simple reason that",
    u"for the purpose of", u"for the same reason", u"given these points", u"I mean", u"if not", u"if one looks at",
    u"if so", u"in addition", u"in another case", u"in contrast", u"in due time", u"in either case",
    u"in either event", u"in essence", u"in fact", u"in actual fact", u"in like manner", u"in similar fashion",
    u"in summary", u"in that case", u"in the distance", u"in the final analysis", u"in the foreground",
    u"in the hope that", u"in the light of", u"in light of", u"in the same fashion", u"in the same way",
    u"in view of", u"it is true", u"more importantly", u"on condition that", u"on the condition that", u"on one hand",
    u"on the one hand", u"on the other hand", u"quite the contrary", u"on the contrary", u"on the negative side",
    u"on the positive side", u"only if", u"opposite to", u"or at least", u"other than", u"outside of",
    u"provided that", u"providing that", u"seeing that", u"so much that", u"so much so that", u"so then",
    u"speaking about", u"summing up", u"take the case of", u"that being the case", u"that is", u"that is to say",
    u"the next step", u"this time", u"to be brief", u"to be sure", u"to change the topic", u"to clarify",
    u"to conclude", u"to demonstrate", u"to emphasize", u"to enumerate", u"to explain", u"to get back to the point",
    u"to illustrate", u"to cut a long story short", u"to make a long story short", u"to put it briefly",
    u"to put it differently", u"to repeat", u"to rephrase", u"to resume", u"to return to the subject",
    u"to say nothing of", u"to sum up", u"to summarize", u"to tell the truth", u"together with", u"whatever happens",
    u"when in fact", u"whichever happens", u"with attention to", u"without doubt", u"without reservation",
};
// clang-format on

// Connectors wherever they stand.
constexpr Propriete kRolesDeLiaison[] = {Propriete::Logique, Propriete::RoleConj, Propriete::PaireCorrel,
                                         Propriete::PaireCorrelPourMais};

bool EstEnDebutDeProposition(const NoeudEN* n) {
  if (DebutPhraseOuSegment(n) || EstUnDesSignes(Precedent(n), u";:(")) return true;
  // Steps back over one comma, so "But, still" and "But still" give the same answer.
  const NoeudEN* avant = Precedent(n, Virgule(Precedent(n)) ? 2 : 1);  // "But, still"
  // The conjunction must itself be first. In "tired and still", the "and" has a word before it, so
  // "still" is not at the start.
  return ConjonctionCoordination(avant) && !Precedent(avant);
}

// The node at which a phrase of that length ends, provided that the writer typed all of it.
const NoeudEN* DonneFinDeLocution(const NoeudEN* n, int longueur) {
  // Works on text positions: "as a result" has 11 characters, so from position 20 it must end at
  // 31.
  const int fin = n->DonneDebut() + longueur;
  while (n && !n->EstCorrige() && n->DonneFin() < fin) n = Suivant(n);
  // The end must fall exactly on the end of a node. "if so" has five characters, but in "if some"
  // the second word ends at seven, so the phrase is refused.
  return n && !n->EstCorrige() && n->DonneFin() == fin ? n : nullptr;
}

const NoeudEN* TrouveConnecteurListe(const NoeudEN* n) {
  for (const Vue locution : kLocutionsConnecteurs) {
    // The order of the list settles overlaps: "as well as" stands before "as well", so the longer
    // one is tried first. A phrase that fails the check of its end does not stop the search.
    if (!n->DonneHypothese()->ContientALaPos(n, locution, Malgray::Casse)) continue;
    if (const NoeudEN* fin = DonneFinDeLocution(n, Longueur(locution))) return fin;
  }
  return nullptr;
}

const NoeudEN* TrouveConnecteurDictionnaire(const NoeudEN* n) {
  using namespace rdico;
  int longueur = 0;
  // The searched text begins at n, so the end of a form is also its length from n, which is what
  // DonneFinDeLocution expects.
  for (const FormeDico& forme :
       ChercheFormes(SousVue(n->DonneHypothese()->DonneTexte(), n->DonneDebut()),
                     AnalyseDePhrase | MalgrayCasse | MalgrayVariante | NePasInclureFormesSpeciales)) {
    const bool connecteur = forme->APropriete(Propriete::Logique) || forme->APropriete(Propriete::RoleConj) ||
                            forme->APropriete(Propriete::RoleConjDebutPhrase);
    // Keeps the longest phrase, whatever order the dictionary answers in. Single words are left to
    // EstMotConnecteur.
    if (connecteur && forme->ADrapeaux(DrapeauMot::Locution)) longueur = std::max(longueur, forme->DonneFin());
  }
  return longueur > 0 ? DonneFinDeLocution(n, longueur) : nullptr;
}

// "For this reason, ..."
const NoeudEN* TrouveConnecteurPrepositionnel(const NoeudEN* n) {
  // Only the first word of the sentence can open such a phrase.
  if (Precedent(n) || !n->EstPrepSelonCateg()) return nullptr;
  // In "For this reason, ..." the comma is three nodes on, "this" refers back, no conjugated verb
  // comes between, and the connector ends at "reason".
  const NoeudEN* virgule = ADroite(n, Tous(Virgule, Non(&NoeudEN::EstCorrige)), 5);
  // An -ing form and an infinitive after "to" are let through, since neither makes the words
  // before the comma a clause.
  const auto estVerbeConjugue = [](const NoeudEN* m) {
    return m->EstVerbe() && !Est(m, Flexion::ParticipePresent) && !(Est(m, Flexion::Base) && Est(Precedent(m), u"to"));
  };
  // A word that points back is what ties the phrase to earlier text, so "In Paris, ..." gives
  // nothing.
  const bool renvoie =
      Entre(n, virgule, UnDe(&NoeudEN::EstPronomPersonnelObjetPasAmbiguSujet, u"this", u"that", u"these", u"those"));
  return renvoie && !Precedent(virgule)->EstPronomPersonnelSujet() && !Entre(n, virgule, estVerbeConjugue)
             ? Precedent(virgule)
             : nullptr;
}

const NoeudEN* TrouveConnecteurBut(const NoeudEN* but, bool enTete) {
  const NoeudEN* notOnly = AGauche(but, Mot::NotOnly);
  // Without "not only" before it, "but" counts at the head of a clause or after a comma, not in
  // "nothing but trouble".
  if (!notOnly) return enTete || Virgule(Precedent(but)) ? but : nullptr;
  // An earlier "but" has already answered that "not only", so this one is no part of the pair.
  if (Entre(notOnly, but, Mot::But)) return nullptr;
  // "but also" is marked as one connector.
  return Est(Suivant(but), Mot::Also) ? Suivant(but) : but;
}

bool EstMotConnecteur(const NoeudEN* n, bool enTete) {
  if (Est(n, Categorie::NumOrd) && Est(Suivant(n), &NoeudEN::EstNom)) return false;  // "First aid"
  // This returns at once, so a word with this role is refused inside a clause even if it has a
  // linking role too.
  if (Est(n, Propriete::RoleConjDebutPhrase)) return enTete;
  if (Est(n, Propriete::Affirmation)) {
    // "Certainly, ..." but not "Certainly true"
    const bool modifieLeSuivant =
        n->EstAdverbe() && Satisfait(Suivant(n), UnDe(&NoeudEN::EstTagAdjectif, &NoeudEN::EstVerbeSelonTag));
    // A linking role outweighs the adverb's tie to the next word, but the word must still stand at
    // the head.
    return enTete && (!modifieLeSuivant || Est(n, kRolesDeLiaison));
  }
  // The conditions get stricter along the line: linking roles count anywhere, "because" at the
  // head or after a comma, and "and", "or" and "nor" at the head only.
  return Est(n, kRolesDeLiaison) || ((enTete || Virgule(Precedent(n))) && Est(n, {Mot::ElseConj, Mot::Because})) ||
         (enTete && Est(n, {Mot::And, Mot::Or, Mot::Nor}));
}

// Not "too big", nor the "as" of a comparison.
bool EstConnecteurValide(const NoeudEN* n) {
  if (Est(n, Mot::Too)) {
    // A next word that may be verb or adjective is refused too, as "too" could be its adverb of
    // degree.
    return !Satisfait(Suivant(n), UnDe(&NoeudEN::EstTagAdjectif, &NoeudEN::EstAdverbe, u"many", u"much")) &&
           !Ambigu(Suivant(n), Categorie::Verb, Categorie::Adj);
  }
  // "As" passes only as the first word or after a comma, which leaves out the second "as" of "as
  // tall as".
  return !Est(n, Mot::AsConj) || !Precedent(n) || Virgule(Precedent(n));
}

// Answers the last node of the connector that starts here.
const NoeudEN* TrouveConnecteur(const NoeudEN* n) {
  if (n->EstCorrige()) return nullptr;
  const bool enTete = EstEnDebutDeProposition(n);
  // Phrases go before single words, or "And yet" would be marked at "And" alone. Inside a clause
  // neither the list nor the dictionary is consulted.
  if (enTete) {
    if (const NoeudEN* fin = TrouveConnecteurListe(n)) return fin;
    if (const NoeudEN* fin = TrouveConnecteurDictionnaire(n)) return fin;
  }
  // "But" is settled here whatever the answer, and does not go on to the general tests.
  if (Est(n, Mot::But)) return TrouveConnecteurBut(n, enTete);
  // A connecting word that proves invalid ends the search as well, without a try as a
  // prepositional phrase.
  if (EstMotConnecteur(n, enTete)) return EstConnecteurValide(n) ? n : nullptr;
  return TrouveConnecteurPrepositionnel(n);
}

}  // namespace

void AjouteBornesConnecteurs(const Hypothese& lecture, BornesLumex& bornes) {
  for (const NoeudEN* n = lecture.DonnePremierNoeud(); n; n = Suivant(n)) {
    if (const NoeudEN* fin = TrouveConnecteur(n)) {
      AjouteBorne(bornes, {n, fin}, FiltreLogique(typFiltreLogique::Connecteurs));
      // Goes on after the phrase, so that words inside it are not marked again. This needs fin to
      // be n or a node to its right, as TrouveConnecteur gives it.
      n = fin;
    }
  }
}

}  // namespace parlix::vues
