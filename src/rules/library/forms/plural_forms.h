// Plurals whose sense differs from that of the other plural ("pennies" and "pence", "fries" and "fry"), and plurals
// that a noun does not take ("someones").
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool DansContexteDeNomPasDeAdj(const NoeudEN* n);
// A plural that the dictionary restricts to a domain: "the formulae of chemistry".
bool PlurielAvecUneMarqueDeDomaine(const NoeudEN* n);
bool PlurielPeuFrequent(const NoeudEN* n);
bool PlurielDansPhrase(const NoeudEN* n);
bool ToOuInOrderTo(const NoeudEN* n);

Message MsgAlertePlurielDomaine(const CorrectionCandidate& c);
Message MsgAlertePlurielPeuFrequent(const CorrectionCandidate& c);
Message MsgAlertePlurielFish(const CorrectionCandidate& c);
Message MsgAlertePlurielPence(const CorrectionCandidate& c);
Message MsgAlertePlurielPennies(const CorrectionCandidate& c);

}  // namespace parlix
