// parlix-en check on the prose of technical Markdown: headings and link texts keep their hyphens, for links to a
// heading are made of its characters, and a link's text in another language is left alone.
#include <gmock/gmock.h>

#include "platform/tools/system.h"
#include "support/folders.h"
#include "support/program.h"

namespace parlix {
namespace {

using testing::HasSubstr;

std::string Checked(const std::string& options, const std::string& text) {
  const DossierTemporaire dossier;
  EcrisFichier(dossier / "page.md", text);
  return ExecuteParlix("check " + options + " " + dossier / "page.md").sortie;
}

TEST(TechnicalProse, HeadingsAndLinkTextsKeepTheirHyphens) {
  const std::string page =
      "## Part B - Operators\n\nRead [Part B - Operators](#part-b---operators) and\n[C - Macros](c.md) next.\n";
  EXPECT_EQ(Checked("--fix", page), page);
  // The mark of a footnote is markup, glued to its word.
  const std::string note = "Hash tables[^note] are fast.\n\n[^note]: https://example.org/note\n";
  EXPECT_EQ(Checked("--fix", note), note);
  // A break in a sentence still takes its dash.
  EXPECT_EQ(Checked("--fix", "It failed - again.\n"), "It failed—again.\n");
}

TEST(TechnicalProse, LinkTextsInAnotherLanguageAreLeftAlone) {
  const std::string page =
      "Read it in [Svenska](sv.md), [Italiano](it.md) or [Português do Brasil](pt.md), and soon\n"
      "[Español por la comunidad](es.md).\n";
  EXPECT_EQ(Checked("--json", page), "");
  // English in a link's text is still the writer's own.
  EXPECT_THAT(Checked("--json", "See [the contributng guide](c.md) first.\n"), HasSubstr(R"("text":"contributng")"));
}

}  // namespace
}  // namespace parlix
