// A callback of the rule library by the name under which rules call it, from a registry filled for the occasion.
#pragma once

#include <string_view>

#include "rules/engine/registry.h"

namespace parlix {

inline Rappel Cherche(GenreRappel genre, std::string_view nom) {
  RegistreFonctionsRegles registre;
  registre.Remplis();
  return registre.Cherche(genre, nom);
}

}  // namespace parlix
