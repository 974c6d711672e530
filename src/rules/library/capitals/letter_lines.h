// The conventional lines of a letter: the salutation and its closing sign by national variety, the complimentary
// close, the cc, attention and enclosure lines.
#pragma once

#include "sentence/node.h"

namespace parlix {

class RegistreFonctionsRegles;

// From `premier` to `dernier`, a whole line of the text without a conjugated verb.
bool EstLigneSansVerbe(const NoeudEN* premier, const NoeudEN* dernier);

void EnregistreLignesDeLettre(RegistreFonctionsRegles& registre);

}  // namespace parlix
