// Tell and say: "say" takes no indirect object ("say him the truth"), "tell" needs one ("he told that ..."), and some
// words go with one of them only ("tell a story", "say a prayer").
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool GroupeNominal(const NoeudEN* n);
bool MotPrecedeDeSay(const NoeudEN* n);
bool MotPrecedeDeTell(const NoeudEN* n);
bool NomPropreNonSuiviDeVerbeConjuguay(const NoeudEN* n);  // "Paul the doctor", not "Paul and Mary left"
bool NonPonctuation(const NoeudEN* n);
bool PronomIndefiniPourDesPersonnes(const NoeudEN* n);  // "somebody", "everyone"
bool PronomPersonnelObjetHumain(const NoeudEN* n);
bool VerbeBeNonPrecedayDeIt(const NoeudEN* n);
bool VerbeSay(const NoeudEN* n);
bool VerbeSayPassif(const NoeudEN* n);
bool VerbeTell(const NoeudEN* n);
bool VerbeTellPasPassif(const NoeudEN* n);  // not "was (often) told", "the story told"
bool VerbeTellSansCOD(const NoeudEN* n);
bool RemplaceParVerbeSay(CorrectionCandidate& c);
bool RemplaceParVerbeTell(CorrectionCandidate& c);
Message MsgConfusionTellSay(const CorrectionCandidate& c);
Message MsgConfusionTellSayMotPrecedeDeSay(const CorrectionCandidate& c);
Message MsgConfusionTellSayMotPrecedeDeTell(const CorrectionCandidate& c);
Message MsgConfusionTellSayObjetIndirect(const CorrectionCandidate& c);

}  // namespace parlix
