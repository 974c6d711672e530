// Words that the sentence lacks: the subject "it", the be of "gonna" and of "there", the "'d" of "had better",
// "of the" after "neither", a clause after "despite"; and where the particle of a phrasal verb goes.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool PhrasalVerbWithDown(const NoeudEN* n);
bool PhrasalVerbWithOut(const NoeudEN* n);
bool PhrasalVerbWithUp(const NoeudEN* n);
bool NomPlurNonSuiviDeNor(const NoeudEN* n);
bool VerbePastTenseOuWould(const NoeudEN* n);

bool ConjugueBeAuPresentOuAuPassay(CorrectionCandidate& c);  // the be that the labelled subject and context ask for
bool InsereAposD(CorrectionCandidate& c);
// The modal labelled "#" lacks its verb; marks the place so that no sentence break is proposed there.
bool VerbeManquantApresModal(CorrectionCandidate& c);  // "you" gives "you'd"

Message MsgSujetManquant(const CorrectionCandidate& c);
Message MsgVerbeManquant(const CorrectionCandidate& c);

}  // namespace parlix
