// The replacements and explanations of the lexical confusions: a confused verb in the form of the one it replaces
// (lie for lay, rise for raise), and why the other word fits.
#pragma once

#include "rules/engine/message.h"

namespace parlix {

Message MsgConfusionRiseRaise(const CorrectionCandidate& c);
Message MsgConfusionLargeBigGreat(const CorrectionCandidate& c);
Message MsgWouldBetter(const CorrectionCandidate& c);

}  // namespace parlix
