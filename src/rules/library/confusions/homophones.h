// Words that sound alike: their, there and they're; your and you're; whose and who's; were, where, wear and we're.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool AdjPasDansGroupeNominal(const NoeudEN* n);  // an adjective that modifies no noun: "your late"
bool DetPasAmbiguAdj(const NoeudEN* n);
bool WhoseNonSuiviDUnVerbe(const NoeudEN* n);  // "whose the winner", "whose to say"
Message MsgAposReSuperflu(const CorrectionCandidate& c);
Message MsgConfusionTheirThereTheyAre(const CorrectionCandidate& c);
Message MsgConfusionWearWere(const CorrectionCandidate& c);
Message MsgConfusionWhereWere(const CorrectionCandidate& c);
Message MsgConfusionWhoseWhos(const CorrectionCandidate& c);
Message MsgConfusionYourYouAre(const CorrectionCandidate& c);

}  // namespace parlix
