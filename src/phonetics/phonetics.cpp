/*
 * Provides the English side of the phonetic services: regions, syllables, and access to the
 * pronunciation index and to the generation data. The region in force comes from the current
 * settings and decides which pronunciations are shown. Conversion and vowel tests go to the one
 * shared converter. The utilities are function-local statics, created at first use and returned by
 * pointer, so callers do not own them. The data files are mapped once in the same way and stay
 * mapped for the objects that read them.
 */
#include "phonetics/phonetics.h"

#include <algorithm>

#include "dictionary/codes/category.h"
#include "platform/core/data_files.h"
#include "platform/tools/system.h"
#include "settings/settings.h"

namespace parlix::dicophono {
namespace {

// The codes are bit masks, and the last row stands for both regions together. Its remaining fields
// keep their default values.
constexpr RegionPhonetique kTableRegionsPhonetiquesEN[] = {
    {kAmeriqueDuNord, u"NA", u"United States", u"in <hl>America</hl>", u"In United Kingdom"},
    {kRoyaumeUni, u"UK", u"United Kingdom", u"in <hl>United Kingdom</hl>", u"In America"},
    {kDeuxRegions, u"NA, UK", u"USA/UK"},
};

class UtilitairePhonetiqueEN final : public UtilitairePhonetique {
 public:
  unsigned DonneNbRegions() const override { return std::size(kTableRegionsPhonetiquesEN); }

  const RegionPhonetique& DonneRegion(unsigned index) const override {
    // An index out of range gives the unknown region instead of reading past the table.
    return index < DonneNbRegions() ? kTableRegionsPhonetiquesEN[index] : kRegionPhonetiqueInconnu;
  }

  const RegionPhonetique* TrouveRegionParCode(Vue texteCode) const override {
    for (const RegionPhonetique& region : kTableRegionsPhonetiquesEN) {
      if (region.texteCode == texteCode) return &region;
    }
    return nullptr;
  }

  const RegionPhonetique* TrouveRegionPourMasque(MasqueRegions masque) const override {
    for (const RegionPhonetique& region : kTableRegionsPhonetiquesEN) {
      // Bits outside the two regions are dropped, then the match must be exact. A mask with
      // neither region finds no row and gives null.
      if (region.code == (masque & kDeuxRegions)) return &region;
    }
    return nullptr;
  }

  // Dereferenced without a test because the table has a row with exactly this code; the same holds
  // for the two codes used just below.
  const RegionPhonetique& DonneRegionCommune() const override { return *TrouveRegionPourMasque(kDeuxRegions); }

  const RegionPhonetique& DonneRegionEnVigueur() const override {
    return *TrouveRegionPourMasque(EstRegionEnVigueurRoyaumeUni() ? kRoyaumeUni : kAmeriqueDuNord);
  }

  bool EstRegionEnVigueurRoyaumeUni() const override { return ReglagesCourants().EstVarieteBritannique(); }

  bool EstPhonetisationAAfficher(const InfoPhonetisation& phonetisation) const override {
    // One common bit is enough, so a pronunciation valid in both regions is shown under either
    // setting.
    return (phonetisation.regions & DonneRegionEnVigueur().code) != 0;
  }

  bool CommenceParUnPhoneme(Vue transcription) const override {
    return !transcription.empty() && !EstMarque(transcription[0]);
  }

  const ConvertisseurPhonetique& DonneConvertisseur() const override { return *DonneConvertisseurPhonetiqueAPA(); }

  void SupprimeMarquesSyllabes(ChaineN& transcription) const override { std::erase_if(transcription, EstMarque); }

  const IndexDicoPhonetique& DonneIndexPhonetique() const override {
    // The order of the members matters: the index is built from the mapped bytes, so these must be
    // initialized first and destroyed last.
    struct Fichier {
      FichierMMap octets{CheminDonnees(kNomDicoPhonetiqueAnglais)};
      IndexDicoPhonetiqueEN index{octets.Flux()};
    };
    static const Fichier fichier;
    return fichier.index;
  }
};

class SyllabationEN final : public Syllabation {
 public:
  std::vector<int> DonneNbSyllabes(Vue transcription) const override {
    if (transcription.empty()) return {};
    // One syllable, plus one for each mark after the first character. A mark in first place opens
    // the first syllable and separates nothing: "ˈlɛt.e" gives 2. The empty case must leave
    // earlier, since begin() + 1 would go past the end.
    return {1 + static_cast<int>(std::count_if(transcription.begin() + 1, transcription.end(), EstMarque))};
  }

  // An English transcription already holds its one division into syllables.
  ChaineN& DonneSyllabes(Vue transcription, std::vector<ChaineN>& decoupages) const override {
    return decoupages.emplace_back(transcription);
  }
};

}  // namespace

UtilitairePhonetique* DonneUtilitairePhonetiqueEN() {
  static UtilitairePhonetiqueEN utilitaire;
  return &utilitaire;
}

Syllabation* DonneSyllabationEN() {
  static SyllabationEN syllabation;
  return &syllabation;
}

std::vector<InfoPhonetisation> IndexDicoPhonetiqueEN::DonneInfosPhonetisation(std::uint32_t noMot, Vue graphie,
                                                                              std::uint32_t flexions) const {
  std::vector<InfoPhonetisation> infos = InfosPhonetisationPourNoMotContientFlexion(noMot, flexions);
  // An entry without a spelling holds for every spelling of the word, so it stays; one that names
  // another spelling is removed.
  std::erase_if(infos, [&](const InfoPhonetisation& info) { return !info.graphie.empty() && info.graphie != graphie; });
  return infos;
}

bool IndexDicoPhonetiqueEN::EstCategorieVerbe(int categorie) const {
  return categorie == static_cast<int>(Categorie::Verb);
}

}  // namespace parlix::dicophono

namespace parlix::rdicophon {

std::unique_ptr<DonneesGenerationPhonetique> GenerateurPhonetiqueEN::CreeDonneesGeneration() const {
  // The mapping is shared by all calls, while each call returns a new object that belongs to the
  // caller.
  static const FichierMMap fichier(CheminDonnees(kNomDicoGenPhonetiqueAnglais));
  return std::make_unique<DonneesGenerationPhonetique>(fichier.Flux());
}

// Asks the converter, so that the generator and the respelling agree on which phonemes are vowels.
bool GenerateurPhonetiqueEN::ContientPhonemeVoyelle(Vue transcription) const {
  return dicophono::DonneConvertisseurPhonetiqueAPA()->ContientVoyellePhonetique(transcription);
}

}  // namespace parlix::rdicophon
