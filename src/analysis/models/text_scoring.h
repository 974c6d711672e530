// Cuts a text into the words of the word model, and scores it.
#pragma once

#include <limits>
#include <vector>

#include "platform/core/language_model.h"
#include "platform/tools/string.h"

namespace parlix {

inline constexpr unsigned kOrdreModeleMots = 5;
inline constexpr unsigned kOrdreModeleTags = 3;

// Appends the words of the text: "I can't go." gives I, can, not, go and the full stop.
void DecoupeMotsPourModeleDeLangue(Vue texte, std::vector<ChaineN>& mots);

// The sum of the log-probabilities of the text's words; 0 without words. `normaliseCasse` is for a text in capitals:
// it is scored in lower case, with a capital on its first word if `majusculeInitiale`.
double DonneLogProbTexte(const ModeleDeLangue& modele, CacheNgrams& cache, Vue texte, bool normaliseCasse,
                         unsigned ordre, bool majusculeInitiale);

// A text as the word model read it: its words, and the log-probability of each after those before it.
struct TexteNote {
  // Where the cutter started again in the text, and the first word that it gave there.
  struct Reprise {
    int position;
    std::size_t mot;
  };

  std::vector<ChaineN> mots;
  std::vector<double> logProbs;
  bool complete = true;
  Vue texte;  // which must live as long as a note made beside this one
  bool casseNormalisee = false;
  std::vector<Reprise> reprises;

  // Added up in the order of the words, as DonneLogProbTexte does.
  double DonneSomme() const;
};

// No word is likelier than certain: the sum of the words scored so far, and of those that another text gives, is the
// most that the whole text can score.
inline constexpr double kLogProbMaxMot = 0;

// Scores the text as DonneLogProbTexte does, and keeps what it read. A word's score depends only on the `ordre` words
// that end with it, so a word whose n-gram stands in `voisin` at the same place, counted from the start or from the
// end, takes its score from there: a reading that differs from another around one correction is asked about only
// there. `voisin` must have been scored by the same model at the same order. The words of `voisin` are also taken
// where its text reads the same, far enough from the difference: only the text around it is cut again.
// With a `plancher`, the model is asked no more once the text can no longer score as much: the note is then
// incomplete, and its sum no score.
TexteNote NoteTexte(const ModeleDeLangue& modele, CacheNgrams& cache, Vue texte, bool normaliseCasse, unsigned ordre,
                    bool majusculeInitiale, const TexteNote* voisin,
                    double plancher = std::numeric_limits<double>::lowest());

}  // namespace parlix
