// A countable singular noun left bare after a verb or a preposition: "I like book", "They sat on chair".
#pragma once

#include "sentence/node.h"

namespace parlix {

// A common noun in the singular that could take the plural: not a name, not capitalised.
bool EstNomCommunNu(const NoeudEN* n);
bool AmbiguNomAdj(const NoeudEN* n);
// An opening parenthesis whose bracket holds no verb: "(for example)".
bool OuvreUneParentheseSansVerbe(const NoeudEN* signe);

bool NomSingSansDeterminantSuivantUnVerbe(const NoeudEN* n);
bool NomSingSansDeterminantSuivantUnePrep(const NoeudEN* n);

}  // namespace parlix
