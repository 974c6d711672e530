/*
 * Looks for the word that a relative pronoun agrees with, once as a plural and once as a singular.
 * Both searches start from the word just before the pronoun and give up when the tree or the words
 * further left offer a rival of the other number. A word that passes is stored on the pronoun by
 * Retiens. The singular search can also answer true with nothing stored, so its result alone
 * doesn't prove that there is an antecedent.
 */
#include "generators/agreement/antecedents.h"

#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/subject_agreement.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// Always true, so that it can close a chain of && tests. It must stay last there, or the pronoun
// would keep a word that a later test rejects.
bool Retiens(const NoeudEN* pronom, const NoeudEN* antecedent) {
  pronom->MetsMotAccord(antecedent);
  return true;
}

// ---- A singular noun further left may be the antecedent ----

// "who" skips a thing to reach a person: "a photo of children who".
bool PeutEtreAntecedentAvant(const NoeudEN* lointain, const NoeudEN* proche, const NoeudEN* pronom) {
  return !(Est(pronom, u"who") && Est(proche, Propriete::Humain)) || Est(lointain, Propriete::Humain);
}

// "a list of names that"
bool CompleteUnSingulierParOf(const NoeudEN* nom, const NoeudEN* pronom) {
  const NoeudEN* tete = Precedent(Mere(nom));
  if (!Est(Mere(nom), Mot::Of) || !NomSing(tete)) return false;
  const NoeudEN* alternative = Est(Precedent(tete), Mot::Or) ? Precedent(tete, 2) : nullptr;  // "a person or group of"
  // A collective such as "group" leaves the plural after "of" free to be the antecedent. In "a
  // person or group of", the word two places before "group" is "person", a singular that isn't
  // collective, so the singular still competes.
  if (Est(tete, Propriete::Collectif) && (!NomSing(alternative) || Est(alternative, Propriete::Collectif)))
    return false;
  return PeutEtreAntecedentAvant(tete, nom, pronom);
}

bool EstFrontiereDeProposition(const NoeudEN* n) {
  // The second half is a list of what may stand inside the noun phrase; whatever is not on it,
  // such as a word in a verb chunk, is a boundary.
  return UnDe(Mot::ThanPrep, Categorie::ConjCoord, Categorie::DeterInterro)(n) ||
         !UnDe(Chunk::B_NP, Chunk::I_NP, Chunk::O, &NoeudEN::EstPrep, Flexion::ParticipePresent)(n);
}

bool DependDUnSingulier(const NoeudEN* nom, const NoeudEN* pronom) {
  // A singular noun above in the tree settles the answer, yes or no. The neighbour below is tried
  // only when there is none.
  if (const NoeudEN* tete = Ascendant(nom, NomSing)) {
    return Precede(tete, pronom) && !Entre(tete, pronom, EstFrontiereDeProposition) &&
           !(Est(pronom, u"who") && Entre(tete, nom, &NoeudEN::EstPrep));
  }
  // The noun may hang from a preposition whose left sibling is the singular, rather than its
  // ancestor.
  const NoeudEN* voisin = Est(nom, Relation::pobj) ? Mere(nom)->ChercheSoeur(NomSing, SensRecherche::Gauche) : nullptr;
  return Precede(voisin, nom) && !Entre(voisin, nom, UnDe(&NoeudEN::EstPonctuation, &NoeudEN::EstVerbe)) &&
         PeutEtreAntecedentAvant(voisin, nom, pronom);
}

// ---- A plural further left may be the antecedent ----

bool DependDUnPluriel(const NoeudEN* nom) {
  constexpr int kPorteeMax = 20;
  const NoeudEN* tete = Ascendant(nom, NomPlurOuPronomPersoPas3eSing);
  return Precede(tete, nom) && Distance(tete, nom) <= kPorteeMax && !Entre(tete, nom, PronomRelatif);
}

bool TermineUneCoordination(const NoeudEN* nom) {
  const auto andSansVerbe = [&](const NoeudEN* n) { return Est(n, Mot::And) && !Entre(n, nom, VerbeConjuguay); };
  // "the cat and the dog that": "dog" is singular, but the pair it ends is not. A conjugated verb
  // after "and" suggests that it joins clauses instead.
  if (Est(nom, Relation::conj) && nom->ChercheSoeur(andSansVerbe, SensRecherche::Gauche)) return true;
  const NoeudEN* conjoint = Ascendant(nom, UnDe(Relation::conj));
  const NoeudEN* conjonction = conjoint ? conjoint->ChercheSoeurMotPredefini(Mot::And, SensRecherche::Gauche) : nullptr;
  return conjonction && !Entre(conjonction, nom, Verbe);
}

// "the books on the table that"
bool CompleteUnPluriel(const NoeudEN* nom, const NoeudEN* pronom) {
  // Stops at the nearest noun, or at the first word that can't belong to a phrase between two
  // nouns. From "table" in "the books on the table that" it passes "the" and "on" and stops at
  // "books"; in "the books are on the table that" it stops at "are", which is no plural noun.
  const NoeudEN* nomPrecedent = AGauche(nom, [](const NoeudEN* n) {
    return Nom(n) || !(Adj(n) || Det(n) || Prep(n) || Est(n, Categorie::ClitPoss) || n->EstApostrophe());
  });
  const auto prepositionApresPluriel = [&](const NoeudEN* n) {
    // In "the books, on the table, which", the comma takes the place just before "on", so the
    // plural is looked for two places back.
    const bool enIncise = Virgule(Precedent(n)) && Virgule(Precedent(pronom));
    return PrepSelonCateg(n) && Precede(n, nom) &&
           (NomPlur(Precedent(n)) || (enIncise && NomPlurOuPronomPersoPas3eSing(Precedent(n, 2))));
  };
  return NomPlur(nomPrecedent) || Ascendant(nom, prepositionApresPluriel) ||
         (Est(nom, Relation::pobj) && NomPlur(Precedent(Mere(nom))));
}

// "people who live in town, who work"
bool RepeteUnRelatifPluriel(const NoeudEN* pronom) {
  const auto clotLaProposition = [](const NoeudEN* n) { return VerbeConjuguay(n) || (Adv(n) && !Adj(Suivant(n))); };
  return AGauche(pronom, [&](const NoeudEN* n) {
    return Est(n, pronom->DonneCateg()) && Est(n, Vue(pronom->DonneMot())) &&
           NomPlurOuPronomPersoPas3eSing(Precedent(n)) && !Entre(Suivant(n), pronom, clotLaProposition);
  });
}

}  // namespace

bool TrouveAntecedentPluriel(const NoeudEN* pronom) {
  const NoeudEN* nom = Precedent(pronom);
  // Comes before the test for "people", so that "a list of people that" can leave the agreement to
  // "list".
  if (!nom || CompleteUnSingulierParOf(nom, pronom)) return false;
  if (Est(nom, u"people")) return Retiens(pronom, nom);
  const bool who = Est(pronom, Mot::Who);
  if (const NoeudEN* avant = Precedent(nom); who) {
    // Here the word before the pronoun is the comma itself, so the noun before it is stored.
    if (EstExactement(nom, u",") && (Est(avant, u"people") || NomPlur(avant)) && !AGauche(nom, PronomInterrogatif)) {
      return Retiens(pronom, avant);
    }
    if (Est(nom, u"those") && PrepSelonCateg(avant)) return Retiens(pronom, nom);
  }
  const bool objetDUnGerondif = !who && Est(Mere(nom), Tag::VBG) && Distance(Mere(nom), pronom) <= 5;
  // Each of these leaves a singular reading open, even though the word before the pronoun may be
  // plural: "one of the books that".
  if (NomPlurDeMesure(nom) || objetDUnGerondif || PrecedayDeOneOfDet(nom) || CardinalOneSing(Mere(pronom)) ||
      DependDUnSingulier(nom, pronom)) {
    return false;
  }
  return (nom->EstNomPluriel() || Est(nom, Mot::Us)) && Retiens(pronom, nom);
}

bool TrouveAntecedentSingulier(const NoeudEN* pronom) {
  const NoeudEN* nom = Precedent(pronom);
  if (!nom) return true;
  // From here on, nom may be the word before the comma. The comma is kept before "that" and in
  // questions, which the later test for "who" after a comma relies on.
  if (Virgule(nom) && !That(pronom) && !EstExactement(pronom->DonneDernierNoeudPhrase(), u"?")) nom = Precedent(nom);
  if (!nom || Est(nom, Propriete::Collectif)) return false;

  const auto relatifPluriel = [](const NoeudEN* n) { return PronomRelatifSelonGraphie(n) && NomPlur(Precedent(n)); };
  if (Est(nom, u"and") && Est(pronom, u"that") && !Est(Suivant(pronom), u"also") && !AGauche(pronom, relatifPluriel)) {
    return true;  // "and that make me happy"
  }
  // Only commas and adverbs stand before the pronoun, so there is no noun to store.
  if (!AGauche(pronom, [](const NoeudEN* n) { return !Virgule(n) && !Adv(n); })) return true;

  const NoeudEN* avant = Precedent(nom);
  for (Vue incise : {u"for example", u"for instance"}) {
    // In "the books, for example, which", nom is "example" and avant is "for": the phrase starts
    // at avant, and "example" must not pass for the antecedent.
    if (pronom->DonneHypothese()->ContientALaPos(avant, incise, Malgray::CasseEtVariante)) return false;
  }
  if (Est(pronom, u"who") && EstExactement(nom, u",") && NomSing(avant) && !Est(avant, Relation::conj))
    return Retiens(pronom, avant);
  // "the elderly who", "the poor who": an adjective made a noun by "the" names people.
  if (Est(avant, u"the") && Est(nom, Categorie::Adj)) return false;
  // A singular noun is kept only if no plural further left, no coordination and no earlier
  // parallel relative can claim the pronoun.
  return nom->EstNomSingulier() && !DependDUnPluriel(nom) && !TermineUneCoordination(nom) &&
         !CompleteUnPluriel(nom, pronom) && !RepeteUnRelatifPluriel(pronom) && Retiens(pronom, nom);
}

}  // namespace parlix
