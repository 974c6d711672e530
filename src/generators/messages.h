// The explanations of the generators' corrections that rules may also name.
#pragma once

#include "rules/engine/message.h"

namespace parlix {

// The second offers to add the word to the personal dictionary.
Message MsgOrthoStandard(const CorrectionCandidate& candidat);
Message MsgOrthoAjoutDico(const CorrectionCandidate& candidat);

Message MsgConjugConsonneSimple(const CorrectionCandidate& candidat);
Message MsgConjugDoublementConsonne(const CorrectionCandidate& candidat);
Message MsgConjugaison3ePers(const CorrectionCandidate& candidat);
Message MsgFormationAntonyme(const CorrectionCandidate& candidat);
Message MsgNonComptable(const CorrectionCandidate& candidat);
Message MsgPlurielSymboleMesure(const CorrectionCandidate& candidat);
Message MsgPointFinalInitiales(const CorrectionCandidate& candidat);

Message MsgDoublons(const CorrectionCandidate& candidat);
Message MsgAccordSujetVerbe(const CorrectionCandidate& candidat);
Message MsgPossessifSuperfluBase(const CorrectionCandidate& candidat);
Message MsgPossessifSuperfluPlur(const CorrectionCandidate& candidat);

}  // namespace parlix
