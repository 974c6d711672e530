// The chunker's model: one linear classifier for each pair of classes, over single features and pairs of features.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/chunker/double_array.h"

namespace parlix {

// Which features a token has. Rows are relative to the token; column 0 is the word and column 1 the tag.
struct GabaritTraits {
  static constexpr int kNbColonnes = 2;

  struct Place {
    std::int8_t ligne;
    std::int8_t colonne;
  };

  std::vector<Place> simples;
  std::vector<Place> sacsDeMots;
  std::vector<std::int8_t> etiquettes;  // the rows whose label, already given, is a feature
};

struct ClassifieurDePaire {
  std::uint32_t classePositive;  // chosen when the sum of the weights reaches the bias
  std::uint32_t classeNegative;
  double biais;
};

// The weight of a feature in one classifier. A feature's weights form a run.
struct PoidsDeClassifieur {
  std::int16_t classifieur;
  std::int16_t poids;
};

class ModeleChunkeur {
 public:
  // The key of one feature, or of two with the smaller first, among the combinations.
  static std::string CleDeTraits(std::span<const std::uint32_t> traits);

  static void Ecris(FluxSortie& flux, const GabaritTraits& gabarit, std::span<const std::string> classes,
                    std::span<const ClassifieurDePaire> classifieurs, const std::map<std::string, std::int32_t>& traits,
                    const std::map<std::string, std::vector<PoidsDeClassifieur>>& combinaisons);

  // Throws, naming the model, when it is damaged. The stream's bytes must outlive the model.
  explicit ModeleChunkeur(FluxEntree flux);

  const GabaritTraits& Gabarit() const { return gabarit_; }
  std::span<const std::string> Classes() const { return classes_; }
  std::span<const ClassifieurDePaire> Classifieurs() const { return classifieurs_; }
  const DoubleTableau& Traits() const { return traits_; }  // from a feature's text to its number

  // What the model keeps of a feature alone, or of a pair of features with the smaller first.
  struct Combinaison {
    static constexpr std::uint32_t kAucun = UINT32_MAX;  // the second of a feature alone; both, in an empty slot

    std::uint32_t premier = kAucun;
    std::uint32_t second = kAucun;
    std::uint32_t debut = 0;  // its run of weights, empty when it has none
    std::uint16_t longueur = 0;
    // Of a feature alone: whether it begins some pair, or ends one. False spares the look-ups that would all fail.
    bool debutDePaire = false;
    bool finDePaire = false;
  };
  // Null when the model knows nothing of it.
  const Combinaison* Cherche(std::uint32_t premier, std::uint32_t second = Combinaison::kAucun) const {
    const std::size_t masque = combinaisons_.size() - 1;
    for (std::size_t place = Place(premier, second, masque);; place = (place + 1) & masque) {
      const Combinaison& combinaison = combinaisons_[place];
      if (combinaison.premier == premier && combinaison.second == second) return &combinaison;
      if (combinaison.premier == Combinaison::kAucun) return nullptr;
    }
  }

  // Starts fetching the slot where Cherche will look first, and then the run of what it finds there.
  void AnnonceCherche(std::uint32_t premier, std::uint32_t second = Combinaison::kAucun) const {
    __builtin_prefetch(&combinaisons_[Place(premier, second, combinaisons_.size() - 1)]);
  }
  void AnnonceSuite(const Combinaison& combinaison) const { __builtin_prefetch(suites_.data() + combinaison.debut); }

  // Adds the weights of its run to the sums of the classifiers.
  void AjouteSuite(const Combinaison& combinaison, std::span<std::int64_t> sommes) const {
    for (const auto [classifieur, poids] : std::span(suites_).subspan(combinaison.debut, combinaison.longueur)) {
      sommes[classifieur] += poids;
    }
  }

 private:
  static std::size_t Place(std::uint32_t premier, std::uint32_t second, std::size_t masque) {
    const std::uint64_t cle = std::uint64_t{premier} << 32 | second;
    return static_cast<std::size_t>((cle * 0x9E3779B97F4A7C15ull) >> 32) & masque;
  }

  GabaritTraits gabarit_;
  std::vector<std::string> classes_;
  std::vector<ClassifieurDePaire> classifieurs_;
  std::vector<PoidsDeClassifieur> suites_;
  DoubleTableau traits_;
  std::vector<Combinaison> combinaisons_;  // hashed on both numbers: a look-up mostly costs one probe
};

}  // namespace parlix
