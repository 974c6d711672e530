// Whether the sign that ends a sentence fits it: a direct question that ends with a period, and a question mark after
// a statement that holds an indirect question.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool PointFinalDePhraseInterrogative(const NoeudEN* n);
bool PointInterroDansPhraseInterroIndirecte(const NoeudEN* n);
bool PointInterroDansPhraseInterroIndirectePasLeadingQuestion(const NoeudEN* n);
bool PointInterroDansLeadingQuestion(const NoeudEN* n);

bool RemplaceParPointInterroEtAjusteScore(CorrectionCandidate& c);

}  // namespace parlix
