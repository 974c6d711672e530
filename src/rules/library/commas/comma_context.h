// What the comma topics share: the incidental expressions that a comma may open, and the user's words in a slot.
#pragma once

#include "platform/tools/string.h"
#include "sentence/node.h"

namespace parlix {

// "however", "of course", "on the other hand": an expression that commas set apart. On a comma, looks after it.
bool ElementIncident(const NoeudEN* n);

// The user's text as a message slot: rid of the character that starts the markers, and of the angle brackets that
// would read as markup.
ChaineN TexteCitay(Vue texte);

// The text of the nodes from `premier` to `dernier` as a slot; empty when one is missing or they are out of order.
ChaineN TexteCitayEntre(const NoeudEN* premier, const NoeudEN* dernier);

}  // namespace parlix
