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
  EXPECT_EQ(read[0].text, "Old French zorbé, from Greek …; akin to German zorben. See orb, and compare sorb.");
  EXPECT_THAT(read[0].languages, ElementsAre("Old French", "Greek"));
  EXPECT_THAT(read[0].references, ElementsAre("orb"));
}

}  // namespace
}  // namespace parlix::databuild
