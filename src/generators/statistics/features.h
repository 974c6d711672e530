// How the classifiers see the place of an article or a preposition. Training builds its examples with this same code.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "generators/generator.h"
#include "platform/tools/string.h"

namespace parlix {

class NoeudEN;

// The key of a feature in a model's hashed table: model files are written and read with it.
std::uint64_t HacheTrait(int gabarit, Vue valeur);

// The values of a set are written one after the other in one text of its own, and hashed once: a model reads them
// where they are, and the seven models of missing prepositions read the same set.
class JeuDeTraits : public TraitsPourGenerateur {
 public:
  struct Trait {
    int gabarit;          // the place of its name among those of the set
    Vue valeur;           // in lower case
    std::uint64_t hache;  // HacheTrait's
  };

  // A move leaves the values where they are; a copy would not.
  JeuDeTraits(JeuDeTraits&&) = default;
  JeuDeTraits(const JeuDeTraits&) = delete;
  JeuDeTraits& operator=(const JeuDeTraits&) = delete;

  std::span<const Trait> DonneTraits() const { return traits_; }
  std::u16string DonneChaineTraits() const override;

 protected:
  explicit JeuDeTraits(std::span<const Vue> noms);
  // The templates of `source` from `premier` on, numbered from 0.
  JeuDeTraits(const JeuDeTraits& source, int premier);

  // For the next template, in the order of the names. An empty value adds nothing.
  void Ajoute(Vue valeur) {
    AjouteValeur(valeur);
    ++gabarit_;
  }
  // For the next template, the empty value too: the model then weighs a place where nothing is written.
  void AjouteMemeVide(Vue valeur) {
    const std::size_t debut = taille_;
    Ecris(valeur);
    Conclus(debut, true, true);
    ++gabarit_;
  }
  // Several values of the next template.
  void AjouteValeurs(std::initializer_list<Vue> valeurs) {
    for (Vue valeur : valeurs) AjouteValeur(valeur);
    ++gabarit_;
  }
  // The parts joined by `lien`: nothing when any of them is empty.
  void AjouteRelie(Vue lien, std::initializer_list<Vue> parties) {
    AjouteValeurRelie(lien, parties);
    ++gabarit_;
  }
  // Every n-gram of the words around the gap between the two nodes, either of which may be missing: words, then
  // tags. Each is one template.
  void AjouteNGrammesDeMots(const NoeudEN* avant, const NoeudEN* apres);
  void AjouteNGrammesDeTags(const NoeudEN* avant, const NoeudEN* apres);
  // One and two tags on either side, as four templates or as four values of one.
  void AjouteTagsVoisins(const NoeudEN* avant, const NoeudEN* apres, bool unSeulGabarit);

 private:
  // Values of the current template.
  void AjouteValeur(Vue valeur);
  void AjouteValeurRelie(Vue lien, std::initializer_list<Vue> parties);
  static constexpr int kOrdreMaxNGrammes = 5;
  // Every n-gram of `ordreMin` to `ordreMax` (at most kOrdreMaxNGrammes) of the words that holds the one at
  // `position`, its words joined by "_", in the order of Ngram::PourLesNGramsAutourDe.
  void AjouteNGrammes(std::span<const Vue> mots, int position, int ordreMin, int ordreMax, bool minusculise);

  void Ecris(Vue partie);
  // Moves the text, and the views into it, to room for `taille` units.
  void Agrandis(std::size_t taille);
  // Records what was written from `debut` on, if anything, lower-casing it unless it is already.
  void Conclus(std::size_t debut, bool minusculise = true, bool memeVide = false);

  std::span<const Vue> noms_;
  int gabarit_ = 0;
  std::unique_ptr<char16_t[]> texte_;  // of all the values
  std::size_t taille_ = 0;
  std::size_t capacite_ = 0;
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
  // The same as the one above gives, taken from those of the choice.
  static TraitsPrep SansGraphie(const TraitsPrep& choix) { return TraitsPrep(choix, DuChoix()); }

 private:
  struct DuChoix {};
  TraitsPrep(const TraitsPrep& choix, DuChoix) : JeuDeTraits(choix, 1) {}
  void AjouteContexte(const NoeudEN* avant, const NoeudEN* apres);
};

// The same gap, where none stands.
class TraitsPrepManquante : public JeuDeTraits {
 public:
  static constexpr int kNbGabarits = 8;
  TraitsPrepManquante(const NoeudEN* avant, const NoeudEN* apres);
};

}  // namespace parlix
