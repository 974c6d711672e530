// Sums the stored weights of a list of features.
#include "platform/parser/weights.h"

namespace parlix {
namespace {

// A fixed width lets the compiler add a whole row at once. Unrolled, the loop over the row keeps the sums in registers
// instead of adding to memory one class after the other.
template <int largeur>
void Somme(const std::int8_t* poids, int decalage, std::span<const Trait> traits, std::span<float> scores) {
  int sommes[largeur] = {};
  for (Trait trait : traits) {
    const std::int8_t* ligne = poids + (trait >> decalage);
#pragma GCC unroll Poids::kNbClassesMax
    for (int classe = 0; classe < largeur; ++classe) sommes[classe] += ligne[classe];
  }
  for (std::size_t classe = 0; classe < scores.size(); ++classe) scores[classe] = static_cast<float>(sommes[classe]);
}

}  // namespace

PoidsCompacts::PoidsCompacts(FluxEntree& flux) : nbBits_(flux.Lis<std::uint8_t>()) {
  flux.Exige(nbBits_ >= 1 && nbBits_ <= 30, "a table of weights has an impossible size");
  poids_ = reinterpret_cast<const std::int8_t*>(flux.LisOctets(Taille(nbBits_)).data());
}

void PoidsCompacts::Annonce(std::span<const Trait> traits) const {
  for (Trait trait : traits) __builtin_prefetch(poids_ + Place(trait, nbBits_));
}

void PoidsCompacts::Evalue(std::span<const Trait> traits, std::span<float> scores) const {
  constexpr int kPeuDeClasses = 3;
  if (scores.size() <= kPeuDeClasses) {
    Annonce(traits);
    Somme<kPeuDeClasses>(poids_, 64 - nbBits_, traits, scores);
  } else {
    // A whole row is read, and it mostly lies across two lines of the cache.
    for (Trait trait : traits) {
      const std::int8_t* ligne = poids_ + Place(trait, nbBits_);
      __builtin_prefetch(ligne);
      __builtin_prefetch(ligne + kNbClassesMax - 1);
    }
    Somme<kNbClassesMax>(poids_, 64 - nbBits_, traits, scores);
  }
}

}  // namespace parlix
