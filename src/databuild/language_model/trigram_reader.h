// Reads the large trigram model of the package pocketsphinx-en-us.
#pragma once

#include <vector>

#include "platform/core/ngram_table.h"

namespace parlix::databuild {

struct TrigramModel {
  std::vector<ChaineN> words;
  std::vector<TableNgrammes::Entree> entries;  // of the component Courante; those of the words come first, in order
};

TrigramModel ReadTrigramModel(FluxEntree input);

}  // namespace parlix::databuild
