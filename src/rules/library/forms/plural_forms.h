// Plurals whose sense differs from that of the other plural ("pennies" and "pence", "fries" and "fry"), and plurals
// that a noun does not take ("someones").
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool PlurielDansPhrase(const NoeudEN* n);
bool ToOuInOrderTo(const NoeudEN* n);

Message MsgAlertePlurielFish(const CorrectionCandidate& c);
Message MsgAlertePlurielPence(const CorrectionCandidate& c);
Message MsgAlertePlurielPennies(const CorrectionCandidate& c);

}  // namespace parlix
