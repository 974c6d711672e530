// Direct speech, and the reporting clauses ("she said") that go with it.
#pragma once

namespace parlix {

class NoeudEN;

// Inside a quotation of someone's words, or a line of dialogue. The answer is kept in the node.
bool EstDansDiscoursDirect(const NoeudEN* noeud);

// The reporting clause around a verb. Both ends are null when there is none.
bool TrouveIncise(const NoeudEN* verbe, const NoeudEN*& debut, const NoeudEN*& fin);

}  // namespace parlix
