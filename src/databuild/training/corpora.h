// Loads treebanks and plain prose as sentences of the module's nodes.
#pragma once

#include <string>

#include "databuild/training/treebank.h"

namespace parlix::databuild {

Corpus LoadTreebank(const std::string& path, Typos typos, const CompoundTest& isCompound);

// The .txt files of a folder, one sentence a line. The tokens have neither tags nor heads.
Corpus LoadProse(const std::string& folder, const CompoundTest& isCompound);

}  // namespace parlix::databuild
