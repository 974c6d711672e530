// The settings that switch error codes on, and the filters of the views that list them.
#pragma once

#include <set>

#include "rules/engine/error_code.h"

namespace parlix {

class Filtre;

// In the Language view, and in the Style view. A code that no setting governs is on.
bool EstCodeErreurActivay(CodeErreur code);
bool EstCodeErreurActivayPourStyle(CodeErreur code);

// Replaces the set by the code's style filter, when it has one.
void DonneFiltresStylePourCode(CodeErreur code, std::set<const Filtre*>& filtres);
void AjouteFiltresLexiquePourCode(CodeErreur code, std::set<const Filtre*>& filtres);

}  // namespace parlix
