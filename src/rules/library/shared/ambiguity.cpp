/*
 * Decides whether a word, in the role it has in its sentence, could also belong to another part of
 * speech or be another form of its verb. Most predicates pair a test on the current reading, such
 * as Nom or Verbe, with one on the readings the word may have, such as Ambigu or PeutEtre. Longer
 * ones add conditions on neighbouring words or on the head in the parse tree, and are built by
 * calling shorter ones, so a change to AmbiguNomVerbe or NomAmbiguVerbeBase reaches many others.
 * They read the node through a const pointer and keep no state between calls. EnregistreAmbiguites
 * then hands the public ones to the rule registry.
 */
#include "rules/library/shared/ambiguity.h"

#include "dictionary/form.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/context.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"

namespace parlix {

bool AmbiguNomVerbe(const NoeudEN* n) { return Ambigu(n, Categorie::Noun, Categorie::Verb); }

bool PeutEtreVerbeBase(const NoeudEN* n) { return PeutEtre(n, Categorie::Verb, Flexion::Base); }

static bool AmbiguAdvVerbe(const NoeudEN* n) { return Ambigu(n, Categorie::Adv, Categorie::Verb); }

static bool AmbiguAdj(const NoeudEN* n) { return AmbiguAvec(n, Categorie::Adj); }

// A transitive verb whose object, if any, is not a pronoun: it may be a passive.
static bool PasIntransPasSuiviDeProObj(const NoeudEN* n) { return !Intransitif(n) && PasSuiviDePronomPersoObjet(n); }

bool AdjAmbiguNom(const NoeudEN* n) { return TagAdjectif(n) && Ambigu(n, Categorie::Adj, Categorie::Noun); }

// Shares its first test with AdjAmbiguNom, so the two split the tagged adjectives between them: a
// word that passes one fails the other.
bool AdjPasAmbiguNom(const NoeudEN* n) { return TagAdjectif(n) && !Ambigu(n, Categorie::Adj, Categorie::Noun); }

bool AdjAmbiguVerbeBase(const NoeudEN* n) {
  return AdjSelonCateg(n) && PeutEtreVerbeBase(n) && !PrecedayOuSuiviDeTDU(n);
}

bool AdjAmbiguVerbePartPassay(const NoeudEN* n) {
  return TagAdjectif(n) && PeutEtre(n, Categorie::Verb, Flexion::ParticipePasse);
}

// The adverb reading is refused for words such as "slow", which can be adjective, verb and adverb
// at once. Unlike AdjAmbiguVerbeBase, this one ignores the neighbouring words.
bool AdjPasAmbiguAdvAmbiguVerbeBase(const NoeudEN* n) {
  return AdjSelonCateg(n) && PeutEtreVerbeBase(n) && !PeutEtre(n, Categorie::Adv);
}

bool AdvAmbiguAdj(const NoeudEN* n) { return Est(n, Tag::RB) && Ambigu(n, Categorie::Adv, Categorie::Adj); }

// Not the exact opposite of AdvAmbiguAdj: that one asks for the tag RB, this one for whatever Adv
// accepts.
bool AdvPasAmbiguAdj(const NoeudEN* n) { return Adv(n) && !Ambigu(n, Categorie::Adv, Categorie::Adj); }

bool AdvAmbiguVerbeBase(const NoeudEN* n) {
  return Est(n, Categorie::Adv) && PeutEtreVerbeBase(n) && !PrecedayOuSuiviDeTDU(n);
}

bool AdvPasAmbiguVerbe(const NoeudEN* n) { return Adv(n) && !AmbiguAvec(n, Categorie::Verb); }

bool NomPasAmbiguVerbe(const NoeudEN* n) { return Nom(n) && !AmbiguNomVerbe(n); }

// A word whose participle is spelled like its base is refused: "cut" is a noun and a base form,
// but also a participle, so the last test drops it, while "walk" goes through. The endings "kin"
// and "part" are dropped by spelling alone.
bool NomAmbiguVerbePresent(const NoeudEN* n) {
  return Nom(n) && PeutEtreVerbeBase(n) && !FinitPar(n, u"kin") && !FinitPar(n, u"part") &&
         !PeutEtre(n, Flexion::ParticipePasse);
}

// Narrows NomAmbiguVerbePresent to nouns that could really be a misread base form. A final "s"
// marks a plural or a third person and is refused, but "ss" belongs to the word itself: "dress"
// stays, "works" goes. Many predicates below start from this one, so an exception added here
// applies to them too.
bool NomAmbiguVerbeBase(const NoeudEN* n) {
  if (!NomAmbiguVerbePresent(n) || NomPropre(n) || (FinitPar(n, u"s") && !FinitPar(n, u"ss")) ||
      PrecedayOuSuiviDeTDU(n))
    return false;
  // "work that (really) matters"
  const NoeudEN* apresRelatif = PronomRelatif(Suivant(n)) ? Suivant(n, 2) : nullptr;
  // A noun followed by a relative pronoun and its verb is surely a noun. In "work that really
  // matters", the word two places on is "really", an adverb, and the one after it is a verb, so
  // "work" is refused. Without a relative pronoun the pointer is null and is passed on as such to
  // these tests.
  if (VerbeSelonCateg(apresRelatif) || (Adv(apresRelatif) && VerbeSelonCateg(Suivant(apresRelatif)))) return false;
  // "Trouble" governed by "have", as in "we have trouble", is the object of that verb.
  return !(Est(n, Mot::Trouble) && Est(Mere(n), Mot::Have));
}

bool NomAmbiguVerbeBasePasAmbiguAdj(const NoeudEN* n) { return NomAmbiguVerbeBase(n) && !AmbiguAdj(n); }

bool NomAmbiguVerbeBasePasIntransPasSuiviDeProObj(const NoeudEN* n) {
  return NomAmbiguVerbeBase(n) && !PeutEtre(n, Propriete::Intrans) && PasSuiviDePronomPersoObjet(n);
}

bool NomAmbiguVerbeBasePasIntransPasSuiviDeProObjAmbiguAdj(const NoeudEN* n) {
  return NomAmbiguVerbeBasePasIntransPasSuiviDeProObj(n) && AmbiguAdj(n);
}

// "stress" is left out of this half only. The variant with AmbiguAdj has no such exception, so the
// two do not cover everything their common condition accepts.
bool NomAmbiguVerbeBasePasIntransPasSuiviDeProObjPasAmbiguAdj(const NoeudEN* n) {
  return NomAmbiguVerbeBasePasIntransPasSuiviDeProObj(n) && !AmbiguAdj(n) && !Est(n, u"stress");
}

// A verb right after the noun suggests that the noun is its subject: "the study shows" is refused.
// A present participle does not count, so "a study showing" stays. A numeral after it, as in "page
// 12" or "page IV", marks a label and is refused too.
bool NomAmbiguVerbeBasePasSuiviDeVerbePasPartPresentNiCardEnChiffres(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  return NomAmbiguVerbeBase(n) && !(Verbe(suivant) && !Est(suivant, Flexion::ParticipePresent)) &&
         !CardinalEnChiffresOuIntervalle(suivant) && !CardinalRomain(suivant);
}

// A conjugated verb within reach on the right is taken for the verb of the noun, unless a
// subordinating conjunction stands between them: in "the answer if he comes", "comes" belongs to
// the clause opened by "if", so "answer" still passes.
bool NomAmbiguVerbeBaseNonSuiviDeVerbe(const NoeudEN* n) {
  if (!NomAmbiguVerbeBase(n)) return false;
  const NoeudEN* verbe = ADroite(n, VerbeConjuguay, 5);
  return !verbe || Entre(n, verbe, ConjonctionSubordination);
}

// One inflected reading is enough, and a base reading beside it is not ruled out. "BeWas" and
// "BeAm" are listed apart because they are separate values of Flexion.
bool NomAmbiguVerbePasBase(const NoeudEN* n) {
  if (!NomSelonCateg(n) || !AmbiguNomVerbe(n) || PrecedayOuSuiviDeTDU(n)) return false;
  return PeutEtre(n, Flexion::TroisiemeSing) || PeutEtre(n, Flexion::ParticipePasse) || PeutEtre(n, Flexion::Passe) ||
         PeutEtre(n, Flexion::BeWas) || PeutEtre(n, Flexion::BeAm);
}

bool NomAmbiguVerbePresent3eSing(const NoeudEN* n) { return Nom(n) && AmbiguNomVerbe(n) && FinitPar(n, u"s"); }

bool NomAmbiguVerbePartPresent(const NoeudEN* n) {
  return Nom(n) && AmbiguNomVerbe(n) && FinitPar(n, u"ing") && !PrecedayOuSuiviDeTDU(n);
}

// Used for verbs that have several accepted forms, such as "burned" and "burnt". An empty list
// gives false, so a word without such forms is never taken for one.
static bool EstUneDes(const NoeudEN* n, const std::vector<ChaineN>& formes) {
  for (const ChaineN& forme : formes) {
    if (Est(n, forme)) return true;
  }
  return false;
}

// The forms are asked of the node itself, so Nom and AmbiguNomVerbe must stay in front of that
// call. In "a cut", the past of "cut" is "cut", so the noun matches; "walk" does not match
// "walked".
bool NomAmbiguVerbePastTense(const NoeudEN* n) {
  return Nom(n) && AmbiguNomVerbe(n) && EstUneDes(n, n->DonneFormesPastTense()) && !PrecedayOuSuiviDeTDU(n) &&
         !Est(n, Mot::Span);
}

static bool NomAmbiguPastTenseSansObjet(const NoeudEN* n) {
  return NomAmbiguVerbePastTense(n) && PeutEtre(n, Propriete::Intrans) && PasSuiviDePronomPersoObjet(n);
}

bool NomAmbiguVerbePastTensePasIntransPasSuiviDeProObjPasAmbiguParticipePassayAmbiguAdj(const NoeudEN* n) {
  return NomAmbiguPastTenseSansObjet(n) && AmbiguAdj(n);
}

bool NomAmbiguVerbePastTensePasIntransPasSuiviDeProObjPasAmbiguParticipePassayNiAdj(const NoeudEN* n) {
  return NomAmbiguPastTenseSansObjet(n) && !AmbiguAdj(n);
}

bool NomAmbiguPhrasalVerbWithOff(const NoeudEN* n) { return Nom(n) && PeutEtre(n, Propriete::PhrasalVerbWithOff); }

// An adjective reading matters only before another noun, where the word may be a modifier: "gold"
// is refused in "gold ring" but accepted in "they found gold".
bool NomNonAmbiguAdjNonAmbiguVerbe(const NoeudEN* n) {
  return NomPasAmbiguVerbe(n) && !(Ambigu(n, Categorie::Noun, Categorie::Adj) && Nom(Suivant(n)));
}

// Beyond the verb and adverb readings, this drops nouns that behave unlike a plain one: entries of
// several words, recognised by the space inside them, names of days, and the first part of a
// hyphenated compound.
bool NomPasAmbiguVerbeNiAdv(const NoeudEN* n) {
  if (!NomPasAmbiguVerbe(n) || Est(n, Categorie::Adv) || Ambigu(n, Categorie::Noun, Categorie::Adv)) return false;
  return !Est(n, u"none") && !MotContient(n, u" ") && !JourDeLaSemaine(n) && !TraitUnion(Suivant(n));
}

bool NomOuVerbeAmbiguNom(const NoeudEN* n) { return Nom(n) || VerbeAmbiguNom(n); }

bool ParticipePassayAmbiguNom(const NoeudEN* n) { return VerbePartPassay(n) && AmbiguNomVerbe(n); }

bool ParticipePassayPasAmbiguNom(const NoeudEN* n) { return VerbePartPassay(n) && !AmbiguNomVerbe(n); }

bool ParticipePassayAmbiguVerbeAuPassay(const NoeudEN* n) {
  return ParticipePassay(n) && Est(n, n->DonneVerbePastTense()) && !CandidatParticipePassay(n);
}

// Compares the two forms of the verb rather than the word: "written" and "wrote" differ, so the
// participle is unmistakable; "walked" and "walked" are equal, so it is refused.
bool ParticipePassayPasAmbiguVerbePastTense(const NoeudEN* n) {
  return ParticipePassay(n) && n->DonneVerbePartPassay() != n->DonneVerbePastTense();
}

// The base form needs its own test: "come" differs from its past "came" and so passes the first
// condition, but it equals its base and is refused here. "written" passes both.
bool ParticipePassayPasAmbiguVerbePastTenseOuPresent(const NoeudEN* n) {
  return ParticipePassayPasAmbiguVerbePastTense(n) && n->DonneVerbeEnBase() != n->DonneMot();
}

// Compares with the whole list of participles, so one match among several variants is enough:
// "walked" passes, "went" does not, since its participle is "gone".
bool VerbePastTenseAmbiguParticipePassay(const NoeudEN* n) {
  return VerbePastTense(n) && EstUneDes(n, n->DonneFormesPartPassay());
}

bool VerbePartPassayPasAmbiguPastTenseNiBase(const NoeudEN* n) {
  return VerbePartPassay(n) && !Est(n, {Flexion::Passe, Flexion::Base});
}

bool VerbePartPassayPasAmbiguPastTenseNiBasePasBe(const NoeudEN* n) {
  return VerbePartPassayPasAmbiguPastTenseNiBase(n) && !VerbeBe(n);
}

// The auxiliary is looked for beside the head of the participle, not beside the participle itself,
// and only when that head is a conjunct. Both conditions must hold for the participle to be
// refused.
bool VerbePartPassayPasAmbiguPastTenseNiBasePasBeSansAux(const NoeudEN* n) {
  return VerbePartPassayPasAmbiguPastTenseNiBasePasBe(n) &&
         !(Est(Mere(n), Relation::conj) && Soeur(Mere(n), AuxOuAuxPass));
}

bool VerbePartPassayPasIntransPasSuiviDeProObjNiNom(const NoeudEN* n) {
  return VerbePartPassay(n) && PasIntransPasSuiviDeProObj(n) && !Nom(Suivant(n));
}

bool VerbePartPresentOuNomAmbiguVerbePartPresent(const NoeudEN* n) {
  return VerbePartPresent(n) || NomAmbiguVerbePartPresent(n);
}

// "do" and "be" are refused even when they have a noun reading. VerbePasAmbiguNom does not make up
// for it, since it refuses every verb with such a reading: in that case they satisfy neither
// predicate.
bool VerbeAmbiguNom(const NoeudEN* n) { return Verbe(n) && AmbiguNomVerbe(n) && !Est(n, {Mot::Do, Mot::Be}); }

bool VerbePasAmbiguNom(const NoeudEN* n) { return Verbe(n) && !AmbiguNomVerbe(n); }

bool VerbeAmbiguNomNonAmbiguAdj(const NoeudEN* n) { return VerbeAmbiguNom(n) && !PeutEtre(n, Categorie::Adj); }

bool VerbeAmbiguAdjSuiviDeNom(const NoeudEN* n) {
  return Verbe(n) && Ambigu(n, Categorie::Verb, Categorie::Adj) && Nom(Suivant(n));
}

bool VerbeBasePasAmbiguAdv(const NoeudEN* n) { return VerbeBase(n) && !AmbiguAdvVerbe(n); }

bool VerbeBasePasAmbiguNom(const NoeudEN* n) { return VerbeBase(n) && !AmbiguNomVerbe(n); }

// Looks for a second verb hidden under a word tagged as a base form. "found" can be the base of
// "found" or the past of "find": the second reading has "find" as its canonical form, which is not
// the word, so the answer is true. For "walk", the verb readings lead back to "walk" and the
// answer is false. With fewer than two readings there is nothing to confuse.
bool VerbeBaseAmbiguVerbePasBase(const NoeudEN* n) {
  if (!Est(n, Tag::VB) || n->DonneLectures().size() < 2) return false;
  for (const auto& lecture : n->DonneLectures()) {
    if (lecture->EstVerbe() && !Est(n, lecture->DonneFormeCanonique())) return true;
  }
  return false;
}

bool VerbePasBaseAmbiguNom(const NoeudEN* n) { return VerbePasBase(n) && AmbiguNomVerbe(n); }

bool VerbePasBasePasAmbiguNom(const NoeudEN* n) { return VerbePasBase(n) && !AmbiguNomVerbe(n); }

bool VerbePasPartPassayPasAmbiguNomOuBePresentOuPastTensePasPassif(const NoeudEN* n) {
  return VerbePasPartPassayOuBePresentOuPastTensePasPassif(n) && !AmbiguNomVerbe(n);
}

bool VerbePasParticipeAmbiguAdv(const NoeudEN* n) { return AmbiguAdvVerbe(n) && VerbePasParticipe(n); }

// The search to the left skips adverbs and stops at the first other word; if that is a form of
// "be", "mean" is an adjective. A "mean" refused here is not recovered by
// VerbePasParticipePasAmbiguNom, which tests the noun reading again without this exception.
bool VerbePasParticipeAmbiguNom(const NoeudEN* n) {
  if (!AmbiguNomVerbe(n) || !VerbePasParticipe(n)) return false;
  // "he is (really very) mean"
  return !Est(n, u"mean") || !VerbeBe(AGauche(n, PasAdv, 3));
}

bool VerbePasParticipePasAmbiguNom(const NoeudEN* n) { return VerbePasParticipe(n) && !AmbiguNomVerbe(n); }

bool VerbePasParticipePasAmbiguNomPasAmbiguAdvAmbiguAdj(const NoeudEN* n) {
  return VerbePasParticipePasAmbiguNom(n) && !AmbiguAdvVerbe(n) && AmbiguAdj(n);
}

// Together with the variant above, splits the same set of verbs by their adjective reading, so a
// verb never satisfies both. Keep their first two conditions identical.
bool VerbePasParticipePasAmbiguNomPasAmbiguAdvPasAmbiguAdj(const NoeudEN* n) {
  return VerbePasParticipePasAmbiguNom(n) && !AmbiguAdvVerbe(n) && !AmbiguAdj(n);
}

bool VerbePasParticipePasIntransPasSuiviDeProObj(const NoeudEN* n) {
  return VerbePasParticipe(n) && PasIntransPasSuiviDeProObj(n);
}

bool VerbePasParticipePasIntransPasSuiviDeProObjAmbiguNom(const NoeudEN* n) {
  return VerbePasParticipeAmbiguNom(n) && PasIntransPasSuiviDeProObj(n);
}

bool VerbePasParticipePasIntransPasSuiviDeProObjPasAmbiguNom(const NoeudEN* n) {
  return VerbePasParticipePasAmbiguNom(n) && PasIntransPasSuiviDeProObj(n);
}

bool VerbePasParticipePasIntransPasSuiviDeProObjPasAmbiguNomPasAmbiguAdvAmbiguAdjSaufBroke(const NoeudEN* n) {
  return VerbePasParticipePasAmbiguNomPasAmbiguAdvAmbiguAdj(n) && PasIntransPasSuiviDeProObj(n) && !Est(n, u"broke");
}

bool VerbePasParticipePasIntransPasSuiviDeProObjPasAmbiguNomPasAmbiguAdvPasAmbiguAdjPasAuxPerfect(const NoeudEN* n) {
  return VerbePasParticipePasAmbiguNomPasAmbiguAdvPasAmbiguAdj(n) && PasIntransPasSuiviDeProObj(n) && !AuxPerfect(n);
}

// A form of "be" some words back is enough to refuse: in "Is the old man", the search from "man"
// passes "old" and "the" and meets "Is". It does not check that the verb belongs to the same
// clause.
bool NomOuPronomPersoSujetPasPrecedayDeBe(const NoeudEN* n) {
  return NomOuPronomPersoSujet(n) && !AGauche(n, VerbeBePasBase, 4);
}

bool NomPasPrecedeDeHave(const NoeudEN* n) { return Nom(n) && !AGauche(n, Mot::Have, 4); }

bool PasPronomPersonnelSujetPasNom(const NoeudEN* n) { return PasNom(n) && !PronomPersonnelSujet(n); }

// For an adverb, the question is put to the word before it, so that "we often" is judged on "we".
// It goes back one word only: after two adverbs, the first adverb is judged, not the subject. An
// adverb that opens the sentence passes.
bool PasPronomPersonnelSujetPasNomPasAdvPrecedayDePronomOuNom(const NoeudEN* n) {
  if (!Adv(n)) return PasPronomPersonnelSujetPasNom(n);
  return !Precedent(n) || PasPronomPersonnelSujetPasNom(Precedent(n));
}

static bool PronomPersonnelSujetOuNomPropre(const NoeudEN* n) { return PronomPersonnelSujet(n) || TagNomPropre(n); }

// The explicit test on n is needed because the rest is a negation: a null node that is neither
// pronoun nor name must not count as a match.
bool PasPronomPersonnelSujetPasNomPropre(const NoeudEN* n) { return n && !PronomPersonnelSujetOuNomPropre(n); }

bool PasPronomPersonnelSujetPasNomProprePasDo(const NoeudEN* n) {
  return PasPronomPersonnelSujetPasNomPropre(n) && !VerbeDo(n);
}

// Only the word directly before is examined, unlike NomPasPrecedeDeHave, which searches further
// back. An adverb between "have" and the pronoun therefore lets the pronoun pass.
bool PronomPersonnelOuPossessifPasPrecedeDeHave(const NoeudEN* n) {
  return PronomPersonnelOuPossessif(n) && !VerbeHave(Precedent(n));
}

bool PronomPersonnelOuPossessifPasPrecedeDeHaveNiBe(const NoeudEN* n) {
  return PronomPersonnelOuPossessifPasPrecedeDeHave(n) && !VerbeBe(Precedent(n));
}

bool PronomPossessifPasPrecedeDeHave(const NoeudEN* n) { return PronomPossessif(n) && !VerbeHave(Precedent(n)); }

bool PronomPossessifPasPrecedeDeHaveNiBe(const NoeudEN* n) {
  return PronomPossessifPasPrecedeDeHave(n) && !VerbeBe(Precedent(n));
}

bool PronomPersonnelSujetDebutPhrase(const NoeudEN* n) { return PronomPersonnelSujet(n) && !Precedent(n); }

bool PronomPersonnelSujetOuNomPropreDebutPhrase(const NoeudEN* n) {
  return PronomPersonnelSujetOuNomPropre(n) && !Precedent(n);
}

bool PronomPersonnelSujetOuNomProprePasDebutPhrase(const NoeudEN* n) {
  return PronomPersonnelSujetOuNomPropre(n) && Precedent(n);
}

// An interrogative pronoun is kept only if it cannot also be a determiner, as "what" is in "what
// book". The inflection test at the end applies to "this" alone, not to the other alternatives.
bool PronomPersonnelSujetOuPronIndefOuWP(const NoeudEN* n) {
  return (Est(n, Tag::WP) && !Ambigu(n, Categorie::PronInterro, Categorie::DeterInterro)) || PronomPersonnelSujet(n) ||
         PronomIndefini(n) || (Est(n, {Mot::ThisPron, Mot::This}) && Est(n, Flexion::Base));
}

// After a verb that takes an object and an adjective, as in "make it clear", a pronoun such as
// "it" or "you" may be the object, so only pronouns with a distinct subject form, such as "he",
// are accepted there.
bool PronomPersonnelSujetPasPrecedeDeHaveNiBeNiComplexeTransitifAvecAdj(const NoeudEN* n) {
  const NoeudEN* precedent = Precedent(n);
  if (!PronomPersonnelSujet(n) || VerbeHave(precedent) || VerbeBe(precedent)) return false;
  return !EstComplexeTransitifAvecADJ(precedent) || PronomPersonnelSujetPasAmbiguObjet(n);
}

// A new public predicate must be added to one of these lists as well as defined. The static
// helpers are left out on purpose of the lists: they serve only the functions above.
void EnregistreAmbiguites(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, AmbiguNomVerbe, PeutEtreVerbeBase, AdjAmbiguNom, AdjPasAmbiguNom, AdjAmbiguVerbeBase,
             AdjAmbiguVerbePartPassay, AdjPasAmbiguAdvAmbiguVerbeBase, AdvAmbiguAdj, AdvPasAmbiguAdj,
             AdvAmbiguVerbeBase, AdvPasAmbiguVerbe, NomPasAmbiguVerbe, NomAmbiguVerbePresent, NomAmbiguVerbeBase,
             NomAmbiguVerbeBasePasAmbiguAdj, NomAmbiguVerbeBasePasIntransPasSuiviDeProObj,
             NomAmbiguVerbeBasePasIntransPasSuiviDeProObjAmbiguAdj,
             NomAmbiguVerbeBasePasIntransPasSuiviDeProObjPasAmbiguAdj,
             NomAmbiguVerbeBasePasSuiviDeVerbePasPartPresentNiCardEnChiffres, NomAmbiguVerbeBaseNonSuiviDeVerbe,
             NomAmbiguVerbePasBase, NomAmbiguVerbePresent3eSing, NomAmbiguVerbePartPresent, NomAmbiguVerbePastTense,
             NomAmbiguVerbePastTensePasIntransPasSuiviDeProObjPasAmbiguParticipePassayAmbiguAdj);
  ENREGISTRE(registre, NomAmbiguVerbePastTensePasIntransPasSuiviDeProObjPasAmbiguParticipePassayNiAdj,
             NomAmbiguPhrasalVerbWithOff, NomNonAmbiguAdjNonAmbiguVerbe, NomPasAmbiguVerbeNiAdv, NomOuVerbeAmbiguNom,
             ParticipePassayAmbiguNom, ParticipePassayPasAmbiguNom, ParticipePassayAmbiguVerbeAuPassay,
             ParticipePassayPasAmbiguVerbePastTense, ParticipePassayPasAmbiguVerbePastTenseOuPresent,
             VerbePastTenseAmbiguParticipePassay, VerbePartPassayPasAmbiguPastTenseNiBase,
             VerbePartPassayPasAmbiguPastTenseNiBasePasBe, VerbePartPassayPasAmbiguPastTenseNiBasePasBeSansAux,
             VerbePartPassayPasIntransPasSuiviDeProObjNiNom, VerbePartPresentOuNomAmbiguVerbePartPresent,
             VerbeAmbiguNom, VerbePasAmbiguNom, VerbeAmbiguNomNonAmbiguAdj, VerbeAmbiguAdjSuiviDeNom);
  ENREGISTRE(registre, VerbeBasePasAmbiguAdv, VerbeBasePasAmbiguNom, VerbeBaseAmbiguVerbePasBase, VerbePasBaseAmbiguNom,
             VerbePasBasePasAmbiguNom, VerbePasPartPassayPasAmbiguNomOuBePresentOuPastTensePasPassif,
             VerbePasParticipeAmbiguAdv, VerbePasParticipeAmbiguNom, VerbePasParticipePasAmbiguNom,
             VerbePasParticipePasAmbiguNomPasAmbiguAdvAmbiguAdj, VerbePasParticipePasAmbiguNomPasAmbiguAdvPasAmbiguAdj,
             VerbePasParticipePasIntransPasSuiviDeProObj, VerbePasParticipePasIntransPasSuiviDeProObjAmbiguNom,
             VerbePasParticipePasIntransPasSuiviDeProObjPasAmbiguNom,
             VerbePasParticipePasIntransPasSuiviDeProObjPasAmbiguNomPasAmbiguAdvAmbiguAdjSaufBroke,
             VerbePasParticipePasIntransPasSuiviDeProObjPasAmbiguNomPasAmbiguAdvPasAmbiguAdjPasAuxPerfect);
  ENREGISTRE(registre, NomOuPronomPersoSujetPasPrecedayDeBe, NomPasPrecedeDeHave, PasPronomPersonnelSujetPasNom,
             PasPronomPersonnelSujetPasNomPasAdvPrecedayDePronomOuNom, PasPronomPersonnelSujetPasNomPropre,
             PasPronomPersonnelSujetPasNomProprePasDo, PronomPersonnelOuPossessifPasPrecedeDeHave,
             PronomPersonnelOuPossessifPasPrecedeDeHaveNiBe, PronomPossessifPasPrecedeDeHave,
             PronomPossessifPasPrecedeDeHaveNiBe, PronomPersonnelSujetDebutPhrase,
             PronomPersonnelSujetOuNomPropreDebutPhrase, PronomPersonnelSujetOuNomProprePasDebutPhrase,
             PronomPersonnelSujetOuPronIndefOuWP, PronomPersonnelSujetPasPrecedeDeHaveNiBeNiComplexeTransitifAvecAdj);
}

}  // namespace parlix
