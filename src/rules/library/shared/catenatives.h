// The classes of verbs that take another verb as their complement; data/lexicon/properties/catenatives.txt describes
// each.
#pragma once

#include "sentence/node.h"

namespace parlix {

// The suffixes of the names: _B takes a bare infinitive, _F "for" and a subject, _PP a past participle. A test of one
// class fails on a verb that has several; "Et" asks for several at once.

// ---- Voice and object ----

bool SansObjetDirect(const NoeudEN* n);
// In a passive the object of the active verb has become the subject, so a missing object after the
// verb means nothing there: "she was heard to sing" is complete. The names that end in PasPassif
// carry this condition.
bool PasPassif(const NoeudEN* n);

// ---- Verbs of one class ----

bool VerbeCatenatifDeTypeAdmit(const NoeudEN* n);
bool VerbeCatenatifDeTypeAppeal(const NoeudEN* n);
bool VerbeCatenatifDeTypeBegin(const NoeudEN* n);
bool VerbeCatenatifDeTypeCatch(const NoeudEN* n);
bool VerbeCatenatifDeTypeLong(const NoeudEN* n);
bool VerbeCatenatifDeTypeNeed(const NoeudEN* n);
bool VerbeCatenatifDeTypePrevent(const NoeudEN* n);
bool VerbeCatenatifDeTypeRisk(const NoeudEN* n);
bool VerbeCatenatifDeTypeSignal(const NoeudEN* n);
bool VerbeCatenatifDeTypeAsk(const NoeudEN* n);
bool VerbeCatenatifDeTypeAsk_B(const NoeudEN* n);
// Ask, Ask_B and Ask_F each have their own test and no joint one here, so a rule that concerns
// more than one of these constructions has to name each.
bool VerbeCatenatifDeTypeAsk_F(const NoeudEN* n);
bool VerbeCatenatifDeTypeAssume(const NoeudEN* n);
bool VerbeCatenatifDeTypeAssume_PP(const NoeudEN* n);
bool VerbeCatenatifDeTypeAssume_B(const NoeudEN* n);
bool VerbeCatenatifDeTypeDecide(const NoeudEN* n);
bool VerbeCatenatifDeTypeDecide_B(const NoeudEN* n);
// Decide and Decide_B count as two classes. A rule that does not care which form the complement
// takes needs this union, not VerbeCatenatifDeTypeDecide.
bool VerbeCatenatifDeTypeDecideOuDecide_B(const NoeudEN* n);
bool VerbeCatenatifDeTypeGet(const NoeudEN* n);
bool VerbeCatenatifDeTypeGet_B(const NoeudEN* n);
bool VerbeCatenatifDeTypeHear(const NoeudEN* n);
bool VerbeCatenatifDeTypeHear_B(const NoeudEN* n);
bool VerbeCatenatifDeTypeHearOuHear_B(const NoeudEN* n);
bool VerbeCatenatifDeTypeHate(const NoeudEN* n);
bool VerbeCatenatifDeTypeHate_PP(const NoeudEN* n);
bool VerbeCatenatifDeTypeHateOuHate_PP(const NoeudEN* n);
bool VerbeCatenatifDeTypeRemember(const NoeudEN* n);
bool VerbeCatenatifDeTypeRemember_PP(const NoeudEN* n);
bool VerbeCatenatifDeTypeRememberOuRemember_PP(const NoeudEN* n);
bool VerbeCatenatifDeTypeUrge(const NoeudEN* n);
bool VerbeCatenatifDeTypeUrge_F(const NoeudEN* n);
bool VerbeCatenatifDeTypeExpect_F(const NoeudEN* n);
bool VerbeCatenatifDeTypeExpect(const NoeudEN* n);
bool VerbeCatenatifDeTypeIntend(const NoeudEN* n);
bool VerbeCatenatifDeTypeIntendGerundDansComplexe_PP(const NoeudEN* n);
bool VerbeCatenatifDeTypeIntendGerundDansSimple_F(const NoeudEN* n);
bool VerbeCatenatifDeTypeMean(const NoeudEN* n);
bool VerbeCatenatifDeTypePropose(const NoeudEN* n);
bool VerbeCatenatifDeTypeProposeOuIntend(const NoeudEN* n);
bool VerbeCatenatifDeTypeSeem(const NoeudEN* n);
// Neither Avoid nor EndUp has a test of its own in this header, so a rule that must tell the two
// apart cannot do it with these functions.
bool VerbeCatenatifDeTypeAvoidOuEndUp(const NoeudEN* n);
bool VerbeCatenatifDeTypeAvoidOuEndUpPasGoing(const NoeudEN* n);
bool VerbeCatenatifDeTypeAvoidOuEndUpOuHate_PP(const NoeudEN* n);
bool VerbeCatenatifDeTypeAdmitOuRememberOuRemember_PP(const NoeudEN* n);
// The name joins seven alternatives and differs from the next one by a single class: Hear here,
// Urge there. Check which of the two a rule needs before swapping them.
bool VerbeCatenatifDeTypeAdmitOuRememberOuRemember_PPOuAssumeOuAssume_PPOuGetOuHear(const NoeudEN* n);
bool VerbeCatenatifDeTypeAdmitOuRememberOuRemember_PPOuUrgeOuAssumeOuAssume_PPOuGet(const NoeudEN* n);
bool VerbeCatenatifDeTypeAdmitOuUrgeOuAssume(const NoeudEN* n);
bool VerbeCatenatifDeTypeAssumeOuAssume_PP(const NoeudEN* n);
bool VerbeCatenatifDeTypeAssume_BOuGet_B(const NoeudEN* n);
bool VerbeCatenatifDeTypeAssume_BOuHear_B(const NoeudEN* n);
bool VerbeCatenatifDeTypeHear_BOuCatch(const NoeudEN* n);
bool VerbeCatenatifDeTypeNeedOuCatch(const NoeudEN* n);
bool VerbeCatenatifDeTypePreventOuCatch(const NoeudEN* n);
bool VerbeCatenatifDeTypeRememberOuHate(const NoeudEN* n);
bool VerbeCatenatifDeTypeRememberOuRemember_PPOuRisk(const NoeudEN* n);
bool VerbeCatenatifDeTypeRiskOuMean(const NoeudEN* n);
bool VerbeCatenatifDeTypeRememberOuRiskOuMeanOuHate(const NoeudEN* n);

// ---- Verbs of several classes ----

bool VerbeCatenatifDeTypeAssumeEtCatch(const NoeudEN* n);
// Because the tests of one class fail on a verb of several, a verb that is both Avoid and Assume
// is missed by VerbeCatenatifDeTypeAssume. A rule meant for such verbs as well as the plain ones
// has to ask for both tests.
bool VerbeCatenatifDeTypeAvoidEtAssume(const NoeudEN* n);
bool VerbeCatenatifDeTypeBeginEtCatch(const NoeudEN* n);
bool VerbeCatenatifDeTypeDecideEtRemember(const NoeudEN* n);
bool VerbeCatenatifDeTypeDecideEtRisk(const NoeudEN* n);
bool VerbeCatenatifDeTypeDecideEtSeem(const NoeudEN* n);
// Three classes are required together here, where the other combinations joined by "Et" are pairs.
bool VerbeCatenatifDeTypeEndUpEtAppealEtCatch(const NoeudEN* n);
bool VerbeCatenatifDeTypeMeanEtAssume(const NoeudEN* n);
bool VerbeCatenatifDeTypeRiskEtAssume(const NoeudEN* n);
bool VerbeCatenatifDeTypeRiskEtMean(const NoeudEN* n);
bool VerbeCatenatifDeTypeSeemEtRisk(const NoeudEN* n);
// "Et" binds tighter than "Ou" in these names: read (Avoid and Assume) or (Mean and Assume). A
// verb that is Assume alone satisfies neither half.
bool VerbeCatenatifDeTypeAvoidEtAssumeOuMeanEtAssume(const NoeudEN* n);
bool VerbeCatenatifDeTypeMeanEtAssumeOuRiskEtAssume(const NoeudEN* n);
bool VerbeCatenatifDeTypeDecideEtHateOuExpectEtMeanOuNeedEtIntend(const NoeudEN* n);
bool VerbeCatenatifDeTypeSeemEtAvoidOuDecideEtAvoid(const NoeudEN* n);
bool VerbeCatenatifDeTypeSeemEtRiskOuBeginEtCatch(const NoeudEN* n);
bool VerbeCatenatifDeTypeSeemEtRiskOuDecideEtRisk(const NoeudEN* n);
bool VerbeCatenatifDeTypeAvoidEtAssumeOuMeanEtAssumeOuRiskEtAssume(const NoeudEN* n);
// Seven pairs are alternatives here: Avoid with Assume, Mean with Assume, Decide with Hate, Expect
// with Mean, Need with Intend, Seem with Avoid, and Decide with Avoid.
bool VerbeCatenatifDeTypeAvoidEtAssumeOuMeanEtAssumeOuDecideEtHateOuExpectEtMeanOuNeedEtIntendOuSeemEtAvoidOuDecideEtAvoid(
    const NoeudEN* n);
bool VerbeCatenatifDeTypeDecideEtRememberOuSeemEtRiskOuDecideEtRisk(const NoeudEN* n);
bool VerbeCatenatifDeTypeDecideEtRememberOuSeemEtRiskOuBeginEtCatchOuDecideEtRisk(const NoeudEN* n);
bool VerbeCatenatifDeTypeDecideEtRememberOuSeemEtRiskOuDecideEtRiskOuDecideEtHateOuExpectEtMeanOuNeedEtIntendOuSeemEtAvoidOuDecideEtAvoid(
    const NoeudEN* n);
// This name and the next two widen step by step: three combinations here, a fourth with EndUp,
// Appeal and Catch, then seven with the Hate, Expect and Need pairs.
bool VerbeCatenatifDeTypeDecideEtRiskOuMeanEtAssumeOuRiskEtAssume(const NoeudEN* n);
bool VerbeCatenatifDeTypeDecideEtRiskOuMeanEtAssumeOuRiskEtAssumeOuEndUpEtAppealEtCatch(const NoeudEN* n);
bool VerbeCatenatifDeTypeDecideEtRiskOuMeanEtAssumeOuRiskEtAssumeOuEndUpEtAppealEtCatchOuDecideEtHateOuExpectEtMeanOuNeedEtIntend(
    const NoeudEN* n);
bool VerbeCatenatifDeTypeRiskEtAssumeOuDecideEtHateOuExpectEtMeanOuNeedEtIntend(const NoeudEN* n);
bool VerbeCatenatifDeTypeSeemEtRiskOuBeginEtCatchOuDecideEtRisk(const NoeudEN* n);
bool VerbeCatenatifDeTypeSeemEtRiskOuDecideEtRiskOuRiskEtAssumeOuEndUpEtAppealEtCatch(const NoeudEN* n);

// ---- Verbs that lack the object that their class needs ----

bool VerbeCatenatifDeTypeAssumeOuAssume_PPSansComplement(const NoeudEN* n);
bool VerbeCatenatifDeTypeAssume_BSansComplement(const NoeudEN* n);
bool VerbeCatenatifDeTypeCatchSansComplement(const NoeudEN* n);
bool VerbeCatenatifDeTypeHearSansComplement(const NoeudEN* n);
bool VerbeCatenatifDeTypeHear_BSansComplement(const NoeudEN* n);
// This union and the Urge test below have no PasPassif counterpart, unlike the other tests of a
// missing object. For Prevent and Catch, the two separate PasPassif tests cover the same classes.
bool VerbeCatenatifDeTypePreventOuCatchSansComplement(const NoeudEN* n);
bool VerbeCatenatifDeTypePreventSansComplement(const NoeudEN* n);
bool VerbeCatenatifDeTypeUrgeSansComplement(const NoeudEN* n);
// From here on the passive is excluded too. With a verb such as "hear", the active needs its
// object before the second verb, as in "we heard her sing", while "she was heard" rightly has none
// after it.
bool VerbeCatenatifDeTypeAssumeOuAssume_PPSansComplementPasPassif(const NoeudEN* n);
bool VerbeCatenatifDeTypeAssume_BSansComplementPasPassif(const NoeudEN* n);
bool VerbeCatenatifDeTypeCatchSansComplementPasPassif(const NoeudEN* n);
bool VerbeCatenatifDeTypeHearSansComplementPasPassif(const NoeudEN* n);
bool VerbeCatenatifDeTypeHear_BSansComplementPasPassif(const NoeudEN* n);
bool VerbeCatenatifDeTypePreventSansComplementPasPassif(const NoeudEN* n);
// The name asks only that the verb not be passive; unlike its neighbours, it says nothing of a
// missing object.
bool VerbeCatenatifDeTypeRememberOuRemember_PPOuRiskOuMeanPasPassif(const NoeudEN* n);

}  // namespace parlix
