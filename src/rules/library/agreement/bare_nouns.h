// The places where a countable singular noun cannot stand without a determiner: "Student must register"; after a
// verb or a preposition, see the shared bare nouns.
#pragma once

#include "sentence/node.h"

namespace parlix {

bool NomSingSansDeterminantEnDebutDePhrase(const NoeudEN* n);
// "cats and dog"
bool NomSingSansDeterminantSuivantUneConjonctionDevraitEtrePlur(const NoeudEN* n);
bool NomSingSansDeterminantSuivantUnePonctForte(const NoeudEN* n);
bool NomSingSansDeterminantSuiviDeModal(const NoeudEN* n);

// ---- The same before a possessive "’s" ----

bool NomSingSansDeterminantEnDebutDePhraseDontLePlurFinitParSSuiviDeClitPossAposS(const NoeudEN* n);
bool NomSingSansDeterminantSuivantUnVerbeDontLePlurFinitParSSuiviDeClitPossAposS(const NoeudEN* n);
bool NomSingSansDeterminantSuivantUnePrepDontLePlurFinitParSSuiviDeClitPossAposS(const NoeudEN* n);

}  // namespace parlix
