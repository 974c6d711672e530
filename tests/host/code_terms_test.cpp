// A word that a document writes as code is a term of its prose: check neither respells it, nor changes its number,
// nor calls it unknown there; the same words in a document without that code are still mended.
#include <gmock/gmock.h>

#include "platform/tools/system.h"
#include "support/folders.h"
#include "support/program.h"

namespace parlix {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kProse =
    "Call init once, then read the fields.\n"
    "\n"
    "Every struct definition names its fields.\n"
    "\n"
    "Write fn before the name of a function.\n"
    "\n"
    "These slice are short.\n";

std::string Fixed(const std::string& text) {
  const DossierTemporaire dossier;
  EcrisFichier(dossier / "page.md", text);
  return ExecuteParlix("check --fix " + dossier / "page.md").sortie;
}

TEST(CodeTerms, ProseWithoutTheCodeIsMended) {
  const std::string fixed = Fixed(kProse);
  for (const char* mended : {"Call in it once", "Every strict definition", "Write fun before", "These slices"}) {
    EXPECT_THAT(fixed, HasSubstr(mended));
  }
}

// In a code span or in a block, before the prose or after it.
TEST(CodeTerms, WordsOfTheDocumentsCodeAreLeftAsWritten) {
  for (const std::string code : {
           "Use `init`, `fn`, `slice` and `struct Point` there.\n",
           "```\nfn init(s: &slice) {}\nstruct Point;\n```\n",
           "    fn init(s: &slice) {}\n    struct Point;\n",
       }) {
    EXPECT_EQ(Fixed(std::string(kProse) + "\n" + code), std::string(kProse) + "\n" + code) << code;
    EXPECT_EQ(Fixed(code + "\n" + kProse), code + "\n" + kProse) << code;
  }
}

// What a program's comments and strings say is English of its own, not the names of the code: a word found only
// there is still put in the right number and still noted when unknown.
TEST(CodeTerms, CommentsAndStringsNameNothing) {
  const DossierTemporaire dossier;
  EcrisFichier(dossier / "page.md",
               "These slice are short, and the zorbix cache holds them.\n\n"
               "```\n// each slice, zorbix\nlet label = \"slice zorbix\"; # slice\n```\n");
  EXPECT_THAT(ExecuteParlix("check --fix " + dossier / "page.md").sortie, HasSubstr("These slices are short"));
  EXPECT_THAT(ExecuteParlix("check --json " + dossier / "page.md").sortie, HasSubstr(R"("text":"zorbix")"));
}

// Nor is a term of the code called unknown; a word that the code does not hold still is.
TEST(CodeTerms, NoUnknownWordNoteForATerm) {
  const DossierTemporaire dossier;
  EcrisFichier(dossier / "page.md", "The zorbix option sets the qwelp size.\n\nSee `zorbix` below.\n");
  const std::string findings = ExecuteParlix("check --json " + dossier / "page.md").sortie;
  EXPECT_THAT(findings, Not(HasSubstr(R"("text":"zorbix")")));
  EXPECT_THAT(findings, HasSubstr(R"("text":"qwelp")"));
}

// A term that the code writes in lower case is named as the code calls it, mid-sentence or opening one; without the
// code, the same words take their capitals.
TEST(CodeTerms, ATermTakesNoCapitalsThatTheCodeDoesNotGiveIt) {
  const std::string prose = "Pass the url of the page first. yarn fetches the rest.\n";
  EXPECT_EQ(Fixed(prose), "Pass the URL of the page first. Yarn fetches the rest.\n");
  for (const std::string code : {"Run `yarn add site --url`.\n", "```sh\nyarn add site --url \"$url\"\n```\n"}) {
    EXPECT_EQ(Fixed(prose + "\n" + code), prose + "\n" + code) << code;
  }
}

// The plural of a class that the code names keeps its capital: "the Promises it returns" beside `Promise`.
TEST(CodeTerms, ThePluralOfATermKeepsItsCapital) {
  const std::string prose = "Any timers or Promises queued by the call run first.\n";
  EXPECT_EQ(Fixed(prose + "\nIt returns a `Promise`.\n"), prose + "\nIt returns a `Promise`.\n");
  EXPECT_THAT(Fixed(prose), HasSubstr("or promises queued"));
}

// The words after a code term that opens a list item describe it, opening with a capital or not as their writer
// likes; a word further in still loses a stray capital.
TEST(CodeTerms, TheDescriptionAfterATermKeepsTheCaseOfItsFirstWord) {
  const std::string items =
      "The reader takes these options:\n\n"
      "* `depth` Number of levels to walk.\n"
      "* `root` Base folder of the walk.\n"
      "* `after` When the walk ends, this runs.\n";
  EXPECT_EQ(Fixed(items), items);
  EXPECT_EQ(Fixed("* `root` Base folder. I think that We walk it first.\n"),
            "* `root` Base folder. I think that we walk it first.\n");
}

// An article, a preposition or a form of a verb beside the term is still the prose's own.
TEST(CodeTerms, TheGrammarAroundATermIsStillChecked) {
  const std::string text = "He have a struct here.\n\nUse `struct`.\n";
  EXPECT_EQ(Fixed(text), "He has a struct here.\n\nUse `struct`.\n");
}

// In a document that writes code, an unknown word in lower case is more often a term of the field than a slip: only
// the slips of a hand are mended there ("fucntion"). The same prose without code is still respelt.
TEST(CodeTerms, FieldTermsStayInADocumentWithCode) {
  const std::string prose =
      "Send stdout through grep and then sed.\n\nThe twips unit is small.\n\n"
      "We log to stderr when the fucntion fails.\n\nDestructured fields keep their names.\n\n"
      "Each struct definition lists fields.\n\nCall init once.\n\nIts length is the same as usize, the pointer "
      "width.\n";
  const std::string code = "\nRun `tool --help` for more.\n";
  EXPECT_EQ(Fixed(prose + code),
            "Send stdout through grep and then sed.\n\nThe twips unit is small.\n\n"
            "We log to stderr when the function fails.\n\nDestructured fields keep their names.\n\n"
            "Each struct definition lists fields.\n\nCall init once.\n\nIts length is the same as usize, the pointer "
            "width.\n" +
                code);
  const std::string respelt = Fixed(prose);
  for (const char* word : {"stdout", "twips", "stderr", "Destructured", "Each struct", "init once", "usize"}) {
    EXPECT_THAT(respelt, Not(HasSubstr(word))) << word;
  }
}

// Code beside the word in the same sentence says as much, in plain text too.
TEST(CodeTerms, FieldTermsStayBesideCode) {
  for (const char* line : {"We log to stderr when `main` fails.\n", "Destructured fields reach parse_args() intact.\n"})
    EXPECT_EQ(ExecuteParlix("check --fix -", line).sortie, line);
  EXPECT_EQ(ExecuteParlix("check --fix -", "Call the fucntion with `x`.\n").sortie, "Call the function with `x`.\n");
}

// A field clips its words and makes kinds of its nouns: in a document with code, "a documentation site" stays, and
// "info" is no informal word; a verb keeps its label. Without the code, they are mended and noted. "A new commit" is
// sound in any text, for the dictionary gives the noun.
TEST(CodeTerms, FieldNounsStayInADocumentWithCode) {
  const std::string prose =
      "When a new commit is pushed, the site is built.\n\nIf you have a large documentation project, wait.\n\n"
      "Print more info to the log.\n\nWe are gonna ship it.\n";
  const std::string code = "\nRun `tool --help` for more.\n";
  EXPECT_EQ(Fixed(prose + code), prose + code);
  const std::string mended = Fixed(prose);
  EXPECT_THAT(mended, Not(HasSubstr("documentation project")));
  EXPECT_THAT(mended, HasSubstr("When a new commit is pushed"));
  const auto informal = [](const std::string& text) {
    const DossierTemporaire dossier;
    EcrisFichier(dossier / "page.md", text);
    const std::string json = ExecuteParlix("check --json " + dossier / "page.md").sortie;
    return std::pair{
        json.find("\"info\"") != std::string::npos && json.find("EN_RegisterInformal") != std::string::npos,
        json.find("\"gonna\"") != std::string::npos};
  };
  EXPECT_EQ(informal(prose + code), std::pair(false, true));
  EXPECT_EQ(informal(prose), std::pair(true, true));
}

}  // namespace
}  // namespace parlix
