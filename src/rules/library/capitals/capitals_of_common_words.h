// A common word with a capital in the middle of a sentence, and all the reasons it may have to keep it.
#pragma once

#include "sentence/node.h"

namespace parlix {

bool MotAvecMajInitDevantEtreMin(const NoeudEN* n);
// No other common word of the sentence has a capital, and the text does not write this one so again and again.
bool SeuleMajusculeInattendue(const NoeudEN* n);

}  // namespace parlix
