// Packs a trie into a double array.
#include "platform/chunker/double_array.h"

#include <algorithm>
#include <vector>

namespace parlix {

// Builds the double array from a sorted map, and recovers the keys from a finished one. The
// builder places a node by finding a base where all its children fit, claims their units, then
// descends into each child, so a single recursive call from the root lays out the whole trie.
// Writing dumps the resulting units and loading points into the stream's bytes. Recovery inverts
// the child links, then climbs from each value to the root.
class DoubleTableau::Constructeur {
 public:
  using Cle = std::map<std::string, std::int32_t>::const_iterator;

  Constructeur(Cle debut, Cle fin) {
    // Bases start at 1, so unit 0 holds only the root's base and a check of 0 can mean a free
    // unit. An empty map still gets a root, of base 1.
    const std::int32_t base = Place(debut, fin, 0);
    unites_[0].base = base;
  }

  const std::vector<Unite>& Unites() const { return unites_; }

 private:
  // The 256 byte values and the end code.
  static constexpr std::size_t kNbCodes = 257;
  // Holes further back than this are given up, or the search for a base would be quadratic.
  static constexpr std::size_t kReculMax = 4096;

  // 0 for the end of the key.
  static std::size_t Code(Cle cle, std::size_t profondeur) {
    // Unsigned, so that byte 0xE9 gives 234 and not a negative index.
    return profondeur == cle->first.size() ? 0 : static_cast<unsigned char>(cle->first[profondeur]) + 1;
  }

  std::size_t ChercheBase(const std::vector<std::size_t>& codes) {
    // With 10000 units, the search starts no earlier than unit 5904.
    premiereLibre_ = std::max(premiereLibre_, unites_.size() - std::min(unites_.size(), kReculMax));
    while (premiereLibre_ < unites_.size() && unites_[premiereLibre_].controle != 0) ++premiereLibre_;
    // A lower base would put every child before the first free unit.
    for (std::size_t base = premiereLibre_ > kNbCodes ? premiereLibre_ - kNbCodes : 1;; ++base) {
      if (unites_.size() < base + kNbCodes) {
        unites_.resize(base + kNbCodes);
        basesPrises_.resize(base + kNbCodes);
      }
      const auto libre = [&](std::size_t code) { return unites_[base + code].controle == 0; };
      // Two nodes with different bytes could fit on one base, but a unit names its owner by base
      // alone, so a base is never shared.
      if (!basesPrises_[base] && std::ranges::all_of(codes, libre)) return base;
    }
  }

  // Places the node of the keys that agree up to `profondeur`, and gives its base.
  std::int32_t Place(Cle debut, Cle fin, std::size_t profondeur) {
    std::vector<std::size_t> codes;
    std::vector<Cle> bornes;
    for (Cle cle = debut; cle != fin; ++cle) {
      // Sorted keys keep equal codes adjacent. At depth 0, "a", "ab", "b" give codes 98 and 99,
      // with bounds at "a", "b" and the end.
      if (!codes.empty() && codes.back() == Code(cle, profondeur)) continue;
      codes.push_back(Code(cle, profondeur));
      bornes.push_back(cle);
    }
    bornes.push_back(fin);
    const std::size_t base = ChercheBase(codes);
    basesPrises_[base] = true;
    // All children are claimed before any recursion, or a descendant could take a sibling's unit.
    for (std::size_t code : codes) unites_[base + code].controle = static_cast<std::uint32_t>(base);
    for (std::size_t i = 0; i < codes.size(); ++i) {
      // Values are stored below zero to differ from bases: 0 becomes -1 and 7 becomes -8. Valeur
      // reverses this.
      const std::int32_t suite =
          codes[i] == 0 ? -bornes[i]->second - 1 : Place(bornes[i], bornes[i + 1], profondeur + 1);
      unites_[base + codes[i]].base = suite;
    }
    return static_cast<std::int32_t>(base);
  }

  std::vector<Unite> unites_;
  std::vector<bool> basesPrises_;
  std::size_t premiereLibre_ = 1;
};

void DoubleTableau::Ecris(FluxSortie& flux, const std::map<std::string, std::int32_t>& valeurs) {
  const Constructeur constructeur(valeurs.begin(), valeurs.end());
  flux.EcrisElias(constructeur.Unites().size());
  for (const Unite& unite : constructeur.Unites()) flux.Ecris(unite);
}

DoubleTableau::DoubleTableau(FluxEntree& flux) : nbUnites_(flux.LisCompte(sizeof(Unite))) {
  flux.Exige(nbUnites_ > 0, "a trie has no root");
  unites_ = flux.LisOctets(nbUnites_ * sizeof(Unite)).data();
}

std::optional<std::vector<std::pair<std::string, std::uint32_t>>> DoubleTableau::DonneCles(
    std::size_t longueurMax) const {
  // A unit other than the node's own holds a child: the parent of its node and the byte that leads there.
  struct Parent {
    Noeud noeud;
    char octet;
    bool connu = false;
  };
  std::vector<Parent> parents(nbUnites_);
  for (std::size_t place = 1; place < nbUnites_; ++place) {
    const Unite unite = LisUnite(place);
    // Skips free units and values. A child always lies above its parent's base, so a check at or
    // past the unit's own place is no link.
    if (unite.controle == 0 || unite.controle >= place || unite.base < 0) continue;
    if (static_cast<std::size_t>(unite.base) < nbUnites_) {
      parents[unite.base] = {unite.controle, static_cast<char>(place - unite.controle - 1), true};
    }
  }
  std::vector<std::pair<std::string, std::uint32_t>> cles;
  const Noeud racine = Racine();
  for (std::size_t place = 1; place < nbUnites_; ++place) {
    const std::optional<std::uint32_t> valeur = Valeur(static_cast<Noeud>(place));
    if (!valeur) continue;
    std::string cle;
    for (Noeud noeud = static_cast<Noeud>(place); noeud != racine; noeud = parents[noeud].noeud) {
      // The length limit also ends a climb that would loop on damaged links. A key of exactly
      // `longueurMax` bytes is still accepted.
      if (cle.size() == longueurMax || noeud >= nbUnites_ || !parents[noeud].connu) return std::nullopt;
      cle += parents[noeud].octet;
    }
    // The climb collected the bytes from last to first.
    std::ranges::reverse(cle);
    cles.emplace_back(std::move(cle), *valeur);
  }
  return cles;
}

}  // namespace parlix
