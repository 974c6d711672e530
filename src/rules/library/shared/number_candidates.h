// Whether a noun is a candidate for a change of number at all, before any rule looks at its context.
#pragma once

#include "sentence/node.h"

namespace parlix {

// A countable singular that has no determiner, modifies nothing and belongs to no set phrase.
bool CandidatNomSingDevraitEtrePlur(const NoeudEN* n);
// "a shoes shop"
bool NomPlurModificateurDeNom(const NoeudEN* n);
bool NomNonComptablePlurCoordonnay(const NoeudEN* n);
// Not "all the family", "all the day" or "all the town", which can be taken as a whole.
bool NomSingDevraitEtrePlurApresAllThe(const NoeudEN* n);
// An adjective that heads a noun phrase by itself, as in "the rich".
bool AdjPeutEtreNoyauDeSN(const NoeudEN* n);

}  // namespace parlix
