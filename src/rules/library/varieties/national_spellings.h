// Spellings of another national variety than the one chosen in the settings: "color" in British English,
// "programme" in American English, and the few words that need a rule of their own.
#pragma once

#include "sentence/node.h"

namespace parlix {

class RegistreFonctionsRegles;

// A word of some varieties that does not include the given one, and has a spelling in it.
bool MotDansVarianteNonCa(const NoeudEN* n);
bool MotDansVarianteNonUS(const NoeudEN* n);
bool MotDansVarianteNonUK(const NoeudEN* n);
bool MotDansVarianteNonUKOxford(const NoeudEN* n);

// "meter" as a unit: "in meters", "ten meters away"; "meter" beside "pentameter" and its like.
bool MeterUniteDeMesure(const NoeudEN* n);
bool MeterArrangementPoetique(const NoeudEN* n);

void EnregistreGraphiesNationales(RegistreFonctionsRegles& registre);

}  // namespace parlix
