// A second negative word in a clause that is already negative: "I don't know nothing", "I can't hardly see".
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool AuxNegOuNotOuNever(const NoeudEN* n);
bool NegationCommencantParNo(const NoeudEN* n);  // "no", "nothing", "nobody", "nowhere", "no-one"
bool NoOne(const NoeudEN* n);
bool PasPonctPasConj(const NoeudEN* n);
bool SuiviDeOrOuNor(const NoeudEN* n);
bool EnleveLaNegation(CorrectionCandidate& c);  // "can't" gives "can", "won't" "will"
bool RemplaceNoParAny(CorrectionCandidate& c);  // "nothing" gives "anything"
Message MsgDoubleNegationAdv(const CorrectionCandidate& c);
Message MsgDoubleNegationSuppr(const CorrectionCandidate& c);

}  // namespace parlix
