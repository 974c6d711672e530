/*
 * Pins the string helpers and the calendar on literal cases: comparison under each option,
 * formatting, UTF-8 conversion, number reading and the 1752 change of calendar.
 */
#include "platform/tools/string.h"

#include <gtest/gtest.h>

#include "platform/tools/calendar.h"

namespace sdd {
namespace {

TEST(String, EachOptionOverlooksOnlyItsOwnDifferences) {
  const struct {
    Vue a, b;
    bool casse, variante, lesDeux;
  } cas[] = {{u"Cat", u"cat", true, false, true},   {u"café", u"cafe", false, true, true},
             {u"it’s", u"it's", false, true, true}, {u"CAFÉ", u"cafe", false, false, true},
             {u"–", u"-", false, false, false},     {u"“", u"\"", false, false, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(VersUtf8(c.a));
    EXPECT_FALSE(Egal(c.a, c.b));
    EXPECT_EQ(Egal(c.a, c.b, Malgray::Casse), c.casse);
    EXPECT_EQ(Egal(c.a, c.b, Malgray::Variante), c.variante);
    EXPECT_EQ(Egal(c.a, c.b, Malgray::CasseEtVariante), c.lesDeux);
  }
  // The ending is longer than the text, so the comparison must not start before its first
  // character.
  EXPECT_FALSE(TerminePar(u"s", u"ss"));
}

TEST(String, ArgumentsAreNeverReadAsAFormat) {
  // The first argument is itself %s and is copied as it is. The last %s has no argument left and
  // gives nothing.
  EXPECT_EQ(Formate(u"%s, %d:%02d, 5%% %s", u"%s", 7, 5), u"%s, 7:05, 5% ");
}

TEST(String, Utf8RoundTripsAndBadBytesAreRefused) {
  // The length is explicit because the text holds a zero byte: 1 + 1 + 2 + 3 + 4 = 11.
  const std::string texte("a\0é€😀", 11);
  EXPECT_TRUE(EstUtf8Valide(texte));
  EXPECT_EQ(VersUtf8(DepuisUtf8(texte)), texte);
  // In turn: an overlong zero, a cut sequence, a surrogate, a value above U+10FFFF and a lone
  // continuation byte.
  for (const char* octets : {"\xC0\x80", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"}) {
    EXPECT_FALSE(EstUtf8Valide(octets));
  }
}

TEST(String, NumbersSaturateAndWordsAreZero) {
  EXPECT_EQ(DonneEntier(u"-12th"), -12);
  EXPECT_EQ(DonneEntier(u"99999999999999999999999"), INT64_MAX);
  EXPECT_EQ(DonneDouble(u"2.75"), 2.75);
  // The start of this word must not be read as infinity.
  EXPECT_EQ(DonneDouble(u"infant"), 0);
}

TEST(Calendar, SkipsElevenDaysIn1752) {
  // September 14 came right after September 2, the day counted from, which was a Wednesday;
  // multiples of 7 are therefore Wednesdays.
  EXPECT_EQ(CalculeEcartDepuis17520902(14, 9, 1752), 1);
  EXPECT_EQ(CalculeEcartDepuis17520902(1, 1, 2025) % 7, 0);  // a Wednesday
  // 1700 falls before the change, when every fourth year was a leap year; 1900 is divisible by 100
  // but not by 400.
  EXPECT_TRUE(EstUneAnneeBissextile(1700));
  EXPECT_FALSE(EstUneAnneeBissextile(1900));
}

}  // namespace
}  // namespace sdd
