// Quotation marks and the signs that come in pairs: the order of a closing quotation mark and a period or comma, a
// period doubled around a closing quotation mark, a bracket or a quotation mark without its partner, empty brackets.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool GuilFermantEtPonctDansMauvaisOrdre(const NoeudEN* n);
bool SigneNonJumelay(const NoeudEN* n);
bool ParenthesesVides(const NoeudEN* n);
bool GuilFermantOuParentFermanteDevantEtrePrecedayDePoint(const NoeudEN* n);

bool InverseGuilFermantEtPonct(CorrectionCandidate& c);
bool SupprimePointSuperfluDansPointGuilFermantPoint(CorrectionCandidate& c);

Message MsgMauvaisOrdreGuilFermantPonct(const CorrectionCandidate& c);
Message MsgSigneNonJumelay(const CorrectionCandidate& c);

}  // namespace parlix
