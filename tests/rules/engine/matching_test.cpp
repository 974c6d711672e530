// The flat form of a pattern's tests, in which the matcher tries them, against the tree that rules are read into.
#include <gtest/gtest.h>

#include "databuild/rules/pattern.h"
#include "rules/engine/rule.h"
#include "support/annotated_sentence.h"

namespace parlix {
namespace {

// Nested choices, negations and steps, whose operands the flat form must skip over whole.
constexpr const char* kTests[] = {
    "DT",
    "any",
    "tag=NN,NNS !next.\"of\"",
    "(JJ|RB) !prev.(DT|\"very\")",
    "first|last|next.next.\"the\"",
    "!(NN|NNS|VBZ) after.(\"the\" !glued) before.IN",
    "head.(VBZ lemma=be)|child.rel=det",
    "case=lower,capital Maj|!next.any",
    "word=a,cat,garden,housekeeping|exact=The",
};

TEST(TestsAplatis, AcceptentLesMemesNoeudsQueLeurArbre) {
  RegistreFonctionsRegles registre;
  registre.Ajoute("Maj", [](const NoeudEN* noeud) { return noeud->DonneMot().CommenceParMajuscule(); });
  const databuild::RuleNames noms{.registry = &registre};
  const PhraseAnnotee phrase(
      "The/DT/2:det cat/NN/4:nsubj is/VBZ/4:cop very/RB/5:advmod happy/JJ in/IN/5:prep the/DT/8:det "
      "garden/NN/6:pobj of/IN the/DT house/NN +././4:punct");
  for (const char* texte : kTests) {
    const ChaineN source = DepuisUtf8(texte);
    databuild::Scanner lecteur(source);
    ElementRegle element;
    element.test = databuild::ParseTests(lecteur, noms);
    std::vector<InstructionTest> programme{InstructionTest()};  // something before, that it must leave as it is
    ASSERT_TRUE(CompileTest(element.test, programme)) << texte;
    ASSERT_EQ(programme.front().taille, 1) << texte;
    ASSERT_EQ(programme[1].taille, programme.size() - 1) << texte;
    for (const NoeudEN* noeud : phrase.hypothese().DonneNoeuds()) {
      element.programme = nullptr;
      const int parArbre = element.Accepte(noeud, +1);
      element.programme = &programme[1];
      EXPECT_EQ(element.Accepte(noeud, +1), parArbre) << texte << " / " << VersUtf8(noeud->DonneMot());
    }
  }
}

TEST(TestsAplatis, TropLongsRestentDesArbres) {
  TestNoeud choix{.sorte = TestNoeud::Sorte::LUn};
  choix.operandes.resize(InstructionTest::kTailleMax, {.sorte = TestNoeud::Sorte::Collay});
  std::vector<InstructionTest> programme;
  EXPECT_FALSE(CompileTest(choix, programme));
  EXPECT_TRUE(programme.empty());
  choix.operandes.pop_back();
  EXPECT_TRUE(CompileTest(choix, programme));
  EXPECT_EQ(programme.size(), InstructionTest::kTailleMax);
}

}  // namespace
}  // namespace parlix
