// The properties of a dictionary word, and their values.
#pragma once

#include <cstdint>
#include <vector>

#include "dictionary/codes/property.h"
#include "platform/tools/string.h"

namespace parlix {
namespace rdico {

struct EntreePropriete;
// In dictionary order; several entries may share a key.
using ListeProprietes = std::vector<EntreePropriete>;

// A property that is merely present has the integer 0.
class ValeurPropriete {
 public:
  enum class Sorte : std::uint8_t { Entier, Texte, EntierEtTexte, Liste };

  static ValeurPropriete DeEntier(std::uint64_t entier);  // read as a word number where a text is wanted
  static ValeurPropriete DeTexte(Vue texte);
  static ValeurPropriete DeMot(std::uint32_t noMot, Vue texte);
  static ValeurPropriete DeListe(ListeProprietes liste);
  // The shape that DonneEntierPropriete reads: a list that holds Propriete::Poids.
  static ValeurPropriete DePoids(int poids);

  bool EstListe() const { return sorte == Sorte::Liste; }

  Sorte sorte = Sorte::Entier;
  std::uint64_t entier = 0;
  ChaineN texte;
  ListeProprietes liste;
};

struct EntreePropriete {
  Propriete cle = Propriete::Nulle;
  ValeurPropriete valeur = {};
};

}  // namespace rdico

using rdico::EntreePropriete;
using rdico::ListeProprietes;
using rdico::ValeurPropriete;

}  // namespace parlix
