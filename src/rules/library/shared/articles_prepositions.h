// The explanations for an article or a preposition that is missing, superfluous or wrong.
#pragma once

#include "rules/engine/message.h"

namespace parlix {

Message MsgArticleManquant(const CorrectionCandidate& candidat);
Message MsgArticleSuperflu(const CorrectionCandidate& candidat);
Message MsgPrep(const CorrectionCandidate& candidat);
Message MsgPrepManquante(const CorrectionCandidate& candidat);
Message MsgPrepSuperflue(const CorrectionCandidate& candidat);

Message MessageArticle(ChaineN texte, CodeErreur code);

}  // namespace parlix
