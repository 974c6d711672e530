// Units of measurement, amounts of money, geographic coordinates and alphanumeric identifiers.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// ---- Conditions ----

bool CardinalEnChiffresOuEnLettresOuIntervalleOuSymbole(const NoeudEN* n);
bool CelsiusOuFahrenheit(const NoeudEN* n);
bool DureeOuMesurePhysiqueNonAbregeeOuPer(const NoeudEN* n);
bool MesurePhysiqueNonAbregeeSaufDegree(const NoeudEN* n);
// A symbol that can only be a unit, used as a word of a sentence.
bool SymboleMesureDansPhrase(const NoeudEN* n);
bool SymboleMesureNonPrecedeDeCardinalDansPhrase(const NoeudEN* n);
bool PositionInvalide(const NoeudEN* n);

// ---- Actions ----

// Accepts "$5 to 10" when the span's number and that of "montant" make a plausible range; the symbol is "monnaie".
bool InsereSymboleMonetaire(CorrectionCandidate& c);
bool RemplaceParUniteLongueAuSingulier(CorrectionCandidate& c);
bool RemplaceParUniteLongueAuPluriel(CorrectionCandidate& c);

// ---- Messages ----

Message MsgAlerteIdentificateur(const CorrectionCandidate& c);
Message MsgAlerteMesurePhysiqueAAbreger(const CorrectionCandidate& c);
Message MsgAlertePositionInvalide(const CorrectionCandidate& c);
Message MsgRepetitionSymboleMonetaire(const CorrectionCandidate& c);
Message MsgRepetitionUnite(const CorrectionCandidate& c);
Message MsgRepetitionUniteDimensions(const CorrectionCandidate& c);
Message MsgSymboleAEcrireEnToutesLettres(const CorrectionCandidate& c);

}  // namespace parlix
