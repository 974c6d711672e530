// The words that the correction code names. Where a spelling stands for several words, the commonest keeps the bare
// name and the others end in their category.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "dictionary/codes/category.h"

namespace parlix {

// In the order of predefined_words.inc, from 0.
enum class Mot : std::uint16_t {
#define MOT_PREDEFINI(nom, ...) nom,
#include "dictionary/codes/predefined_words.inc"
#undef MOT_PREDEFINI
};

inline constexpr int kNbMotsPredefinis = 0
#define MOT_PREDEFINI(...) +1
#include "dictionary/codes/predefined_words.inc"
#undef MOT_PREDEFINI
    ;

// Designates one word of the main dictionary.
struct CleFormePredefinie {
  std::u16string_view mot;
  Categorie categorie;
  // 0 when the spelling must be unambiguous in its category; the word then has homograph number 1.
  std::uint8_t noHomographe = 0;
};

const CleFormePredefinie& DonneCleFormePredefinie(Mot mot);

}  // namespace parlix
