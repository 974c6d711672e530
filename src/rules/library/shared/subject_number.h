// Conditions on the person and number of a verb's subject.
#pragma once

#include "sentence/node.h"

namespace parlix {

// Each is asked of the verb. A subject of doubtful number passes neither of the first two.
bool Sujet3eSing(const NoeudEN* n);
bool SujetPas3eSing(const NoeudEN* n);
bool Sujet1reOu3eSing(const NoeudEN* n);

}  // namespace parlix
