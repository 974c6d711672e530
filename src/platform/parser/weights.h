// The weights of a linear classifier whose features are hashes. A feature's weights, one for each class, lie side by
// side at the place that its hash names. Features may share places: training takes that into account.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/tools/stream.h"

namespace parlix {

using Trait = std::uint64_t;

template <class... Valeurs>
constexpr Trait CombineTraits(Trait trait, Valeurs... valeurs) {
  constexpr Trait kMultiplicateur = 0x9E3779B97F4A7C15;
  trait *= kMultiplicateur;
  ((trait = (std::rotl(trait, 29) ^ static_cast<Trait>(valeurs)) * kMultiplicateur), ...);
  return trait;
}

class Poids {
 public:
  static constexpr int kNbClassesMax = 64;

  virtual ~Poids() = default;

  // Sets the score of each class.
  virtual void Evalue(std::span<const Trait> traits, std::span<float> scores) const = 0;

  // Tells the weights which features will be evaluated soon, so that they may start fetching them.
  virtual void Annonce(std::span<const Trait> /*traits*/) const {}

 protected:
  static std::size_t Place(Trait trait, int nbBits) { return trait >> (64 - nbBits); }
  static std::size_t Taille(int nbBits) { return (std::size_t{1} << nbBits) + kNbClassesMax; }
};

// One signed byte a weight, read in place: the number of bits of a place, then the weights.
class PoidsCompacts final : public Poids {
 public:
  PoidsCompacts() = default;
  explicit PoidsCompacts(FluxEntree& flux);

  void Evalue(std::span<const Trait> traits, std::span<float> scores) const override;
  void Annonce(std::span<const Trait> traits) const override;

 private:
  int nbBits_ = 0;
  const std::int8_t* poids_ = nullptr;
};

}  // namespace parlix
