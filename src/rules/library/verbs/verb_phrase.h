// The chain of auxiliaries and its verb: conditions, actions and messages.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// ---- Questions ----

bool AdvInterrogatifDansQuestion(const NoeudEN* n);
bool DeterInterrogatifDansQuestion(const NoeudEN* n);
bool PronomInterrogatifDansQuestion(const NoeudEN* n);

// ---- Contracted auxiliaries ----

bool AuxContractionAposD(const NoeudEN* n);
bool AuxContractionAposS(const NoeudEN* n);
bool AuxPerfectContractionPas3eSing(const NoeudEN* n);
bool VerbeBeContractionPas3eSing(const NoeudEN* n);

// ---- Do and have ----

bool AuxDoDebutPhrase(const NoeudEN* n);
bool AuxPerfectDebutPhraseInterro(const NoeudEN* n);
bool AuxPerfectPasDebutPhrase(const NoeudEN* n);
bool AuxPerfectPasDebutPhraseDansPhraseInterro(const NoeudEN* n);
bool AuxPerfectPasPrecedayDeHave(const NoeudEN* n);

// ---- Be ----

bool AuxPassif(const NoeudEN* n);
bool AuxPassifAvecSujetHumain(const NoeudEN* n);
bool AuxPassifAvecSujetNonHumain(const NoeudEN* n);
bool AuxProgressif(const NoeudEN* n);
bool VerbeBePasParticipePassay(const NoeudEN* n);
bool VerbeBePasProgressif(const NoeudEN* n);
bool VerbeBePasBasePasContraction(const NoeudEN* n);
bool BePresentOuPastTenseDebutPhrase(const NoeudEN* n);
bool BePresentOuPastTensePasDebutPhrase(const NoeudEN* n);
bool BePresentOuPastTensePasDebutPhraseAccordayAvecProQuiSuit(const NoeudEN* n);  // "why was I", "where are they"

// ---- Modals ----

bool ModalDebutPhrase(const NoeudEN* n);
bool ModalPasDebutPhrase(const NoeudEN* n);
bool ModalPasDebutPhrasePasPrecedeDeVerbe(const NoeudEN* n);
bool ModalPasAmbiguVerbe(const NoeudEN* n);
bool ModalPasAmbiguVerbeDebutPhrase(const NoeudEN* n);
bool ModalPasAmbiguVerbePasDebutPhrase(const NoeudEN* n);
// No inversion is possible, so "can runs" is not "can dogs run?"
bool ModalDevantEtreSuiviDeVerbeBaseAuLieuDeNomPlur(const NoeudEN* n);
bool VerbePresentOuModal(const NoeudEN* n);

// ---- Verbs by frequency, since a wrong verb form misleads the tagger ----

bool PlutotVerbe(const NoeudEN* n);   // this spelling is a verb at least as often as anything else
bool SurtoutVerbe(const NoeudEN* n);  // several times as often

// ---- Infinitives ----

bool Forward(const NoeudEN* n);
bool VerbeSuppose(const NoeudEN* n);
bool UsePastTense(const NoeudEN* n);
bool UsePresentOuPastTense(const NoeudEN* n);
// A past form after "to", unless it is an adjective: "access to printed books"
bool VerbeNePouvantSuivreToInf(const NoeudEN* n);

// ---- Actions ----

bool AjouteDebutBePastTenseConjuguayAvecMotPrec(CorrectionCandidate& c);
bool ConjugueBeSelonDo(CorrectionCandidate& c);
bool ConjugueDoSelonBe(CorrectionCandidate& c);

// ---- Messages; "#" labels the auxiliary ----

Message MsgHavePastPart(const CorrectionCandidate& c);
Message MsgPassivePastPart(const CorrectionCandidate& c);
Message MsgProgrPresentPart(const CorrectionCandidate& c);
Message MsgModalBaseForm(const CorrectionCandidate& c);
Message MsgAlerteConfusionBrokeBroken(const CorrectionCandidate& c);
Message MsgToFoundOuFind(const CorrectionCandidate& c);
Message MsgAuxDsCtx(const CorrectionCandidate& c);
Message MsgDoAux(const CorrectionCandidate& c);
Message MsgFormeNonContractee(const CorrectionCandidate& c);
Message MsgMissingAuxDoInQuestions(const CorrectionCandidate& c);
Message MsgMissingParticleTo(const CorrectionCandidate& c);
Message MsgMissingPerfectAux(const CorrectionCandidate& c);
Message MsgMissingProgrAux(const CorrectionCandidate& c);
Message MsgPartPassayApresMot(const CorrectionCandidate& c);
Message MsgPartPassayDansCtx(const CorrectionCandidate& c);
Message MsgToBaseForm(const CorrectionCandidate& c);

}  // namespace parlix
