// The typographic findings and the spacing directives of a reading, as messages with plain edits of its text.
#pragma once

#include <optional>
#include <vector>

#include "analysis/evaluation.h"

namespace parlix {

struct RetoucheTypo {
  Message message;
  Etendue etendue;  // in the reading's text, or in the blanks that follow it
  std::optional<ChaineN> remplacement;
};

// `blancsFinaux` are those that the writer typed after the segment.
std::vector<RetoucheTypo> DonneRetouchesTypo(const EvaluationHypothese& evaluation, Vue blancsFinaux);

}  // namespace parlix
