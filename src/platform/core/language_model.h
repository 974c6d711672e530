// N-gram language models, and the n-grams that they are asked about. Scores are natural logarithms.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/tools/string.h"

namespace parlix {

class ModeleDeLangue {
 public:
  virtual ~ModeleDeLangue() = default;

  // The log-probability of the last word after the others. Always finite, and never above 0.
  virtual double DonneLogProb(std::span<const ChaineN> mots) const = 0;
};

class TableNgrammes;
enum class GenreNgrammes : std::uint8_t { Mots, Tags };

// A model read in place from its file, which all the models of that file share. The file tells its order; whether it
// models words or tags is asked, so that the one file in the place of the other is refused.
class ModeleDeLangueJ1 final : public ModeleDeLangue {
 public:
  // Throws, naming the file, when it is missing or damaged.
  ModeleDeLangueJ1(const std::string& chemin, GenreNgrammes genre);

  double DonneLogProb(std::span<const ChaineN> mots) const override;

 private:
  std::shared_ptr<const TableNgrammes> table_;
};

// The scores of the n-grams asked about, since the readings of a sentence share most of them; clear() it between
// texts. A table of open addressing over the words of its n-grams, all in one text.
class CacheNgrams {
 public:
  // Of the last word after the others; the model is asked only about an n-gram that it has not scored yet.
  double DonneLogProb(const ModeleDeLangue& modele, std::span<const ChaineN> mots);
  void clear();

 private:
  struct Entree {
    std::uint64_t empreinte;
    std::uint32_t debut;   // of its words in `mots_`, each after its length in two units
    std::uint32_t taille;  // of its words with their lengths
    const ModeleDeLangue* modele;
    double score;
  };
  static std::uint64_t Empreinte(std::span<const ChaineN> mots);
  bool EstNgram(const Entree& entree, std::span<const ChaineN> mots) const;
  void Agrandis();

  std::vector<std::uint32_t> cases_;  // a power of two of them, each 0 or its entry from 1, at most half full
  std::vector<Entree> entrees_;
  std::u16string mots_;
};

namespace Ngram {

// Appends every n-gram of `ordreMin` to `ordreMax` words that holds the word at `position`, as its words joined by
// "_": the shorter first, then from left to right.
void DonneNGramsAutourDe(std::span<const ChaineN> mots, std::vector<ChaineN>& ngrams, int position, int ordreMin,
                         int ordreMax);

// Calls `f(debut, ordre)` for each of those n-grams among `nombre` words, in the same order.
template <class Fonction>
void PourLesNGramsAutourDe(int nombre, int position, int ordreMin, int ordreMax, Fonction&& f) {
  for (int ordre = std::max(ordreMin, 1); ordre <= ordreMax; ++ordre) {
    for (int debut = std::max(position - ordre + 1, 0); debut <= position && debut + ordre <= nombre; ++debut) {
      f(debut, ordre);
    }
  }
}

}  // namespace Ngram

}  // namespace parlix
