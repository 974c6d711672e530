// The conditions that tell a question from a sentence that only looks like one, by their registered names.
#include <gtest/gtest.h>

#include "rules/engine/registry.h"
#include "support/annotated_sentence.h"

namespace parlix {
namespace {

// Rows come in near pairs where one detail turns the answer. After a comma, "didn't he" is a tag
// even before a period, because it reverses the positive "left". "is it" after "It was late" keeps
// the same polarity, so it counts with a question mark and not with a period. "How can I" stops
// before any verb, so that condition has to cope with a sentence that ends early.
TEST(Questions, ReconnaissentCeQuiDemande) {
  const struct {
    const char* condition;
    const char* phrase;
    // Signs count as nodes too: in "It was late , is it ?" the comma is 3 and the auxiliary "is"
    // is 4. An index also picks the right word when a sentence repeats it.
    int noeud;  // from 0
    bool attendu;
  } cas[] = {
      // A question word asks when what follows makes a question of it.
      {"AdvOuDeterOuPronInterro", "When/WRB will/MD you/PRP come/VB ?/.", 0, true},
      {"AdvOuDeterOuPronInterro", "Where/WRB is/VBZ it/PRP ?/.", 0, true},
      {"AdvOuDeterOuPronInterro", "Why/WRB not/RB ?/.", 0, true},
      {"AdvOuDeterOuPronInterro", "What/WP about/IN you/PRP ?/.", 0, true},
      {"AdvOuDeterOuPronInterro", "Which/WDT city/NN did/VBD you/PRP choose/VB ?/.", 0, true},
      {"AdvOuDeterOuPronInterro", "What/WP a/DT day/NN !/.", 0, false},
      {"AdvOuDeterOuPronInterro", "the/DT house/NN where/WRB I/PRP live/VBP", 2, false},
      {"AdvOuDeterOuPronInterro", "I/PRP know/VBP what/WP you/PRP did/VBD ./.", 2, false},
      {"AdvOuDeterOuPronInterro", "the/DT car/NN which/WDT is/VBZ red/JJ", 2, false},
      {"AdvOuDeterOuPronInterro", "She/PRP left/VBD ./.", 0, false},
      // The auxiliary of a tag, and the same words where they ask nothing.
      {"AuxDansQuestionTag", "It/PRP was/VBD late/JJ ,/, is/VBZ it/PRP ?/.", 4, true},
      {"AuxDansQuestionTag", "He/PRP left/VBD ,/, didn't/VBD he/PRP ?/.", 3, true},
      {"AuxDansQuestionTag", "He/PRP left/VBD ,/, didn't/VBD he/PRP ./.", 3, true},
      {"AuxDansQuestionTag", "She/PRP seemed/VBD ill/JJ ,/, was/VBD she/PRP not/RB ?/.", 4, true},
      {"AuxDansQuestionTag", "It/PRP was/VBD late/JJ ,/, is/VBZ it/PRP ./.", 4, false},
      {"AuxDansQuestionTag", "Where/WRB is/VBZ he/PRP ?/.", 1, false},
      {"AuxDansQuestionTag", "I/PRP left/VBD and/CC so/RB did/VBD he/PRP ./.", 4, false},
      {"AuxDansQuestionTag", "Is/VBZ it/PRP raining/VBG ?/.", 0, false},
      // Tags made of words.
      {"TagQuestionLexical", "He/PRP left/VBD ,/, right/RB +?/.", 3, true},
      {"TagQuestionLexical", "He/PRP left/VBD ,/, right/RB ?/.", 3, true},
      {"TagQuestionLexical", "It/PRP is/VBZ cold/JJ ,/, don't/VBP you/PRP think/VB ?/.", 4, true},
      {"TagQuestionLexical", "It/PRP works/VBZ ,/, correct/JJ +?/.", 2, true},
      {"TagQuestionLexical", "You/PRP like/VBP it/PRP ,/, no/UH +?/.", 4, true},
      {"TagQuestionLexical", "Turn/VB to/TO the/DT right/NN +?/.", 3, false},
      {"TagQuestionLexical", "Right/UH +?/.", 0, false},
      {"TagQuestionLexical", "Is/VBZ that/DT right/JJ +?/.", 2, false},
      {"TagQuestionLexical", "You/PRP are/VBP right/JJ +?/.", 2, false},
      {"TagQuestionLexical", "He/PRP said/VBD no/UH ./.", 2, false},
      {"TagQuestionLexical", "It/PRP is/VBZ correct/JJ +?/.", 2, false},
      // Asks how to word something rather than a question.
      {"HowCanISay", "How/WRB can/MD I/PRP say/VB this/DT ?/.", 0, true},
      {"HowCanISay", "What/WP should/MD I/PRP say/VB ?/.", 0, true},
      {"HowCanISay", "How/WRB can/MD I/PRP help/VB ?/.", 0, false},
      {"HowCanISay", "What/WP would/MD I/PRP say/VB ?/.", 0, false},
      {"HowCanISay", "How/WRB can/MD I/PRP", 0, false},
  };
  // One registry serves all the rows. It has to be filled by `Remplis` before the first `Cherche`,
  // or the names would not be there to find.
  RegistreFonctionsRegles registre;
  registre.Remplis();
  for (const auto& [nom, ligne, noeud, attendu] : cas) {
    const FonctionCondition condition = registre.Cherche(GenreRappel::Condition, nom).condition;
    // A name that yields no condition stops the test here, before the empty function is called.
    ASSERT_TRUE(condition) << nom;
    const PhraseAnnotee phrase(ligne);
    // This has to come before the check below, whose failure message calls `DonneMot` on the node.
    // A wrong index in a row is then reported with its sentence.
    ASSERT_TRUE(phrase[noeud]) << ligne;
    // A wrong answer doesn't end the loop, so one run lists all the rows that fail, each with its
    // condition, word and sentence.
    EXPECT_EQ(condition(phrase[noeud]), attendu)
        << nom << " on " << VersUtf8(phrase[noeud]->DonneMot()) << ": " << ligne;
  }
}

}  // namespace
}  // namespace parlix
