// Each binary format reads back what its writer wrote, and refuses damaged bytes.
#include <gtest/gtest.h>

#include "platform/tools/automaton.h"
#include "platform/tools/exceptions.h"
#include "platform/tools/hash_table.h"
#include "platform/tools/huffman.h"
#include "platform/tools/numbered_lists.h"

namespace sdd {
namespace {

using exceptions::TableNonValide;

// Sorted by character code: T comes before t, and ô after o. A word's index here is the number the
// tests expect from the automaton, so a word added in the middle shifts the numbers written out
// below.
const std::vector<ChaineN> kMots = {u"", u"Tap", u"tap", u"taps", u"top", u"tops", u"tôt"};

std::string ImageAutomate() {
  FluxSortie flux;
  AutomateAcycliqueMin::Ecris(flux, kMots);
  return flux.Octets();
}

// Each form ends with a space, the last one too, so the expected strings below end with one.
std::string Textes(const std::vector<AutomateAcycliqueMin::Forme>& formes) {
  std::string textes;
  for (const auto& forme : formes) textes += VersUtf8(forme.texte) + "=" + std::to_string(forme.no) + " ";
  return textes;
}

TEST(Streams, EliasNumbersRoundTripAtEveryWidth) {
  for (int bits = 0; bits < 64; ++bits) {
    // For 3 bits these are 8, the smallest number that needs four binary digits, and the largest
    // that fits in 61. Zero is tried as well, since it has no leading 1 bit.
    for (std::uint64_t valeur : {std::uint64_t{1} << bits, ~std::uint64_t{0} >> bits, std::uint64_t{0}}) {
      FluxSortie sortie;
      sortie.EcrisElias(valeur);
      FluxEntree entree(sortie.Octets());
      EXPECT_EQ(entree.LisElias(), valeur);
      // Reading the value back is not enough: the reader must also have used up what the writer
      // produced.
      EXPECT_TRUE(entree.EstALaFin());
    }
  }
  EXPECT_THROW(FluxEntree("\x7F").LisChaine(), TableNonValide);
}

TEST(Automaton, NumbersAndFindsItsWords) {
  const std::string image = ImageAutomate();
  FluxEntree flux(image);
  const AutomateAcycliqueMin automate(flux);
  for (std::uint32_t no = 0; no < kMots.size(); ++no) {
    EXPECT_EQ(automate.NoPour(kMots[no]), no);
    EXPECT_EQ(automate.FormePourNo(no), kMots[no]);
  }
  // A walk can follow t then a, but no word stops there, so the prefix gets no number.
  EXPECT_FALSE(automate.NoPour(u"ta"));
  // Ignoring case still compares whole words, so taps is left out.
  EXPECT_EQ(Textes(automate.FormesPour(u"TAP", Malgray::Casse)), "Tap=1 tap=2 ");
  EXPECT_EQ(Textes(automate.FormesCommencant(u"to", Malgray::Variante)), "top=4 tops=5 tôt=6 ");
  // In taps the first star can take t, the question mark a, and the second star nothing. The final
  // s is required, which rules out tap and top.
  EXPECT_EQ(Textes(automate.FormesSelonMotif(u"*?p*s", Malgray::Rien)), "taps=3 tops=5 ");
}

// A state of any width: each step finds its own arc, and none is found for a character between, before or after.
TEST(Automaton, StepsFindEachArcOfAStateOfAnyWidth) {
  for (int largeur = 1; largeur <= 40; ++largeur) {
    std::vector<ChaineN> mots;
    // Every other character is used, so each gap is a character without an arc. Width 3 gives A, C
    // and E.
    for (int i = 0; i < largeur; ++i) mots.push_back(ChaineN(1, static_cast<char16_t>(u'A' + 2 * i)));
    FluxSortie sortie;
    AutomateAcycliqueMin::Ecris(sortie, mots);
    const std::string image = sortie.Octets();
    FluxEntree flux(image);
    const AutomateAcycliqueMin automate(flux);
    // Starts one character before the first arc and ends two after the last: for width 3, from @
    // to G.
    for (char16_t c = u'A' - 1; c <= u'A' + 2 * largeur; ++c) {
      const auto etat = automate.Suis(automate.Racine(), c);
      const bool attendu = c >= u'A' && (c - u'A') % 2 == 0 && (c - u'A') / 2 < largeur;
      ASSERT_EQ(etat.has_value(), attendu) << largeur << " " << static_cast<int>(c);
      if (etat) {
        // Each word is one letter, so the number reached after one step is already the word's
        // index: 2 for E.
        EXPECT_EQ(etat->no, static_cast<std::uint32_t>((c - u'A') / 2));
      }
    }
  }
}

TEST(Automaton, AnyAlteredByteIsRefusedOrLeavesItsWalksSound) {
  const std::string image = ImageAutomate();
  for (std::size_t i = 0; i < image.size() * 8; ++i) {
    std::string alteree = image;
    // Flips one bit of a fresh copy: i = 10 changes bit 2 of byte 1.
    alteree[i / 8] ^= static_cast<char>(1 << i % 8);
    FluxEntree flux(alteree);
    try {
      const AutomateAcycliqueMin automate(flux);
      // The empty prefix lists every form. An altered image may still load, with other words, but
      // its list must match its own count and each number must lead back to its form. A refusal
      // may also come from these walks, not just from loading.
      const auto formes = automate.FormesCommencant(u"", Malgray::Rien);
      ASSERT_EQ(formes.size(), automate.NombreDeFormes());
      for (const auto& forme : formes) EXPECT_EQ(automate.FormePourNo(forme.no), forme.texte);
    } catch (const TableNonValide&) {
    }
  }
}

TEST(NumberedLists, GiveEachRecordItsOwnBytes) {
  DonneesIndexeesParNo::Redacteur redacteur;
  redacteur.Ajoute(0);
  redacteur.Ajoute(1).EcrisElias(300);
  FluxSortie sortie;
  redacteur.Ecris(sortie);
  FluxEntree entree(sortie.Octets());
  const DonneesIndexeesParNo listes(entree);
  EXPECT_EQ(listes.PositionnePourNo(1).flux.LisElias(), 300u);
  // Record 0 is empty, so reading it must throw and not run on into the 300 of record 1.
  EXPECT_THROW(listes.PositionnePourNo(0).flux.LisElias(), TableNonValide);
  EXPECT_THROW(listes.PositionnePourNo(2), TableNonValide);
}

TEST(Huffman, EscapesWhatItLacksAndRefusesAnUnsoundCode) {
  // Each entry is a character, a length in bits and a code. With a as 0, b as 10 and the escape as
  // 11, the lengths fill the code space: 1/2 + 1/4 + 1/4 = 1. The ə has no entry and goes through
  // the escape.
  const EntreeCodeHuffman entrees[] = {{u'a', 1, 0b0}, {u'b', 2, 0b10}};
  const CodeHuffmanUniChaine code(entrees, {0, 2, 0b11});
  FluxSortie sortie;
  for (Vue texte : {u"abəa", u"", u"aaaaaaaa"}) code.EncodeLeFluxAvecLongueur(sortie, texte);
  FluxEntree entree(sortie.Octets());
  for (Vue texte : {u"abəa", u"", u"aaaaaaaa"}) EXPECT_EQ(code.DecodeLeFluxAvecLongueur(entree), texte);
  EXPECT_TRUE(entree.EstALaFin());
  // Lengths 1, 2 and 3 fill only 7/8 of the space, so the bits 111 would mean nothing.
  EXPECT_THROW(CodeHuffmanUniChaine(entrees, {0, 3, 0b110}), TableNonValide);
  // 01 begins with 0, the code of a, so a reader could not tell the two apart.
  EXPECT_THROW(CodeHuffmanUniChaine(entrees, {0, 2, 0b01}), TableNonValide);
}

TEST(HashTable, GrowsAndSurvivesItsFileForm) {
  TableHache<int> table;
  for (int i = 0; i < 92; ++i) {
    // Checked before each insertion: 91 entries still fit in 113 places, and the 92nd takes the
    // table to 227.
    EXPECT_EQ(table.Taille(), 113u);
    table.Insere(ChaineN::DepuisNombre(i), i);
  }
  EXPECT_EQ(table.Taille(), 227u);
  FluxSortie sortie;
  table.Ecris(sortie);
  FluxEntree entree(sortie.Octets());
  TableHache<int> relue;
  relue.Lis(entree);
  for (int i = 0; i < 92; ++i) EXPECT_EQ(*relue.Trouve(ChaineN::DepuisNombre(i)), i);
  EXPECT_FALSE(relue.Contient(u"92"));

  // The version, the width of the numbers, the size and the load factor in turn.
  for (const auto& [position, octet] : {std::pair(0, 99), {2, 9}, {6, 0}, {17, 0x7F}}) {
    // Damages a new copy each time, so a refusal is due to that one byte.
    std::string alteree = sortie.Octets();
    alteree[position] = static_cast<char>(octet);
    FluxEntree flux(alteree);
    EXPECT_THROW(relue.Lis(flux), TableNonValide) << position;
  }
}

}  // namespace
}  // namespace sdd
