/*
 * Sorts verbs by the catenative type recorded on their node, so that rules can ask which verb form
 * or clause may follow. The helpers at the top read the node's properties, DeType and DeTypes turn
 * them into a verdict on one type or on a pair, and the public predicates combine those verdicts.
 * In the names, Et asks for several types on one verb and Ou accepts either side, with Et binding
 * tighter than Ou. The endings _B, _PP and _F ask for PrendBase, PrendParticipe and PrendFor. The
 * last predicates add tests on the sentence itself, for a direct object and for a passive, and the
 * closing function puts the predicates in the rule registry.
 */
#include "rules/library/shared/catenatives.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"

namespace parlix {

// This property and the two below are read separately from the type. One verb may satisfy more
// than one of them, so the _B, _PP and _F variants of a type are not bound to exclude each other.
static bool PrendBase(const NoeudEN* n) { return Est(n, Propriete::VerbeCatenatifPrenantVerbeBase); }

static bool PrendFor(const NoeudEN* n) { return Est(n, Propriete::VerbeCatenatifPrenantFor); }

static bool PrendParticipe(const NoeudEN* n) { return Est(n, Propriete::VerbeCatenatifPrenantPartPasse); }

// Looks at the immediately preceding node only: "was assumed" matches, "was widely assumed" does
// not. PasPassif searches further, so the wider passive is left to the predicates that call it.
static bool ParticipeApresBe(const NoeudEN* n) { return Est(n, Tag::VBN) && VerbeBe(Precedent(n)); }

// Accepts a verb that belongs to this type alone. A verb for which APlusieursTypesCatenatifs holds
// fails here whatever type is asked, and has to be matched through DeTypes instead.
static bool DeType(const NoeudEN* n, Propriete type) {
  // The member call goes through n, so it must stay behind the Est test.
  return Est(n, type) && !n->APlusieursTypesCatenatifs() && !DansMotAvecTDUPasDansDico(n);
}

// The counterpart of DeType for verbs with several types: it requires both and leaves out the
// APlusieursTypesCatenatifs test, which would work against that. Further types on the verb do not
// matter, and neither does the order of the two arguments.
static bool DeTypes(const NoeudEN* n, Propriete premier, Propriete second) {
  return Est(n, premier) && Est(n, second) && !DansMotAvecTDUPasDansDico(n);
}

// Only a dobj daughter counts as an object, so a verb followed by a clause or a prepositional
// phrase still passes. A null node gives false, not "has no object".
bool SansObjetDirect(const NoeudEN* n) { return n && !Fille(n, Relation::dobj); }

// False means passive or no node at all. The tests run from the cheapest to the widest: the form
// of the word, then the words to its left, then the parse tree.
bool PasPassif(const NoeudEN* n) {
  if (!n) return false;
  // A form that cannot be a passive participle is cleared at once: "asks" stops here. "asked" goes
  // on even when it is not marked as a participle, because the ending "ed" leaves the question
  // open.
  if (!Est(n, Flexion::ParticipePasse) && !FinitPar(n, u"ed")) return true;
  // In "was quickly asked" the leftward search, limited to 4, finds "was". A "not" right before
  // the form is enough by itself, with no "be" required.
  if (AGauche(n, VerbeBePasBase, 4) || Est(Precedent(n), Mot::Not)) return false;
  // The position test matters because the tree links run both ways along the sentence: in "asked
  // to be told", the "be" comes after "asked" and must not make it passive.
  const auto beAvant = [n](const NoeudEN* mot) { return mot->EstAvant(n) && VerbeBe(mot); };
  // Catches a "be" that the leftward search missed but the parse ties to the verb, as a
  // descendant, its mother or a sister.
  return !Descendant(n, beAvant) && !Satisfait(Mere(n), beAvant) && !Soeur(n, beAvant);
}

// From here to the Signal type the predicates are bare DeType calls. The types further down need
// more because their verbs differ in the form that they take next.
bool VerbeCatenatifDeTypeAdmit(const NoeudEN* n) { return DeType(n, Propriete::VerbeCatenatifDeTypeAdmit); }

bool VerbeCatenatifDeTypeAppeal(const NoeudEN* n) { return DeType(n, Propriete::VerbeCatenatifDeTypeAppeal); }

bool VerbeCatenatifDeTypeBegin(const NoeudEN* n) { return DeType(n, Propriete::VerbeCatenatifDeTypeBegin); }

bool VerbeCatenatifDeTypeCatch(const NoeudEN* n) { return DeType(n, Propriete::VerbeCatenatifDeTypeCatch); }

bool VerbeCatenatifDeTypeLong(const NoeudEN* n) { return DeType(n, Propriete::VerbeCatenatifDeTypeLong); }

bool VerbeCatenatifDeTypeNeed(const NoeudEN* n) { return DeType(n, Propriete::VerbeCatenatifDeTypeNeed); }

bool VerbeCatenatifDeTypePrevent(const NoeudEN* n) { return DeType(n, Propriete::VerbeCatenatifDeTypePrevent); }

bool VerbeCatenatifDeTypeRisk(const NoeudEN* n) { return DeType(n, Propriete::VerbeCatenatifDeTypeRisk); }

bool VerbeCatenatifDeTypeSignal(const NoeudEN* n) { return DeType(n, Propriete::VerbeCatenatifDeTypeSignal); }

// A verb that takes both "for" and a bare verb belongs here and also to _B and _F. One that takes
// only the bare verb belongs to _B alone, and one that takes neither belongs here alone.
bool VerbeCatenatifDeTypeAsk(const NoeudEN* n) {
  return DeType(n, Propriete::VerbeCatenatifDeTypeAsk) && (PrendFor(n) || !PrendBase(n));
}

bool VerbeCatenatifDeTypeAsk_B(const NoeudEN* n) {
  return DeType(n, Propriete::VerbeCatenatifDeTypeAsk) && PrendBase(n);
}

bool VerbeCatenatifDeTypeAsk_F(const NoeudEN* n) {
  return DeType(n, Propriete::VerbeCatenatifDeTypeAsk) && PrendFor(n);
}

// Keeps the verbs that take neither a participle nor a bare verb; those go to _PP and _B. All
// three variants refuse a participle right after "be".
bool VerbeCatenatifDeTypeAssume(const NoeudEN* n) {
  return DeType(n, Propriete::VerbeCatenatifDeTypeAssume) && !PrendParticipe(n) && !PrendBase(n) &&
         !ParticipeApresBe(n);
}

bool VerbeCatenatifDeTypeAssume_PP(const NoeudEN* n) {
  return DeType(n, Propriete::VerbeCatenatifDeTypeAssume) && PrendParticipe(n) && !ParticipeApresBe(n);
}

// Besides the Assume verbs marked PrendBase, this takes "make" and "let" by name, whatever types
// are recorded for them. The ParticipeApresBe test comes first so that it covers those two words
// as well.
bool VerbeCatenatifDeTypeAssume_B(const NoeudEN* n) {
  if (ParticipeApresBe(n)) return false;
  // This return settles "make" without consulting DeType or PrendBase. "make sure" and "make
  // certain" are set phrases in which no bare verb follows, so the next word rules them out.
  if (Est(n, {Mot::Make, Mot::MakeNoun})) return VerbeMake(n) && !Est(Suivant(n), {u"sure", u"certain"});
  // "let" skips the test on the number of types that DeType would apply, but keeps the
  // DansMotAvecTDUPasDansDico test, which is therefore repeated here.
  return (Est(n, {Mot::Let, Mot::LetNoun}) && !DansMotAvecTDUPasDansDico(n)) ||
         (DeType(n, Propriete::VerbeCatenatifDeTypeAssume) && PrendBase(n));
}

// This predicate and the next split the type on PrendBase, so a Decide verb satisfies exactly one
// of them.
bool VerbeCatenatifDeTypeDecide(const NoeudEN* n) {
  return DeType(n, Propriete::VerbeCatenatifDeTypeDecide) && !PrendBase(n);
}

bool VerbeCatenatifDeTypeDecide_B(const NoeudEN* n) {
  return DeType(n, Propriete::VerbeCatenatifDeTypeDecide) && PrendBase(n);
}

// Equal to the two predicates above joined by "or": the PrendBase tests cancel out and DeType is
// left. A condition added to one half later would not reach this one. The same holds for
// HearOuHear_B, HateOuHate_PP and RememberOuRemember_PP.
bool VerbeCatenatifDeTypeDecideOuDecide_B(const NoeudEN* n) { return DeType(n, Propriete::VerbeCatenatifDeTypeDecide); }

bool VerbeCatenatifDeTypeGet(const NoeudEN* n) {
  return DeType(n, Propriete::VerbeCatenatifDeTypeGet) && !PrendBase(n);
}

bool VerbeCatenatifDeTypeGet_B(const NoeudEN* n) {
  return DeType(n, Propriete::VerbeCatenatifDeTypeGet) && PrendBase(n);
}

bool VerbeCatenatifDeTypeHear(const NoeudEN* n) {
  return DeType(n, Propriete::VerbeCatenatifDeTypeHear) && !PrendBase(n);
}

bool VerbeCatenatifDeTypeHear_B(const NoeudEN* n) {
  return DeType(n, Propriete::VerbeCatenatifDeTypeHear) && PrendBase(n);
}

bool VerbeCatenatifDeTypeHearOuHear_B(const NoeudEN* n) { return DeType(n, Propriete::VerbeCatenatifDeTypeHear); }

// Split on PrendParticipe, not on PrendBase as for Decide, Get and Hear. Remember is divided in
// the same way.
bool VerbeCatenatifDeTypeHate(const NoeudEN* n) {
  return DeType(n, Propriete::VerbeCatenatifDeTypeHate) && !PrendParticipe(n);
}

bool VerbeCatenatifDeTypeHate_PP(const NoeudEN* n) {
  return DeType(n, Propriete::VerbeCatenatifDeTypeHate) && PrendParticipe(n);
}

bool VerbeCatenatifDeTypeHateOuHate_PP(const NoeudEN* n) { return DeType(n, Propriete::VerbeCatenatifDeTypeHate); }

bool VerbeCatenatifDeTypeRemember(const NoeudEN* n) {
  return DeType(n, Propriete::VerbeCatenatifDeTypeRemember) && !PrendParticipe(n);
}

bool VerbeCatenatifDeTypeRemember_PP(const NoeudEN* n) {
  return DeType(n, Propriete::VerbeCatenatifDeTypeRemember) && PrendParticipe(n);
}

bool VerbeCatenatifDeTypeRememberOuRemember_PP(const NoeudEN* n) {
  return DeType(n, Propriete::VerbeCatenatifDeTypeRemember);
}

// Split on PrendFor: an Urge verb that takes "for" is found by _F and missed here.
bool VerbeCatenatifDeTypeUrge(const NoeudEN* n) {
  return DeType(n, Propriete::VerbeCatenatifDeTypeUrge) && !PrendFor(n);
}

bool VerbeCatenatifDeTypeUrge_F(const NoeudEN* n) {
  return DeType(n, Propriete::VerbeCatenatifDeTypeUrge) && PrendFor(n);
}

// The noun test needs all three clues: a word that can be noun or verb, a possessive before it and
// a verb after it. In "his wish came true", "his" and "came" frame "wish", which is then read as a
// noun and refused.
bool VerbeCatenatifDeTypeExpect_F(const NoeudEN* n) {
  // "his wish came true"
  const bool nom = AmbiguNomVerbe(n) && Est(Precedent(n), {Categorie::PronPoss, Categorie::DeterPoss}) &&
                   VerbeSelonCategOuTag(Suivant(n));
  return DeType(n, Propriete::VerbeCatenatifDeTypeExpect) && PrendFor(n) && !nom;
}

// Goes through _F so that the noun test above applies to the verbs that take "for". The verbs
// without "for" are accepted on their type alone.
bool VerbeCatenatifDeTypeExpect(const NoeudEN* n) {
  return VerbeCatenatifDeTypeExpect_F(n) || (DeType(n, Propriete::VerbeCatenatifDeTypeExpect) && !PrendFor(n));
}

// An Intend verb that takes neither "for" nor a participle is refused here, so this is narrower
// than the type itself. The two predicates below each keep one side, and a verb with both
// properties satisfies both.
bool VerbeCatenatifDeTypeIntend(const NoeudEN* n) {
  return DeType(n, Propriete::VerbeCatenatifDeTypeIntend) && (PrendFor(n) || PrendParticipe(n));
}

bool VerbeCatenatifDeTypeIntendGerundDansComplexe_PP(const NoeudEN* n) {
  return DeType(n, Propriete::VerbeCatenatifDeTypeIntend) && PrendParticipe(n);
}

bool VerbeCatenatifDeTypeIntendGerundDansSimple_F(const NoeudEN* n) {
  return DeType(n, Propriete::VerbeCatenatifDeTypeIntend) && PrendFor(n);
}

// Refuses a word that is ambiguous between verb and preposition. The predicates that pair Mean
// with another type go through DeTypes and do not make this test.
bool VerbeCatenatifDeTypeMean(const NoeudEN* n) {
  return DeType(n, Propriete::VerbeCatenatifDeTypeMean) && !Ambigu(n, Categorie::Verb, Categorie::Prep);
}

bool VerbeCatenatifDeTypePropose(const NoeudEN* n) {
  return DeType(n, Propriete::VerbeCatenatifDeTypePropose) && !AmbiguNomVerbe(n);
}

// Not the plain union of the two predicates it is named after: Intend verbs enter here without
// having to take "for" or a participle, but they must pass the noun or verb test that
// VerbeCatenatifDeTypeIntend does not make.
bool VerbeCatenatifDeTypeProposeOuIntend(const NoeudEN* n) {
  return (DeType(n, Propriete::VerbeCatenatifDeTypePropose) || DeType(n, Propriete::VerbeCatenatifDeTypeIntend)) &&
         !AmbiguNomVerbe(n);
}

bool VerbeCatenatifDeTypeSeem(const NoeudEN* n) {
  // "is used", "a used car" are not the "used" of "used to".
  const bool participeDeUse = Est(n, Mot::Use) && Est(n, {Flexion::Passe, Flexion::ParticipePasse}) &&
                              Satisfait(Precedent(n), UnDe(VerbeSelonCategOuTag, Adv, TagAdjectif, DetLexical));
  // In "is used" the word before is a verb and in "a used car" a determiner, so both are refused.
  // In "he used to" the pronoun matches none of the listed readings and the verb is kept.
  return DeType(n, Propriete::VerbeCatenatifDeTypeSeem) && !PrendBase(n) && !participeDeUse;
}

// PrecedayOuSuiviDeTDU is an extra condition that DeType does not include. It applies to both
// types.
bool VerbeCatenatifDeTypeAvoidOuEndUp(const NoeudEN* n) {
  return (DeType(n, Propriete::VerbeCatenatifDeTypeAvoid) || DeType(n, Propriete::VerbeCatenatifDeTypeEndUp)) &&
         !PrecedayOuSuiviDeTDU(n);
}

// Only the present participle "going" is dropped; "go", "goes" and "went" are left to the first
// test.
bool VerbeCatenatifDeTypeAvoidOuEndUpPasGoing(const NoeudEN* n) {
  return VerbeCatenatifDeTypeAvoidOuEndUp(n) && !EstForme(n, Mot::Go, Flexion::ParticipePresent);
}

// VerbeCatenatifDeTypeHate_PP does not test PrecedayOuSuiviDeTDU, so it is repeated for that
// branch to hold all the verbs to the same condition.
bool VerbeCatenatifDeTypeAvoidOuEndUpOuHate_PP(const NoeudEN* n) {
  return VerbeCatenatifDeTypeAvoidOuEndUp(n) || (VerbeCatenatifDeTypeHate_PP(n) && !PrecedayOuSuiviDeTDU(n));
}

bool VerbeCatenatifDeTypeAdmitOuRememberOuRemember_PP(const NoeudEN* n) {
  return VerbeCatenatifDeTypeAdmit(n) || VerbeCatenatifDeTypeRememberOuRemember_PP(n);
}

// Get and Hear come in here through their plain variants, so their verbs that take a bare verb are
// left out, while Remember and Assume bring in their participle variants too.
bool VerbeCatenatifDeTypeAdmitOuRememberOuRemember_PPOuAssumeOuAssume_PPOuGetOuHear(const NoeudEN* n) {
  return VerbeCatenatifDeTypeAdmit(n) || VerbeCatenatifDeTypeRememberOuRemember_PP(n) ||
         VerbeCatenatifDeTypeAssume(n) || VerbeCatenatifDeTypeAssume_PP(n) || VerbeCatenatifDeTypeGet(n) ||
         VerbeCatenatifDeTypeHear(n);
}

bool VerbeCatenatifDeTypeAdmitOuRememberOuRemember_PPOuUrgeOuAssumeOuAssume_PPOuGet(const NoeudEN* n) {
  return VerbeCatenatifDeTypeAdmit(n) || VerbeCatenatifDeTypeRememberOuRemember_PP(n) || VerbeCatenatifDeTypeUrge(n) ||
         VerbeCatenatifDeTypeAssume(n) || VerbeCatenatifDeTypeAssume_PP(n) || VerbeCatenatifDeTypeGet(n);
}

// Assume verbs that take a participle are missed here, since _PP is not among the branches.
bool VerbeCatenatifDeTypeAdmitOuUrgeOuAssume(const NoeudEN* n) {
  return VerbeCatenatifDeTypeAdmit(n) || VerbeCatenatifDeTypeUrge(n) || VerbeCatenatifDeTypeAssume(n);
}

bool VerbeCatenatifDeTypeAssumeOuAssume_PP(const NoeudEN* n) {
  return VerbeCatenatifDeTypeAssume(n) || VerbeCatenatifDeTypeAssume_PP(n);
}

// Both branches stand for verbs followed by a bare verb. "make" and "let" come in through
// Assume_B, here and in the next predicate.
bool VerbeCatenatifDeTypeAssume_BOuGet_B(const NoeudEN* n) {
  return VerbeCatenatifDeTypeAssume_B(n) || VerbeCatenatifDeTypeGet_B(n);
}

bool VerbeCatenatifDeTypeAssume_BOuHear_B(const NoeudEN* n) {
  return VerbeCatenatifDeTypeAssume_B(n) || VerbeCatenatifDeTypeHear_B(n);
}

bool VerbeCatenatifDeTypeHear_BOuCatch(const NoeudEN* n) {
  return VerbeCatenatifDeTypeHear_B(n) || VerbeCatenatifDeTypeCatch(n);
}

bool VerbeCatenatifDeTypeNeedOuCatch(const NoeudEN* n) {
  return VerbeCatenatifDeTypeNeed(n) || VerbeCatenatifDeTypeCatch(n);
}

bool VerbeCatenatifDeTypePreventOuCatch(const NoeudEN* n) {
  return VerbeCatenatifDeTypePrevent(n) || VerbeCatenatifDeTypeCatch(n);
}

// Holds only the verbs of both types that take no participle; the next predicate accepts Remember
// verbs with or without one.
bool VerbeCatenatifDeTypeRememberOuHate(const NoeudEN* n) {
  return VerbeCatenatifDeTypeRemember(n) || VerbeCatenatifDeTypeHate(n);
}

bool VerbeCatenatifDeTypeRememberOuRemember_PPOuRisk(const NoeudEN* n) {
  return VerbeCatenatifDeTypeRememberOuRemember_PP(n) || VerbeCatenatifDeTypeRisk(n);
}

bool VerbeCatenatifDeTypeRiskOuMean(const NoeudEN* n) {
  return VerbeCatenatifDeTypeRisk(n) || VerbeCatenatifDeTypeMean(n);
}

bool VerbeCatenatifDeTypeRememberOuRiskOuMeanOuHate(const NoeudEN* n) {
  return VerbeCatenatifDeTypeRemember(n) || VerbeCatenatifDeTypeRiskOuMean(n) || VerbeCatenatifDeTypeHate(n);
}

// The predicates with Et look at the types alone. The conditions that the single-type predicates
// add, such as PrendBase, PrendParticipe or the participle after "be", are not applied to these
// verbs.
bool VerbeCatenatifDeTypeAssumeEtCatch(const NoeudEN* n) {
  return DeTypes(n, Propriete::VerbeCatenatifDeTypeAssume, Propriete::VerbeCatenatifDeTypeCatch);
}

bool VerbeCatenatifDeTypeAvoidEtAssume(const NoeudEN* n) {
  return DeTypes(n, Propriete::VerbeCatenatifDeTypeAvoid, Propriete::VerbeCatenatifDeTypeAssume);
}

bool VerbeCatenatifDeTypeBeginEtCatch(const NoeudEN* n) {
  return DeTypes(n, Propriete::VerbeCatenatifDeTypeBegin, Propriete::VerbeCatenatifDeTypeCatch);
}

bool VerbeCatenatifDeTypeDecideEtRemember(const NoeudEN* n) {
  return DeTypes(n, Propriete::VerbeCatenatifDeTypeDecide, Propriete::VerbeCatenatifDeTypeRemember);
}

bool VerbeCatenatifDeTypeDecideEtRisk(const NoeudEN* n) {
  return DeTypes(n, Propriete::VerbeCatenatifDeTypeDecide, Propriete::VerbeCatenatifDeTypeRisk);
}

bool VerbeCatenatifDeTypeDecideEtSeem(const NoeudEN* n) {
  return DeTypes(n, Propriete::VerbeCatenatifDeTypeDecide, Propriete::VerbeCatenatifDeTypeSeem);
}

// DeTypes compares two types, so the third is tested apart. The DansMotAvecTDUPasDansDico test has
// already been made by then.
bool VerbeCatenatifDeTypeEndUpEtAppealEtCatch(const NoeudEN* n) {
  return DeTypes(n, Propriete::VerbeCatenatifDeTypeEndUp, Propriete::VerbeCatenatifDeTypeAppeal) &&
         Est(n, Propriete::VerbeCatenatifDeTypeCatch);
}

bool VerbeCatenatifDeTypeMeanEtAssume(const NoeudEN* n) {
  return DeTypes(n, Propriete::VerbeCatenatifDeTypeMean, Propriete::VerbeCatenatifDeTypeAssume);
}

bool VerbeCatenatifDeTypeRiskEtAssume(const NoeudEN* n) {
  return DeTypes(n, Propriete::VerbeCatenatifDeTypeRisk, Propriete::VerbeCatenatifDeTypeAssume);
}

bool VerbeCatenatifDeTypeRiskEtMean(const NoeudEN* n) {
  return DeTypes(n, Propriete::VerbeCatenatifDeTypeRisk, Propriete::VerbeCatenatifDeTypeMean);
}

bool VerbeCatenatifDeTypeSeemEtRisk(const NoeudEN* n) {
  return DeTypes(n, Propriete::VerbeCatenatifDeTypeSeem, Propriete::VerbeCatenatifDeTypeRisk);
}

// Spells out its pairs with DeTypes, as do the next predicates down to SeemEtRiskOuDecideEtRisk,
// so a condition added to a single-pair predicate such as VerbeCatenatifDeTypeMeanEtAssume does
// not reach them.
bool VerbeCatenatifDeTypeAvoidEtAssumeOuMeanEtAssume(const NoeudEN* n) {
  return DeTypes(n, Propriete::VerbeCatenatifDeTypeAvoid, Propriete::VerbeCatenatifDeTypeAssume) ||
         DeTypes(n, Propriete::VerbeCatenatifDeTypeMean, Propriete::VerbeCatenatifDeTypeAssume);
}

bool VerbeCatenatifDeTypeMeanEtAssumeOuRiskEtAssume(const NoeudEN* n) {
  return DeTypes(n, Propriete::VerbeCatenatifDeTypeMean, Propriete::VerbeCatenatifDeTypeAssume) ||
         DeTypes(n, Propriete::VerbeCatenatifDeTypeRisk, Propriete::VerbeCatenatifDeTypeAssume);
}

// One complete pair is enough, and types from different pairs do not add up: a verb with only
// Decide and Mean is refused.
bool VerbeCatenatifDeTypeDecideEtHateOuExpectEtMeanOuNeedEtIntend(const NoeudEN* n) {
  return DeTypes(n, Propriete::VerbeCatenatifDeTypeDecide, Propriete::VerbeCatenatifDeTypeHate) ||
         DeTypes(n, Propriete::VerbeCatenatifDeTypeExpect, Propriete::VerbeCatenatifDeTypeMean) ||
         DeTypes(n, Propriete::VerbeCatenatifDeTypeNeed, Propriete::VerbeCatenatifDeTypeIntend);
}

bool VerbeCatenatifDeTypeSeemEtAvoidOuDecideEtAvoid(const NoeudEN* n) {
  return DeTypes(n, Propriete::VerbeCatenatifDeTypeSeem, Propriete::VerbeCatenatifDeTypeAvoid) ||
         DeTypes(n, Propriete::VerbeCatenatifDeTypeDecide, Propriete::VerbeCatenatifDeTypeAvoid);
}

bool VerbeCatenatifDeTypeSeemEtRiskOuBeginEtCatch(const NoeudEN* n) {
  return DeTypes(n, Propriete::VerbeCatenatifDeTypeSeem, Propriete::VerbeCatenatifDeTypeRisk) ||
         DeTypes(n, Propriete::VerbeCatenatifDeTypeBegin, Propriete::VerbeCatenatifDeTypeCatch);
}

bool VerbeCatenatifDeTypeSeemEtRiskOuDecideEtRisk(const NoeudEN* n) {
  return DeTypes(n, Propriete::VerbeCatenatifDeTypeSeem, Propriete::VerbeCatenatifDeTypeRisk) ||
         DeTypes(n, Propriete::VerbeCatenatifDeTypeDecide, Propriete::VerbeCatenatifDeTypeRisk);
}

// From here on the unions call the smaller predicates, so a change to one of those spreads to the
// unions built on it. This one amounts to Assume together with Avoid, Mean or Risk.
bool VerbeCatenatifDeTypeAvoidEtAssumeOuMeanEtAssumeOuRiskEtAssume(const NoeudEN* n) {
  return VerbeCatenatifDeTypeAvoidEtAssume(n) || VerbeCatenatifDeTypeMeanEtAssumeOuRiskEtAssume(n);
}

bool VerbeCatenatifDeTypeAvoidEtAssumeOuMeanEtAssumeOuDecideEtHateOuExpectEtMeanOuNeedEtIntendOuSeemEtAvoidOuDecideEtAvoid(
    const NoeudEN* n) {
  return VerbeCatenatifDeTypeAvoidEtAssumeOuMeanEtAssume(n) ||
         VerbeCatenatifDeTypeDecideEtHateOuExpectEtMeanOuNeedEtIntend(n) ||
         VerbeCatenatifDeTypeSeemEtAvoidOuDecideEtAvoid(n);
}

bool VerbeCatenatifDeTypeDecideEtRememberOuSeemEtRiskOuDecideEtRisk(const NoeudEN* n) {
  return VerbeCatenatifDeTypeDecideEtRemember(n) || VerbeCatenatifDeTypeSeemEtRisk(n) ||
         VerbeCatenatifDeTypeDecideEtRisk(n);
}

bool VerbeCatenatifDeTypeDecideEtRememberOuSeemEtRiskOuBeginEtCatchOuDecideEtRisk(const NoeudEN* n) {
  return VerbeCatenatifDeTypeDecideEtRemember(n) || VerbeCatenatifDeTypeSeemEtRisk(n) ||
         VerbeCatenatifDeTypeBeginEtCatch(n) || VerbeCatenatifDeTypeDecideEtRisk(n);
}

// Widens the Remember and Risk union above by five more pairs, so a verb accepted there is
// accepted here too.
bool VerbeCatenatifDeTypeDecideEtRememberOuSeemEtRiskOuDecideEtRiskOuDecideEtHateOuExpectEtMeanOuNeedEtIntendOuSeemEtAvoidOuDecideEtAvoid(
    const NoeudEN* n) {
  return VerbeCatenatifDeTypeDecideEtRememberOuSeemEtRiskOuDecideEtRisk(n) ||
         VerbeCatenatifDeTypeDecideEtHateOuExpectEtMeanOuNeedEtIntend(n) ||
         VerbeCatenatifDeTypeSeemEtAvoidOuDecideEtAvoid(n);
}

bool VerbeCatenatifDeTypeDecideEtRiskOuMeanEtAssumeOuRiskEtAssume(const NoeudEN* n) {
  return VerbeCatenatifDeTypeDecideEtRisk(n) || VerbeCatenatifDeTypeMeanEtAssume(n) ||
         VerbeCatenatifDeTypeRiskEtAssume(n);
}

bool VerbeCatenatifDeTypeDecideEtRiskOuMeanEtAssumeOuRiskEtAssumeOuEndUpEtAppealEtCatch(const NoeudEN* n) {
  return VerbeCatenatifDeTypeDecideEtRiskOuMeanEtAssumeOuRiskEtAssume(n) || VerbeCatenatifDeTypeEndUpEtAppealEtCatch(n);
}

// Accepts what the predicate above accepts and three more pairs, but it repeats the parts of that
// predicate instead of calling it. A branch added there must be added here as well.
bool VerbeCatenatifDeTypeDecideEtRiskOuMeanEtAssumeOuRiskEtAssumeOuEndUpEtAppealEtCatchOuDecideEtHateOuExpectEtMeanOuNeedEtIntend(
    const NoeudEN* n) {
  return VerbeCatenatifDeTypeDecideEtRiskOuMeanEtAssumeOuRiskEtAssume(n) ||
         VerbeCatenatifDeTypeEndUpEtAppealEtCatch(n) || VerbeCatenatifDeTypeDecideEtHateOuExpectEtMeanOuNeedEtIntend(n);
}

bool VerbeCatenatifDeTypeRiskEtAssumeOuDecideEtHateOuExpectEtMeanOuNeedEtIntend(const NoeudEN* n) {
  return VerbeCatenatifDeTypeRiskEtAssume(n) || VerbeCatenatifDeTypeDecideEtHateOuExpectEtMeanOuNeedEtIntend(n);
}

bool VerbeCatenatifDeTypeSeemEtRiskOuBeginEtCatchOuDecideEtRisk(const NoeudEN* n) {
  return VerbeCatenatifDeTypeSeemEtRisk(n) || VerbeCatenatifDeTypeBeginEtCatch(n) ||
         VerbeCatenatifDeTypeDecideEtRisk(n);
}

bool VerbeCatenatifDeTypeSeemEtRiskOuDecideEtRiskOuRiskEtAssumeOuEndUpEtAppealEtCatch(const NoeudEN* n) {
  return VerbeCatenatifDeTypeSeemEtRiskOuDecideEtRisk(n) || VerbeCatenatifDeTypeRiskEtAssume(n) ||
         VerbeCatenatifDeTypeEndUpEtAppealEtCatch(n);
}

// From here on the type is combined with the parse: the same verb passes or fails depending on
// whether it has a direct object in this sentence.
bool VerbeCatenatifDeTypeAssumeOuAssume_PPSansComplement(const NoeudEN* n) {
  return VerbeCatenatifDeTypeAssumeOuAssume_PP(n) && SansObjetDirect(n);
}

bool VerbeCatenatifDeTypeAssume_BSansComplement(const NoeudEN* n) {
  return VerbeCatenatifDeTypeAssume_B(n) && SansObjetDirect(n);
}

bool VerbeCatenatifDeTypeCatchSansComplement(const NoeudEN* n) {
  return VerbeCatenatifDeTypeCatch(n) && SansObjetDirect(n);
}

bool VerbeCatenatifDeTypeHearSansComplement(const NoeudEN* n) {
  return VerbeCatenatifDeTypeHear(n) && SansObjetDirect(n);
}

bool VerbeCatenatifDeTypeHear_BSansComplement(const NoeudEN* n) {
  return VerbeCatenatifDeTypeHear_B(n) && SansObjetDirect(n);
}

bool VerbeCatenatifDeTypePreventOuCatchSansComplement(const NoeudEN* n) {
  return VerbeCatenatifDeTypePreventOuCatch(n) && SansObjetDirect(n);
}

bool VerbeCatenatifDeTypePreventSansComplement(const NoeudEN* n) {
  return VerbeCatenatifDeTypePrevent(n) && SansObjetDirect(n);
}

bool VerbeCatenatifDeTypeUrgeSansComplement(const NoeudEN* n) {
  return VerbeCatenatifDeTypeUrge(n) && SansObjetDirect(n);
}

bool VerbeCatenatifDeTypeAssumeOuAssume_PPSansComplementPasPassif(const NoeudEN* n) {
  return VerbeCatenatifDeTypeAssumeOuAssume_PPSansComplement(n) && PasPassif(n) &&
         !(EstForme(n, Mot::Guess, Flexion::Base) && Est(Precedent(n), Mot::I)) && !VerbeTake(n);
}

// "let go" is a fixed expression in which "let" needs no object, so a missing object proves
// nothing there. "go" must be the very next word.
bool VerbeCatenatifDeTypeAssume_BSansComplementPasPassif(const NoeudEN* n) {
  return VerbeCatenatifDeTypeAssume_BSansComplement(n) && PasPassif(n) &&
         !(Est(n, Mot::Let) && Est(Suivant(n), Mot::Go));
}

bool VerbeCatenatifDeTypeCatchSansComplementPasPassif(const NoeudEN* n) {
  return VerbeCatenatifDeTypeCatchSansComplement(n) && PasPassif(n);
}

bool VerbeCatenatifDeTypeHearSansComplementPasPassif(const NoeudEN* n) {
  return VerbeCatenatifDeTypeHearSansComplement(n) && PasPassif(n);
}

// "feel" followed closely by a participle, as in "feel tired", describes a state and calls for no
// object. The search to the right is limited to 2, so one word may stand between, as in "feel very
// tired".
bool VerbeCatenatifDeTypeHear_BSansComplementPasPassif(const NoeudEN* n) {
  return VerbeCatenatifDeTypeHear_BSansComplement(n) && PasPassif(n) &&
         !(Est(n, Mot::Feel) && ADroite(n, UnDe(Flexion::ParticipePasse, Flexion::ParticipePresent), 2));
}

bool VerbeCatenatifDeTypePreventSansComplementPasPassif(const NoeudEN* n) {
  return VerbeCatenatifDeTypePreventSansComplement(n) && PasPassif(n);
}

// Does not use PasPassif: each type has its own passive test, and the first type that matches
// decides.
bool VerbeCatenatifDeTypeRememberOuRemember_PPOuRiskOuMeanPasPassif(const NoeudEN* n) {
  // Relies on the parse: a past participle is passive only if it has an auxpass daughter, so "has
  // remembered" passes.
  if (DeType(n, Propriete::VerbeCatenatifDeTypeRemember))
    return !(Est(n, Flexion::ParticipePasse) && Fille(n, Relation::auxpass));
  // Here the words before the verb decide, not the parse: "was meant" is refused, "he meant" is
  // kept.
  if (VerbeCatenatifDeTypeMean(n)) return !(Est(n, Flexion::Passe) && ApresAdvEventuel(n, VerbeBe));
  // Risk verbs are accepted with no passive test.
  return VerbeCatenatifDeTypeRisk(n);
}

// A predicate reaches the registry only if it is named in one of these lists, so a new one has to
// be added here as well as defined above. The static helpers are left out; they serve only the
// predicates of this namespace.
void EnregistreVerbesCatenatifs(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, SansObjetDirect, PasPassif, VerbeCatenatifDeTypeAdmit, VerbeCatenatifDeTypeAppeal,
             VerbeCatenatifDeTypeBegin, VerbeCatenatifDeTypeCatch, VerbeCatenatifDeTypeLong, VerbeCatenatifDeTypeNeed,
             VerbeCatenatifDeTypePrevent, VerbeCatenatifDeTypeRisk, VerbeCatenatifDeTypeSignal, VerbeCatenatifDeTypeAsk,
             VerbeCatenatifDeTypeAsk_B, VerbeCatenatifDeTypeAsk_F, VerbeCatenatifDeTypeAssume,
             VerbeCatenatifDeTypeAssume_PP, VerbeCatenatifDeTypeAssume_B, VerbeCatenatifDeTypeDecide,
             VerbeCatenatifDeTypeDecide_B, VerbeCatenatifDeTypeDecideOuDecide_B, VerbeCatenatifDeTypeGet,
             VerbeCatenatifDeTypeGet_B, VerbeCatenatifDeTypeHear, VerbeCatenatifDeTypeHear_B,
             VerbeCatenatifDeTypeHearOuHear_B, VerbeCatenatifDeTypeHate, VerbeCatenatifDeTypeHate_PP);
  ENREGISTRE(registre, VerbeCatenatifDeTypeHateOuHate_PP, VerbeCatenatifDeTypeRemember, VerbeCatenatifDeTypeRemember_PP,
             VerbeCatenatifDeTypeRememberOuRemember_PP, VerbeCatenatifDeTypeUrge, VerbeCatenatifDeTypeUrge_F,
             VerbeCatenatifDeTypeExpect_F, VerbeCatenatifDeTypeExpect, VerbeCatenatifDeTypeIntend,
             VerbeCatenatifDeTypeIntendGerundDansComplexe_PP, VerbeCatenatifDeTypeIntendGerundDansSimple_F,
             VerbeCatenatifDeTypeMean, VerbeCatenatifDeTypePropose, VerbeCatenatifDeTypeProposeOuIntend,
             VerbeCatenatifDeTypeSeem, VerbeCatenatifDeTypeAvoidOuEndUp, VerbeCatenatifDeTypeAvoidOuEndUpPasGoing,
             VerbeCatenatifDeTypeAvoidOuEndUpOuHate_PP, VerbeCatenatifDeTypeAdmitOuRememberOuRemember_PP,
             VerbeCatenatifDeTypeAdmitOuRememberOuRemember_PPOuAssumeOuAssume_PPOuGetOuHear);
  ENREGISTRE(registre, VerbeCatenatifDeTypeAdmitOuRememberOuRemember_PPOuUrgeOuAssumeOuAssume_PPOuGet,
             VerbeCatenatifDeTypeAdmitOuUrgeOuAssume, VerbeCatenatifDeTypeAssumeOuAssume_PP,
             VerbeCatenatifDeTypeAssume_BOuGet_B, VerbeCatenatifDeTypeAssume_BOuHear_B,
             VerbeCatenatifDeTypeHear_BOuCatch, VerbeCatenatifDeTypeNeedOuCatch, VerbeCatenatifDeTypePreventOuCatch,
             VerbeCatenatifDeTypeRememberOuHate, VerbeCatenatifDeTypeRememberOuRemember_PPOuRisk,
             VerbeCatenatifDeTypeRiskOuMean, VerbeCatenatifDeTypeRememberOuRiskOuMeanOuHate,
             VerbeCatenatifDeTypeAssumeEtCatch, VerbeCatenatifDeTypeAvoidEtAssume, VerbeCatenatifDeTypeBeginEtCatch,
             VerbeCatenatifDeTypeDecideEtRemember, VerbeCatenatifDeTypeDecideEtRisk, VerbeCatenatifDeTypeDecideEtSeem);
  ENREGISTRE(
      registre, VerbeCatenatifDeTypeEndUpEtAppealEtCatch, VerbeCatenatifDeTypeMeanEtAssume,
      VerbeCatenatifDeTypeRiskEtAssume, VerbeCatenatifDeTypeRiskEtMean, VerbeCatenatifDeTypeSeemEtRisk,
      VerbeCatenatifDeTypeAvoidEtAssumeOuMeanEtAssume, VerbeCatenatifDeTypeMeanEtAssumeOuRiskEtAssume,
      VerbeCatenatifDeTypeDecideEtHateOuExpectEtMeanOuNeedEtIntend, VerbeCatenatifDeTypeSeemEtAvoidOuDecideEtAvoid,
      VerbeCatenatifDeTypeSeemEtRiskOuBeginEtCatch, VerbeCatenatifDeTypeSeemEtRiskOuDecideEtRisk,
      VerbeCatenatifDeTypeAvoidEtAssumeOuMeanEtAssumeOuRiskEtAssume,
      VerbeCatenatifDeTypeAvoidEtAssumeOuMeanEtAssumeOuDecideEtHateOuExpectEtMeanOuNeedEtIntendOuSeemEtAvoidOuDecideEtAvoid,
      VerbeCatenatifDeTypeDecideEtRememberOuSeemEtRiskOuDecideEtRisk);
  ENREGISTRE(
      registre, VerbeCatenatifDeTypeDecideEtRememberOuSeemEtRiskOuBeginEtCatchOuDecideEtRisk,
      VerbeCatenatifDeTypeDecideEtRememberOuSeemEtRiskOuDecideEtRiskOuDecideEtHateOuExpectEtMeanOuNeedEtIntendOuSeemEtAvoidOuDecideEtAvoid,
      VerbeCatenatifDeTypeDecideEtRiskOuMeanEtAssumeOuRiskEtAssume,
      VerbeCatenatifDeTypeDecideEtRiskOuMeanEtAssumeOuRiskEtAssumeOuEndUpEtAppealEtCatch,
      VerbeCatenatifDeTypeDecideEtRiskOuMeanEtAssumeOuRiskEtAssumeOuEndUpEtAppealEtCatchOuDecideEtHateOuExpectEtMeanOuNeedEtIntend,
      VerbeCatenatifDeTypeRiskEtAssumeOuDecideEtHateOuExpectEtMeanOuNeedEtIntend,
      VerbeCatenatifDeTypeSeemEtRiskOuBeginEtCatchOuDecideEtRisk,
      VerbeCatenatifDeTypeSeemEtRiskOuDecideEtRiskOuRiskEtAssumeOuEndUpEtAppealEtCatch,
      VerbeCatenatifDeTypeAssumeOuAssume_PPSansComplement);
  ENREGISTRE(registre, VerbeCatenatifDeTypeAssume_BSansComplement, VerbeCatenatifDeTypeCatchSansComplement,
             VerbeCatenatifDeTypeHearSansComplement, VerbeCatenatifDeTypeHear_BSansComplement,
             VerbeCatenatifDeTypePreventOuCatchSansComplement, VerbeCatenatifDeTypePreventSansComplement,
             VerbeCatenatifDeTypeUrgeSansComplement, VerbeCatenatifDeTypeAssumeOuAssume_PPSansComplementPasPassif,
             VerbeCatenatifDeTypeAssume_BSansComplementPasPassif, VerbeCatenatifDeTypeCatchSansComplementPasPassif,
             VerbeCatenatifDeTypeHearSansComplementPasPassif, VerbeCatenatifDeTypeHear_BSansComplementPasPassif,
             VerbeCatenatifDeTypePreventSansComplementPasPassif,
             VerbeCatenatifDeTypeRememberOuRemember_PPOuRiskOuMeanPasPassif);
}

}  // namespace parlix
