// The form of a verb that complements another word: conditions, actions and messages.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// ---- Particular words ----

bool Contribute(const NoeudEN* n);
bool LikeOuLove(const NoeudEN* n);
// Bound as a reference to the function itself, so both names have one address and run one body:
// changing what LikeOuLove accepts changes what the users of either name get. `inline` lets
// several source files include this header and still share one definition.
inline constexpr auto& VerbeLikeOuLove = LikeOuLove;
bool NomProblem(const NoeudEN* n);
bool VerbeGet(const NoeudEN* n);
bool VerbeHelp(const NoeudEN* n);
bool VerbeHelpPrecedayDeModalNegatif(const NoeudEN* n);  // "can't help"
bool VerbeHelpNonPrecedayDeModalNegatif(const NoeudEN* n);
bool VerbeLet(const NoeudEN* n);
bool VerbeSee(const NoeudEN* n);
bool VerbeThank(const NoeudEN* n);
bool VerbeWant(const NoeudEN* n);
bool Would(const NoeudEN* n);
bool VerbeBeAvecSujetHumain(const NoeudEN* n);
bool DoitEtreSuiviDeToInfinitive(const NoeudEN* n);  // "the ability (to)", "is eager (to)"

// ---- Verbs followed by a preposition and a gerund ----

bool VerbeSuiviDeAboutEtGerondif(const NoeudEN* n);
// One predicate per preposition, and the same split returns further down in the RemplaceToPar...
// actions and the MsgConstruction... messages. Supporting another preposition therefore means
// looking at all three groups, not at this one alone.
bool VerbeSuiviDeByEtGerondif(const NoeudEN* n);
bool VerbeSuiviDeForEtGerondif(const NoeudEN* n);
bool VerbeSuiviDeFromEtGerondif(const NoeudEN* n);
bool VerbeSuiviDeInEtGerondif(const NoeudEN* n);
bool VerbeSuiviDeOfEtGerondif(const NoeudEN* n);
bool VerbeSuiviDeOnEtGerondif(const NoeudEN* n);
// "to" is the one preposition of this group with no RemplaceToPar... action below: the preposition
// is already in the sentence, so there is nothing to swap and only the form of the verb after it
// can be at fault.
bool VerbeSuiviDeToEtGerondif(const NoeudEN* n);

// ---- Complements in the base form ----

bool VerbeBaseOuNomAmbiguVerbeBase(const NoeudEN* n);
bool VerbeBaseOuNomAmbiguVerbeBaseOuAdjAmbiguVerbeBase(const NoeudEN* n);
bool NomAmbiguVerbeBaseOuAdjAmbiguVerbeBase(const NoeudEN* n);
bool VerbeBaseOuPartPresent(const NoeudEN* n);
bool VerbeBaseOuPartPresentPasAmbiguAdj(const NoeudEN* n);
bool VerbeBaseOuParticipePassayPasAmbiguAdjNiPrep(const NoeudEN* n);
bool VerbeOuNomAmbiguVerbeBase(const NoeudEN* n);
bool VerbeBaseAvecDeuxVerbesConjuguaysDansLaPhrase(const NoeudEN* n);
bool VerbeBaseAvecMoinsDeDeuxVerbesConjuguaysDansLaPhrase(const NoeudEN* n);
bool VerbeBaseSaufVerbesEnCoocAvecProblem(const NoeudEN* n);  // not "a problem to solve"

// ---- Complements that are participles ----

bool VerbePartPresentOrig(const NoeudEN* n);
bool VerbePartPresentPasAmbiguAdj(const NoeudEN* n);
bool VerbeParticipePasAmbiguAdjNiPrep(const NoeudEN* n);
bool VerbeParticipePassayPasAmbiguAdjNiPrep(const NoeudEN* n);
// So it is not the subject of a later verb.
bool VerbePartPresentOuNomAmbiguPartPresentPasSuiviDeVerbe(const NoeudEN* n);
bool VerbeDevantEtreGerondifApresGo(const NoeudEN* n);  // "go swimming"
bool VerbeBaseDevantEtreGerondifApresGo(const NoeudEN* n);
bool VerbeGerondifDevantEtreToInfApresGo(const NoeudEN* n);

// ---- Complements in other forms ----

bool VerbePasBaseOuNomAmbiguPartPresent(const NoeudEN* n);
bool VerbePasBasePasAmbiguAdjNiPrep(const NoeudEN* n);
bool VerbePasBasePasBePasAmbiguAdjNiPrepOuNomAmbiguPartPresent(const NoeudEN* n);
bool VerbePasBasePasBePresentOuPastTense(const NoeudEN* n);
bool VerbePasBasePasParticipe(const NoeudEN* n);
bool VerbePasBasePasParticipePasBePresentOuPastTense(const NoeudEN* n);
bool VerbePasBasePasParticipePasBePresentOuPastTensePasAmbiguNom(const NoeudEN* n);
bool VerbePasBeOuBeing(const NoeudEN* n);
bool VerbePasBePasAuxPerfect(const NoeudEN* n);
bool VerbePasBePresentOuPastTense(const NoeudEN* n);
bool VerbePasPartPresentPasBe(const NoeudEN* n);
bool VerbePasPartPresentPasBeOuNomAmbiguVerbeBase(const NoeudEN* n);
bool VerbePasPartPresentPasBePresentOuPastTense(const NoeudEN* n);
bool VerbePasPartPresentPasBePresentOuPastTenseOuNomAmbiguVerbeBase(const NoeudEN* n);
bool VerbePasPartPresentPasBePresentOuPastTensePasAmbiguNom(const NoeudEN* n);
bool VerbePasPartPresentPasPastTense(const NoeudEN* n);
bool VerbePasParticipeOuNomAmbiguVerbeBase(const NoeudEN* n);
bool VerbePasParticipePasBePresentOuPastTensePasAmbiguNom(const NoeudEN* n);
bool VerbePasVBZPasPartPresentPasBePresentOuPastTense(const NoeudEN* n);
bool VerbePresentOuPartPresentPasAmbiguAdj(const NoeudEN* n);
bool VerbePresentOuPartPresentPasAmbiguAdjPasBePresent(const NoeudEN* n);

// ---- The subject of the complement ----

bool DetPossessifNonAmbigu(const NoeudEN* n);  // not "her"
bool PronomPossessifNonAmbigu(const NoeudEN* n);
bool DetOuPronomPossessifNonAmbigu(const NoeudEN* n);
bool PronomPersonnelSujetPasNeutre(const NoeudEN* n);
bool PronomPersonnelSujetPrecedayDeNom(const NoeudEN* n);
bool PasPronomPersonnelSujetPrecedayDeNom(const NoeudEN* n);
// Callers hand over the result of TrouveSujet(), not the verb. AuxPassifAvecSujetHumain and
// AuxPassifAvecSujetNonHumain both rest on this one answer, one taking it as is and the other
// negated, so widening it moves passive auxiliaries from the second to the first.
bool SujetHumain(const NoeudEN* n);  // on the subject itself

// ---- Prepositions ----

bool PrepAtOnTo(const NoeudEN* n);
bool PrepForFrom(const NoeudEN* n);
bool PrepSansBlancPasInPasOnPasWithoutPasLikePasTemporelle(const NoeudEN* n);
bool PrepPasToPasThanPasAsPasOn(const NoeudEN* n);

// ---- Actions on "to" and its verb ----

bool RemplaceToParAboutEtMetsVerbeAuPartPresent(CorrectionCandidate& c);
// The candidate comes in by non-const reference because an action writes its correction there,
// while the predicates above only get a const node. ConjugueBeSelonDo in verb_phrase.cpp has the
// same signature and returns false, with the candidate unchanged, when the word is not one it can
// convert.
bool RemplaceToParByEtMetsVerbeAuPartPresent(CorrectionCandidate& c);
bool RemplaceToParForEtMetsVerbeAuPartPresent(CorrectionCandidate& c);
bool RemplaceToParFromEtMetsVerbeAuPartPresent(CorrectionCandidate& c);
bool RemplaceToParInEtMetsVerbeAuPartPresent(CorrectionCandidate& c);
bool RemplaceToParOfEtMetsVerbeAuPartPresent(CorrectionCandidate& c);
bool RemplaceToParOnEtMetsVerbeAuPartPresent(CorrectionCandidate& c);
// A form of the verb that `mot` spells, in lower case; `mot` itself when the dictionary has no such verb.
ChaineN DonneFormeDuVerbe(Vue mot, Flexion flexion = Flexion::Base);

// ---- Messages; "#" labels the word that governs the complement ----

Message MsgBase2(const CorrectionCandidate& c);
// Messages get the candidate as const, so they can quote its words and its replacement but not
// change them. A message that quotes the replacement depends on the correction having been set
// before it is built.
Message MsgGerund2(const CorrectionCandidate& c);
Message MsgGerundApresExpression(const CorrectionCandidate& c);
Message MsgGerundPasToInfinitiveApresExpression(const CorrectionCandidate& c);
Message MsgInfinitive2(const CorrectionCandidate& c);
Message MsgConstructionVerbeAbout(const CorrectionCandidate& c);
Message MsgConstructionVerbeBy(const CorrectionCandidate& c);
Message MsgConstructionVerbeFrom(const CorrectionCandidate& c);
Message MsgConstructionVerbeIn(const CorrectionCandidate& c);
Message MsgConstructionVerbeOf(const CorrectionCandidate& c);
Message MsgConstructionVerbeOn(const CorrectionCandidate& c);
Message MsgConstructionVerbeTo(const CorrectionCandidate& c);
Message MsgConstructionMotFor(const CorrectionCandidate& c);
Message MsgHavePartPassayGerondif(const CorrectionCandidate& c);
Message MsgAlerteGerundApresUsedTo(const CorrectionCandidate& c);
Message MsgAlerteWouldLikeToInf(const CorrectionCandidate& c);
Message MsgComplementManquantAlerte(const CorrectionCandidate& c);
Message MsgCasPronom(const CorrectionCandidate& c);

}  // namespace parlix
