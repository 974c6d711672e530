// parlix-en check on the Markdown that docs sites write: each extension's markup stays byte for byte, and the prose it
// holds is checked.
#include <gmock/gmock.h>

#include "host/markdown_extensions.h"
#include "platform/tools/system.h"
#include "support/folders.h"
#include "support/program.h"

namespace parlix {
namespace {

using testing::HasSubstr;

struct Case {
  std::string text, fixed;
};

void ExpectFixed(const std::string& arguments, const Case& example) {
  const Execution fix = ExecuteParlix("check --fix " + arguments, example.text);
  EXPECT_EQ(fix.sortie, example.fixed) << example.text;
  EXPECT_EQ(fix.erreurs, "") << example.text;
  EXPECT_EQ(ExecuteParlix("check --fix " + arguments, example.fixed).sortie, example.fixed) << example.text;
}

// Container directives of any length, with a name, a title or attributes, and nested: their lines stay apart from the
// prose around them, which is still corrected.
TEST(MarkdownExtensions, KeepsContainerDirectives) {
  const Case cases[] = {
      {":::tip\nShe ate a apple.\n:::\n", ":::tip\nShe ate an apple.\n:::\n"},
      {"::: warning Mind the gap\nHe don't like it.\n:::\n", "::: warning Mind the gap\nHe doesn't like it.\n:::\n"},
      {":::caution[Read this first]{#first .wide}\nHe don't like it.\n:::\n",
       ":::caution[Read this first]{#first .wide}\nHe doesn't like it.\n:::\n"},
      {"::::steps\n:::note\nHe don't like it.\n:::\nShe ate a apple.\n::::\n",
       "::::steps\n:::note\nHe doesn't like it.\n:::\nShe ate an apple.\n::::\n"},
      {"> :::info\n> He don't like it.\n> :::\n", "> :::info\n> He doesn't like it.\n> :::\n"},
      {"- It rained.\n  :::note\n  He don't like it.\n  :::\n",
       "- It rained.\n  :::note\n  He doesn't like it.\n  :::\n"},
  };
  for (const Case& example : cases) ExpectFixed("--markdown -", example);
}

// An admonition's or a tab's body is indented under its first line: it is prose, code blocks inside it stay code, and
// nested bodies go one indent further. A body after a blank line is indented code to CommonMark, so its findings are
// shown and `--fix` leaves them to the writer; a body that goes on from its first line, or one inside a list item, is
// prose to both and is fixed.
TEST(MarkdownExtensions, ReadsIndentedBodiesOfAdmonitionsAndTabs) {
  const Case fixedCases[] = {
      {"??? tip\n    He don't like it.\n", "??? tip\n    He doesn't like it.\n"},
      {"1. Open the box.\n\n    !!! tip\n\n        He don't like it.\n",
       "1. Open the box.\n\n    !!! tip\n\n        He doesn't like it.\n"},
      {"!!! note\n    He don't like it.\n\n    She ate a apple.\n",
       "!!! note\n    He doesn't like it.\n\n    She ate an apple.\n"},
  };
  for (const Case& example : fixedCases) ExpectFixed("--markdown -", example);
  const std::string heldCases[] = {
      "!!! note \"A title\"\n\n    He don't like it.\n\n    She ate a apple.\n",
      "???+ example \"Open\"\n\n    ```\n    he go home\n    ```\n\n    He don't like it.\n",
      "!!! warning\n\n    !!! note\n\n        He don't like it.\n\n    She ate a apple.\n\nIt rained.\n",
      "=== \"First\"\n\n    He don't like it.\n\n=== \"Second\"\n\n        he go home\n\n    She ate a apple.\n",
  };
  for (const std::string& text : heldCases) {
    ExpectFixed("--markdown -", {text, text});
    const Execution check = ExecuteParlix("check --json --markdown -", text);
    EXPECT_THAT(check.sortie, HasSubstr("\"replacement\":\"doesn't\"")) << text;
    EXPECT_THAT(check.sortie, testing::Not(HasSubstr("\"text\":\"go\""))) << text;
  }
  // Fixed outside the body, held within it.
  ExpectFixed("--markdown -", {"He don't like it.\n\n!!! note\n\n    She ate a apple.\n",
                               "He doesn't like it.\n\n!!! note\n\n    She ate a apple.\n"});
}

// Attribute lists after a heading, a block or a span are markup: an id keeps its case, and the words beside it are
// corrected.
TEST(MarkdownExtensions, KeepsAttributeLists) {
  const Case cases[] = {
      {"## She ate a apple {#apple-api}\n", "## She ate an apple {#apple-api}\n"},
      {"## Call the web API {#web-api}\n\nHe don't like it.\n",
       "## Call the web API {#web-api}\n\nHe doesn't like it.\n"},
      {"He don't like it.\n{: .note }\n", "He doesn't like it.\n{: .note }\n"},
      {"He don't like it.\n\n{ #id .class key=value title=\"A b\" }\n",
       "He doesn't like it.\n\n{ #id .class key=value title=\"A b\" }\n"},
      {"[Get started](start.md){ .md-button } and she ate a apple.\n",
       "[Get started](start.md){ .md-button } and she ate an apple.\n"},
      // Braces that are no attribute list are the writer's text.
      {"The set {a, b} is small. He don't care.\n", "The set {a, b} is small. He doesn't care.\n"},
  };
  for (const Case& example : cases) ExpectFixed("--markdown -", example);
}

// The five alerts, on a line of their own or before the first words, in any case.
TEST(MarkdownExtensions, KeepsAlertMarkers) {
  for (const std::string kind : {"NOTE", "TIP", "IMPORTANT", "WARNING", "CAUTION", "Note"}) {
    ExpectFixed("--markdown -",
                {"> [!" + kind + "]\n> He don't like it.\n", "> [!" + kind + "]\n> He doesn't like it.\n"});
  }
  ExpectFixed("--markdown -", {"> [!TIP] He don't like it.\n", "> [!TIP] He doesn't like it.\n"});
}

// Template tags are code wherever they stand, whatever they hold; the sentence around them is checked.
TEST(MarkdownExtensions, KeepsTemplateTagsAsCode) {
  const Case cases[] = {
      {"He don't like {{ site.title }} at all.\n", "He doesn't like {{ site.title }} at all.\n"},
      {"{% if site.beta %}\nHe don't like it.\n{% endif %}\n",
       "{% if site.beta %}\nHe doesn't like it.\n{% endif %}\n"},
      {"Use {{< ref \"he go.md\" >}} and {{% note %}}, she ate a apple.\n",
       "Use {{< ref \"he go.md\" >}} and {{% note %}}, she ate an apple.\n"},
      {"See [the page]({{ site.url }}/a b.html) now, he don't know.\n",
       "See [the page]({{ site.url }}/a b.html) now, he doesn't know.\n"},
      {"It is **{{ he go }}** here, and she ate a apple.\n", "It is **{{ he go }}** here, and she ate an apple.\n"},
      {"Write `{{ he go }}` there, and she ate a apple.\n", "Write `{{ he go }}` there, and she ate an apple.\n"},
  };
  for (const Case& example : cases) ExpectFixed("--markdown -", example);
  // The tag is quoted code for the analysis, as `code` is: nothing in it is found.
  EXPECT_THAT(ExecuteParlix("check --json --markdown -", "Run {{ he go home }} now.\n").sortie, testing::IsEmpty());
}

// Icons, emoji and keys are the site's names, code wherever they stand; colons between figures are no such names.
TEST(MarkdownExtensions, KeepsIconsAndKeysAsCode) {
  const Case cases[] = {
      {":material-alert: __new__ or :material-trash-can: __gone__.\n",
       ":material-alert: __new__ or :material-trash-can: __gone__.\n"},
      {"## Add a :simple-youtube: badge\n\nHe don't like it.\n",
       "## Add a :simple-youtube: badge\n\nHe doesn't like it.\n"},
      {"Press ++ctrl+alt+del++ to stop. He don't know.\n", "Press ++ctrl+alt+del++ to stop. He doesn't know.\n"},
      {"At 10:30:45 the ratio was 1:2:3, and she ate a apple.\n",
       "At 10:30:45 the ratio was 1:2:3, and she ate an apple.\n"},
  };
  for (const Case& example : cases) ExpectFixed("--markdown -", example);
}

// Formulas are code; footnote definitions and definition lists are prose after their marks.
TEST(MarkdownExtensions, ReadsMathFootnotesAndDefinitions) {
  const Case cases[] = {
      {"The sum $a + b = c$ holds. He don't know it.\n", "The sum $a + b = c$ holds. He doesn't know it.\n"},
      {"$$\nx = he go\n$$\n\nHe don't like it.\n", "$$\nx = he go\n$$\n\nHe doesn't like it.\n"},
      {"Set $x = teh$ first. He don't know it.\n", "Set $x = teh$ first. He doesn't know it.\n"},
      {"It costs $5 or $10, and he don't care.\n", "It costs $5 or $10, and he doesn't care.\n"},
      {"See the note.[^1]\n\n[^1]: He don't like it.\n", "See the note.[^1]\n\n[^1]: He doesn't like it.\n"},
      {"Apple\n: She ate a apple.\n\nPear\n:   He don't like it.\n",
       "Apple\n: She ate an apple.\n\nPear\n:   He doesn't like it.\n"},
  };
  for (const Case& example : cases) ExpectFixed("--markdown -", example);
}

// MDX: module lines, JSX elements and their props and expressions are code, the text between elements is prose; a
// folder's .mdx files are checked with the others.
TEST(MarkdownExtensions, ReadsMdx) {
  const Case cases[] = {
      {"import Tabs from './tabs.astro';\nimport { Card,\n  Badge } from 'ui';\nexport const title = 'he go';\n\n"
       "He don't like it.\n",
       "import Tabs from './tabs.astro';\nimport { Card,\n  Badge } from 'ui';\nexport const title = 'he go';\n\n"
       "He doesn't like it.\n"},
      {"<Tabs>\n<TabItem label=\"he go\">\nHe don't like it.\n</TabItem>\n</Tabs>\n",
       "<Tabs>\n<TabItem label=\"he go\">\nHe doesn't like it.\n</TabItem>\n</Tabs>\n"},
      {"<ReadMore>He don't like it.</ReadMore>\n", "<ReadMore>He doesn't like it.</ReadMore>\n"},
      {"Use the <Badge text=\"he go\" variant={'tip'} /> badge, she ate a apple.\n",
       "Use the <Badge text=\"he go\" variant={'tip'} /> badge, she ate an apple.\n"},
      {"The count is {props.count}, he don't know.\n{/* he don't */}\n",
       "The count is {props.count}, he doesn't know.\n{/* he don't */}\n"},
      {"<Card\n  title=\"he go\"\n  href={url}\n/>\n\nHe don't like it.\n",
       "<Card\n  title=\"he go\"\n  href={url}\n/>\n\nHe doesn't like it.\n"},
      // A fence indented under an element is a fence all through, its lines less indented than it too.
      {"<Tabs>\n  <TabItem>\n    ```js\n    const a = 'he go';\nimport b from './b.js';\nconst c = 'she go';\n    ```\n"
       "  </TabItem>\n</Tabs>\n\nHe don't like it.\n",
       "<Tabs>\n  <TabItem>\n    ```js\n    const a = 'he go';\nimport b from './b.js';\nconst c = 'she go';\n    ```\n"
       "  </TabItem>\n</Tabs>\n\nHe doesn't like it.\n"},
      // Words of prose that a module line starts with.
      {"You can\nimport the file and he don't know.\n", "You can\nimport the file and he doesn't know.\n"},
      {"Text.\n\nimport the data from a file, and he don't know.\n",
       "Text.\n\nImport the data from a file, and he doesn't know.\n"},
  };
  const DossierTemporaire dossier;
  for (const Case& example : cases) {
    EcrisFichier(dossier / "page.mdx", example.text);
    EXPECT_EQ(ExecuteParlix("check --fix " + dossier / "page.mdx").sortie, example.fixed) << example.text;
  }
  EcrisFichier(dossier / "more.mdx", "She ate a apple.\n");
  EXPECT_THAT(ExecuteParlix("check --json " + dossier.Chemin()).sortie, HasSubstr("more.mdx\",\"line\":1,"));
  EXPECT_EQ(host::DialectOf("docs/Intro.MDX"), host::Dialect::kMdx);
  EXPECT_EQ(host::DialectOf("notes.md"), host::Dialect::kMarkdown);
}

// Nothing that a correction changes stands beside an emphasis mark, at the end of a line or of the text either.
TEST(MarkdownExtensions, ChangesNothingBesideEmphasisMarks) {
  const Case cases[] = {
      {"__Your notes can work without a network__\n", "__Your notes can work without a network__\n"},
      {"**Your notes can work without a network**\nand more.\n",
       "**Your notes can work without a network**\nand more.\n"},
      {"- **Each step runs on its own**\n", "- **Each step runs on its own**\n"},
      {"I ate *a* apple.\n", "I ate *an* apple.\n"},
      {"The tool reads the files. It writes the log to **a disk**\n",
       "The tool reads the files. It writes the log to **a disk**\n"},
  };
  for (const Case& example : cases) ExpectFixed("--markdown -", example);
  // Left out of --fix, the correction is still reported. A line wholly in bold is a heading, and due no period.
  EXPECT_THAT(ExecuteParlix("check --json --markdown -", cases[4].text).sortie, HasSubstr("EN_EndPunctuation"));
}

}  // namespace
}  // namespace parlix
