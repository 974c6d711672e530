// parlix-en check on a long text that uses a term of its own: a word that the dictionary lacks, written again
// paragraphs after its first use, is the writer's term, and only its first use is flagged.
#include <gmock/gmock.h>

#include "platform/tools/system.h"
#include "support/folders.h"
#include "support/program.h"

namespace parlix {
namespace {

using testing::HasSubstr;
using testing::Not;

// Lines far enough apart that no sentence sees another's words among its neighbours.
std::string Spaced(const std::vector<std::string>& lines) {
  constexpr int kFillers = 8;
  std::string text;
  for (const std::string& line : lines) {
    text += line + "\n";
    for (int i = 0; i < kFillers; ++i) text += "The weather stayed mild that week.\n";
  }
  return text;
}

int Count(const std::string& output, const std::string& part) {
  int count = 0;
  for (std::size_t at = output.find(part); at != std::string::npos; at = output.find(part, at + 1)) ++count;
  return count;
}

TEST(TermsOfAText, ATermWrittenAgainIsNotFlagged) {
  const std::string text =
      Spaced({"The elders kept the quorlak of the valley.", "Every family obeyed the quorlak without question.",
              "Two quorlaks were written down later.", "The quorlak still holds today."});
  // A text piped in is read whole before it is checked, as a file is, so its later paragraphs vouch for the first
  // use too, with any number of threads.
  for (const std::string jobs : {"1", "4"}) {
    const std::string output = ExecuteParlix("check --json --view language --jobs " + jobs + " -", text).sortie;
    EXPECT_EQ(Count(output, R"("text":"quorlak)"), 0) << output;
  }
  const DossierTemporaire dossier;
  EcrisFichier(dossier / "history.txt", text);
  EXPECT_EQ(
      Count(ExecuteParlix("check --json --view language " + dossier / "history.txt").sortie, R"("text":"quorlak)"), 0);
}

// In a file, a term that two paragraphs write, however far apart, in the singular or the plural, is the writer's from
// its first use on; one written once is still flagged.
TEST(TermsOfAText, AFileVouchesForATermThatTwoOfItsParagraphsWrite) {
  const DossierTemporaire dossier;
  EcrisFichier(dossier / "notes.md", Spaced({"We planted two quorlaks there.", "Nobody knew the vrendish rules.",
                                             "The old quorlak died in the winter."}));
  const std::string output = ExecuteParlix("check --json --view language " + dossier / "notes.md").sortie;
  EXPECT_THAT(output, Not(HasSubstr(R"("text":"quorlak)")));
  EXPECT_THAT(output, HasSubstr(R"("text":"vrendish")"));
}

TEST(TermsOfAText, AWordWrittenOnceIsStillFlaggedAndASlipStillMended) {
  // Each is written once: the earlier paragraphs vouch for neither.
  const std::string text = Spaced({"The elders kept the quorlak of the valley.", "Nobody knew the vrendish rules."});
  const std::string output = ExecuteParlix("check --json --view language -", text).sortie;
  EXPECT_THAT(output, HasSubstr(R"("text":"quorlak")"));
  EXPECT_THAT(output, HasSubstr(R"("text":"vrendish")"));
  // Written twice, a slip of the hand is still mended each time.
  const std::string slips = Spaced({"I recieved the letter.", "She recieved it too."});
  EXPECT_EQ(Count(ExecuteParlix("check --fix --view language -", slips).sortie, "received"), 2);
  EXPECT_THAT(ExecuteParlix("check --fix --view language -", slips).sortie, Not(HasSubstr("recieved")));
}

// A capitalised word that the text writes inside its sentences again and again, never in lower case, is a name there,
// spelt as the text spells it; after an opening bracket too. Written once, the slip is still mended.
TEST(TermsOfAText, ANameThatTheTextCapitalisesAgainKeepsItsSpelling) {
  const std::string once = "We updated the Portuguese (Brasilian) labels.\n";
  EXPECT_THAT(ExecuteParlix("check --fix --view language -", once).sortie, HasSubstr("(Brazilian)"));
  const std::string text =
      Spaced({"We updated the Portuguese (Brasilian) labels.", "Then we fixed the Portuguese (Brasilian) menus.",
              "We added Polish and Portuguese (Brasilian) help."});
  EXPECT_EQ(ExecuteParlix("check --fix --view language -", text).sortie, text);
}

// A text that sets spaces around the hyphens of its compounds, as a transcript does, keeps them; one that writes them
// closed elsewhere has its spaced one closed.
TEST(TermsOfAText, ATextThatSpacesItsHyphensKeepsThem) {
  const std::string spaced = "It was a much - loved tune.\nIt had an ever - new refrain.\n";
  EXPECT_EQ(ExecuteParlix("check --fix --view language -", spaced).sortie, spaced);
  const std::string closed = "She is a well - known author.\nHer long-term plan was a low-cost one.\n";
  EXPECT_THAT(ExecuteParlix("check --fix --view language -", closed).sortie, HasSubstr("a well-known author"));
}

// A field named by a plural keeps the verb of one that the text gives it in other sentences, and "a" before it; in a
// text that shows no such usage, both are mended.
TEST(TermsOfAText, APluralThatTheTextCountsAsOneKeepsItsVerb) {
  const std::string usage = Spaced({"Human resources is a young field.", "Since then human resources has grown."});
  const std::string lines =
      "Jo is a human resources, training and development expert.\n"
      "Human resources covers pay and hiring.\n";
  for (const std::string jobs : {"1", "4"}) {
    const std::string fixed = ExecuteParlix("check --fix --view language --jobs " + jobs + " -", usage + lines).sortie;
    EXPECT_THAT(fixed, HasSubstr("a human resources, training"));
    EXPECT_THAT(fixed, HasSubstr("resources covers pay"));
  }
  const std::string alone = ExecuteParlix("check --fix --view language -", lines).sortie;
  EXPECT_THAT(alone, HasSubstr("a human resource, training"));
  EXPECT_THAT(alone, HasSubstr("resources cover pay"));
}

// An abbreviation that a text with code writes in lower case in two paragraphs or more is a term of its field, and
// keeps its lower case; written so once, or in a text without code ("watch tv"), or a name lowered so ("on linux"),
// it takes its capitals.
TEST(TermsOfAText, AnAbbreviationThatATechnicalTextLowersAgainKeepsItsLowerCase) {
  const std::string prose = Spaced({"Each entry points to a tarball url on the mirror.",
                                    "Any url that fails is skipped.", "Two urls may share a host."});
  const std::string code = "\nRun `fetch --all` first.\n";
  EXPECT_EQ(ExecuteParlix("check --fix --view language --markdown -", prose + code).sortie, prose + code);
  EXPECT_THAT(ExecuteParlix("check --fix --view language -", prose).sortie, HasSubstr("a tarball URL on"));
  const std::string once = "Each entry points to a tarball url on the mirror.\n" + code;
  EXPECT_THAT(ExecuteParlix("check --fix --view language --markdown -", once).sortie, HasSubstr("a tarball URL on"));
  const std::string name = Spaced({"The tool runs on linux today.", "On linux the build is quick."}) + code;
  EXPECT_THAT(ExecuteParlix("check --fix --view language --markdown -", name).sortie, Not(HasSubstr("on linux")));
}

}  // namespace
}  // namespace parlix
