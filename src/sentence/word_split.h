// Whether an unknown word may be two words run together: "alot", "infront".
#pragma once

#include "platform/tools/string.h"

namespace parlix {

// Each part may come back with the capital that the dictionary gives it.
bool EstDecoupageEnDeuxMotsValide(ChaineN& gauche, ChaineN& droite);

bool EstMotDeDeuxLettresEnS(Vue mot);  // the plural of a letter, unlike "as", "is" and "us"
bool EstLettreIsolee(Vue mot);         // one character other than "a" and "I"
bool EstPrefixeCourant(Vue mot);
bool EstSuffixeCourant(Vue mot);

}  // namespace parlix
