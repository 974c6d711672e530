// The commas that set apart the parts of a date ("Monday, March 3, 2015, was"), a state after its city ("Dallas,
// Texas"), a degree after a name ("John Smith, PhD") and a clause in "which" after a name ("Paris, which").
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool RegionDevantEtreEntoureeDeVirg(const NoeudEN* n);
bool RegionFinDePhraseOuSuivieDePonctOuDeCodePostal(const NoeudEN* n);
bool Diplome(const NoeudEN* n);
bool DiplomeEnFinDePhrase(const NoeudEN* n);
bool WhichApresNomPropreEnFinDePhrase(const NoeudEN* n);

}  // namespace parlix
