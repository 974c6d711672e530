// The names that a document's prose shows by its own capitals, and the check that keeps them.
#include "host/prose_names.h"

#include <gmock/gmock.h>

#include "platform/tools/system.h"
#include "support/folders.h"
#include "support/program.h"

namespace parlix::host {
namespace {

std::vector<std::string> NamesOf(const std::vector<std::u16string_view>& paragraphs, bool label = false) {
  ProseNames names;
  for (const std::u16string_view paragraph : paragraphs) names.Add(paragraph, label);
  std::vector<std::string> found;
  for (const ChaineN& name : names.Names()) found.push_back(VersUtf8(name));
  return found;
}

TEST(ProseNames, AreWordsCapitalisedMidSentenceAgainAndNeverInLowerCase) {
  using testing::ElementsAre;
  using testing::IsEmpty;
  // Three times mid-sentence, and a fourth first in a sentence, which counts for nothing.
  EXPECT_THAT(NamesOf({u"We run Tidier on the tree.", u"Then call Tidier, and Tidier stops.", u"Tidier is fast."}),
              ElementsAre("Tidier"));
  // Twice is not enough; nor are capitals that open sentences or follow a colon or markup.
  EXPECT_THAT(NamesOf({u"We run Tidier on it. Then Tidier stops.", u"Tidier is fast. Tidier: fast. **Tidier** too."}),
              IsEmpty());
  // The word in lower case outside code spoils it, unless the capital wins eight times over (a writer's slip); inside
  // code, in a package or a file name, it does not count.
  EXPECT_THAT(NamesOf({u"run Tidier, use Tidier, ask Tidier.", u"it looks tidier now."}), IsEmpty());
  const std::u16string_view eight =
      u"run Tidier, use Tidier, ask Tidier, try Tidier, see Tidier, and Tidier, Tidier, Tidier.";
  EXPECT_THAT(NamesOf({eight, u"it looks tidier now."}), ElementsAre("Tidier"));
  EXPECT_THAT(NamesOf({eight, u"it looks tidier now, and tidier still."}), IsEmpty());
  EXPECT_THAT(NamesOf({u"run Tidier, use Tidier, ask Tidier.",
                       u"Type `tidier --all` or install tidier-cli, "
                       u"then edit tidier.toml."}),
              ElementsAre("Tidier"));
  // An opening bracket after a word stands inside the sentence; one after a full stop may open a sentence of its own.
  EXPECT_THAT(NamesOf({u"Updated Dutch (Flemmish) labels.", u"Fixed Dutch (Flemmish) and Welsh.",
                       u"Added German and Dutch (Flemmish) menus."}),
              ElementsAre("Dutch", "Flemmish"));
  EXPECT_THAT(NamesOf({u"It stops. (Flemmish came later.) Then (Flemmish) again.", u"And then: (Flemmish)."}),
              IsEmpty());
  // Capitals throughout, or inside the word, are another matter; so is a heading's title case.
  EXPECT_THAT(NamesOf({u"run TIDIER, use TIDIER, ask TIDIER, see TidierJS, TidierJS, TidierJS."}), IsEmpty());
  EXPECT_THAT(NamesOf({u"Install Tidier Now", u"Configure Tidier Here", u"Extend Tidier Later"}, true), IsEmpty());
}

// What one of the lists of a text's names gives once the text's lines are added.
std::vector<std::string> ListedIn(const std::vector<std::u16string_view>& lines,
                                  std::vector<ChaineN> (ProseNames::*list)() const) {
  ProseNames names;
  for (const std::u16string_view line : lines) names.Add(line);
  std::vector<std::string> found;
  for (const ChaineN& entry : (names.*list)()) found.push_back(VersUtf8(entry));
  return found;
}

std::vector<std::string> RepeatedIn(const std::vector<std::u16string_view>& lines) {
  return ListedIn(lines, &ProseNames::Repeated);
}

// Two lines that write a word in lower case, in either number, make it a term of the text; one line that writes it
// twice, capitals and code spans do not.
TEST(ProseNames, RepeatedAreWordsThatTwoLinesWriteInLowerCase) {
  using testing::Contains;
  using testing::Not;
  EXPECT_THAT(RepeatedIn({u"a quorlak here", u"two quorlaks there"}), testing::IsSupersetOf({"quorlak", "quorlaks"}));
  EXPECT_THAT(RepeatedIn({u"a quorlak and a quorlak", u"nothing else"}), Not(Contains("quorlak")));
  EXPECT_THAT(RepeatedIn({u"run Quorlak now", u"a quorlak"}), Not(Contains("quorlak")));
  EXPECT_THAT(RepeatedIn({u"type `quorlak` here", u"a quorlak"}), Not(Contains("quorlak")));
}

CasseDesTitres HeadingCaseOf(const std::vector<std::u16string_view>& headings) {
  ProseNames names;
  for (const std::u16string_view heading : headings) names.AddHeading(heading);
  return names.HeadingCase();
}

bool InSentenceCase(const std::vector<std::u16string_view>& headings) {
  return HeadingCaseOf(headings) == CasseDesTitres::Phrase;
}

// Two headings that keep a word of substance in lower case after their first show sentence case; one may be a slip,
// and the prepositions, code spans and names of files that title case leaves in lower case show nothing.
TEST(ProseNames, HeadingsInSentenceCaseAreTwoThatKeepAWordOfSubstanceInLowerCase) {
  EXPECT_TRUE(InSentenceCase({u"Reading local files", u"Manual Install", u"What should I do?"}));
  EXPECT_FALSE(InSentenceCase({u"Reading local files", u"Manual Install", u"Editor Integration"}));
  EXPECT_FALSE(InSentenceCase({u"Working with Files from the Disk", u"Running `npm install` on Windows",
                               u"Editing vite.config.js Here", u"installation Steps"}));
}

// Title case takes two headings that cap two words of substance or more after their first, and at most one heading
// that slips; a heading of one or two words, or one whose words of substance are short or prepositions, shows nothing.
TEST(ProseNames, HeadingsInTitleCaseAreTwoThatCapEveryWordOfSubstance) {
  using enum CasseDesTitres;
  const struct {
    std::vector<std::u16string_view> headings;
    CasseDesTitres expected;
  } cases[] = {
      {{u"Planting Your First Garden", u"Keeping the Soil Moist", u"Overview"}, Titre},
      {{u"Planting Your First Garden", u"Keeping the Soil Moist", u"Picking the ripe Fruit"}, Titre},
      {{u"Planting Your First Garden", u"Overview", u"Manual Install", u"Set Up"}, Inconnue},
      {{u"Working with Files", u"Going into the Hills"}, Inconnue},
      {{u"Planting Your First Garden", u"Keeping the Soil Moist", u"Picking ripe fruit", u"Storing the harvest"},
       Phrase},
  };
  for (const auto& [headings, expected] : cases) EXPECT_EQ(HeadingCaseOf(headings), expected) << VersUtf8(headings[0]);
}

std::vector<std::string> PluralsTakenAsOneIn(const std::vector<std::u16string_view>& lines) {
  return ListedIn(lines, &ProseNames::PluralsTakenAsOne);
}

// Two uses with a verb of one, and no more with a verb of several, make a group of a word and a plural the name of one
// thing; a counting word before the plural, punctuation between, or a single use do not.
TEST(ProseNames, PluralsTakenAsOneAreGroupsThatTwoSentencesGiveAVerbOfOne) {
  using testing::ElementsAre;
  using testing::IsEmpty;
  EXPECT_THAT(PluralsTakenAsOneIn({u"Urban affairs is a young field.", u"Since then urban affairs has grown."}),
              ElementsAre("urban affairs"));
  EXPECT_THAT(PluralsTakenAsOneIn({u"Urban affairs is a young field.",
                                   u"Urban affairs has grown, and urban affairs are "
                                   u"my job."}),
              ElementsAre("urban affairs"));
  EXPECT_THAT(PluralsTakenAsOneIn({u"Urban affairs is new.", u"Urban affairs are old, and urban affairs were hard."}),
              IsEmpty());
  EXPECT_THAT(PluralsTakenAsOneIn({u"Urban affairs is a young field."}), IsEmpty());
  EXPECT_THAT(PluralsTakenAsOneIn({u"Many students is here.", u"Many students has left."}), IsEmpty());
  EXPECT_THAT(PluralsTakenAsOneIn({u"Urban affairs, is it new?", u"urban affairs: is it old?"}), IsEmpty());
}

std::string Fixed(const std::string& text) {
  const DossierTemporaire dossier;
  EcrisFichier(dossier / "page.md", text);
  return ExecuteParlix("check --fix --view language " + dossier / "page.md").sortie;
}

// A text piped in, as an editor sends it, with any number of threads.
std::string FixedOnStandardInput(const std::string& text, int jobs) {
  return ExecuteParlix("check --fix --view language --markdown --jobs " + std::to_string(jobs) + " -", text).sortie;
}

// Across the whole text, far beyond the paragraphs that the analysis sees around a sentence; alone, the capital goes.
TEST(ProseNames, KeepTheirCapitalInCheckedFilesAndOnStandardInput) {
  std::string filler;
  for (int i = 0; i < 8; ++i) filler += "\nThe next step adds a rule to the list of rules.\n";
  const std::string first = "Then build a Solid project for the site.\n";
  const std::string text = first + filler + "\nTeams that write Solid code test it often.\n" + filler +
                           "\nWe moved from Solid to a new stack.\n";
  for (const std::string& fixed : {Fixed(text), FixedOnStandardInput(text, 1), FixedOnStandardInput(text, 4)}) {
    for (const char* kept : {"build a Solid project", "write Solid code", "from Solid to"}) {
      EXPECT_THAT(fixed, testing::HasSubstr(kept));
    }
  }
  EXPECT_THAT(Fixed(first + filler), testing::HasSubstr("build a solid project"));
  EXPECT_THAT(FixedOnStandardInput(first + filler, 1), testing::HasSubstr("build a solid project"));
}

// A heading that caps its names alone is in the style of the document's other headings: sentence case leaves it, title
// case mends it.
TEST(ProseNames, TheOtherHeadingsTellTheStyleOfAHeading) {
  const std::string heading = "## Assigning Custom Parts to HTML elements\n\nThe tool reads them.\n";
  EXPECT_EQ(Fixed("## Reading local files\n\nRun it.\n\n## What should I do?\n\nRun it.\n\n" + heading),
            "## Reading local files\n\nRun it.\n\n## What should I do?\n\nRun it.\n\n" + heading);
  EXPECT_THAT(Fixed("## Reading Local Files\n\nRun it.\n\n## What Should I Do?\n\nRun it.\n\n" + heading),
              testing::HasSubstr("## Assigning Custom Parts to HTML Elements"));
}

// A verb that a heading leaves in lower case between capitals slipped where the other headings hold to title case; in a
// document that shows no case of its own, it may be the writer's style, and stays.
TEST(ProseNames, ATitleCaseDocumentMendsTheVerbOfAHeading) {
  const std::string heading = "## Where the Old Roads go North\n\nThe tool reads them.\n";
  EXPECT_THAT(Fixed("## Reading Local Files\n\nRun it.\n\n## Writing Your Own Notes\n\nRun it.\n\n" + heading),
              testing::HasSubstr("## Where the Old Roads Go North"));
  EXPECT_EQ(Fixed("## Overview\n\nRun it.\n\n" + heading), "## Overview\n\nRun it.\n\n" + heading);
}

// A word capitalised mid-sentence that the document's code writes is the name of what the code calls; without the
// code, the capital of a common word goes.
TEST(ProseNames, AWordThatTheCodeWritesKeepsItsCapital) {
  const std::string line = "You can build the page with Lit for its parts.\n";
  EXPECT_THAT(Fixed(line + "\n```sh\nnpm add lit\n```\n"), testing::HasSubstr("with Lit for"));
  EXPECT_THAT(Fixed(line), testing::HasSubstr("with lit for"));
}

// A writer named like a common noun: the rule for a street word standing alone would lower one of its capitals, and
// the text read again would then show the name in lower case, so that the next fix lowered the others as well.
TEST(ProseNames, AreLeftByEveryRuleSoThatASecondFixChangesNothing) {
  const std::string text =
      "As Road argues, duties bind us.\n\nThe critics of Road say less, and on this Road was right.\n\n"
      "We follow Road here, since the view of Road holds.\n";
  const std::string fixed = Fixed(text);
  EXPECT_THAT(fixed, testing::HasSubstr("on this Road was right"));
  EXPECT_EQ(Fixed(fixed), fixed);
}

}  // namespace
}  // namespace parlix::host
