/*
 * Builds a binary tree from a list of codes and uses it to decode texts, while encoding looks
 * characters up in a map. A table indexed by the next eight bits replaces the first steps down the
 * tree, so short codes are decoded in one look. The constructor refuses any code whose tree has a
 * gap, and decoding relies on this to reach a leaf.
 */
#include "platform/tools/huffman.h"

#include "platform/tools/exceptions.h"

namespace sdd {

constexpr int kBitsParCaractere = 16;

CodeHuffmanUniChaine::CodeHuffmanUniChaine(std::span<const EntreeCodeHuffman> entrees, EntreeCodeHuffman echappement)
    : noeuds_(1), echappement_(echappement) {
  for (const EntreeCodeHuffman& entree : entrees) {
    // The reference holds only until the next leaf is added, which may move the nodes.
    AjouteFeuille(entree).symbole = entree.symbole;
    table_.emplace(entree.symbole, entree);
  }
  AjouteFeuille(echappement).echappement = true;
  // A full binary tree with n leaves has 2n - 1 nodes: three entries and the escape make 7. More
  // nodes mean that some branch is missing.
  if (noeuds_.size() != 2 * entrees.size() + 1) throw exceptions::TableNonValide("a Huffman code is incomplete");
  for (std::size_t bits = 0; bits < sauts_.size(); ++bits) {
    Saut& saut = sauts_[bits];
    while (saut.bits < kBitsParSaut && !noeuds_[saut.noeud].feuille) {
      // The bits are used from the highest down, so a code 101 fills the 32 places from 10100000
      // to 10111111, each with a length of 3.
      saut.noeud = noeuds_[saut.noeud].enfants[bits >> (kBitsParSaut - 1 - saut.bits) & 1];
      ++saut.bits;
    }
  }
}

CodeHuffmanUniChaine::NoeudHuffman& CodeHuffmanUniChaine::AjouteFeuille(const EntreeCodeHuffman& entree) {
  const std::size_t nombreAvant = noeuds_.size();
  std::uint32_t noeud = 0;
  for (int i = entree.longueur - 1; i >= 0 && !noeuds_[noeud].feuille; --i) {
    const int bit = entree.code >> i & 1;
    if (noeuds_[noeud].enfants[bit] == 0) {
      noeuds_[noeud].enfants[bit] = static_cast<std::uint32_t>(noeuds_.size());
      noeuds_.emplace_back();
    }
    noeud = noeuds_[noeud].enfants[bit];
  }
  // An old node here means that the path ran into a leaf or stopped at a node that other codes go
  // through.
  if (noeud < nombreAvant) throw exceptions::TableNonValide("a Huffman code is the prefix of another");
  noeuds_[noeud].feuille = true;
  return noeuds_[noeud];
}

void CodeHuffmanUniChaine::EncodeLeFluxAvecLongueur(FluxSortie& flux, Vue texte) const {
  std::uint64_t bits = 0;
  int enAttente = 0;
  const auto ecris = [&](std::uint32_t code, int longueur) {
    bits = bits << longueur | code;
    for (enAttente += longueur; enAttente >= 8; enAttente -= 8) {
      flux.Ecris(static_cast<std::uint8_t>(bits >> (enAttente - 8)));
    }
  };
  flux.EcrisElias(texte.size());
  for (char16_t c : texte) {
    if (const auto entree = table_.find(c); entree != table_.end()) {
      ecris(entree->second.code, entree->second.longueur);
    } else {
      ecris(echappement_.code, echappement_.longueur);
      ecris(c, kBitsParCaractere);
    }
  }
  // Seven zeros push out a partial byte and no more: 3 waiting bits become 10, which writes one
  // byte, while 0 become 7, which writes none.
  ecris(0, 7);
}

ChaineN CodeHuffmanUniChaine::DecodeLeFluxAvecLongueur(FluxEntree& flux) const {
  const std::uint64_t longueur = flux.LisElias();
  // A character takes at least one bit, so this bounds the memory that a damaged length can ask
  // for.
  flux.Exige(longueur / 8 <= flux.Reste(), "a text is longer than what follows it");
  // The bytes are looked at before they are taken: only those that the text's bits reach are.
  const std::string_view octets = FluxEntree(flux).LisOctets(flux.Reste());
  const std::size_t nbBits = octets.size() * 8;
  std::size_t bit = 0;
  const auto octet = [&octets](std::size_t rang) -> unsigned {
    return rang < octets.size() ? static_cast<std::uint8_t>(octets[rang]) : 0;
  };
  const auto lisBit = [&] {
    flux.Exige(bit < nbBits, "it ends too early");
    const unsigned valeur = octet(bit / 8) >> (7 - bit % 8) & 1;
    ++bit;
    return valeur;
  };
  ChaineN texte(longueur, u'\0');
  for (char16_t& c : texte) {
    // Past the end the bits read as zeros; a code that needs them is refused.
    const unsigned suivants = (octet(bit / 8) << 8 | octet(bit / 8 + 1)) >> (8 - bit % 8) & 0xFF;
    const Saut& saut = sauts_[suivants];
    // Only the bits of the code itself must exist, so a short code may end the data.
    flux.Exige(bit + saut.bits <= nbBits, "it ends too early");
    bit += saut.bits;
    const NoeudHuffman* noeud = &noeuds_[saut.noeud];
    while (!noeud->feuille) noeud = &noeuds_[noeud->enfants[lisBit()]];
    c = noeud->symbole;
    // The sixteen shifts put the character that follows in place of the escape's symbol.
    for (int i = 0; noeud->echappement && i < kBitsParCaractere; ++i) c = static_cast<char16_t>(c << 1 | lisBit());
  }
  flux.LisOctets((bit + 7) / 8);
  return texte;
}

}  // namespace sdd
