// Two sentences run together: independent clauses joined by a comma alone, or by "however" between them.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool VirguleEntrePropositionsIndependantes(const NoeudEN* n);  // the comma of "It was late, we went home."
bool HoweverOuMoreoverDansRunOnSentence(const NoeudEN* n);
bool MotFonctionnelCommenceParMaj(const NoeudEN* n);  // "We left early The roads were empty."

bool MotConnuPasConjCoordNiSubordCommenceParMinEtSuiviDeVerbe(const NoeudEN* n);

bool AjoutePointHoweverOuMoreover(CorrectionCandidate& c);

}  // namespace parlix
