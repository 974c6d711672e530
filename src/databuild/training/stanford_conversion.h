// Turns a Universal Dependencies tree into a Stanford basic one.
#pragma once

#include <string>
#include <vector>

#include "databuild/training/treebank.h"

namespace parlix::databuild {

// The sentence comes with its universal heads, and `labels` holds the universal relation of each token. It leaves
// with Stanford heads and relations.
void ConvertToStanford(Sentence& sentence, std::vector<std::string> labels);

}  // namespace parlix::databuild
