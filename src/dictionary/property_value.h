// The properties of a dictionary word, and their values.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "dictionary/codes/property.h"
#include "platform/tools/string.h"

namespace parlix {
namespace rdico {

struct EntreePropriete;
// In dictionary order; several entries may share a key.
using ListeProprietes = std::vector<EntreePropriete>;

// A property that is merely present has the integer 0. Nearly all values are that or a weight, and every decoded word
// keeps its values: a text or a list is held apart, so that a value without one costs no more than its integer.
class ValeurPropriete {
 public:
  enum class Sorte : std::uint8_t { Entier, Texte, EntierEtTexte, Liste };

  static ValeurPropriete DeEntier(std::uint32_t entier);  // read as a word number where a text is wanted
  static ValeurPropriete DeTexte(Vue texte);
  static ValeurPropriete DeMot(std::uint32_t noMot, Vue texte);
  // Throws std::length_error beyond kNbMaxElements.
  static ValeurPropriete DeListe(ListeProprietes liste);
  static constexpr std::size_t kNbMaxElements = 0xFFFF;
  // The shape that DonneEntierPropriete reads: a list that holds Propriete::Poids.
  static ValeurPropriete DePoids(int poids);

  ValeurPropriete() {}
  ValeurPropriete(const ValeurPropriete& autre);
  ValeurPropriete(ValeurPropriete&& autre) noexcept;
  ValeurPropriete& operator=(ValeurPropriete autre) noexcept;
  ~ValeurPropriete();

  Sorte DonneSorte() const { return sorte_; }
  bool EstListe() const { return sorte_ == Sorte::Liste; }
  // 0 for a text alone or a list.
  std::uint32_t DonneEntier() const { return entier_; }
  // Empty but for a text.
  const ChaineN& DonneTexte() const;
  // Empty but for a list.
  std::span<const EntreePropriete> DonneListe() const;

 private:
  // The text of Texte and EntierEtTexte, the elements of Liste: one pointer, whose kind follows from sorte_.
  union Contenu {
    Contenu() {}
    ~Contenu() {}
    std::unique_ptr<const ChaineN> texte;
    std::unique_ptr<EntreePropriete[]> elements;
  };

  bool ATexte() const { return sorte_ == Sorte::Texte || sorte_ == Sorte::EntierEtTexte; }

  Contenu contenu_;
  // A word number or a weight.
  std::uint32_t entier_ = 0;
  std::uint16_t nbElements_ = 0;
  Sorte sorte_ = Sorte::Entier;
};

struct EntreePropriete {
  Propriete cle = Propriete::Nulle;
  ValeurPropriete valeur = {};
};

inline std::span<const EntreePropriete> ValeurPropriete::DonneListe() const {
  if (!EstListe()) return {};
  return {contenu_.elements.get(), nbElements_};
}

}  // namespace rdico

using rdico::EntreePropriete;
using rdico::ListeProprietes;
using rdico::ValeurPropriete;

}  // namespace parlix
