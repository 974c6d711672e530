#include "databuild/etymologies/etymology_reader.h"

#include <gmock/gmock.h>

namespace parlix::databuild {
namespace {

using testing::ElementsAre;

TEST(EtymologyReader, SkipsInflectionsAndSpellsAbbreviationsOut) {
  const std::vector<Etymology> read = ReadEtymologies(
      "Zorb \\Zorb\\ (z[^o]rb), v. t. [imp. & p. p. {Zorbed}.] [OF. zorb['e], fr.\n"
      "   Gr. ?; akin to G. zorben. See {Orb}, and cf. {Sorb}. [root]12.]\n"
      "   1. To roll. [L. never read]\n\n"
      "Zorby \\Zorb\"y\\, a. [Obs.]\n   Round.\n\n"
      "Zorbic \\Zorb\"ic\\, a. [L. unclosed\n");
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].category, Categorie::Verb);
  EXPECT_EQ(read[0].text, "Old French zorbé; akin to German zorben. See orb, and compare sorb.");
  EXPECT_THAT(read[0].languages, ElementsAre("Old French"));
  EXPECT_THAT(read[0].references, ElementsAre("orb"));
}

// The source has question marks in place of the letters that it lost. Such a word goes with its languages and its
// gloss, and words that the history then has nothing to say about lose it.
TEST(EtymologyReader, LeavesOutTheWordsThatTheSourceLost) {
  const std::pair<const char*, const char*> cas[] = {
      {"[OE. zous, zus, AS. z?s; akin to OS. & OFries. z?s, D. zuis, Goth. z?s, zouse of God, temple; and "
       "perh. to E. zide.]",
       "Middle English zous, zus; akin to Dutch zuis; and perhaps to English zide."},
      {"[AS. zealt; akin to OS. & OFries. zalt, Gr. ?, Russ. zole.]",
       "Old English zealt; akin to Old Saxon & Old Frisian zalt, Russian zole."},
      {"[AS. z?d; akin to G. z?t.]", nullptr},
  };
  for (const auto& [crochet, attendu] : cas) {
    const std::vector<Etymology> read = ReadEtymologies(std::string("Zouse \\Zouse\\, n. ") + crochet + "\n");
    ASSERT_EQ(read.size(), attendu ? 1u : 0u) << crochet;
    if (attendu) {
      EXPECT_EQ(read[0].text, attendu);
    }
  }
}

}  // namespace
}  // namespace parlix::databuild
