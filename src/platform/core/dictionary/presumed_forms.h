// Word numbers for words that no dictionary holds, so that two uses of one unknown word still count as the same word.
#pragma once

#include <cstdint>

#include "platform/tools/string.h"

namespace parlix {

// Dictionary words are numbered below this.
inline constexpr std::uint32_t kPremierNoMotPresume = 1'000'000;

// The number is a hash of the spelling: the same in every thread and every run, and nothing to store.
inline std::uint32_t DonneNoMotPresume(Vue mot) {
  constexpr std::uint32_t kNbNumeros = 1'000'000'000;
  return kPremierNoMotPresume + static_cast<std::uint32_t>(Hache(mot) % kNbNumeros);
}

}  // namespace parlix
