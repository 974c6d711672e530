// Capitals inside a word: "iPhone", "O'Brien", "MOnday", and words that the dictionary spells with mixed capitals.
#pragma once

#include "sentence/node.h"

namespace parlix {

class RegistreFonctionsRegles;

bool EstCoordonnayAvecMotToutEnMajDansListe(const NoeudEN* n);
// The casing is explained by the sentence (all in capitals), by proper nouns beside it, or by a list written alike.
bool CasseExpliqueeParLeContexte(const NoeudEN* n);

void EnregistreCapitalesDansLesMots(RegistreFonctionsRegles& registre);

}  // namespace parlix
