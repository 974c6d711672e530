// Alerts on a word itself: its usage labels, and whether it is a French false friend. The checker and the dictionary
// pages show the same ones.
#pragma once

#include <vector>

#include "dictionary/form.h"
#include "rules/engine/message.h"

namespace parlix {

// At most one. With `noeud`, none when the word stands in one of its own collocations.
void AjouteAlerteFauxAmi(const FormeDico& forme, std::vector<Message>& alertes, bool sansLien,
                         const NoeudEN* noeud = nullptr);
// One a label, in the order of their numbers.
void AjouteAlertesMarquesUsage(const FormeDico& forme, std::vector<Message>& alertes);

}  // namespace parlix
