// The English inflections and their names.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string_view>

namespace parlix {

enum class Flexion : std::uint8_t {
  Base = 0,
  Comparatif = 1,
  Superlatif = 2,
  Pluriel = 3,
  ParticipePasse = 4,
  Passe = 5,
  ParticipePresent = 6,
  TroisiemeSing = 7,  // third person singular of the present
  Indefinie = 8,
  Feminin = 13,
  BeAm = 14,
  BeAre = 15,
  BeWas = 16,
  Aucune = 255,  // ends a stored list of inflections
};

// Both are empty for a number that names no inflection.
std::u16string_view DonneNomFlexionEN(Flexion flexion);
std::u16string_view DonneNomAbregFlexionEN(Flexion flexion);
// Pages show inflections by ascending rank.
int DonneRangFlexionEN(Flexion flexion);
std::ostream& EcrisNomFlexionEN(std::ostream& flux, Flexion flexion);

}  // namespace parlix
