// The kinds of checks that propose corrections. The kind decides in which passes of the search a check takes part.
#pragma once

#include <cstdint>

namespace parlix {

enum class GenreGenerateur : std::uint8_t {
  Aucun = 0,
  Ortho = 1,
  Morpho = 2,
  Possessif = 3,
  FlexionAdjectif = 4,
  AccordDetNom = 5,
  Regles = 6,
  AccordSujetVerbe = 7,
  Doublons = 8,
  CasseLocution = 9,
  Article = 12,
  Prep = 13,
  PrepSuperflue = 14,
  PrepManquante = 15,
  CasseDebutPhrase = 16,
  Typographie = 17,
  AlertesLexicales = 18,
};

}  // namespace parlix
