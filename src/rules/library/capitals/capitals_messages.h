// The actions and messages of the rules on capitals.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// ---- Actions ----

// A clitic, and an article or a short preposition inside the name, stay as they are: "New Year's Day", "Day of the
// Dead".
bool MajusculisePremiereLettreDeChaqueNoeud(CorrectionCandidate& c);
// For a node of several words: "in front of" gives "in Front of".
bool MajusculisePremiereLettreDeChaqueComposantPourTitre(CorrectionCandidate& c);

// ---- Messages ----

Message MsgCommenceHabituellementParMin(const CorrectionCandidate& c);
Message MsgMinDansExpression(const CorrectionCandidate& c);
Message MsgMinusculeAbrev(const CorrectionCandidate& c);
Message MsgMajusculeKinshipName(const CorrectionCandidate& c);
Message MsgRiverMajApresNomSpecifique(const CorrectionCandidate& c);
Message MsgMajusculeDansAppelDelettre(const CorrectionCandidate& c);
Message MsgMajusculeDansTitre(const CorrectionCandidate& c);
Message MsgMinusculeDansTitre(const CorrectionCandidate& c);
Message MsgAlertePointCardinalDansNomDeLieu(const CorrectionCandidate& c);
Message MsgMinusculeMilieuPhrase(const CorrectionCandidate& c);
Message MsgMinusculeMilieuPhrasePartieDoc(const CorrectionCandidate& c);

}  // namespace parlix
