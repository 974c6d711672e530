// A trie over bytes, packed in one array: the child of a node of base b by byte c is unit b + c + 1, and its value
// is in unit b. A unit belongs to the node whose base is its check.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tools/stream.h"

namespace parlix {

class DoubleTableau {
 public:
  using Noeud = std::uint32_t;  // its base

  // Values are 0 or more.
  static void Ecris(FluxSortie& flux, const std::map<std::string, std::int32_t>& valeurs);

  DoubleTableau() = default;
  // Read in place. Each step of a walk checks its bounds, so that no bytes can lead it astray.
  explicit DoubleTableau(FluxEntree& flux);

  Noeud Racine() const { return static_cast<Noeud>(LisUnite(0).base); }
  std::size_t NombreUnites() const { return nbUnites_; }

  std::optional<Noeud> Suis(Noeud noeud, std::string_view octets) const {
    for (char octet : octets) {
      const std::uint64_t place = std::uint64_t{noeud} + static_cast<unsigned char>(octet) + 1;
      if (place >= nbUnites_ || LisUnite(place).controle != noeud) return std::nullopt;
      noeud = static_cast<Noeud>(LisUnite(place).base);
    }
    return noeud;
  }

  // Every key with its value, in no particular order. None when a key is longer than `longueurMax` bytes or does not
  // lead back to the root.
  std::optional<std::vector<std::pair<std::string, std::uint32_t>>> DonneCles(std::size_t longueurMax) const;

  std::optional<std::uint32_t> Valeur(std::optional<Noeud> noeud) const {
    if (!noeud || *noeud >= nbUnites_) return std::nullopt;
    const Unite unite = LisUnite(*noeud);
    if (unite.controle != *noeud || unite.base >= 0) return std::nullopt;
    return static_cast<std::uint32_t>(-(unite.base + 1));
  }

 private:
  class Constructeur;

  struct Unite {
    std::int32_t base = 0;
    std::uint32_t controle = 0;
  };

  Unite LisUnite(std::size_t place) const {
    Unite unite;
    std::memcpy(&unite, unites_ + place * sizeof unite, sizeof unite);
    return unite;
  }

  const char* unites_ = nullptr;
  std::size_t nbUnites_ = 0;
};

}  // namespace parlix
