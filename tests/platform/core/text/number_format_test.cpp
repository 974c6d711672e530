/*
 * Pins how a written number is analysed and rebuilt, and how a position's figures are read from
 * text, by comparing each result with literal values.
 */
#include "platform/core/text/number_format.h"

#include <gtest/gtest.h>

#include "platform/core/text/string_tests.h"

namespace parlix {
namespace {

TEST(NumberFormat, TellsTheDecimalMarkFromTheSeparator) {
  const struct {
    Vue nombre;
    // A zero here means that the number has no such mark. The preference settles a lone mark
    // before three digits: 3.141 has decimals when the point is preferred, but is a grouped
    // thousand when the comma is. A leading 0, as in 0,125, outweighs the preference.
    char16_t preferee, separateur, marque;
  } cas[] = {
      {u"1,234.5", u',', u',', u'.'}, {u"1.234,5", u'.', u'.', u','}, {u"1.234.567", u'.', u'.', 0},
      {u"3.141", u'.', 0, u'.'},      {u"3.141", u',', u'.', 0},      {u"3,141", u'.', u',', 0},
      {u"0,125", u'.', 0, u','},      {u"-1 000th", u'.', u' ', 0},   {u".5", u',', 0, u'.'},
  };
  for (const auto& c : cas) {
    const FormatNombre format = DetermineFormatNombre(c.nombre, c.preferee);
    EXPECT_EQ(format.separateur, c.separateur) << VersUtf8(c.nombre);
    EXPECT_EQ(format.marqueDecimale, c.marque) << VersUtf8(c.nombre);
    EXPECT_TRUE(format.groupesValides) << VersUtf8(c.nombre);
  }
  EXPECT_FALSE(DetermineFormatNombre(u"1,23,456").groupesValides);
}

TEST(NumberFormat, KeepsSignAndSuffix) {
  // Whole digits group from the right and decimals from the left, hence 12 345 but 678 9.
  EXPECT_EQ(FormateNombre(u"-12345.6789", u"12345", u"6789", u' ', u',', true, true), u"-12 345,678 9");
  EXPECT_EQ(FormateNombre(u"10000th", u"10000", u"", u',', u'.', true, false), u"10,000th");
}

TEST(StringTests, ReadsAGeographicPosition) {
  using Valeurs = std::vector<std::int64_t>;
  // The fraction of a second is dropped: 12.5 reads as 12.
  EXPECT_EQ(chaineling::DonneValeursPosGeo(u"45° 30′ 12.5″"), (Valeurs{45, 30, 12}));
  // Without degrees the first place holds -1, which keeps it distinct from a written 0.
  EXPECT_EQ(chaineling::DonneValeursPosGeo(u"5'11\""), (Valeurs{-1, 5, 11}));
}

}  // namespace
}  // namespace parlix
