// The linear classifiers that tell which article or preposition a context calls for, and their model files.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generators/statistics/features.h"
#include "platform/tools/hash_table.h"

namespace parlix {

// A model as it is trained: what the writer of a model file takes.
struct DescriptionModele {
  struct Trait {
    int gabarit;
    ChaineN valeur;
    std::vector<float> poids;  // one a class, or one in all for two classes

    auto operator<=>(const Trait&) const = default;
  };

  std::vector<std::pair<ChaineN, int>> classes;  // the outcome word and the label, in the order of the weights
  int nombreGabarits = 0;
  std::vector<Trait> traits;
};

// A model file begins with a signature and the name of the data file that it is written for, since every classifier's
// file has the same layout: a model of one preposition in the place of another is refused.
void EcrisModeleGenEval(FluxSortie& flux, std::string_view nomFichier, DescriptionModele modele);

struct ClasseProbabilite {
  int etiquette;
  float probabilite;
};

// One for each class of a model, in the order of its labels; kept in place, as a verdict is asked for at every place.
class ProbabilitesParClasse {
 public:
  // A model file with more classes is refused.
  static constexpr std::size_t kNombreMax = 16;

  void Ajoute(const ClasseProbabilite& classe) { classes_[nombre_++] = classe; }
  const ClasseProbabilite* begin() const { return classes_.data(); }
  const ClasseProbabilite* end() const { return classes_.data() + nombre_; }

 private:
  std::array<ClasseProbabilite, kNombreMax> classes_;
  std::size_t nombre_ = 0;
};

// Reads a model in place. It keeps no read position, so all analysers share it.
class ModeleGenEval {
 public:
  // Training leaves out longer values.
  static constexpr int kLongueurMaxValeur = 255;

  // Checks all of it; throws TableNonValide.
  ModeleGenEval(FluxEntree flux, std::string_view nomFichier, int nombreGabarits);

  // The label of an outcome word, compared exactly.
  std::optional<int> DonneClasse(Vue mot) const;
  ProbabilitesParClasse DonneProbabilitesParClasse(const JeuDeTraits& traits) const;

  // The records of the file.
  struct PoidsDeClasse {
    std::uint32_t classe;
    float poids;
  };
  // A slot of the hashed table: the number of its feature, from 1, and the bits of the feature's hash that do not
  // choose the slot, which turn most other features away before their record is read.
  struct Case {
    std::uint32_t numero;  // 0 for an empty slot
    std::uint32_t empreinte;
  };
  // A feature of the hashed table: its template, its value among the texts, and its run of weights.
  struct TraitHache {
    std::uint32_t debutValeur;
    std::uint16_t longueurValeur;
    std::uint16_t gabarit;
    std::uint32_t debutPoids;
    std::uint32_t nombrePoids;
  };

 private:
  using ValeursDecision = std::array<float, ProbabilitesParClasse::kNombreMax>;
  // The first NombreDeDecisions() are those of the model.
  ValeursDecision DonneValeursDecision(const JeuDeTraits& traits) const;
  // Null for a feature that the model does not know.
  std::optional<TraitHache> Cherche(const JeuDeTraits::Trait& trait) const;
  // The feature of the first slot whose bits agree; 0 for none.
  std::uint32_t NumeroProbable(std::uint64_t hache) const;
  std::size_t Masque() const { return cases_.size() / sizeof(Case) - 1; }
  std::size_t NombreDeDecisions() const { return etiquettes_.size() == 2 ? 1 : etiquettes_.size(); }

  TableHache<int> classes_;
  std::vector<int> etiquettes_;
  // Read in place: each feature costs one probe, mostly.
  std::string_view cases_;  // a power of two of them
  std::string_view traits_;
  std::string_view valeurs_;  // UTF-16
  std::string_view poids_;
};

// What a classifier thinks of one place.
class Verdict {
 public:
  Verdict(const ModeleGenEval& modele, const JeuDeTraits& traits)
      : modele_(modele), classes_(modele.DonneProbabilitesParClasse(traits)) {}

  // 0 for a word that is no outcome.
  float DonneProbabiliteClasse(Vue mot) const;
  const ClasseProbabilite& DonneMeilleureClasse() const;
  // How far the word falls short of the likeliest outcome.
  float Ecart(Vue mot) const;

 private:
  const ModeleGenEval& modele_;
  ProbabilitesParClasse classes_;
};

// The model of a data file, read once until the generators' data are unloaded. Null when the file is missing or
// damaged: its generator then proposes nothing.
using ClassifieurGenEval = std::shared_ptr<const ModeleGenEval>;
ClassifieurGenEval PreteClassifieur(std::string_view fichier, int nombreGabarits);
void DechargeClassifieurs();

}  // namespace parlix
