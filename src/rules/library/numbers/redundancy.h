// Redundant expressions, where a word repeats what another already says: "join together", "return back", "ATM
// machine", "$5 dollars", "10 a.m. in the morning". Minor redundancies are only pointed out.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

class RegistreFonctionsRegles;

// ---- Conditions: classes of words that carry a notion, graded 2 for a plain redundancy and 1 for a minor one ----

bool VerbeEnsemble(const NoeudEN* n);  // "join": not "flock" in "birds of a feather flock together"
bool VerbeEnsembleMineur(const NoeudEN* n);
bool VerbeDAvance(const NoeudEN* n);  // "plan"
bool VerbeDAvanceMineur(const NoeudEN* n);
bool VerbeDoucement(const NoeudEN* n);  // "whisper"
bool VerbeDoucementMineur(const NoeudEN* n);
bool NomFinal(const NoeudEN* n);  // "outcome"
bool NomFinalMineur(const NoeudEN* n);
bool NomNouveau(const NoeudEN* n);  // "innovation"
bool NomNouveauMineur(const NoeudEN* n);
bool NomPersonnel(const NoeudEN* n);  // "opinion"

bool VerbeComplet(const NoeudEN* n);  // "annihilate"
bool VerbeCompletMineur(const NoeudEN* n);
bool VerbeBruyant(const NoeudEN* n);  // "shout"
bool VerbeDebut(const NoeudEN* n);
bool NomDiminutif(const NoeudEN* n);  // "kitchenette"
bool NomDiminutifMineur(const NoeudEN* n);
bool NomJeune(const NoeudEN* n);  // "puppy"
bool AdjForme(const NoeudEN* n);  // "round"
bool Graybeard(const NoeudEN* n);
bool MotSeparantVerbeDeAdverbe(const NoeudEN* n);
bool PartieDuCOD(const NoeudEN* n);
bool SymboleMonetaireRedondant(const NoeudEN* n);  // "USD $"

bool AdjNonModifie(const NoeudEN* n);
// The noun repeats the last word of the acronym before it: "ATM machine", "PIN number".
bool NomRepeteParAcronyme(const NoeudEN* n);
bool MonnaieRedondante(const NoeudEN* n);  // "USD dollars"
bool HeureTerminantParAM(const NoeudEN* n);
bool HeureTerminantParPM(const NoeudEN* n);

// ---- Messages ----

Message MsgAlertePleonasmeAdd(const CorrectionCandidate& c);
Message MsgAlertePleonasmeAudioSoundSystem(const CorrectionCandidate& c);
Message MsgAlertePleonasmeConsecutiveInARow(const CorrectionCandidate& c);
Message MsgAlertePleonasmeDraftOnTap(const CorrectionCandidate& c);
Message MsgAlertePleonasmeEstimated(const CorrectionCandidate& c);
Message MsgAlertePleonasmeFalsePretense(const CorrectionCandidate& c);
Message MsgAlertePleonasmeMutualForEachOther(const CorrectionCandidate& c);
Message MsgAlertePleonasmeOutsideInTheYard(const CorrectionCandidate& c);
Message MsgAlertePleonasmesCorrelationCliche(const CorrectionCandidate& c);
Message MsgAlertePleonasmesCouldPossibly(const CorrectionCandidate& c);
Message MsgAlertePleonasmes_Adj_NomCliche(const CorrectionCandidate& c);
Message MsgAlertePleonasmesAcronyme(const CorrectionCandidate& c);
Message MsgAlertePleonasmesCodeMonnaie(const CorrectionCandidate& c);
Message MsgAlertePleonasmesAmPm(const CorrectionCandidate& c);
Message MsgAlertePleonasmesVerbeAdv(const CorrectionCandidate& c);
Message MsgAlertePleonasmesVerbeAdvMineurs(const CorrectionCandidate& c);
Message MsgAlertePleonasmes_Adj_Nom(const CorrectionCandidate& c);
Message MsgAlertePleonasmes_Adj_NomMineurs(const CorrectionCandidate& c);
Message MsgPleonasmes(const CorrectionCandidate& c);

}  // namespace parlix
