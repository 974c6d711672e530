// parlix-en check on Markdown: a paragraph however it is wrapped, and code and markup left alone.
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "host/markdown_reader.h"
#include "platform/tools/system.h"
#include "support/folders.h"
#include "support/program.h"

namespace parlix {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string Fixture(const std::string& name) { return DossierSource() + "/tests/host/markdown/" + name; }

// The fixture holds each form: front matter, hard-wrapped paragraphs, a quotation, both fences, indented code, HTML,
// a comment, a link definition, a table, lists, inline code, links and emphasis. The corrected text differs from it
// only where the prose had errors, and is left as it is when fixed again.
TEST(Markdown, FixesTheProseAndKeepsEveryOtherByte) {
  const Execution fixed = ExecuteParlix("check --fix " + Fixture("notes.md"));
  EXPECT_EQ(fixed.statut, 0);
  EXPECT_EQ(fixed.erreurs, "");
  EXPECT_EQ(fixed.sortie, LisFichier(Fixture("notes.fixed.md")));
  EXPECT_EQ(ExecuteParlix("check --fix " + Fixture("notes.fixed.md")).sortie, LisFichier(Fixture("notes.fixed.md")));
}

// A finding gives the line and the column where it falls, and its bytes run over the line break it spans.
TEST(Markdown, PlacesFindingsOnTheirOwnLines) {
  const std::string findings = ExecuteParlix("check --json " + Fixture("notes.md")).sortie;
  EXPECT_THAT(findings, HasSubstr(R"("line":10,"column":20,"start":19,"end":26,"text":"recieve")"));
  EXPECT_THAT(findings, HasSubstr(R"("line":12,"column":27,"start":26,"end":33,"text":"the the")"));
  EXPECT_THAT(findings, HasSubstr(R"("line":15,"column":43,"start":42,"end":43,"text":"a")"));
  for (const char* code : {"teh", "tilde", "she go", "She go", "recieve --near", "make  test", "teached"}) {
    EXPECT_THAT(findings, Not(HasSubstr(std::string(R"("text":")") + code))) << code;
  }
  // The reader sees the line of the file, markup and all.
  EXPECT_THAT(ExecuteParlix("check " + Fixture("notes.md")).sortie,
              HasSubstr(":10:20: error: The word \"recieve\" seems misspelled. [EN_Spelling]\n"
                        "    hour for him. Use *recieve* here, and **the new machines works** well.\n"
                        "                       ^~~~~~~\n"));
}

// A line is a paragraph in plain text, and a paragraph runs over its lines in Markdown: a .md or .markdown file, or
// any text read with --markdown.
TEST(Markdown, WrapsOnlyInMarkdown) {
  const DossierTemporaire dossier;
  const std::string texte = "The results are in the table (see the\nappendix) and they look fine.\n";
  EcrisFichier(dossier / "notes.txt", texte);
  EcrisFichier(dossier / "notes.MD", texte);
  EcrisFichier(dossier / "notes.markdown", texte);
  EXPECT_EQ(ExecuteParlix("check --fix " + dossier / "notes.MD").sortie, texte);
  EXPECT_EQ(ExecuteParlix("check --fix " + dossier / "notes.markdown").sortie, texte);
  EXPECT_EQ(ExecuteParlix("check --fix --markdown -", texte).sortie, texte);
  EXPECT_THAT(ExecuteParlix("check --fix " + dossier / "notes.txt").sortie, HasSubstr("\nAppendix)"));
  EXPECT_THAT(ExecuteParlix("check --fix -", texte).sortie, HasSubstr("\nAppendix)"));
  EcrisFichier(dossier / "more.markdown", "She ate a apple.\n");
  EXPECT_THAT(ExecuteParlix("check --json " + dossier.Chemin()).sortie, HasSubstr("more.markdown\",\"line\":1,"));
}

std::string Repeated(const std::string& text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

// What the containers and inline forms hold is corrected as prose only when it is prose: code in a quotation or a
// deep list, list items in a quotation, inline HTML, images, comments, long table rows and code spans pass as they
// are, and the text after them is still checked.
TEST(Markdown, LeavesWhatContainersAndInlineFormsHold) {
  const std::string unchanged[] = {
      "> ```\n> fn main() {\n>     let total = 1;\n> }\n> ```\n",
      "> ```\n> 4 |     email: &str,\n>   |            ^ expected named lifetime parameter\n> ```\n",
      "> - Return the value\n> - Saturate at the maximum\n",
      "> 1. Open the box\n>    - Take out the manual\n",
      "> ~~~\n> He don't like it.\n> ~~~\n",
      ">     He don't like it.\n",
      "Use <code>impl !Send</code> for it.\n",
      "Press <kbd>ctrl !c</kbd> to stop.\n",
      "<span class=\"caption\">Figure 4-5: The memory after the change</span>\n",
      "![Run \"ls  -W50\" ,here](shot.png)\n",
      "See the [src/main.rs](src/main.rs) file and _Cargo.toml_ in it.\n",
      "Send the request to _/login_ first.\n",
      "Send the request to\n_/login_ first.\n",
      "Pick red\n_/ blue_ now.\n",
      "You&#x27;re late.\n",
      "See the note[^1] for more, and the other[^note].\n\n[^1]: The note text is here.\n",
      "Some text <!-- " + Repeated("hidden words, a apple ", 12) + "--> goes on.\n",
      "Use `" + Repeated("he go home ", 100) + "` here.\n",
      "| " + Repeated("he go ", 12000) + "| b |\n|---|---|\n| c | d |\n",
  };
  // One document of them all, each followed by a sentence to correct.
  std::string document, fixed;
  for (const std::string& text : unchanged) {
    document += text + "\nHe don't like it.\n\n";
    fixed += text + "\nHe doesn't like it.\n\n";
  }
  const Execution fix = ExecuteParlix("check --fix --markdown -", document);
  std::size_t start = 0;
  for (const std::string& text : unchanged) {
    const std::string expected = text + "\nHe doesn't like it.\n\n";
    EXPECT_EQ(fix.sortie.substr(start, expected.size()), expected) << text.substr(0, 80);
    start += expected.size();
  }
  EXPECT_EQ(fix.sortie, fixed);
}

// A fence indented four spaces or more in a list item closes, so the rest of the document is checked; so is a document
// whose front matter never closes, which is none.
TEST(Markdown, ChecksWhatFollowsDeepFencesAndUnclosedFrontMatter) {
  const std::pair<std::string, std::string> cases[] = {
      {"- a\n  - b\n\n    ```\n    x\n    ```\n\nHe don't like it.\n",
       "- a\n  - b\n\n    ```\n    x\n    ```\n\nHe doesn't like it.\n"},
      {"10. a\n\n    ```\n    He don't like it.\n    ```\n\nHe don't like it.\n",
       "10. a\n\n    ```\n    He don't like it.\n    ```\n\nHe doesn't like it.\n"},
      {"---\n\nHe don't like it.\n", "---\n\nHe doesn't like it.\n"},
      {"---\ntitle: He don't like it\n---\n\nHe don't like it.\n",
       "---\ntitle: He don't like it\n---\n\nHe doesn't like it.\n"},
  };
  for (const auto& [text, fixed] : cases) {
    EXPECT_EQ(ExecuteParlix("check --fix --markdown -", text).sortie, fixed) << text;
  }
}

// A correction next to an emphasis mark goes inside it with the word it changes, or is left out; one across a
// character reference keeps the reference, in Markdown as in plain text.
TEST(Markdown, CorrectsBesideMarksAndReferencesWithoutBreakingThem) {
  const std::pair<std::string, std::string> cases[] = {
      {"I ate *a* apple.\n", "I ate *an* apple.\n"},  {"I ate *a*\napple.\n", "I ate *an*\napple.\n"},
      {"He *go* home.\n", "He *goes* home.\n"},       {"He don&rsquo;t like it.\n", "He doesn&rsquo;t like it.\n"},
      {"You&#x27;re late.\n", "You&#x27;re late.\n"},
  };
  for (const auto& [text, fixed] : cases) {
    EXPECT_EQ(ExecuteParlix("check --fix --markdown -", text).sortie, fixed) << text;
    if (text.find('*') == std::string::npos) {
      EXPECT_EQ(ExecuteParlix("check --fix -", text).sortie, fixed) << text;
    }
  }
  // The space before an address that is no autolink stays.
  EXPECT_THAT(ExecuteParlix("check --fix --markdown -", "See it. and <http://a.b/c d>.\n").sortie,
              HasSubstr(" <http://a.b/c d>.\n"));
  // A reference is one character for the analysis, and the finding spans its bytes.
  EXPECT_THAT(ExecuteParlix("check --json -", "He don&rsquo;t like it.\n").sortie,
              HasSubstr(R"("line":1,"column":4,"start":3,"end":14,"text":"don’t")"));
}

// A long paragraph is read in parts, a document too long to hold whole is read in sections, and an endless one is
// passed on as it comes, so that memory stays bounded and a closed pipe ends the program by its signal.
TEST(Markdown, ReadsLongDocumentsInBoundedMemory) {
  const std::string line = "The cat sat on the mat and looked at the birds outside.\n";
  const std::string paragraph = Repeated(line, 1500);
  EXPECT_EQ(ExecuteParlix("check --fix --markdown -", paragraph + "She ate a apple.\n").sortie,
            paragraph + "She ate an apple.\n");
  const std::string section = Repeated("```\nHe go home. " + line + "```\n\n> He left.\n\n- It rained.\n\n", 12000);
  EXPECT_EQ(ExecuteParlix("check --fix --markdown -", section + "She ate a apple.\n").sortie,
            section + "She ate an apple.\n");
  const Execution endless = ExecuteCommande("yes 'However, she ate a apple.' 2>/dev/null | { " +
                                            CommandeParlix("check --markdown -") + "; echo $? >&2; } | true");
  EXPECT_EQ(endless.erreurs, std::to_string(128 + SIGPIPE) + "\n");
  EXPECT_EQ(ExecuteCommande("head -c 3000000 /dev/zero | " + CommandeParlix("check --markdown -")).statut, 0);
}

// A line too long for one text is checked in pieces, as in plain text, with the short lines of its paragraph, in any
// container; each finding is placed in its own line.
TEST(Markdown, ChecksALongLineInPiecesInAnyContainer) {
  const std::string longue =
      Repeated("The river runs past the old mill and the *tall* trees. ", 1200) + "She ate a apple.";
  const struct {
    const char* nom;
    std::string texte;
    int ligne;  // of the long line
  } cas[] = {
      {"paragraph", "Short and first, a apple.\n" + longue + "\nLast, a apple.\n", 2},
      {"list", "- Short and first, a apple.\n  " + longue + "\n  Last, a apple.\n", 2},
      {"quotation", "> Short and first, a apple.\n> " + longue + "\n> Last, a apple.\n", 2},
      {"heading", "# " + longue + "\n\nLast, a apple.\n", 1},
  };
  for (const auto& [nom, texte, ligne] : cas) {
    const std::string document = "Before it, a apple.\n\n" + texte;
    std::string corrige = document;
    for (std::size_t at; (at = corrige.find(" a apple")) != std::string::npos;) corrige.replace(at, 8, " an apple");
    EXPECT_EQ(ExecuteParlix("check --fix --markdown -", document).sortie, corrige) << nom;
    // The document's lines from 1: the long one follows the first line and the blank one.
    std::size_t debut = 0;
    for (int avant = 1; avant < ligne + 2; ++avant) debut = document.find('\n', debut) + 1;
    const std::string ligneLongue = document.substr(debut, document.find('\n', debut) - debut);
    const std::string place =
        R"("line":)" + std::to_string(ligne + 2) + R"(,"column":)" + std::to_string(ligneLongue.rfind(" a apple") + 2);
    const Execution json = ExecuteParlix("check --json --markdown -", document);
    EXPECT_THAT(json.sortie, HasSubstr(place)) << nom;
    const auto fois = [](const std::string& texte, const std::string& mot) {
      long nombre = 0;
      for (std::size_t at = texte.find(mot); at != std::string::npos; at = texte.find(mot, at + 1)) ++nombre;
      return nombre;
    };
    EXPECT_EQ(fois(json.sortie, "\n"), fois(document, " a apple")) << nom;
  }
}

// Each line of a document carries the texts of all its code spans and code blocks, those of tables and quotations too.
TEST(Markdown, GivesEveryLineTheCodeOfItsDocument) {
  const std::string document =
      "The `init` step runs first.\n\n| Name | Use |\n|---|---|\n| `struct` | a type |\n\n> ```\n> fn main() {}\n> "
      "```\n\n- It calls `stderr`.\n";
  host::MarkdownBlocks blocks;
  std::size_t start = 0;
  for (std::size_t end; (end = document.find('\n', start)) != std::string::npos; start = end + 1) {
    host::Line line;
    line.bytes = document.substr(start, end - start);
    line.after = "\n";
    line.text = DepuisUtf8(line.bytes);
    blocks.Add(std::move(line), false);
  }
  blocks.Finish();
  int lines = 0, prose = 0;
  while (const std::optional<host::Line> line = blocks.Take()) {
    ++lines;
    prose += line->prose != nullptr;
    ASSERT_TRUE(line->codeTexts);
    EXPECT_THAT(*line->codeTexts, testing::ElementsAre(u"init", u"struct", u"fn main() {}\n", u"stderr"));
  }
  EXPECT_EQ(lines, 11);
  EXPECT_EQ(prose, 2);
}

// The project's own pages come out of a second --fix as they came out of the first.
TEST(Markdown, FixingTheProjectsPagesTwiceChangesNothingMore) {
  std::vector<std::string> pages = {DossierSource() + "/README.md"};
  for (const auto& entry : std::filesystem::directory_iterator(DossierSource() + "/docs")) {
    if (entry.path().extension() == ".md") pages.push_back(entry.path());
  }
  ASSERT_GE(pages.size(), 4u);
  for (const std::string& page : pages) {
    const DossierTemporaire dossier;
    const std::string once = ExecuteParlix("check --fix " + page).sortie;
    ASSERT_THAT(once, HasSubstr("\n\n")) << page;
    EcrisFichier(dossier / "page.md", once);
    EXPECT_EQ(ExecuteParlix("check --fix " + dossier / "page.md").sortie, once) << page;
  }
}

}  // namespace
}  // namespace parlix
