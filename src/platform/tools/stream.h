// Binary streams over bytes in memory. Numbers are little-endian; every read is checked against the end.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/tools/string.h"

namespace sdd {

static_assert(std::endian::native == std::endian::little, "data files are read in place");

// A read position over bytes that someone else owns, as they own the name. Cheap to copy: each thread takes its own.
class FluxEntree {
 public:
  FluxEntree() = default;
  explicit FluxEntree(std::string_view octets, std::string_view nom = "data") : octets_(octets), nom_(nom) {}

  std::string_view Nom() const { return nom_; }
  std::size_t Taille() const { return octets_.size(); }
  std::size_t Position() const { return position_; }
  std::size_t Reste() const { return octets_.size() - position_; }
  bool EstALaFin() const { return Reste() == 0; }
  void Positionne(std::uint64_t position) {
    Exige(position <= Taille(), "an offset lies beyond its end");
    position_ = position;
  }

  // Throws TableNonValide with the name of the file.
  [[noreturn]] void Refuse(std::string_view raison) const;
  void Exige(bool condition, std::string_view raison) const {
    if (!condition) Refuse(raison);
  }

  std::string_view LisOctets(std::uint64_t nombre) {
    Exige(nombre <= Reste(), "it ends too early");
    position_ += nombre;
    return {octets_.data() + position_ - nombre, nombre};
  }
  // The next bytes as a stream of their own, under the same name.
  FluxEntree LisSousFlux(std::uint64_t taille) { return FluxEntree(LisOctets(taille), nom_); }

  template <class T>
  T Lis() {
    static_assert(std::is_trivially_copyable_v<T> && !std::is_same_v<T, bool>);
    T valeur;
    std::memcpy(&valeur, LisOctets(sizeof valeur).data(), sizeof valeur);
    return valeur;
  }
  // An unsigned number stored on 0 to 8 bytes.
  std::uint64_t LisSurNbOctets(int nombreOctets) {
    Exige(nombreOctets >= 0 && nombreOctets <= 8, "a number has an impossible width");
    // Byte by byte: a copy of a variable length would be a call to the library for at most eight bytes.
    const std::string_view octets = LisOctets(nombreOctets);
    std::uint64_t valeur = 0;
    for (int i = nombreOctets; i-- > 0;) valeur = valeur << 8 | static_cast<std::uint8_t>(octets[i]);
    return valeur;
  }
  // An unsigned number in the byte-aligned Elias code; one that T cannot hold is refused.
  template <class T = std::uint64_t>
  T LisElias() {
    const std::uint64_t valeur = LisElias64();
    Exige(valeur <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()), "a number is too large");
    return static_cast<T>(valeur);
  }
  // An Elias count of the elements that follow, refused when the rest of the stream cannot hold that many.
  std::size_t LisCompte(std::size_t octetsMinParElement = 1) {
    const std::uint64_t compte = LisElias64();
    Exige(compte <= Reste() / octetsMinParElement, "a count is larger than what follows it");
    return compte;
  }
  ChaineN LisChaine();
  // Refuses a stream that does not go on with these bytes.
  void LisSignature(std::string_view signature);

 private:
  // The leading ones of the first byte count, in unary, the bytes that follow; its other bits are the number's lowest.
  // Inline, like the reads above: readers walk every record of a file with them at start-up.
  std::uint64_t LisElias64() {
    const auto tete = Lis<std::uint8_t>();
    const int suite = std::countl_one(tete);
    if (suite == 0) return tete;
    const int bitsDeTete = std::max(7 - suite, 0);
    return LisSurNbOctets(suite) << bitsDeTete | (tete & ((1u << bitsDeTete) - 1));
  }

  std::string_view octets_;
  std::string_view nom_;
  std::size_t position_ = 0;
};

class FluxSortie {
 public:
  const std::string& Octets() const { return octets_; }
  std::size_t Taille() const { return octets_.size(); }

  void EcrisOctets(std::string_view octets) { octets_ += octets; }
  template <class T>
  void Ecris(const T& valeur) {
    static_assert(std::is_trivially_copyable_v<T>);
    octets_.append(reinterpret_cast<const char*>(&valeur), sizeof valeur);
  }
  void EcrisSurNbOctets(std::uint64_t valeur, int nombreOctets);
  void EcrisElias(std::uint64_t valeur);
  void EcrisChaine(Vue texte);

 private:
  std::string octets_;
};

}  // namespace sdd
