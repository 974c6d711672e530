// The English phonetic services. Each is one object that lives until the process ends.
#pragma once

#include "platform/core/phonetics/generator.h"
#include "platform/core/phonetics/phonetic_index.h"

namespace parlix::dicophono {

// Exposes the English phonetic services through accessors and specialises the platform's phonetic
// index and generator for English. The index passes the shared Huffman code to its base when it is
// built, and reaches the utility object through the same accessor as everyone else. That utility
// also hands out the main dictionary's index. The regions are bits of a mask.
inline constexpr MasqueRegions kAmeriqueDuNord = 1;
inline constexpr MasqueRegions kRoyaumeUni = 2;
// Both bits set, 1 | 2 = 3, so masking it with either region gives a non-zero result.
inline constexpr MasqueRegions kDeuxRegions = kAmeriqueDuNord | kRoyaumeUni;

UtilitairePhonetique* DonneUtilitairePhonetiqueEN();
Syllabation* DonneSyllabationEN();
const ConvertisseurPhonetique* DonneConvertisseurPhonetiqueAPA();
const CodeHuffmanUniChaine& CodeHuffmanPhonetique();

class IndexDicoPhonetiqueEN final : public IndexDicoPhonetique {
 public:
  explicit IndexDicoPhonetiqueEN(FluxEntree flux) : IndexDicoPhonetique(flux, CodeHuffmanPhonetique()) {}

  std::vector<InfoPhonetisation> DonneInfosPhonetisation(std::uint32_t noMot, Vue graphie,
                                                         std::uint32_t flexions = kToutesFlexions) const override;
  bool EstCategorieVerbe(int categorie) const override;
  const UtilitairePhonetique& DonneUtilitairePhonetique() const override { return *DonneUtilitairePhonetiqueEN(); }
};

// Of the main dictionary.
inline const IndexDicoPhonetique& DonneIndexPhonetiqueEN() {
  // Goes through the utility object, so this function holds no index of its own.
  return DonneUtilitairePhonetiqueEN()->DonneIndexPhonetique();
}

}  // namespace parlix::dicophono

namespace parlix::rdicophon {

class GenerateurPhonetiqueEN final : public GenerateurPhonetique {
 public:
  std::unique_ptr<DonneesGenerationPhonetique> CreeDonneesGeneration() const override;
  bool ContientPhonemeVoyelle(Vue transcription) const override;
};

}  // namespace parlix::rdicophon
