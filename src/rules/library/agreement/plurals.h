// The actions and messages of the rules that change the number of a noun.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// ---- Actions ----

bool AjouteS(CorrectionCandidate& c);
// From the determiner to the noun: "a big dog" gives "big dogs", "this dog" gives "these dogs".
bool MetsGroupeNominalAuPluriel(CorrectionCandidate& c);

// ---- Messages that ask for a plural ----

Message MsgNomPlur(const CorrectionCandidate& c);
// The candidate comes in by const reference, so a message can draw its words from it but cannot
// change it; the actions above take it non-const because they do.
Message MsgNomHabituellementPlur(const CorrectionCandidate& c);
Message MsgNomHabituellementPlurDansCtx(const CorrectionCandidate& c);
Message MsgNomToujoursPlur(const CorrectionCandidate& c);
Message MsgNomPlurSiComptable(const CorrectionCandidate& c);
Message MsgNomPlurApresAVarietyOf(const CorrectionCandidate& c);
// This message and those for other contexts share one signature, so putting one in the place of
// another still compiles. Nothing but the rule that names it ties the text to the right context.
Message MsgNomPlurApresAnyAndAll(const CorrectionCandidate& c);
Message MsgNomPlurApresAnyMore(const CorrectionCandidate& c);
Message MsgNomPlurApresAnyOfThe(const CorrectionCandidate& c);
Message MsgNomPlurApresEitherOfThe(const CorrectionCandidate& c);
Message MsgNomPlurApresTheNumberOf(const CorrectionCandidate& c);
Message MsgNomPlurApresAllOfThe(const CorrectionCandidate& c);
Message MsgNomPlurApresAllThe(const CorrectionCandidate& c);
Message MsgNomPlurApresAmong(const CorrectionCandidate& c);
Message MsgNomPlurDansExpression(const CorrectionCandidate& c);
Message MsgNomConditionPlur(const CorrectionCandidate& c);
Message MsgNomPlurDevantIntervalle(const CorrectionCandidate& c);
Message MsgVerbe3eSing(const CorrectionCandidate& c);
Message MsgNomPlurSansDet(const CorrectionCandidate& c);
Message MsgNomPlurSansDetAvecClitPoss(const CorrectionCandidate& c);
Message MsgPlurielKind(const CorrectionCandidate& c);
Message MsgPlurielTrousers(const CorrectionCandidate& c);
Message MsgPairOfTrousers(const CorrectionCandidate& c);

// ---- Messages that ask for a singular ----

Message MsgNomSing(const CorrectionCandidate& c);
// The result is returned by value, so it belongs to the caller.
Message MsgNomSingNonComptable(const CorrectionCandidate& c);
Message MsgNomHabituellementSingNonComptable(const CorrectionCandidate& c);
Message MsgNomSingAvecNomsRepetays(const CorrectionCandidate& c);
Message MsgNomSingDevantCardinal(const CorrectionCandidate& c);
Message MsgNomSingDActiviteLieeAEndroitApresPrep(const CorrectionCandidate& c);
Message MsgNomSingDansExpression(const CorrectionCandidate& c);
Message MsgNomSingModificateurDeNom(const CorrectionCandidate& c);
// The name speaks of a plural, but the declaration stands in the group that asks for a singular,
// as does the next one. Go by the group when choosing between them.
Message MsgPlurielNomNumeral(const CorrectionCandidate& c);
Message MsgPlurielNomNumeralSeveral(const CorrectionCandidate& c);
Message MsgAlerteRegardSingDansExpression(const CorrectionCandidate& c);

}  // namespace parlix
