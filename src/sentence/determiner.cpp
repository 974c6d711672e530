// Finds the determiner of a noun by walking leftwards over its premodifiers.
#include "rules/library/shared/context.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_group.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "sentence/node.h"
#include "sentence/predicates/queries.h"

namespace parlix {
namespace {

using Noeud = const NoeudEN*;
using enum SensRecherche;

// Pointers to member tests, so that Est can take them as criteria just like words, tags and
// categories.
constexpr auto kNom = &NoeudEN::EstNom;
constexpr auto kVerbe = &NoeudEN::EstVerbe;
constexpr auto kAdjectif = &NoeudEN::EstTagAdjectif;
constexpr auto kDeterminant = &NoeudEN::EstDeterminantLexical;
constexpr auto kPrep = &NoeudEN::EstPrep;

constexpr Categorie kCardinaux[] = {Categorie::ArabicNumCard, Categorie::NumCard, Categorie::Fraction};

bool EstNombreOuIntervalle(Noeud noeud) { return Est(noeud, kCardinaux) || Est(noeud, Categorie::Interval); }

// "we students are", "helps us students", "That car"
bool APronomPourDeterminant(Noeud nom) {
  Noeud pronom = Precedent(nom);
  Noeud avant = Precedent(pronom);
  if (Est(pronom, u"we"))
    return Est(Suivant(nom), kVerbe) || Est(avant, Propriete::ComplexIntransVerbWithPredicativeCompl);
  // "us" needs a verb right before it, or a preposition that itself follows a verb, as in "gave it
  // to us students".
  if (Est(pronom, Mot::Us)) return Est(avant, kVerbe) || (Est(avant, kPrep) && Est(Precedent(avant), kVerbe));
  // "that" counts here only as the very first node. Elsewhere it has to pass the tests of the
  // leftward walk.
  return !avant && Est(pronom, u"that");
}

// A noun that opens its own noun phrase normally has no determiner to its left. B_NP therefore
// passes only after "of", after a past participle or with a hyphen close by on the left.
bool PeutEtreDetermine(Noeud nom) {
  if (Est(nom, Propriete::PartieDocument) && EstNombreOuIntervalle(Suivant(nom))) return false;  // "page 3"
  if (Est(nom, Chunk::I_NP)) return true;
  // The chunker often starts a new phrase after these.
  return Est(nom, Chunk::B_NP) && (Est(Precedent(nom), Mot::Of) || Est(Precedent(nom), Flexion::ParticipePasse) ||
                                   nom->ChercheMotExact(2, u"-", Gauche));
}

// Tells "the painted car" from a participle that acts as a verb. A participle right after a noun
// is refused, unless that noun is the pronoun "one".
bool EstParticipeEpithete(Noeud noeud) {
  Noeud avant = Precedent(noeud);
  if (!Est(noeud, Flexion::ParticipePasse) || (Est(avant, kNom) && !Est(avant, Mot::OnePron))) return false;
  // A form that is also a past tense is probably the verb after "that", or after a noun and an
  // adverb: "sold" in "dealers recently sold cars". "broken" is not a past tense, so this doubt
  // does not touch it.
  const bool peutEtreLeVerbe = Est(avant, u"that") || (Est(avant, &NoeudEN::EstAdverbe) && Est(Precedent(avant), kNom));
  return !(Est(noeud, Flexion::Passe) && peutEtreLeVerbe);
}

// Decides whether the walk may step on this node. Nodes outside a noun phrase need one of the
// reasons below; without one the search ends.
bool PeutAppartenirAuGroupe(Noeud noeud) {
  Noeud avant = Precedent(noeud);
  if (noeud->DansSN() || Est(noeud, {Mot::Of, Mot::Like}) || noeud->EstConjCoord() || noeud->EstAdverbe()) return true;
  if (noeud->EstMotExact(u"-")) return !Tiret(noeud);
  // A comma stays in the group between two adjectives or participles, as in "a big, red car". Any
  // other comma ends it.
  if (noeud->EstMotExact(u",")) return AdjOuPart(avant) && AdjOuPart(Suivant(noeud));
  if (Est(noeud, Categorie::Prep)) {  // "a built-in oven", "a broken down car"
    return EstExactement(avant, u"-") || (Est(avant, Flexion::ParticipePasse) && !Est(Precedent(avant), kNom));
  }
  return EstParticipeEpithete(noeud);
}

// In "gave the man old cars", the walk from "cars" meets "man" followed by an adjective, so "man"
// belongs to another group and "the" is not taken. Suivant(noeud) can be used without a null test
// because the walk stays to the left of the noun.
bool EstNomDUnAutreGroupe(Noeud noeud, Noeud nom) {
  Noeud apres = Suivant(noeud);
  return noeud->EstNom() && (Est(nom, Categorie::PronIndef) || apres->EstTagAdjectif() ||
                             (apres->EstConjCoord() && Est(Suivant(apres), kVerbe)));
}

bool SuitUnDeterminant(Noeud noeud) {
  Noeud avant = Precedent(noeud);
  return Est(avant, {Mot::A, Mot::An, Mot::The}) || Est(avant, {u"any", u"some", u"that", u"this"});
}

bool ALaFormeDUnDeterminant(Noeud noeud, Noeud nom) {
  Noeud apres = Suivant(noeud);
  if (noeud->EstDeterminantLexical() || (Est(noeud, Tag::PRPS) && Est(noeud, Chunk::B_NP))) return true;
  // When the test above has not accepted them, "many" and "much" count before "more", as in "many
  // more cars", but not if an adjective follows "more".
  if (Est(noeud, {u"many", u"much"})) return Est(apres, u"more") && !Est(Suivant(apres), kAdjectif);
  if (Est(noeud, u"that") && Est(apres, u"other")) {  // but not "says that other people agree"
    // "that other car" passes because the noun is in its base form. Otherwise a verb or adverb
    // phrase after the noun shows that "that" opens a clause.
    return Est(nom, Flexion::Base) || !Est(Suivant(nom), {Chunk::B_ADVP, Chunk::I_ADVP, Chunk::B_VP, Chunk::I_VP});
  }
  return Est(noeud, {Mot::HowMany, Mot::HowMuch}) || (Est(noeud, u"few") && Est(Precedent(noeud), u"a"));
}

// A word that can be a determiner but is something else here.
bool EstDeterminantApparent(Noeud noeud) {
  Noeud avant = Precedent(noeud);
  Noeud apres = Suivant(noeud);
  // In "the other car" the real determiner stands further left, so "other" must be turned down for
  // the walk to reach "the".
  return (Est(noeud, u"other") && SuitUnDeterminant(noeud)) || (Est(noeud, Mot::Little) && Est(avant, kDeterminant)) ||
         (Est(noeud, u"more") && !apres->EstTagAdjectif() && Est(avant, {u"more", u"much"})) ||
         (Est(noeud, Mot::Both) && Est(apres, Categorie::Prep)) ||
         (Est(noeud, u"much") && apres->PeutEtreCategEtFlexion(Categorie::Adj, Flexion::Comparatif));
}

// "several", "more cars", "other cars"
bool EstAdjectifDeterminant(Noeud noeud) {
  // Having the property is not enough: the entry must also be an adjective or an expression that
  // contains a space.
  if (Est(noeud, Propriete::DetAvecMerePlur) && (Est(noeud, Categorie::Adj) || noeud->DonneMot().Contient(u' ')))
    return true;
  // Before an adjective these words form a comparison, as in "more expensive cars", and determine
  // nothing.
  if (Est(noeud, {u"most", u"more"})) return Est(noeud, Chunk::B_NP) && !Est(Suivant(noeud), kAdjectif);
  if (!Est(noeud, u"other") || !Est(noeud, Tag::JJ) || SuitUnDeterminant(noeud)) return false;
  Noeud avant = Precedent(noeud);
  // After a possessive, a number or an adjective, "other" is a plain modifier. In "two other cars"
  // the walk goes on to "two".
  return !Est(avant, Categorie::DeterPoss) && !Est(avant, kCardinaux) && !Est(avant, kAdjectif) &&
         !(Est(avant, &NoeudEN::EstAdverbe) && Est(Precedent(avant), &NoeudEN::DansSN));
}

// A number that opens the phrase is in place at once. Otherwise it must touch the noun, and a
// determiner before it usually disqualifies it: in "the three cars" the search goes on from
// "three" to "the", unless the phrase continues after the noun.
bool EstALaPlaceDuDeterminant(Noeud nombre, Noeud nom) {
  const bool nomDeNombre = Est(nombre, Propriete::XAine);
  if (Est(nombre, Chunk::B_NP) || (nomDeNombre && Est(Precedent(nombre), u"a"))) return true;
  if (nombre != Precedent(nom)) return false;
  return Est(Suivant(nom), Chunk::I_NP) ||
         (Precedent(nombre) && (nomDeNombre || !Est(Precedent(nombre), kDeterminant)));
}

// The number belongs to an amount, a date, a compound or a list marker.
bool CompteAutreChose(Noeud nombre, Noeud nom) {
  Noeud apres = Suivant(nombre);
  // Something between the number and the noun that starts or ends another group. A noun followed
  // by another noun is let through, since it is part of a compound.
  const auto coupeLeGroupe = [](Noeud noeud) {
    return Est(noeud, Tag::PRPS) || noeud->EstDeterminantLexical() || noeud->EstConjCoord() ||
           (noeud->EstNom() && !Est(Suivant(noeud), kNom));
  };
  const auto estMot = [](Noeud noeud) { return !noeud->EstPonctuation() && !Est(noeud, kCardinaux); };
  const bool enChiffres = Est(nombre, Categorie::ArabicNumCard);
  // A number with no word to its left, and no punctuation to the right of the noun, is read as the
  // number of a heading, as in "2 Methods". A final period turns it back into a count.
  const bool numeroDeTitre = (enChiffres || Est(nombre, Categorie::RomanNumCard)) && !AGauche(nombre, estMot) &&
                             !ADroite(nom, &NoeudEN::EstPonctuation);
  // Any one of these signs is enough. A noun after nom makes nom itself a modifier, unless it has
  // MesurePhysique. A hyphen after the number disqualifies it except in "20-odd cars", and the
  // last test catches the "6" of "4-by-6 cards".
  return nombre->ChercheNoeud(1, SymboleMonetaire, DeuxCotes) || Fraction(apres) ||
         (enChiffres && nombre->ChercheNoeud(1, Mois, DeuxCotes)) ||
         (Est(Suivant(nom), kNom) && !Est(nom, Propriete::MesurePhysique)) ||
         nombre->ChercheNoeudEntre(nom, coupeLeGroupe) || Est(apres, Mot::ApostropheSPossessif) ||
         (apres->EstMotExact(u"-") && !Est(Suivant(apres), u"odd")) || numeroDeTitre ||
         (Est(nombre, Categorie::Fraction) && Est(nombre, Chunk::I_NP)) ||
         (Est(Precedent(nombre), &NoeudEN::EstTraitDUnion) && Est(Precedent(nombre, 2), u"by"));
}

bool EstNombreDeterminant(Noeud noeud, Noeud nom) {
  return (EstNombreOuIntervalle(noeud) || Est(noeud, Propriete::XAine) || Est(noeud, Mot::OnePron)) &&
         EstALaPlaceDuDeterminant(noeud, nom) && !CompteAutreChose(noeud, nom);
}

// "hundreds of", "a couple of", "a number of" but not "the number of"
bool EstNomQuantifieur(Noeud noeud) {
  if (!Est(Suivant(noeud), Mot::Of)) return false;
  if (Est(noeud, Propriete::XAine)) return true;
  // The property must agree with the form of the noun: one is valid for the plural, another for
  // the base form, and the latter is refused after "the".
  return Est(noeud, Categorie::Noun) && (Est(noeud, Propriete::DetAvecMerePlur) ||
                                         (Est(noeud, Propriete::DetPlurAvecMerePlur) && Est(noeud, Flexion::Pluriel)) ||
                                         (Est(noeud, Propriete::DetSingAvecMerePlur) && Est(noeud, Flexion::Base) &&
                                          !Est(Precedent(noeud), Mot::The)));
}

bool EstLeDeterminant(Noeud noeud, Noeud nom) {
  // Before a preposition only a quantity noun can qualify; none of the tests below is tried.
  if (Est(Suivant(noeud), kPrep)) return EstNomQuantifieur(noeud);
  // EstDeterminantApparent vetoes the first test alone. A word it turns down can still qualify
  // through one of the others.
  return (ALaFormeDUnDeterminant(noeud, nom) && !EstDeterminantApparent(noeud)) || EstAdjectifDeterminant(noeud) ||
         EstNombreDeterminant(noeud, nom) || (Est(noeud, u"any") && !Est(Precedent(noeud), kDeterminant));
}

// Last word on a candidate. The caller returns this result as it is, so a null here ends the
// search instead of resuming it further left.
Noeud Confirme(Noeud determinant, Noeud nom) {
  if (Est(determinant, u"more")) {  // "two more cars", "no more cars"
    Noeud avant = Precedent(determinant);
    // "some more cars" keeps "more", while "two more cars" gives "two". Both leave without the
    // segment test below.
    return (Est(avant, kDeterminant) && !Est(avant, u"some")) || Est(avant, kCardinaux) ? avant : determinant;
  }
  if (Est(determinant, u"much") && Est(Suivant(determinant), Flexion::Comparatif)) return nullptr;
  return nom->EstDansMemeSegmentQue(determinant, true) ? determinant : nullptr;
}

// Tells the walk to stop after this node, which has already failed as a determiner.
bool BorneLeGroupe(Noeud noeud, Noeud nom) {
  Noeud avant = Precedent(noeud);
  Noeud apres = Suivant(noeud);
  // The start of a phrase closes the group, except where the chunker splits one group in two:
  // after a hyphen, after "of" or within a run of adjectives and participles.
  const bool debutDuGroupe = Est(noeud, Chunk::B_NP) && !EstExactement(avant, u"-") && !Est(avant, Mot::Of) &&
                             !AdjOuPartPrecedayDeAdjOuPart(noeud) && !AdjOuPartPrecedayDeAdjOuPart(avant);
  const bool negationDuVerbe =
      (MotNegatif(noeud) || EstNegation(noeud)) && !Adj(apres) && (apres == nom || !apres->EstNom());
  return debutDuGroupe || negationDuVerbe || (apres->EstPrep() && !noeud->EstMotExact(u"-")) ||
         (Est(noeud, u"little") && Est(avant, kDeterminant) && apres->EstTagAdjectif()) ||
         (Est(noeud, Mot::Each) && apres != nom && Est(apres, u"others")) || (PronomRelatif(noeud) && !That(noeud)) ||
         Est(noeud, Tag::WRB);
}

Noeud ChercheDeterminant(Noeud nom) {
  if (!nom->EstNom()) return nullptr;
  // Comes before PeutEtreDetermine because these pronouns can determine a noun whose chunk tag
  // would end the search there.
  if (APronomPourDeterminant(nom)) return Precedent(nom);
  if (!PeutEtreDetermine(nom)) return nullptr;
  // In "the three old cars" the walk passes "old", then "three", which is neither first in its
  // phrase nor next to the noun, and stops at "the".
  for (Noeud noeud = Precedent(nom); noeud; noeud = Precedent(noeud)) {
    if (!PeutAppartenirAuGroupe(noeud) || EstNomDUnAutreGroupe(noeud, nom)) break;
    // Must precede BorneLeGroupe: a determiner usually opens its phrase, so the test on B_NP would
    // stop the walk before it was recognised.
    if (EstLeDeterminant(noeud, nom)) return Confirme(noeud, nom);
    // "this kind of car"
    if (Est(Suivant(noeud), Mot::Of) && Est(noeud, {Mot::Kind, Mot::Sort})) return noeud->TrouveDeterminant();
    if (BorneLeGroupe(noeud, nom)) break;
  }
  return nullptr;
}

}  // namespace

// The flag marks the search as done, so a null result is remembered too. Tags, chunks and
// neighbours must be settled before the first call, since later calls return the stored pointer
// while the flag is set. The search may call this method on "kind" or "sort"; that recursion ends
// because it starts further left each time.
const NoeudEN* NoeudEN::TrouveDeterminant() const {
  if (!ADrapeau(DrapeauNoeud::DeterminantConnu)) {
    determinant_ = ChercheDeterminant(this);
    MetsDrapeau(DrapeauNoeud::DeterminantConnu);
  }
  return determinant_;
}

}  // namespace parlix
