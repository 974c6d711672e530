// The phrases and hyphenated words that the module reads as one node.
#pragma once

#include "databuild/training/treebank.h"
#include "databuild/training/word_lists.h"

namespace parlix::databuild {

CompoundTest LoadCompounds(const WordLists& lists);

}  // namespace parlix::databuild
