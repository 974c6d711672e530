// Alerts on words that are right in one sense, one spelling variety or one capitalisation only: "affaire" for a
// romantic relationship, "kerb" for the edge of a sidewalk, "Platonic" for the philosopher.
#pragma once

#include "sentence/node.h"

namespace parlix {

class CorrectionCandidate;
class RegistreFonctionsRegles;

// In a title, in the name of an institution, or in the name of an event.
bool DansTitreOuInstitutionOuEvtOuDebutPhrase(const NoeudEN* n);

// The candidate's word as written when the dictionary spells it with other capitals ("delphic", "Web"): an alert on
// capitals must show them. Otherwise the words as CorrectionCandidate::DecrisNoeuds names them.
ChaineN DecrisNoeudsTelsQuEcrits(const CorrectionCandidate& c);

void EnregistreAlertesDeMots(RegistreFonctionsRegles& registre);

}  // namespace parlix
