// parlix-en check on Markdown: a paragraph however it is wrapped, and code and markup left alone.
#include <gmock/gmock.h>

#include <filesystem>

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

// A line is a paragraph in plain text, and a paragraph runs over its lines in Markdown.
TEST(Markdown, WrapsOnlyInMarkdown) {
  const DossierTemporaire dossier;
  const std::string texte = "The results are in the table (see the\nappendix) and they look fine.\n";
  EcrisFichier(dossier / "notes.txt", texte);
  EcrisFichier(dossier / "notes.MD", texte);
  EXPECT_EQ(ExecuteParlix("check --fix " + dossier / "notes.MD").sortie, texte);
  EXPECT_THAT(ExecuteParlix("check --fix " + dossier / "notes.txt").sortie, HasSubstr("\nAppendix)"));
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
