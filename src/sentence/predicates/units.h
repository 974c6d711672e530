// Comparing two units, and the space between a number and its symbol.
#pragma once

#include <optional>

#include "sentence/node.h"

namespace parlix {

// One is the symbol of the other ("km", "kilometres"), or they are the same word.
bool EstSymboleDeMemeUnite(const NoeudEN* a, const NoeudEN* b);
bool AMemeUniteDeMesure(const NoeudEN* a, const NoeudEN* b);
// What the settings put between `precedent`, usually a number, and a unit symbol; empty for no space.
ChaineN DonneEspaceDevantSymbole(Vue precedent, Vue symbole);

// A figure written against the word after it, as in "5km", "3days" or "2million"; nothing for a word that is not one
// to cut ("1990s", "room 4g", "$5M", "30ish", "the 6T").
struct NombreColle {
  Vue nombre;
  Vue mot;
};
std::optional<NombreColle> DecoupeNombreColle(const NoeudEN* n);
// A unit symbol or a numeral noun, after which the typography settings choose the space: "km", "kHz", "million".
bool EstSymboleAEspaceReglee(Vue mot);

}  // namespace parlix
