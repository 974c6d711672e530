// Trains the tagger. The treebanks are too small for rules to be learnt well from them alone, so a slower and more
// accurate tagger, trained on them first, tags ten times as much plain prose for the rules to learn from too.
#pragma once

#include <vector>

#include "databuild/training/tagger_model.h"
#include "databuild/training/treebank.h"

namespace parlix::databuild {

// The words of a sentence as the module hands them to the tagger.
std::vector<ChaineN> TaggerWords(const Sentence& sentence, const WordLists& lists);

struct TrainedTagger {
  TaggerModel model;
  // The treebank and its copies with planted errors, tagged as if the tagger had never seen them.
  Corpus retagged;
};

// The prose comes without tags.
TrainedTagger TrainTagger(const Corpus& treebank, Corpus prose, const WordLists& lists);

}  // namespace parlix::databuild
