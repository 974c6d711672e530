// Verbs that take no "that" clause: "I want that he comes" for "I want him to come", "it might be that he goes" for
// "he might go"; and "suggest", "propose", which take a subjunctive: "I suggest him to go" for "I suggest he go".
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// On the "that" of a clause; marks the verb of the clause for the action of the same rule.
bool ThatSuiviDeVerbeConjuguay(const NoeudEN* n);
bool VerbeAChanger(const NoeudEN* n);
bool VerbePropose(const NoeudEN* n);
bool VerbeSuggest(const NoeudEN* n);
bool RemplaceClauseParVerbeIntroduitParTo(CorrectionCandidate& c);  // "that he comes" gives "him to come"
bool RemplaceParClauseAuSubjonctif(CorrectionCandidate& c);         // "him to go" gives "he go"
bool RepareLaConstructionAvecMight(CorrectionCandidate& c);         // "it might be that he goes" gives "he might go"
Message MsgConstructionPropose(const CorrectionCandidate& c);
Message MsgConstructionWant(const CorrectionCandidate& c);

}  // namespace parlix
