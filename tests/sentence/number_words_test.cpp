/*
 * Checks the conversions between digits, number words, ordinal suffixes and Roman numerals.
 * Numbers to be spelled out are passed as strings of digits, so they may exceed 64 bits, and input
 * that can't be spelled gives an empty string. Number words go the other way as a list of values,
 * which yields either an integer or a string of digits.
 */
#include "sentence/number_words.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace parlix {
namespace {

TEST(NombresEnLettres, CardinauxEtOrdinaux) {
  const struct {
    Vue chiffres;
    const char* cardinal;
    const char* ordinal;
  } cas[] = {
      {u"0", "zero", "zeroth"},
      {u"20", "twenty", "twentieth"},
      {u"21", "twenty-one", "twenty-first"},
      {u"100", "one hundred", "one hundredth"},
      {u"105", "one hundred and five", "one hundred and fifth"},
      {u"1001", "one thousand one", "one thousand first"},
      {u"2001000", "two million one thousand", "two million one thousandth"},
      {u"7000000000000000000000", "seven sextillion", "seven sextillionth"},
      {u"1000000000000000000000000000000000000", "", ""},
      {u"-5", "", ""},
  };
  for (const auto& [chiffres, cardinal, ordinal] : cas) {
    EXPECT_EQ(VersUtf8(DonneCardinalEnLettres(chiffres)), cardinal);
    EXPECT_EQ(VersUtf8(DonneOrdinalEnLettres(chiffres)), ordinal);
  }
}

// From 1006 on, a value stands for a power of ten: 1006 is 10^6, so {2, 1006} is 2,000,000. Two
// scales in a row multiply, a 0 ends the number, and what exceeds 64 bits stops at the maximum.
// The version that returns digits has no such limit and writes all 33 zeros.
TEST(NombresEnLettres, ValeurDesMots) {
  constexpr int kMillion = 1006, kMilliard = 1009, kDecillion = 1033;
  const std::pair<std::vector<int>, std::int64_t> cas[] = {{{2, 1000, 3, 100, 5}, 2305},
                                                           {{2, kMillion}, 2'000'000},
                                                           {{5, 100, 1000}, 500'000},
                                                           {{3, kMilliard, 20, kMillion, 1}, 3'020'000'001},
                                                           {{1, kMillion, kMillion}, 1'000'000'000'000},
                                                           {{5, 0, 3}, 5},
                                                           {{9, kDecillion}, std::numeric_limits<std::int64_t>::max()}};
  for (const auto& [valeurs, attendu] : cas) EXPECT_EQ(ValeurMotsNombres(valeurs), attendu);
  EXPECT_EQ(VersUtf8(DonneChiffresDepuisValeursMots(std::vector{9, kDecillion}, false)),
            "9" + std::string(33, '0') + "th");
}

TEST(NombresEnLettres, SuffixesOrdinaux) {
  for (const Vue ordinal : {u"1st", u"22nd", u"103rd", u"11th", u"112th", u"13th", u"99999999999999999999991st"}) {
    // The suffix is cut off and a zero put in front: "01" must give "1st" again, without the zero.
    EXPECT_EQ(DonneOrdinalEnChiffres(Joins({u"0", SansFin(ordinal, 2)})), ordinal);
  }
}

TEST(NombresRomains, AllerEtRetour) {
  EXPECT_EQ(DonneNombreRomain(1999), u"MCMXCIX");
  EXPECT_EQ(ValeurNombreRomain(u"xliv"), 44);
  // Zero is part of the round trip, so its Roman form must also read back as 0.
  for (unsigned valeur = 0; valeur <= 4000; ++valeur)
    ASSERT_EQ(ValeurNombreRomain(DonneNombreRomain(valeur)), static_cast<int>(valeur));
}

}  // namespace
}  // namespace parlix
