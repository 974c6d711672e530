// Families of near-synonyms that count as one known word: a "novel" is a "book", an "islet" an "island".
#pragma once

#include <cstdint>

#include "dictionary/codes/predefined_word.h"

namespace parlix {

// Whether the word of this number, in the main dictionary, belongs to the family of a predefined word.
bool EstIdentiteDansFamilleMotConnu(Mot motConnu, std::uint32_t noMot);

}  // namespace parlix
