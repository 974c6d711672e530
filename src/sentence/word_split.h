// Whether an unknown word may be two words run together: "alot", "infront".
#pragma once

#include "dictionary/codes/category.h"
#include "platform/tools/string.h"

namespace parlix {

// Each part may come back with the capital that the dictionary gives it.
bool EstDecoupageEnDeuxMotsValide(ChaineN& gauche, ChaineN& droite);

// "backoff", "pawprint", "timestamp": the text writes solid a word made of two that compounds are made of. Many such
// words are newer or more technical than the dictionary, and they are written solid on purpose. Only where the
// dictionary writes the compound open, in the category that the solid word has in the sentence, and neither solid nor
// hyphenated, is the solid form a slip: "highschool", "coffeetable"; "back off" is a verb, and the noun "backoff" is
// no slip for it.
bool EstComposeEcritSoude(Vue gauche, Vue droite, Categorie categorie);
// A verb and a particle written solid, the noun of a phrasal verb that the dictionary lacks: "backoff", "failover".
bool EstNomDeVerbeAParticule(Vue mot);

bool EstMotDeDeuxLettresEnS(Vue mot);  // the plural of a letter, unlike "as", "is" and "us"
bool EstLettreIsolee(Vue mot);         // one character other than "a" and "I"
bool EstPrefixeCourant(Vue mot);
bool EstSuffixeCourant(Vue mot);

}  // namespace parlix
