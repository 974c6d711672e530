// What the evaluators and the typographic checks find on one kept reading.
#pragma once

#include <vector>

#include "platform/core/results/correction.h"
#include "rules/engine/message.h"
#include "sentence/candidate.h"

namespace parlix {

class Hypothese;

// Spaces set without a message go to the typographic correction made on the same node.
struct EspacementNoeud : CorrEspacement {
  std::vector<Message> messages;
};

struct EvaluationHypothese {
  explicit EvaluationHypothese(const Hypothese& lecture);

  const Hypothese* hypothese;
  std::vector<CorrectionCandidate> detections;   // of the evaluators
  std::vector<CorrectionCandidate> ruptures;     // of the sentence-break rules
  std::vector<CorrectionCandidate> typographie;  // of the typographic checks
  std::vector<EspacementNoeud> espacements;      // by node index
};

}  // namespace parlix
