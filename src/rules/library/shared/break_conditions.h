// The conditions of sentence breaks that other topics share.
#pragma once

#include "sentence/node.h"

namespace parlix {

bool VerbeAvecComplementInterne(const NoeudEN* n);
bool AdvSeComportantCommeNegation(const NoeudEN* n);  // "hardly", "seldom"

}  // namespace parlix
