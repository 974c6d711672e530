// The number of the noun that a relative pronoun stands for. Both searches note that noun on the pronoun when they find
// it.
#pragma once

namespace parlix {

class NoeudEN;

// "the students who": a singular verb would be wrong.
bool TrouveAntecedentPluriel(const NoeudEN* pronom);
// "the student who", and also a pronoun that nothing precedes: a plural verb would be wrong.
bool TrouveAntecedentSingulier(const NoeudEN* pronom);

}  // namespace parlix
