// The stretches of a sentence in which the search looks for corrections, one after the other.
#pragma once

#include <vector>

#include "generators/generator.h"

namespace parlix {

// Runs of whole nodes, of at least four where the sentence allows, that leave the excluded ones out.
std::vector<FenetreRecherche> DecoupeFenetres(const Hypothese& lecture);

}  // namespace parlix
