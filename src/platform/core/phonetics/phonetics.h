// What the platform knows of a language's phonetics. A transcription has one character for each phoneme, and marks
// between the syllables; a converter turns it into IPA or into a respelling.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tools/string.h"

namespace parlix::dicophono {

class IndexDicoPhonetique;
struct InfoPhonetisation;

inline constexpr char16_t kMarqueSyllabe = u'.';
inline constexpr char16_t kAccentPrimaire = u'ˈ';  // before its syllable, in place of the full stop
inline constexpr char16_t kAccentSecondaire = u'ˌ';

constexpr bool EstMarque(char16_t c) { return c == kMarqueSyllabe || c == kAccentPrimaire || c == kAccentSecondaire; }

// A set of regions, one bit each.
using MasqueRegions = std::uint8_t;

struct RegionPhonetique {
  MasqueRegions code = 0;
  Vue texteCode = {};
  Vue nom = {};
  Vue locution = {};  // "in <hl>America</hl>"
  Vue libelleAutreRegion = {};
};
inline constexpr RegionPhonetique kRegionPhonetiqueInconnu;

enum class SortePhoneme { Voyelle = 0, Consonne = 1, SemiVoyelle = 2, Marque = 3, Graphie = 4 };

struct InfoPhoneme {
  char16_t code;
  Vue api;
  Vue figuree;
  SortePhoneme sorte;
  Vue exemples;  // three words, the letters of the sound between <hl> and </hl>
};

// The note beside a phoneme in a legend.
struct NotePhoneme {
  Vue symbole = {};
  Vue titre = {};
  int noArticle = 0;
};

// One conversion in progress.
struct ContexteTraduction {
  enum class Accent { Aucun, Primaire, Secondaire };

  ContexteTraduction(Vue texte, const RegionPhonetique& region) : texte(texte), region(region) {}

  // Each gives 0 where the text has no such character.
  char16_t DonneCaractere() const { return CarA(texte, position); }
  char16_t DonneCaractereSuivant(int n = 1) const { return CarA(texte, position + n); }
  char16_t DonneCaracterePrecedent() const { return CarA(texte, position - 1); }
  bool EstTerminay() const { return position >= texte.Longueur(); }

  ChaineN texte;
  RegionPhonetique region;
  int position = 0;
  Accent accent = Accent::Aucun;
  std::vector<const InfoPhoneme*> phonemes;  // those that the last step emitted
};

class ConvertisseurPhonetique {
 public:
  virtual ~ConvertisseurPhonetique() = default;

  // Null for a character that is no phoneme; conversions copy such a character.
  virtual const InfoPhoneme* DonneInfoPhoneme(char16_t code) const = 0;
  // The ...Caractere operations convert the character at the context's position, and move past all that they used.
  virtual ChaineN DonneAPICaractere(ContexteTraduction& contexte) const = 0;
  virtual ChaineN DonneAPI(Vue transcription) const = 0;
  // Primary stress is in capitals; each sound under secondary stress is between <syllabe_sec> tags.
  virtual ChaineN DonnePrononciationFigureeCaractere(ContexteTraduction& contexte) const = 0;
  virtual ChaineN DonnePrononciationFiguree(Vue transcription) const = 0;
  virtual NotePhoneme DonneNotePhoneme(char16_t code) const = 0;

  bool ContientVoyellePhonetique(Vue transcription) const {
    for (const char16_t c : transcription) {
      const InfoPhoneme* phoneme = DonneInfoPhoneme(c);
      if (phoneme && phoneme->sorte == SortePhoneme::Voyelle) return true;
    }
    return false;
  }
};

class UtilitairePhonetique {
 public:
  virtual ~UtilitairePhonetique() = default;

  virtual unsigned DonneNbRegions() const = 0;
  // kRegionPhonetiqueInconnu beyond the last.
  virtual const RegionPhonetique& DonneRegion(unsigned index) const = 0;
  // These two give null when no region matches.
  virtual const RegionPhonetique* TrouveRegionParCode(Vue texteCode) const = 0;
  virtual const RegionPhonetique* TrouveRegionPourMasque(MasqueRegions masque) const = 0;
  virtual const RegionPhonetique& DonneRegionCommune() const = 0;
  // That of the national variety in the settings.
  virtual const RegionPhonetique& DonneRegionEnVigueur() const = 0;
  virtual bool EstRegionEnVigueurRoyaumeUni() const = 0;
  virtual bool EstPhonetisationAAfficher(const InfoPhonetisation& phonetisation) const = 0;
  virtual bool CommenceParUnPhoneme(Vue transcription) const = 0;
  virtual const ConvertisseurPhonetique& DonneConvertisseur() const = 0;
  virtual void SupprimeMarquesSyllabes(ChaineN& transcription) const = 0;
  // The pronunciations of the main dictionary; their file is opened on first use.
  virtual const IndexDicoPhonetique& DonneIndexPhonetique() const = 0;

  ContexteTraduction CreeContexteTraduction(Vue texte) const { return {texte, DonneRegionEnVigueur()}; }
};

class Syllabation {
 public:
  virtual ~Syllabation() = default;

  // Every way to count them: none for an empty transcription.
  virtual std::vector<int> DonneNbSyllabes(Vue transcription) const = 0;
  // Appends every way to cut the transcription, and gives the last.
  virtual ChaineN& DonneSyllabes(Vue transcription, std::vector<ChaineN>& decoupages) const = 0;
};

}  // namespace parlix::dicophono
