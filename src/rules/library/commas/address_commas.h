// The commas around a term of address: before a name that ends the sentence ("Thank you, Paul.") and after one
// that begins it ("Paul, come here.").
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// A term of address starts at `t`: "Paul", "my dear friend", "Mr Smith"; `dernier` is then its last node, three
// nodes after `t` at most ("my dear Mrs Smith").
bool TrouveApostrophe(const NoeudEN* t, const NoeudEN*& dernier);

bool DebutApostropheEnFinDePhrase(const NoeudEN* n);
bool FinApostropheEnDebutDePhrase(const NoeudEN* n);
Message MsgVirguleManquanteDevantApostrophe(const CorrectionCandidate& c);

}  // namespace parlix
