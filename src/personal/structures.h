// The categories, attributes and inflection panels of English personal entries.
#pragma once

#include "platform/core/personal/structures.h"

namespace parlix::rdico {

// Does nothing when English is already registered.
void RemplisStructuresDicosPersoEN(StructuresDicosPerso& structures);

// The panel of first names; 0 before the registration.
int DonnePanneauGenre();

}  // namespace parlix::rdico
