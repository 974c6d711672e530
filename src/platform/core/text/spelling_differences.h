// The ways in which a written word differs from its right spelling.
#pragma once

#include <cstdint>

#include "platform/tools/flags.h"
#include "platform/tools/string.h"

namespace parlix {

enum class EcartGraphie : std::uint16_t {
  Lettres = 1 << 0,  // an ordinary misspelling
  TraitDUnionManquant = 1 << 1,
  TraitDUnionSuperflu = 1 << 2,
  EspaceManquante = 1 << 3,
  EspaceSuperflue = 1 << 4,
  DiacritiqueManquant = 1 << 5,
  DiacritiqueFautif = 1 << 6,
  MajusculeManquante = 1 << 7,
  MajusculeSuperflue = 1 << 8,
  LigatureManquante = 1 << 9,
  LigatureSuperflue = 1 << 10,
};
using EcartsGraphie = Drapeaux<EcartGraphie>;

// Lettres alone as soon as the letters themselves differ.
EcartsGraphie EvalueErreursDiacr(Vue correcte, Vue ecrite);

struct TypesDeCaracteres {
  int traitsDUnion = 0;
  int espaces = 0;
  int majuscules = 0;
};
TypesDeCaracteres CompteTypesDeCaracteres(Vue texte);

}  // namespace parlix
