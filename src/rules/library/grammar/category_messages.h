// The messages and actions of the rules on words of the wrong category: adjective for adverb and the reverse, cardinal
// for ordinal, the case of personal pronouns ("me and my sister went"), possessive pronouns, relative pronouns,
// "than", "then" and "to", "too", "two".
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool MetsCardinalEnOrdinal(CorrectionCandidate& c);
bool MetsOrdinalEnCardinal(CorrectionCandidate& c);  // "4th" gives "4"
bool RemplaceAdjParAdvCorrespondant(CorrectionCandidate& c);
bool RemplaceAdvParAdjCorrespondant(CorrectionCandidate& c);
bool RemplaceIParMeEtPlaceLeALaFinDuSujet(CorrectionCandidate& c);  // "me and my sister" gives "my sister and I"
bool RemplaceNomDePaysParAdj(CorrectionCandidate& c);
bool RemplaceParPronomPossessif(CorrectionCandidate& c);  // "my" gives "mine"

Message MsgAlerteConfusionThatWhich(const CorrectionCandidate& c);
Message MsgAlerteMineMy(const CorrectionCandidate& c);
Message MsgAlertePronomDemonstratif(const CorrectionCandidate& c);
Message MsgAlerteWhom(const CorrectionCandidate& c);
Message MsgBetweenAnd(const CorrectionCandidate& c);
Message MsgCardinalVsOrdinal(const CorrectionCandidate& c);
Message MsgCategAdj(const CorrectionCandidate& c);
Message MsgCategAdv(const CorrectionCandidate& c);
Message MsgCategArticle(const CorrectionCandidate& c);
Message MsgCategDeterPoss(const CorrectionCandidate& c);
Message MsgCategLesser(const CorrectionCandidate& c);
Message MsgCategNom(const CorrectionCandidate& c);
Message MsgCategPP(const CorrectionCandidate& c);
Message MsgCategVerbe(const CorrectionCandidate& c);
Message MsgConfusionMeI(const CorrectionCandidate& c);
Message MsgConfusionThanThat(const CorrectionCandidate& c);
Message MsgConfusionThanThen(const CorrectionCandidate& c);
Message MsgConfusionThatWhich(const CorrectionCandidate& c);
Message MsgConfusionThatWho(const CorrectionCandidate& c);
Message MsgConfusionToTooTwo(const CorrectionCandidate& c);
Message MsgConfusionWhichWho(const CorrectionCandidate& c);
Message MsgConfusionWhichWhose(const CorrectionCandidate& c);
Message MsgConfusionWhoThat(const CorrectionCandidate& c);
Message MsgConfusionWhoWhich(const CorrectionCandidate& c);
Message MsgConfusionWhomWho(const CorrectionCandidate& c);
Message MsgOrdinalPasCardinal(const CorrectionCandidate& c);
Message MsgOrdinalRomainSansSuffixe(const CorrectionCandidate& c);
Message MsgPersonalPronoun(const CorrectionCandidate& c);
Message MsgPersonalPronounObject(const CorrectionCandidate& c);
Message MsgPersonalPronounSubject(const CorrectionCandidate& c);
Message MsgPoorPluriel(const CorrectionCandidate& c);
Message MsgPoorSingulier(const CorrectionCandidate& c);
Message MsgPossessivePronoun(const CorrectionCandidate& c);
Message MsgPronomObjetPasReflechi(const CorrectionCandidate& c);
Message MsgPronomPersoNonFlechi(const CorrectionCandidate& c);

}  // namespace parlix
