// Turns an American pronunciation in the ARPAbet into a transcription, for America or for Britain.
#pragma once

#include <string_view>

#include "platform/tools/string.h"

namespace parlix::databuild {

enum class Accent {
  kAmerican,
  kBritish,
  kBritishListed,  // of a word whose vowel changes unpredictably: "bath", "forest"
};

// Transcribe(u"paper", "P EY1 P ER0", Accent::kAmerican) is "ˈpê.pe". The spelling, in lower case, separates the
// vowels that American speech has merged: those of "hot" and "spa", of "marry" and "merry". Throws on an unknown phone.
ChaineN Transcribe(Vue spelling, std::string_view phones, Accent accent);

}  // namespace parlix::databuild
