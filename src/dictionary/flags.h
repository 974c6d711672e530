// The flags of dictionary words and forms, the national varieties of a spelling, and sets of inflections.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "dictionary/codes/inflection.h"

namespace parlix {

enum class DrapeauMot : std::uint32_t {
  Aucun = 0,
  Ordinaire = 0x1,        // every word that is not a mere locution
  Locution = 0x2,         // a phrase; without Ordinaire it is listed only under its parent word
  SansArticle = 0x4,      // known to the checker alone, without a page: most first names and surnames
  Secondaire = 0x8,       // left out of word lists (wildcards, anagrams, advanced search)
  NonPropose = 0x10,      // accepted in a text but never suggested; EstMotDansDico does not see it
  NomCommercial = 0x20,   // a trade or company name
  Reserve = 0x40,         // offensive: hidden from lists when the user asks
  ACorriger = 0x80,       // a faulty formation ("dramatical") that the checker replaces
  Suspect = 0x100,        // a rare word that is more often a slip for a common one
  Personnel = 0x200,      // from a personal dictionary
  FormeSpeciale = 0x400,  // a number, date, address... made by the detector of special forms
};

enum class DrapeauForme : std::uint32_t {
  Aucun = 0,
  Canonique = 0x1,    // the base form of a spelling variant
  Reference = 0x2,    // with Canonique: of the word's main spelling
  Pluriel = 0x4,      // labelled "plural": a noun that has no singular
  NonListee = 0x8,    // left out of lists and completions
  AvecPatron = 0x10,  // spelt with the mark of an affix ("-like"); never suggested
};

enum class Varietes : std::uint8_t {
  Aucune = 0,  // in a request: whatever the variety
  Canada = 1,
  EtatsUnis = 2,
  RoyaumeUni = 4,
  Oxford = 8,
  Toutes = 15,
  Surtout = 16,    // mostly, not only, of the varieties that it goes with
  EnVigueur = 32,  // in a request: the variety of the settings
};

template <typename T>
concept BitsDuDico = std::is_same_v<T, DrapeauMot> || std::is_same_v<T, DrapeauForme> || std::is_same_v<T, Varietes>;

template <BitsDuDico T>
constexpr T operator|(T a, T b) {
  return static_cast<T>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
template <BitsDuDico T>
constexpr T& operator|=(T& a, T b) {
  return a = a | b;
}
template <BitsDuDico T>
constexpr bool OntUnBitCommun(T a, T b) {
  return (static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b)) != 0;
}
template <BitsDuDico T>
constexpr T AvecBits(T valeur, T bits, bool mettre) {
  return mettre ? valeur | bits
                : static_cast<T>(static_cast<std::uint32_t>(valeur) & ~static_cast<std::uint32_t>(bits));
}

// The inflections that one spelling carries ("walked": past tense and past participle), in ascending order.
class ListeNosFlexions {
 public:
  constexpr ListeNosFlexions() = default;
  constexpr ListeNosFlexions(std::initializer_list<Flexion> flexions) {
    for (Flexion flexion : flexions) Ajoute(flexion);
  }
  static constexpr ListeNosFlexions DepuisBits(std::uint32_t bits) {
    ListeNosFlexions liste;
    liste.bits_ = bits;
    return liste;
  }

  constexpr bool Contient(Flexion flexion) const { return (bits_ & Bit(flexion)) != 0; }
  constexpr bool EstVide() const { return bits_ == 0; }
  // Flexion::Aucune when the list is empty.
  constexpr Flexion Premiere() const { return EstVide() ? Flexion::Aucune : Flexion(std::countr_zero(bits_)); }
  constexpr void Ajoute(Flexion flexion) { bits_ |= Bit(flexion); }
  constexpr void Ajoute(ListeNosFlexions autres) { bits_ |= autres.bits_; }
  constexpr std::uint32_t Bits() const { return bits_; }
  constexpr bool operator==(const ListeNosFlexions&) const = default;

  struct Iterateur {
    std::uint32_t reste;
    constexpr Flexion operator*() const { return Flexion(std::countr_zero(reste)); }
    constexpr void operator++() { reste &= reste - 1; }
    constexpr bool operator==(const Iterateur&) const = default;
  };
  constexpr Iterateur begin() const { return {bits_}; }
  constexpr Iterateur end() const { return {0}; }

 private:
  static constexpr std::uint32_t Bit(Flexion flexion) {
    return static_cast<unsigned>(flexion) < 32 ? 1u << static_cast<unsigned>(flexion) : 0;
  }

  std::uint32_t bits_ = 0;
};

}  // namespace parlix
