// Trains the parser and the chunker. The sentences carry the tags that the tagger gives them, mistakes included, with
// the right trees and chunks. Each trainer returns the bytes of its model.
#pragma once

#include <string>
#include <vector>

#include "analysis/models/chunker.h"
#include "databuild/training/treebank.h"
#include "platform/parser/beam.h"

namespace parlix::databuild {

struct ParserOptions {
  int beamWidth = 8;
  int epochs = 16;
  int transitionBits = 22;  // the tables of weights take 2 to the power of these many bytes
  int relationBits = 20;
};

std::string TrainParser(const Corpus& corpus, const ParserOptions& options = {});
std::string TrainChunker(const Corpus& corpus);
// The bytes of a chunker's model as the module reads them, from those of any trained model: a model trained before its
// combinations were hashed keeps them in a trie.
std::string UpgradeChunker(std::string model);

// A sentence as the module hands it to each.
std::vector<MotParseur> ParserWords(const Sentence& sentence);
std::vector<LigneChunkeur> ChunkerRows(const Sentence& sentence);

}  // namespace parlix::databuild
