// Whether two nodes go together, according to the collocation data.
#pragma once

#include "sentence/node.h"

namespace parlix {

// A null node stands for the word of category `categ` and number `noMot`. A preposition stands for the word beyond it:
// its object as a dependant, its own head as a head.
float DonneScoreCombinaison(const NoeudEN* tete, const NoeudEN* dependant, Relation relation,
                            Categorie categ = Categorie::Nulle, std::uint32_t noMot = 0, Vue prep = {});

bool EstCombinaisonAttestee(const NoeudEN* tete, const NoeudEN* dependant, Relation relation,
                            Categorie categ = Categorie::Nulle, std::uint32_t noMot = 0, Vue prep = {});

}  // namespace parlix
