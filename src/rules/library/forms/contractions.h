// Contractions and their apostrophes ("we'll", "could have" for "could of", no space before "'s"), ordinal suffixes
// with their letters swapped ("1ts"), and the explanations of spelling and abbreviation fixes.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool BeOuHave(const NoeudEN* n);
bool DansPhraseEtNonSuiviDePoint(const NoeudEN* n);
bool DansPhraseEtOrig(const NoeudEN* n);
bool DansPhraseEtPasPrecedayDeModal(const NoeudEN* n);
bool EstkChNt(const NoeudEN* n);  // "n't"
bool PonctuationOuAposM(const NoeudEN* n);
bool PonctuationOuAposS(const NoeudEN* n);
bool PronomPersonnelSujetOuAdv(const NoeudEN* n);
bool TermineParN(const NoeudEN* n);
bool OrdinalAvecLettresInversees(const NoeudEN* n);  // "1ts", "22dn"; not "11ts", whose suffix is "th"
bool SuffixeContractionCollayAGauche(const NoeudEN* n);
bool ApostropheNonColleeAGauche(const NoeudEN* n);
bool AmOuPmSansPointFinalDansHeure(const NoeudEN* n);  // "at 5 p.m"
// Figures with the letter o among them: "2o19", "1o0".
bool ChiffresAvecLettreO(const NoeudEN* n);
bool RemplaceLettreOParZero(CorrectionCandidate& c);

bool ApostropheNoeudFin(CorrectionCandidate& c);  // "we ll" gives "we’ll"
bool AjoutePointALaFin(CorrectionCandidate& c);
bool SupprimeEspaceAvantApostrophe(CorrectionCandidate& c);  // "John 's" gives "John's"

// "we" and "will" for "we'll"; empty when the contraction stands for no pair of words ("ain't", "y'all").
ChaineN DonneFormeNonContractee(Vue contraction);

Message MsgContraction(const CorrectionCandidate& c);
Message MsgContractionCollee(const CorrectionCandidate& c);
Message MsgOrthoPossessivePronoun(const CorrectionCandidate& c);
Message MsgSuffixeOrdinalInversay(const CorrectionCandidate& c);
Message MsgSymbole(const CorrectionCandidate& c);

}  // namespace parlix
