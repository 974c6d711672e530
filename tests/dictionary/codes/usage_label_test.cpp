#include "dictionary/codes/usage_label.h"

#include <gtest/gtest.h>

namespace parlix {
namespace {

// A label number read from a file may name nothing: a gap in the numbering, or one beyond the last label.
TEST(UsageLabels, ANumberThatNamesNoLabelIsBlank) {
  EXPECT_EQ(DonneNomMarque(Marque::Usually), u"usually");
  EXPECT_EQ(DonneNomMarque(Marque::GOV), u"government");
  EXPECT_TRUE(EstMarqueQualificatif(Marque::Usually));
  constexpr int kLacune = static_cast<int>(Marque::NonNA) + 1;  // WEA comes next, at 237
  constexpr int kApresLaDerniere = static_cast<int>(Marque::Usually) + 1;
  for (const int no : {kLacune, kApresLaDerniere, 0xFFFF}) {
    const auto marque = static_cast<Marque>(no);
    EXPECT_TRUE(DonneNomMarque(marque).empty() && DonneAbregeMarque(marque).empty() &&
                DonneExplicationMarque(marque).empty() && DonneNoArticleGuideMarque(marque) == 0)
        << no;
    EXPECT_FALSE(EstMarqueDomaine(marque) || EstMarqueUsage(marque) || EstMarqueMiseEnGarde(marque) ||
                 EstMarqueQualificatif(marque))
        << no;
  }
}

}  // namespace
}  // namespace parlix
