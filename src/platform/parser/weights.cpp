// Sums the stored weights of a list of features.
#include "platform/parser/weights.h"

#include <algorithm>
#include <array>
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
// The beam's three classes: the first four weights of a row are read at once, widened to 16 bits and added side by
// side. No 256 weights of a byte can leave 16 bits, so the sums are moved to 32 bits every 256 rows.
void SommeTroisClasses(const std::int8_t* poids, int decalage, std::span<const Trait> traits, std::span<float> scores) {
  constexpr std::size_t kRangsParTranche = 256;
  std::array<int, 4> sommes{};
  for (std::size_t debut = 0; debut < traits.size(); debut += kRangsParTranche) {
    __m128i tranche = _mm_setzero_si128();
    for (Trait trait : traits.subspan(debut, std::min(kRangsParTranche, traits.size() - debut))) {
      std::int32_t rangee;
      std::memcpy(&rangee, poids + (trait >> decalage), sizeof rangee);  // the table has room after its last row
      const __m128i octets = _mm_cvtsi32_si128(rangee);
      tranche = _mm_add_epi16(tranche, _mm_srai_epi16(_mm_unpacklo_epi8(octets, octets), 8));
    }
    alignas(16) std::array<std::int16_t, 8> partielles;
    _mm_store_si128(reinterpret_cast<__m128i*>(partielles.data()), tranche);
    for (std::size_t classe = 0; classe < sommes.size(); ++classe) sommes[classe] += partielles[classe];
  }
  for (std::size_t classe = 0; classe < scores.size(); ++classe) scores[classe] = static_cast<float>(sommes[classe]);
}
#else
void SommeTroisClasses(const std::int8_t* poids, int decalage, std::span<const Trait> traits, std::span<float> scores) {
  Somme<3>(poids, decalage, traits, scores);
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
    SommeTroisClasses(poids_, 64 - nbBits_, traits, scores);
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
