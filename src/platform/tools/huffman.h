// Fixed prefix codes over UTF-16 code units, with an escape for the characters that a code lacks.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/tools/stream.h"

namespace sdd {

// A code is right-aligned in `code`, its first bit the most significant: {u'e', 3, 0b101}.
struct EntreeCodeHuffman {
  char16_t symbole;
  std::uint8_t longueur;
  std::uint32_t code;
};

class CodeHuffmanUniChaine {
 public:
  // The symbol of the escape is not read. Throws unless the entries and the escape make a complete prefix code.
  CodeHuffmanUniChaine(std::span<const EntreeCodeHuffman> entrees, EntreeCodeHuffman echappement);

  // A string is its length in the Elias code, then its bits filled up to a whole byte. The escape is followed by the
  // sixteen bits of its character.
  void EncodeLeFluxAvecLongueur(FluxSortie& flux, Vue texte) const;
  ChaineN DecodeLeFluxAvecLongueur(FluxEntree& flux) const;

 private:
  struct NoeudHuffman {
    std::array<std::uint32_t, 2> enfants{};  // 0, the root, stands for none
    bool feuille = false;
    bool echappement = false;
    char16_t symbole = 0;
  };

  // Where the next eight bits lead from the root: to a leaf, after as many of them as its code has, or else to the node
  // that they reach.
  struct Saut {
    std::uint32_t noeud = 0;
    std::uint8_t bits = 0;
  };
  static constexpr int kBitsParSaut = 8;

  NoeudHuffman& AjouteFeuille(const EntreeCodeHuffman& entree);

  std::vector<NoeudHuffman> noeuds_;
  std::array<Saut, 1 << kBitsParSaut> sauts_{};
  std::unordered_map<char16_t, EntreeCodeHuffman> table_;
  EntreeCodeHuffman echappement_;
};

}  // namespace sdd
