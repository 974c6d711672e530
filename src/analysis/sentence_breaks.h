// Finds where a reading seems to run two sentences together, or to lose its syntax.
#pragma once

#include <vector>

#include "platform/core/views/filter.h"
#include "sentence/candidate.h"

namespace parlix {

// The one break that the language models see, or else those that the rules marked (`candidats`).
BornesLumex DonneBornesRuptures(const Hypothese& lecture, const std::vector<CorrectionCandidate>& candidats);

}  // namespace parlix
