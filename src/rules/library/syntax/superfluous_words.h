// Words that the sentence does not need: two determiners in a row, a possessive after "whose", "time" after
// "how long", "but" after a clause of "although".
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool DetPouvantEtreDoublon(const NoeudEN* n);
bool DetPouvantEtreDoublonASupprimer(const NoeudEN* n);

Message MsgAdvSuperflu(const CorrectionCandidate& c);
Message MsgDetPossSuperflu(const CorrectionCandidate& c);
Message MsgDetSuperflu(const CorrectionCandidate& c);
Message MsgHourSuperflu(const CorrectionCandidate& c);
Message MsgMotSuperflu(const CorrectionCandidate& c);

}  // namespace parlix
