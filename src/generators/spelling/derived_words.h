// Words that the dictionary lacks but that English makes regularly from words it has.
#pragma once

#include "platform/tools/string.h"

namespace parlix {

// "nonreinforcement", "monopolistically", "coherentists", "fishbone", "habitualization", "tarlike", "dissatisfiers": a
// word made of known words by prefixes, regular endings or the joining of two. Such a word is more often the writer's
// term than a slip, which seldom leaves a whole word and a whole ending. Two words joined are looked for on request:
// a slip makes them by chance more often ("valueable", "situaction").
bool EstDeriveDeMotsConnus(Vue mot, bool avecComposes = true);

}  // namespace parlix
