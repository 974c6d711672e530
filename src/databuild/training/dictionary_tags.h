// What the compiled dictionary adds to the syntax models: which words make one node, and the tags of the words that
// no corpus had.
#pragma once

#include <string>

#include "databuild/training/treebank.h"

namespace parlix::databuild {

// From the module's data folder.
CompoundTest LoadCompounds();

// The tagger's data file, from the trained model and the dictionary.
std::string CompileTagger(const std::string& modelFolder, const std::string& dataFolder);

}  // namespace parlix::databuild
