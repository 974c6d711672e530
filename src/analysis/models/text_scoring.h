// Cuts a text into the words of the word model, and scores it.
#pragma once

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

}  // namespace parlix
