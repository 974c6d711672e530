// A set of the one-bit values of an enumeration.
#pragma once

#include <initializer_list>
#include <type_traits>

namespace sdd {

// Each enumerator must have a bit of its own, since sets are joined and tested bit by bit.
template <class Drapeau>
class Drapeaux {
 public:
  using Bits = std::underlying_type_t<Drapeau>;

  constexpr Drapeaux() = default;
  // Implicit, so that a single value can be passed wherever a set is expected.
  constexpr Drapeaux(Drapeau drapeau) : bits_(static_cast<Bits>(drapeau)) {}
  constexpr Drapeaux(std::initializer_list<Drapeau> drapeaux) {
    for (Drapeau drapeau : drapeaux) Mets(drapeau);
  }
  // The bits are taken as they are, even those that match no enumerator.
  static constexpr Drapeaux DepuisBits(Bits bits) { return static_cast<Drapeau>(bits); }

  constexpr Bits DonneBits() const { return bits_; }
  constexpr bool EstVide() const { return bits_ == 0; }
  // True when any of `autres` is set.
  constexpr bool A(Drapeaux autres) const { return (bits_ & autres.bits_) != 0; }
  constexpr void Mets(Drapeaux autres, bool mettre = true) {
    // Clearing 0b010 from 0b111 leaves 0b101. The cast undoes the promotion of small types to int.
    bits_ = static_cast<Bits>(mettre ? bits_ | autres.bits_ : bits_ & ~autres.bits_);
  }
  constexpr bool operator==(const Drapeaux&) const = default;

 private:
  Bits bits_ = 0;
};

}  // namespace sdd
