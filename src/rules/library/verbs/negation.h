// Negation without do ("he not know"), and be in the place of do ("I am agree").
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool NonSuiviDeParticipePassay(const NoeudEN* n);
bool NonSuiviDeToNonSuiviDeGerondifDansUnePhraseSansBut(const NoeudEN* n);
bool VerbeFind(const NoeudEN* n);
bool VerbeHaveNonPrecedayDeDo(const NoeudEN* n);
bool VerbeNonModalNonAux(const NoeudEN* n);
bool VerbeNonModalNonAuxNonPrecedayDeDo(const NoeudEN* n);
bool CorrigeLaNegation(CorrectionCandidate& c);                     // "knows not" gives "does not know"
bool CorrigeLaNegationDeHave(CorrectionCandidate& c);               // "do (you) have not" gives "don't (you) have"
bool SupprimeBeDeBeAgree(CorrectionCandidate& c);                   // "is totally agree" gives "totally agrees"
bool SupprimeBeDeBeAgreeDansInterrogative(CorrectionCandidate& c);  // "are you agree" gives "do you agree"
Message MsgAgree(const CorrectionCandidate& c);
Message MsgNegationHave(const CorrectionCandidate& c);
Message MsgDoubleNegation(const CorrectionCandidate& c);

}  // namespace parlix
