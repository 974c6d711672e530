/*
 * Checks the guide tree, the search that proposes guides from typed words, and the word families
 * against the real English data, so the counts and names expected here change with that data.
 */
#include <gtest/gtest.h>

#include <set>

#include "dictionary/form.h"
#include "guides/guide_tree.h"
#include "guides/word_families.h"
#include "module/parlix_en.h"

namespace parlix {
namespace {

TEST(Guides, EveryArticleHangsOnceUnderOneOfElevenGuides) {
  const ArborescenceGuideEN& arbre = *DonneArborescenceGuideEN();
  std::set<std::string> identifiants;
  int sousUnGuide = 0;
  for (const NoeudGuideImpl& noeud : arbre.DonneNoeuds()) {
    identifiants.insert(noeud.identifiant);
    // Adds 1 for each node whose article has a main guide; the set above drops repeated
    // identifiers, so 492 distinct ones against 490 leaves two without a guide.
    sousUnGuide += arbre.DonneGuidePrincipal(noeud.noArticle) != nullptr;
  }
  EXPECT_EQ(identifiants.size(), 492u);
  EXPECT_EQ(sousUnGuide, 490) << "all but the two pages for a missing article";
  EXPECT_EQ(arbre.DonneEnfants(arbre.DonneRacine()).size(), 11u);
  EXPECT_EQ(arbre.DonneNomGuide(arbre.TrouveNoArticle(u"Gram_AAn")), u"Grammar");
  EXPECT_EQ(arbre.DonneNoeudGuide(Guide::Aucun), nullptr);
  EXPECT_EQ(arbre.DonneNoeudGuide(1468), nullptr);
}

TEST(Guides, AreProposedFromAnyWordOfTheirTitle) {
  RechercheGuidesPropositions& recherche = *DonneParlixEN()->DonneRechercheGuidesPropositions();
  const ArborescenceGuideEN& arbre = *DonneArborescenceGuideEN();
  // Vectors of pointers compare by address: the search must return the tree's own node, and no
  // other proposal beside it.
  EXPECT_EQ(recherche.Propose(u"PROVENC"), std::vector{arbre.DonneNoeudGuide(Guide::Hist_Provencal)});
  EXPECT_EQ(recherche.Propose(u"you're"), std::vector{arbre.DonneNoeudGuide(Guide::Spell_YourYoure)});
  // Letters from inside a word match nothing, though "PROVENC", its beginning in another case,
  // does.
  EXPECT_TRUE(recherche.Propose(u"rovencal").empty());
}

TEST(WordFamilies, HoldNearSynonymsOfTheSameCategory) {
  const auto noMot = [](Vue mot, Categorie categorie) {
    for (const FormeDico& forme : ChercheFormes(mot)) {
      if (forme->DonneCategorie() == categorie) return forme->DonneNoMot();
    }
    // Throwing fails the test at once, so a word absent in that category can't pass for one
    // outside the family.
    throw std::runtime_error("not in the dictionary: " + VersUtf8(mot));
  };
  EXPECT_TRUE(EstIdentiteDansFamilleMotConnu(Mot::Book, noMot(u"novels", Categorie::Noun)));
  EXPECT_FALSE(EstIdentiteDansFamilleMotConnu(Mot::Book, noMot(u"novel", Categorie::Adj)));
  EXPECT_FALSE(EstIdentiteDansFamilleMotConnu(Mot::Be, noMot(u"novel", Categorie::Noun)));
}

}  // namespace
}  // namespace parlix
