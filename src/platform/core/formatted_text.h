// A text in pieces that the host draws each in its own way.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/tools/string.h"

namespace parlix {

struct UniChaineFormatee {
  enum class Couleur : std::uint8_t { Normale = 0, Sens = 10, Usage = 11, MiseEnGarde = 12, Domaine = 13 };
  enum class Style : std::uint8_t { Normal = 0, Italique = 2 };
  enum class Taille : std::uint8_t { Normale = 0, Petite = 1 };

  struct Morceau {
    ChaineN texte;
    Couleur couleur = Couleur::Normale;
    Style style = Style::Normal;
    Taille taille = Taille::Normale;
  };

  ChaineN Texte() const {
    ChaineN texte;
    for (const Morceau& morceau : morceaux) texte += morceau.texte;
    return texte;
  }

  std::vector<Morceau> morceaux;
};

}  // namespace parlix
