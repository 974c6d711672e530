// How the classifiers see the place of an article or a preposition. Training builds its examples with this same code.
#pragma once

#include <span>
#include <vector>

#include "generators/generator.h"
#include "platform/tools/string.h"

namespace parlix {

class JeuDeTraits : public TraitsPourGenerateur {
 public:
  struct Trait {
    int gabarit;     // the place of its name among those of the set
    ChaineN valeur;  // in lower case
  };

  const std::vector<Trait>& DonneTraits() const { return traits_; }
  std::u16string DonneChaineTraits() const override;

 protected:
  explicit JeuDeTraits(std::span<const Vue> noms) : noms_(noms) {}
  // For the next template, in the order of the names. An empty value adds nothing. A value of its own is lower-cased
  // where it stands.
  void Ajoute(Vue valeur);
  void Ajoute(ChaineN&& valeur);
  void Ajoute(std::vector<ChaineN> valeurs);

 private:
  std::span<const Vue> noms_;
  int gabarit_ = 0;
  std::vector<Trait> traits_;
};

// `place` is the article of `nom`, or the node before which it would stand.
class TraitsArticle : public JeuDeTraits {
 public:
  static constexpr int kNbGabarits = 43;
  TraitsArticle(const NoeudEN* place, const NoeudEN* nom);
};

// The gap between two nodes, either of which may be missing, where a preposition stands.
class TraitsPrep : public JeuDeTraits {
 public:
  static constexpr int kNbGabarits = 13;
  static constexpr int kNbGabaritsSansGraphie = 12;
  // For the choice of a preposition.
  TraitsPrep(Vue graphie, const NoeudEN* avant, const NoeudEN* apres);
  // For whether it is superfluous.
  TraitsPrep(const NoeudEN* avant, const NoeudEN* apres);

 private:
  void AjouteContexte(const NoeudEN* avant, const NoeudEN* apres);
};

// The same gap, where none stands.
class TraitsPrepManquante : public JeuDeTraits {
 public:
  static constexpr int kNbGabarits = 8;
  TraitsPrepManquante(const NoeudEN* avant, const NoeudEN* apres);
};

}  // namespace parlix
