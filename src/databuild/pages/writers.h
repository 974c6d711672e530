// The writers of the files that the step "definitions" makes from WordNet.
#pragma once

#include "databuild/senses/word_senses.h"
#include "databuild/step.h"

namespace parlix::databuild {

// The definitions, the index of their words, and the automaton of the locutions.
void WriteDefinitions(const WordNet& wordNet, const StepContext& context);
void WriteSynonyms(const WordNet& wordNet, const StepContext& context);

}  // namespace parlix::databuild
