// The checks of the morphology generator. Each looks at one node of the initial reading and stores what it proposes;
// a proposal is made only when the dictionary confirms it.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix::morpho {

void AjouteCandidat(const NoeudEN* premier, const NoeudEN* dernier, Vue remplacement, FonctionMessage message,
                    double poids);

// Prefixes and suffixes: "unpossible", "happity", "biger".
void VerifiePrefixes(const NoeudEN* noeud);
void VerifieSuffixes(const NoeudEN* noeud);

// Endings of nouns and verbs: "wolfs", "teached", "stoping", "informations".
void VerifieFlexions(const NoeudEN* noeud);
void VerifieInvariables(const NoeudEN* noeud);

// Where words begin and end: "inthe", "5km", "th ecat", "micro wave", "U.S.A".
void VerifieDecoupage(const NoeudEN* noeud);
void VerifieEspaceDeplace(const NoeudEN* noeud);
void VerifiePoints(const NoeudEN* noeud);

// Unknown, or known to the dictionary as a faulty formation.
bool EstInconnuOuACorriger(const NoeudEN* noeud);

}  // namespace parlix::morpho
