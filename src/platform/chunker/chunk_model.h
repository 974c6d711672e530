// The chunker's model: one linear classifier for each pair of classes, over single features and pairs of features.
#pragma once

#include <cstdint>
#include <map>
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
  std::uint32_t classePositive;  // chosen when the score is 0 or more
  std::uint32_t classeNegative;
  double biais;
};

// The weight of a feature in one classifier. A feature's weights form a run, in increasing order of classifier.
struct PoidsDeClassifieur {
  std::int16_t classifieur;
  std::int16_t poids;
};

class ModeleChunkeur {
 public:
  // The key of one feature, or of two with the smaller first, in the trie of combinations.
  static std::string CleDeTraits(std::span<const std::uint32_t> traits);

  static void Ecris(FluxSortie& flux, const GabaritTraits& gabarit, std::span<const std::string> classes,
                    std::span<const ClassifieurDePaire> classifieurs, const std::map<std::string, std::int32_t>& traits,
                    const std::map<std::string, std::vector<PoidsDeClassifieur>>& combinaisons);

  // Throws, naming the model, when it is damaged. The stream's bytes must outlive the model.
  explicit ModeleChunkeur(FluxEntree flux);

  const GabaritTraits& Gabarit() const { return gabarit_; }
  std::span<const std::string> Classes() const { return classes_; }
  std::span<const ClassifieurDePaire> Classifieurs() const { return classifieurs_; }
  const DoubleTableau& Traits() const { return traits_; }              // from a feature's text to its number
  const DoubleTableau& Combinaisons() const { return combinaisons_; }  // from numbers to the start of their run

  // Adds the run that starts there to the scores of the classifiers.
  void AjouteSuite(std::size_t debut, std::span<double> scores) const;

 private:
  GabaritTraits gabarit_;
  std::vector<std::string> classes_;
  std::vector<ClassifieurDePaire> classifieurs_;
  std::vector<PoidsDeClassifieur> suites_;
  DoubleTableau traits_;
  DoubleTableau combinaisons_;
};

}  // namespace parlix
