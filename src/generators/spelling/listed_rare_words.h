// The evidence that a rare word of the spelling lists needs before it is respelled: a real word that the dictionary
// lacks ("quern", "tessellate") is meant more often than a common word a letter away, unless the hand slipped.
#pragma once

#include "sentence/node.h"

namespace parlix {

// The band of an unknown word that the spelling lists give among their rare words; 0 for any other word.
int DonneBandeMotRareListe(const NoeudEN* noeud);

// "fucntion", "untill", "wich", "enew", "tge": two letters swapped, a letter doubled, dropped or struck in excess, or
// a key struck beside the right one.
bool EstFauteDeFrappe(Vue mot, Vue graphie);

// What a respelling of a listed rare word of this band must gain beyond what one of an unknown word gains.
double DonneCoutDUnMotRareListe(Vue mot, Vue graphie, int bande);

}  // namespace parlix
