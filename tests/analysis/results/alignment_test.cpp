// Whatever chain of corrections made a reading, replacing its changed groups in the original text gives it back.
#include "analysis/results/alignment.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/core/results/correction.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

TEST(Alignement, RebuildsTheReadingFromTheOriginalText) {
  constexpr Vue kOriginal = u"One two,  three (four) five six.";
  constexpr Vue kRemplacements[] = {u"", u"x", u" ", u", ", u"long word", u" y", u"z "};
  // The fixed seed makes the same chains on every run, so the trial number printed on failure is
  // enough to find the case again.
  std::mt19937 hasard(1);
  for (int essai = 0; essai < 3000; ++essai) {
    // The vector keeps every step of the chain alive, as a derived hypothesis is made from a bare
    // pointer to the one before it.
    std::vector<std::unique_ptr<Hypothese>> chaine;
    chaine.push_back(std::make_unique<Hypothese>(static_cast<AnalyseurEN*>(nullptr), kOriginal));
    for (int reste = 1 + hasard() % 4; reste > 0; --reste) {
      const int longueur = chaine.back()->DonneTexte().Longueur();
      CorrectionCandidate correction;
      // The start may equal the length, and the end may equal the start, so insertions are tried
      // too, even after the last character.
      correction.debut = hasard() % (longueur + 1);
      correction.fin = std::min<int>(longueur, correction.debut + hasard() % 6);
      correction.remplacement = kRemplacements[hasard() % std::size(kRemplacements)];
      chaine.push_back(CreeHypotheseDerivee(chaine.back().get(), correction));
    }
    Hypothese& lecture = *chaine.back();
    for (const Etendue& jeton : DecoupeEnJetons(lecture.DonneTexte())) lecture.AjouteNoeud(jeton.debut, jeton.fin);

    const Alignement alignement(lecture, {});
    std::vector<CorrectionImpl> corrections;
    for (const GroupeAlignay& groupe : alignement.DonneGroupes()) {
      const ChaineN texte = lecture.DonneTexte().SousChaine(groupe.lecture.debut, groupe.lecture.Longueur());
      if (groupe.changeay) {
        corrections.push_back({groupe.original, texte});
      } else {
        ASSERT_EQ(alignement.VersOriginal(groupe.lecture), groupe.original);
        ASSERT_EQ(VersUtf8(SousVue(kOriginal, groupe.original.debut, groupe.original.Longueur())), VersUtf8(texte));
      }
    }
    ChaineN refait = kOriginal;
    // Going from last to first keeps the positions of the earlier groups valid, since they are
    // counted in the original text.
    for (auto c = corrections.rbegin(); c != corrections.rend(); ++c) {
      refait.Remplace(c->etendue.debut, c->etendue.Longueur(), c->remplacement);
    }
    ASSERT_EQ(VersUtf8(refait), VersUtf8(lecture.DonneTexte())) << essai;
  }
}

TEST(AppliqueCorrections, ComposesNeighboursAndLetsTheFirstOfTwoRivalsWin) {
  // The last two corrections overlap on the comma but combine: one drops the space before it, the
  // other adds one after it. In the next case the overlapping pair conflict and the first wins. A
  // repeated correction is applied once.
  EXPECT_EQ(AppliqueCorrections(u"a ,b", {{{0, 1}, u"an"}, {{1, 3}, u","}, {{2, 3}, u", "}}), u"an, b");
  EXPECT_EQ(AppliqueCorrections(u"it's", {{{0, 4}, u"its"}, {{2, 4}, u"’s"}}), u"its");
  EXPECT_EQ(AppliqueCorrections(u"go", {{{0, 2}, u"go to"}, {{0, 2}, u"go to"}}), u"go to");
}

}  // namespace
}  // namespace parlix
