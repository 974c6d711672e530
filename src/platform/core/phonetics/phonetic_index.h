// The phonetic file: the transcriptions of each word, and the words of each transcription.
#pragma once

#include <functional>

#include "platform/core/phonetics/phonetics.h"
#include "platform/tools/automaton.h"
#include "platform/tools/huffman.h"
#include "platform/tools/numbered_lists.h"

namespace parlix::dicophono {

inline constexpr std::uint32_t kToutesFlexions = ~std::uint32_t{0};
// As the least length of a rhyme: all from the stressed vowel on, so that "copy" is no rhyme for "happy".
inline constexpr int kRimeParfaite = -1;
// In a rhyme, after its vowel: any one consonant. "month" has no rhyme, but "hunt" and "once" come near.
inline constexpr char16_t kConsonneQuelconque = u'?';

struct InfoPhonetisation {
  ChaineN graphie;  // of the inflected form; empty when the transcription holds for every spelling of the word
  ChaineN phonetique;
  std::uint32_t flexions = 0;  // one bit for each inflection number
  MasqueRegions regions = 0;
};

// A form found by its sound.
struct MotPhonetique {
  std::uint32_t noMot;
  InfoPhonetisation phonetisation;
  int richesse = 0;   // of a rhyme: how many characters it shares with the end of the word
  ChaineN rime = {};  // of a rhyme: the end that they share, perhaps with kConsonneQuelconque for the last sound
};

// The key under which a transcription is indexed: read backwards, without the mark that it may begin with.
ChaineN NettoieInverseePhonetique(Vue transcription);

// Any number of threads may read one index.
class IndexDicoPhonetique {
 public:
  // The bytes of the file; mots[n] holds the transcriptions of word n.
  static std::string Compile(const std::vector<std::vector<InfoPhonetisation>>& mots, const CodeHuffmanUniChaine& code);

  IndexDicoPhonetique(FluxEntree flux, const CodeHuffmanUniChaine& code);
  virtual ~IndexDicoPhonetique() = default;

  // The transcriptions of one spelling of a word, the usual one first, for all regions.
  virtual std::vector<InfoPhonetisation> DonneInfosPhonetisation(std::uint32_t noMot, Vue graphie,
                                                                 std::uint32_t flexions = kToutesFlexions) const = 0;
  virtual bool EstCategorieVerbe(int categorie) const = 0;
  virtual const UtilitairePhonetique& DonneUtilitairePhonetique() const = 0;

  std::size_t NombreDeMots() const { return parMot_.Nombre(); }
  // Of all the spellings that carry one of the inflections.
  std::vector<InfoPhonetisation> InfosPhonetisationPourNoMotContientFlexion(std::uint32_t noMot,
                                                                            std::uint32_t flexions) const;

  // The searches keep to the region in force, and give each form of a word once.
  std::vector<MotPhonetique> ChercheMotsPourPhonetique(Vue transcription) const;
  std::vector<MotPhonetique> ChercheSelonNbSyllabes(const std::function<bool(int)>& accepte) const;
  // The forms of other words that end like this one, the richest rhymes first: the rhyme is shortened from its start
  // until some are found, but once there are some, not down to `longueurMin` characters, nor so far that one step
  // adds more than `nbFormesMax` (0: no limit). When even the shortest finds none, its last consonant may be any.
  // The words of `homographes` are left out too: the adjective "orange" is no rhyme for the noun.
  std::vector<MotPhonetique> ChercheRimes(std::uint32_t noMot, Vue graphie, int longueurMin = 0, int nbFormesMax = 0,
                                          const std::vector<std::uint32_t>& homographes = {}) const;

 private:
  class Recolte;

  void RecolteRimes(Vue cle, AutomateAcycliqueMin::Etat etat, Vue rime, Recolte& recolte) const;

  const CodeHuffmanUniChaine& code_;
  DonneesIndexeesParNo parMot_;
  AutomateAcycliqueMin rimes_;
  DonneesIndexeesParNo parRime_;
};

}  // namespace parlix::dicophono
