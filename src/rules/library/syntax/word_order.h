// Word order: the verb of an indirect question, adverbs of frequency, inversion after a negative adverb, and the
// small words that have a fixed place ("such a", "all the", "old enough", "I" last in a coordination).
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// Be, do and modals always go before the subject; have only as the auxiliary of a perfect.
bool EstAuxiliaireInversable(const NoeudEN* n);

bool InterrogatifEnMilieuDePhrase(const NoeudEN* n);
bool InterrogatifEnMilieuDePhrasePasDetPasAmbiguProRel(const NoeudEN* n);

bool InverseLesNoeuds(CorrectionCandidate& c);                 // "always is" gives "is always"
bool CorrigeOrdreDesMotsDansInterInd(CorrectionCandidate& c);  // "where is he" gives "where he is"
bool InverseSujetAuxiliaire(CorrectionCandidate& c);           // "never I have" gives "never have I"
bool PlaceLeIALaFinDuSujet(CorrectionCandidate& c);            // "I and my friend" gives "my friend and I"
bool PlaceVeryMuchApresComplement(CorrectionCandidate& c);     // "like very much tea" gives "like tea very much"

Message MsgInvCardOrd(const CorrectionCandidate& c);
Message MsgOrdreAdvManner(const CorrectionCandidate& c);
Message MsgPlaceNotAuxiliary(const CorrectionCandidate& c);
Message MsgPlaceNotModal(const CorrectionCandidate& c);
Message MsgOrdreMotsDansInterInd(const CorrectionCandidate& c);
Message MsgInversionSujetAuxiliaireAvecNegation(const CorrectionCandidate& c);
Message MsgOrdreAllBoth(const CorrectionCandidate& c);
Message MsgPlaceEnough(const CorrectionCandidate& c);
Message MsgPlaceI(const CorrectionCandidate& c);
Message MsgSuchA(const CorrectionCandidate& c);

}  // namespace parlix
