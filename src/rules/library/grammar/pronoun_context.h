// Contexts of pronouns, of "to" and "too", and of "not only ... but also": "who" for a person, "whom" as an object,
// "he car" for "his car", "others" before a noun, a word that cannot follow "to", the members of "not only ... but
// also".
#pragma once

#include "sentence/node.h"

namespace parlix {

bool DansContexteFavorableAWho(const NoeudEN* n);  // "the man which came": the antecedent is a person
bool NePeutPasSuivreTo(const NoeudEN* n);          // "to hot": no infinitive, no object of "to"
bool NePeutPasSuivreToo(const NoeudEN* n);
bool NotOnlyButAlsoIncompatibles(const NoeudEN* n);          // on the "but" whose members differ in kind
bool OthersARemplacerParOther(const NoeudEN* n);             // "the others students"
bool PronomPossessifOuPersonnelDevantNom(const NoeudEN* n);  // "he car"
bool PronomPossessifOuPersonnelDevantNomNonAmbiguVerbe(const NoeudEN* n);
bool PronomPossessifOuPersonnelDevantNomPasDansContexteDeMine(const NoeudEN* n);
bool PronomSujetDUnVerbeDontWhoEstLeComplement(const NoeudEN* n);  // "they who"
bool ToFinDePhrasePasPrecedayDePronomRelatifOuPrecedayDeAdjPasAmbiguNom(const NoeudEN* n);
bool ToFinDePhrasePrecedayDeAdjAmbiguNom(const NoeudEN* n);
bool WhoDirectObject(const NoeudEN* n);  // "the man who I saw"

}  // namespace parlix
