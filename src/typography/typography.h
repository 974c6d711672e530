// The two typographic passes that the analyser runs on a kept reading.
#pragma once

namespace parlix {

class Hypothese;
struct EvaluationHypothese;

// Apostrophes, quotation marks, dashes, ellipses, brackets, numbers, times and addresses.
void VerifieTypographie(EvaluationHypothese& evaluation, const Hypothese& lecture);

// Missing, extra and wrong spaces; nothing when the host says that spacing is to be ignored.
void VerifieEspacement(EvaluationHypothese& evaluation, const Hypothese& lecture);

}  // namespace parlix
