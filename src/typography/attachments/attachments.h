// Finds the phrases that announce an attached file: "Please find attached the report".
#pragma once

#include <vector>

#include "platform/core/text/sentence_cell.h"

namespace parlix {

class Hypothese;

// Appends the tokens of each phrase, in the order of the sentence. Phrases may overlap.
void AjouteMentionsPieceJointe(const Hypothese& lecture, std::vector<IntervalleJetons>& mentions);

}  // namespace parlix
