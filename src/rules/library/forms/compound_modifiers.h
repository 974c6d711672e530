// Words that modify a noun together and take a hyphen: "a well-known author", "a three-year-old child".
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// The language model likes the node with the next word better than the next word with the one after it, and better
// than the node with that one: "high school student" asks for "high-school".
bool ModeleDeLangueDemandeTDU(const NoeudEN* n);

// The word, a hyphen and the next word are a dictionary word: "well" before "known".
bool PouvantEtreComposeAvecMotSuivant(const NoeudEN* n);
// The same, and the dictionary gives the compound as an adjective that it does not also write open.
bool ComposayAdjectifAvecMotSuivant(const NoeudEN* n);
// The word and the next one are a compound of their own, open or closed: "time zone", "life span".
bool LocutionAvecLeSuivant(const NoeudEN* n);
bool NomAvecTraitUnionALaPlaceDeVerbeADisjoindre(const NoeudEN* n);  // "to set-up"

}  // namespace parlix
