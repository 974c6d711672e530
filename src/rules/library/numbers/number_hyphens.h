// Hyphens in numbers written in words: "twenty-one" takes one, and so does a fraction before its noun.
#pragma once

#include "sentence/node.h"

namespace parlix {

bool NombreDesUnites(const NoeudEN* n);     // "one" to "nine"
bool NombreMultipleDe10(const NoeudEN* n);  // "twenty" to "ninety"
bool CardinalEnLettresNonPrecedayDeTDU(const NoeudEN* n);
// A fraction word: "thirds", or "third" after a smaller cardinal ("one third", "one-third"), but not "twenty third".
bool DenominateurEnLettres(const NoeudEN* n);

}  // namespace parlix
