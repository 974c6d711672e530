// Homonyms whose choice the sense of the sentence decides: brake and break, born and borne, stationery and
// stationary, plane and plain, prophet and profit, aid and aide, calendar and calender.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool DansChampLexDeProphet(const NoeudEN* n);
bool DansChampLexDeStationery(const NoeudEN* n);
bool DansChampLexDeBass(const NoeudEN* n);
bool DansChampLexDeDyne(const NoeudEN* n);
bool DansChampLexDePlane(const NoeudEN* n);
bool DansPhraseAvecMotDansChampLexDeProphet(const NoeudEN* n);
bool DansPhraseAvecMotDansChampLexDeStationery(const NoeudEN* n);
bool DansCollocationDeAid(const NoeudEN* n);
bool DansCollocationDeAide(const NoeudEN* n);
bool DansCollocationDeCalendar(const NoeudEN* n);
bool VerbeBrake(const NoeudEN* n);
bool RemplaceParVerbeBreak(CorrectionCandidate& c);
Message MsgBornBorne(const CorrectionCandidate& c);
Message MsgHomonymes(const CorrectionCandidate& c);

}  // namespace parlix
