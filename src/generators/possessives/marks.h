// The checks of the possessive generator, and the tests that they share.
#pragma once

#include "generators/family.h"

namespace parlix::possessif {

// On a noun: "the boys bikes", "John car".
void GenereMarqueManquante(const NoeudEN* possesseur, Derivation& derivation);
// On a mark: "two apple's", "the 1990's".
void GenereMarqueSuperflue(const NoeudEN* marque, Derivation& derivation);

// For the "students" of "the marks of the students": the first node of the group before "of"; else null.
const NoeudEN* DonneDebutGroupeAvantOf(const NoeudEN* noeud);
// Such a noun, when the group begins with "the" and ends here: "of" already marks the possession.
bool EstFinDeGroupeAvecOf(const NoeudEN* noeud);

bool EstDejaCorrige(const NoeudEN* noeud);
// Not written with a capital of its own.
bool EstEnCasseCourante(const NoeudEN* noeud);
bool DansMemeChunk(const NoeudEN* a, const NoeudEN* b);
Message MessagePossessif(ChaineN texte, CodeErreur code);

}  // namespace parlix::possessif
