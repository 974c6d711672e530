// Conversions between figures, English number words and Roman numerals.
//
// A number word has a value: 0 to 19, the tens, 100 and 1000 stand for themselves; a larger scale word is 1000 plus its
// power of ten (1006 for "million").
#pragma once

#include <cstdint>
#include <span>

#include "platform/tools/string.h"

namespace parlix {

// "one hundred and five", "twenty-first". Empty unless `chiffres` is 1 to 36 digits.
ChaineN DonneCardinalEnLettres(Vue chiffres);
ChaineN DonneOrdinalEnLettres(Vue chiffres);

ChaineN DonneSuffixeOrdinal(Vue chiffres);
ChaineN DonneOrdinalEnChiffres(Vue chiffres);  // "021" gives "21st"

// Without validation: "IIII" is 4, and a letter that is no numeral counts for nothing.
int ValeurNombreRomain(Vue nombre);
ChaineN DonneNombreRomain(unsigned valeur);
ChaineN DonneChiffreRomain(unsigned chiffre, char16_t dix, char16_t cinq, char16_t un);

// 1 for "k", 2 for "M", and so on to 8 for "Y"; 0 for anything else.
int DonneRangPrefixeMultiplicateur(Vue prefixe);

// 2305 for 2, 1000, 3, 100, 5. Stops at a 0, and saturates rather than overflow.
std::int64_t ValeurMotsNombres(std::span<const int> valeurs);
// The same in figures, of any length, with its ordinal suffix unless `cardinal`.
ChaineN DonneChiffresDepuisValeursMots(std::span<const int> valeurs, bool cardinal);

}  // namespace parlix
