// The module goes on without a model that it cannot read. This is how a host learns of it.
#pragma once

#include <string>

namespace parlix {

void NoteModeleEcartay(std::string cause);
// Why the last of them was left out, with the name of its file; empty when none was.
std::string DonneCauseModeleEcartay();
// Unloading the models forgets it: a later loading may find them sound.
void OublieCauseModeleEcartay();

}  // namespace parlix
