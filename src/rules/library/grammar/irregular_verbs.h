// Irregular verbs given a regular form ("bended", "hanged" for a picture) or the wrong one of their two past forms
// ("I have went", "he lied down").
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool NomKnee(const NoeudEN* n);
Message MsgBended(const CorrectionCandidate& c);
Message MsgHangedHung(const CorrectionCandidate& c);
Message MsgVerbeIrregulierAmbiguVerbeRegulier(const CorrectionCandidate& c);  // "lied" of "lie, lied" for "lay"
Message MsgVerbeIrregulierAvecFlexionReg(const CorrectionCandidate& c);       // "went" for "gone"

}  // namespace parlix
