// The word model: a mixture of a model of edited prose, which knows case and punctuation, and of a much larger model
// of plain words, which knows neither.
#pragma once

#include <span>

#include "platform/core/ngram_table.h"

namespace parlix {

// What the prose model counted in place of the words that it saw only once.
inline constexpr Vue kMotRare = u"<rare>";
inline constexpr Vue kNomRare = u"<name>";

// Each run of digits becomes "0", except in "1", which takes a singular.
ChaineN NormaliseChiffres(Vue mot);

// Of the last word after the others, all as DecoupeMotsPourModeleDeLangue cuts them.
double DonneLogProbMot(const TableNgrammes& table, std::span<const ChaineN> mots);

}  // namespace parlix
