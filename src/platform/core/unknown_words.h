// How frequent the word model takes a word to be at least, when no corpus has it. The figure is not its true
// frequency: it is what a suggested spelling has to beat.
#pragma once

#include "platform/core/ngram_table.h"

namespace parlix {

// For a word in lower case: high when it is well formed ("recaulked", "funders", "gz"), low when it is not ("wiht").
double EstimeLogFrequenceDuMot(const TableNgrammes& table, Vue mot);

// That of a well-known name, so that a name nobody listed is not replaced by one that looks like it.
// It falls with length: a long word is seldom one letter from another by chance ("Febuary").
double EstimeLogFrequenceDuNom(Vue nom);

}  // namespace parlix
