// Whether a sentence asks something: question words used as such, question tags ("isn't it?", "right?") and the
// phrases that only look like a question ("how can I say").
#pragma once

#include "sentence/node.h"

namespace parlix {

// "Where" in "Where is it?", but not in "the house where I live"; "what" but not in "What a day".
bool AdvOuDeterOuPronInterro(const NoeudEN* n);
// The auxiliary of a question tag, followed by its pronoun: "is" in "It is late, is it?", "doesn't he".
bool AuxDansQuestionTag(const NoeudEN* n);
// A tag made of words that ends with its question mark: "right?", "don't you think?", "eh?", ", correct?".
bool TagQuestionLexical(const NoeudEN* n);
bool HowCanISay(const NoeudEN* n);  // "what" or "how" before "can I say", "should I say"

}  // namespace parlix
