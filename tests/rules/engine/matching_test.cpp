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

// Words of a list are looked for only at nodes that start (or, going left, end) as one of them does: whatever the
// case and the shape of the apostrophe, they take the same nodes as when every word is compared.
TEST(MotsDeLElement, PrennentLesMemesNoeudsQuandLesBoutsSontNotes) {
  const PhraseAnnotee phrase("It’s/PRP/2:nsubj Bob's/NNP cat/NN ,/, DON'T/VB step/VB on/IN ’em/PRP ./.");
  ElementRegle element;
  element.mots = {{u"it's"}, {u"don't"}, {u"'EM"}, {u"bob"}, {u"Cat", true}, {u"step on"}, {u""}};
  for (const int direction : {+1, -1}) {
    for (const NoeudEN* noeud : phrase.hypothese().DonneNoeuds()) {
      element.premiers = element.derniers = ~std::uint64_t{0};
      const int sansBouts = element.Accepte(noeud, direction);
      element.NoteLesBouts();
      EXPECT_EQ(element.Accepte(noeud, direction), sansBouts) << VersUtf8(noeud->DonneMot()) << " " << direction;
    }
  }
  element.NoteLesBouts();
  EXPECT_EQ(element.Accepte(phrase.hypothese().DonneNoeud(0), +1), 1);  // "It’s" for "it's"
  EXPECT_EQ(element.Accepte(phrase.hypothese().DonneNoeud(5), +1), 2);  // "step on"
  EXPECT_EQ(element.Accepte(phrase.hypothese().DonneNoeud(7), -1), 1);  // "’em" for "'EM"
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
