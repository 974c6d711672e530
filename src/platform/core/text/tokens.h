// Cutting a text into tokens, the smallest pieces that a word or a special form can be made of.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/tools/string.h"

namespace parlix {

enum class eTypeEspace : int { Secable = 0, Insecable = 1, Fine = 2 };

// Half-open stretch of a text, in UTF-16 code units.
struct Etendue {
  int debut = 0;
  int fin = 0;

  int Longueur() const { return fin - debut; }
  bool operator==(const Etendue&) const = default;
};

// A token is a run of letters and digits ("word", "A4", "10km") or any other single character,
// apostrophes, hyphens and periods included. Blanks belong to no token.
std::vector<Etendue> DecoupeEnJetons(Vue texte);

// Every position at which a token starts or ends, in increasing order, with 0 and the length.
std::vector<int> DonneFrontieresJetons(Vue texte);

eTypeEspace DonneTypeEspace(char16_t blanc);

}  // namespace parlix
