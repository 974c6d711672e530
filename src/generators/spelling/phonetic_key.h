// How far a suggestion sounds from the word that was typed.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/tools/string.h"

namespace parlix {

// The primary and the secondary Double Metaphone key, of up to 32 sounds; "0" is the sound of "th".
std::array<std::string, 2> DoubleMetaphone(std::string_view mot);

// Insertions, deletions, replacements, and exchanges of two neighbours other than the first two.
int DistanceEdition(std::string_view a, std::string_view b);

// The least distance between the keys of the two; 0 when they differ by one doubled letter.
int DistancePhonetique(Vue mot, Vue suggestion);

}  // namespace parlix
