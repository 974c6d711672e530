// Plants writers' mistakes in annotated sentences. Models that have only seen good text explain a mistake away: they
// read "the dogs barks" as three nouns. A wrong word gets the tag of what is written, and the tree of what was meant.
#pragma once

#include "databuild/training/averaged_weights.h"
#include "databuild/training/treebank.h"
#include "databuild/training/word_lists.h"

namespace parlix::databuild {

// Puts a finite verb in the wrong number. False when the token has no such form.
bool BreakAgreement(Sentence& sentence, int verb, const WordLists& lists);

// About one mistake in ten words. False when it found no place for any.
bool PlantErrors(Sentence& sentence, const WordLists& lists, Random& random);

}  // namespace parlix::databuild
