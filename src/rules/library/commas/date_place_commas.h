// The commas that set apart the parts of a date ("Monday, March 3, 2015, was"), a state after its city ("Dallas,
// Texas") and a degree after a name ("John Smith, PhD").
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool RegionDevantEtreEntoureeDeVirg(const NoeudEN* n);
bool RegionFinDePhraseOuSuivieDePonctOuDeCodePostal(const NoeudEN* n);
bool Diplome(const NoeudEN* n);
bool DiplomeEnFinDePhrase(const NoeudEN* n);

}  // namespace parlix
