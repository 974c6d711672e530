// Pronounces a word that is made of a known one and an affix.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tools/stream.h"

namespace parlix::rdicophon {

// "-ies" on a base in "-y" that ends in any sound adds "z".
struct RegleGeneration {
  enum class Place : std::uint8_t { Prefixe, Suffixe };

  Place place = Place::Suffixe;
  ChaineN affixe;      // as the derived word spells it
  ChaineN finDeBase;   // the letters of the base that a suffix replaces
  ChaineN sonsFinaux;  // the base ends in one of these; empty for any
  ChaineN phonetique;  // of the affix
};

class DonneesGenerationPhonetique {
 public:
  // The transcription of a base; empty when it is unknown.
  using Lexique = std::function<ChaineN(Vue base)>;

  static std::string Compile(const std::vector<RegleGeneration>& regles);
  explicit DonneesGenerationPhonetique(FluxEntree flux);

  // By the first rule that leads to a known base; empty when none does.
  ChaineN Genere(Vue mot, const Lexique& lexique) const;

 private:
  std::vector<RegleGeneration> regles_;
};

class GenerateurPhonetique {
 public:
  virtual ~GenerateurPhonetique() = default;
  virtual std::unique_ptr<DonneesGenerationPhonetique> CreeDonneesGeneration() const = 0;
  virtual bool ContientPhonemeVoyelle(Vue transcription) const = 0;
};

}  // namespace parlix::rdicophon
