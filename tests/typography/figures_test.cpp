/*
 * Checks how figures are written under the settings and how they are compared with a number in
 * words. A comparison returns true when the two differ, and leaves the corrected figures as the
 * prepared text of the token.
 */
#include "typography/numbers/figures.h"

#include <gtest/gtest.h>

#include "support/annotated_sentence.h"
#include "support/checker.h"

namespace parlix {
namespace {

TEST(Figures, KeepTheirValueUnderADecimalComma) {
  // The settings hold while this array lives, so they cover the three checks below.
  const ReglageTemporaire reglages[] = {{Cle::NombresDecimales, SeparateurDecimal::Virgule},
                                        {Cle::NombresTriades, SeparateurTriades::Point}};
  EXPECT_EQ(FormateNombreSelonReglages(u"2.75"), u"2,75");
  EXPECT_EQ(FormateNombreSelonReglages(u"10000th"), u"10.000th");
  EXPECT_EQ(NormaliseNombre(u"1.234,5"), u"1234.5");
}

TEST(Figures, AreComparedWithTheSameNumberInWords) {
  const PhraseAnnotee p(
      "twenty/CD (/( 21.00/CD 20/CD 20.00/CD )/) five/CD thousand/CD five/CD hundred/CD (/( 5/CD k/NN 5.5/CD k/NN");
  EXPECT_FALSE(CompareNombreEnLettresEtEnChiffres(p["twenty"], p["20"], nullptr));
  EXPECT_FALSE(CompareNombreEnLettresEtEnChiffres(p["twenty"], p["20.00"], nullptr));
  EXPECT_TRUE(CompareNombreEnLettresEtEnChiffres(p["twenty"], p["21.00"], nullptr));
  // The correction keeps the two decimals of 21.00.
  EXPECT_EQ(p["21.00"]->DonneTextePrepare(), u"20.00");

  EXPECT_FALSE(CompareNombreEnLettresAvecMultiplicateur(p["five"], p["5.5"]));
  // Five thousand five hundred is 5.5 times a thousand, so "5 k" is wrong and becomes 5.5, while
  // "5.5 k" passes.
  EXPECT_TRUE(CompareNombreEnLettresAvecMultiplicateur(p["five"], p["5"]));
  EXPECT_EQ(p["5"]->DonneTextePrepare(), u"5.5");
}

}  // namespace
}  // namespace parlix
