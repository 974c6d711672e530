// Words that the sentence lacks: the subject "it", the be of "gonna", the "'d" of "had better", "of the" after
// "neither", and a clause after "despite".
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool NomPlurNonSuiviDeNor(const NoeudEN* n);
bool VerbePastTenseOuWould(const NoeudEN* n);

bool ConjugueBeAuPresentOuAuPassay(CorrectionCandidate& c);  // the be that the labelled subject and context ask for
bool InsereAposD(CorrectionCandidate& c);                    // "you" gives "you'd"

Message MsgVerbeManquant(const CorrectionCandidate& c);

}  // namespace parlix
