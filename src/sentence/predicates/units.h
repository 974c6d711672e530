// Comparing two units, and the space between a number and its symbol.
#pragma once

#include "sentence/node.h"

namespace parlix {

// One is the symbol of the other ("km", "kilometres"), or they are the same word.
bool EstSymboleDeMemeUnite(const NoeudEN* a, const NoeudEN* b);
bool AMemeUniteDeMesure(const NoeudEN* a, const NoeudEN* b);
// What the settings put between `precedent`, usually a number, and a unit symbol; empty for no space.
ChaineN DonneEspaceDevantSymbole(Vue precedent, Vue symbole);

}  // namespace parlix
