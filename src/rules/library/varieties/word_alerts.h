// Alerts on words that are right in one sense, one spelling variety or one capitalisation only: "affaire" for a
// romantic relationship, "kerb" for the edge of a sidewalk, "Platonic" for the philosopher.
#pragma once

#include "sentence/node.h"

namespace parlix {

class RegistreFonctionsRegles;

// In a title, in the name of an institution, or in the name of an event.
bool DansTitreOuInstitutionOuEvtOuDebutPhrase(const NoeudEN* n);

void EnregistreAlertesDeMots(RegistreFonctionsRegles& registre);

}  // namespace parlix
