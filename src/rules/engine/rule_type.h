// The types of correction rules that have a meaning in the code.
#pragma once

#include <cstdint>

namespace parlix {

enum class TypeRegle : std::uint8_t {
  Desactivee = 0,
  Generale = 1,
  Regionalisme = 21,
  NombreNom = 34,
  Article = 42,
  Preposition = 43,
  Rupture = 51,  // its findings are sentence breaks
};

struct RegleCorrection;

// Desactivee for no rule.
TypeRegle DonneTypeRegle(const RegleCorrection* regle);

}  // namespace parlix
