// Sums the stored weights of a list of features.
#include "platform/parser/weights.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// Of a short row, the four bytes from its start are read at once, widened to sixteen bits each and added in one
// register: the sums are the same whole numbers. Sixteen bits hold the sum of this many weights of a byte.
constexpr std::size_t kTraitsMaxSurSeizeBits = 256;

void SommeCourte(const std::int8_t* poids, int decalage, std::span<const Trait> traits, std::span<float> scores) {
  __m128i sommes = _mm_setzero_si128();
  for (Trait trait : traits) {
    std::int32_t ligne;
    std::memcpy(&ligne, poids + (trait >> decalage), sizeof ligne);
    const __m128i octets = _mm_cvtsi32_si128(ligne);
    sommes = _mm_add_epi16(sommes, _mm_srai_epi16(_mm_unpacklo_epi8(octets, octets), 8));
  }
  alignas(16) std::int16_t valeurs[8];
  _mm_store_si128(reinterpret_cast<__m128i*>(valeurs), sommes);
  for (std::size_t classe = 0; classe < scores.size(); ++classe) scores[classe] = static_cast<float>(valeurs[classe]);
}
#endif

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
#if defined(__SSE2__)
    if (traits.size() <= kTraitsMaxSurSeizeBits) return SommeCourte(poids_, 64 - nbBits_, traits, scores);
#endif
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
