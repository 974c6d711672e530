// What the structure of a text keeps as its writer set it: every line where it was, the case of a word that the markup
// opens, and a label without a final period; the errors of the same text are still mended.
#include <gmock/gmock.h>

#include "support/program.h"

namespace parlix {
namespace {

struct Case {
  const char* what;
  const char* text;
  const char* fixed;
  bool markdown = true;
};

TEST(TextStructure, KeepsWhatTheStructureDecidesAndMendsTheRest) {
  const Case cases[] = {
      // A correction that would join two lines, or move a break to another place, is left out.
      {"a line of colons after a paragraph", "Read this first\n:::\n\nShe ate a apple.\n",
       "Read this first\n:::\n\nShe ate an apple.\n"},
      {"a comma that opens a line", "We read the files\n, and then we ate a apple.\n",
       "We read the files\n, and then we ate an apple.\n"},
      {"a colon that opens a line", "The team met in the morning\n: the plan was a idea of hers.\n",
       "The team met in the morning\n: the plan was an idea of hers.\n"},
      // A sentence goes on across a block; the next sentence still takes its capital.
      {"after a code block", "Run the command\n\n```sh\nls -l\n```\n\nthe output shows each file. then it stops.\n",
       "Run the command\n\n```sh\nls -l\n```\n\nthe output shows each file. Then it stops.\n"},
      {"into and out of HTML",
       "Superseded by the new tool. Support for it was dropped in\n<!-- version -->\nas the new one works better. it "
       "is faster.\n",
       "Superseded by the new tool. Support for it was dropped in\n<!-- version -->\nas the new one works better. It "
       "is faster.\n"},
      {"across a directive",
       "Read the notes\n\n:::note\nThe tool reads the files\n:::\n\nand then it stops at a error.\n",
       "Read the notes\n\n:::note\nThe tool reads the files\n:::\n\nand then it stops at an error.\n"},
      // A callout's first word keeps its case.
      {"in a directive", ":::tip\nuse the flag to see more. it helps with a error.\n:::\n",
       ":::tip\nuse the flag to see more. It helps with an error.\n:::\n"},
      {"in an alert", "> [!NOTE]\n> the tool reads the files first. it stops at a error.\n",
       "> [!NOTE]\n> the tool reads the files first. It stops at an error.\n"},
      // A label takes no final period, and an item opens as its writer likes.
      {"items in lower case", "Some rules:\n\n- the value must be set before the build starts\n- a error stops it\n",
       "Some rules:\n\n- the value must be set before the build starts\n- an error stops it\n"},
      {"items of a changelog", "- Added a flag that turns the cache off\n- Fixed a error in the order of the menu\n",
       "- Added a flag that turns the cache off\n- Fixed an error in the order of the menu\n"},
      // Items that open alike with a verb and no subject drop their articles and plurals by choice, in Markdown and
      // in plain text; a slip of theirs is still mended, and items with subjects take their articles.
      {"a list of changes without its articles",
       "- Added check for latest release on startup\n- Corrected wrong path for the asset monitor\n- Removed a error "
       "in the cache\n",
       "- Added check for latest release on startup\n- Corrected wrong path for the asset monitor\n- Removed an error "
       "in the cache\n"},
      {"a list of changes in plain text",
       "- Added check for latest release on startup\n\n- Corrected wrong path for the asset monitor\n",
       "- Added check for latest release on startup\n\n- Corrected wrong path for the asset monitor\n", false},
      {"instructions whose clause has no article",
       "- Search the folder and let the reader pick a file:\n\n- Connect to the server; user will be asked for "
       "password:\n",
       "- Search the folder and let the reader pick a file:\n\n- Connect to the server; user will be asked for "
       "password:\n"},
      // The description after a code term and a colon, and a caption, are notes too; running text takes its article.
      {"descriptions of code terms",
       "- `strict`: Has same effect as flag on command line\n- `quiet`: Stops build on a error\n\n"
       "`cache_dir`: Folder has same name as project\n",
       "- `strict`: Has same effect as flag on command line\n- `quiet`: Stops build on an error\n\n"
       "`cache_dir`: Folder has same name as project\n"},
      // So is a field of a reference whose label comes before its code term; a label before running text is not.
      {"a field of a reference",
       "The tool reads its options from a file. Each one has a default.\n\n"
       "Returns: `Promise<void>` - Only resolves once the socket was closed\n\n"
       "Note: the tool reads every file that the list names\n",
       "The tool reads its options from a file. Each one has a default.\n\n"
       "Returns: `Promise<void>` - Only resolves once the socket was closed\n\n"
       "Note: the tool reads every file that the list names.\n"},
      {"a caption and running text", "*Layout has same width as page*\n\nThe plugin has same options as the theme.\n",
       "*Layout has same width as page*\n\nThe plugin has the same options as the theme.\n"},
      {"the steps of a command's page, an example under each",
       "- Search all archives in a folder:\n\n`zipview {{path/to/folder}}`\n\n- Search folder recursively and let "
       "user choose archives to open:\n\n`zipview -r {{path/to/folder}}`\n",
       "- Search all archives in a folder:\n\n`zipview {{path/to/folder}}`\n\n- Search folder recursively and let "
       "user choose archives to open:\n\n`zipview -r {{path/to/folder}}`\n"},
      {"a change alone under its heading", "## 1.2.0\n\n- Corrected wrong path for the asset monitor\n\n## 1.1.0\n",
       "## 1.2.0\n\n- Corrected wrong path for the asset monitor\n\n## 1.1.0\n"},
      {"items without a finite verb, beside one with it",
       "Changes:\n\n- Fix main entry point\n- Parser reading wrong column of table\n- The loader now reads a empty "
       "file\n",
       "Changes:\n\n- Fix main entry point\n- Parser reading wrong column of table\n- The loader now reads an empty "
       "file\n"},
      {"items with subjects", "- She found the key\n- He corrected wrong path for the asset monitor\n",
       "- She found the key\n- He corrected the wrong path for the asset monitor\n"},
      {"numbered steps", "Steps:\n\n1. open the file and read it\n2. write a error log to disk\n",
       "Steps:\n\n1. open the file and read it\n2. write an error log to disk\n"},
      {"items that go on the sentence before the list",
       "A good tool:\n\n* Reads the files\n* Is easy to use with a other tool\n",
       "A good tool:\n\n* Reads the files\n* Is easy to use with another tool\n"},
      {"the paragraphs of an item", "- Report a bug\n\n  Open an issue with a example of the\n  fault\n",
       "- Report a bug\n\n  Open an issue with an example of the\n  fault\n"},
      {"a heading", "### We keep the log for a hour\n\nThe tool reads the files.\n",
       "### We keep the log for an hour\n\nThe tool reads the files.\n"},
      // A heading with no capital at all is a command's name, or its writer's style; one with capitals is mended.
      {"headings in lower case and with capitals",
       "# gh pr checks\n\nShow the checks of a pull request for a hour.\n\n## Sending the url to a server\n",
       "# gh pr checks\n\nShow the checks of a pull request for an hour.\n\n## Sending the URL to a server\n"},
      {"items of plain text", "- the value must be set before the build starts\n- a error stops it\n",
       "- the value must be set before the build starts\n- an error stops it\n", false},
      {"plain lines after a colon",
       "By the end you will be able to:\nDescribe the model of the cell\nExplain how the cell copies a gene in a "
       "hour\n\n"
       "The end of the list has a error\n",
       "By the end you will be able to:\nDescribe the model of the cell\nExplain how the cell copies a gene in an "
       "hour\n\n"
       "The end of the list has an error.\n",
       false},
      // Bold and a link's text name a part of an interface or a page as it writes itself; the same word in running
      // text is mended.
      {"labels in bold and in a link's text",
       "Paste the address into the **Url** field, then open [Websites](https://example.org) for a hour.\n",
       "Paste the address into the **Url** field, then open [Websites](https://example.org) for an hour.\n"},
      {"the same words outside a label", "Paste the Url into the box for a hour.\n",
       "Paste the URL into the box for an hour.\n"},
      // The line under a heading that names a code term sums the entry up, and a paragraph that a list follows may
      // go on into its items: neither is due a period, but the running text after them is.
      {"the summary of a reference's entry and a paragraph before a list",
       "# Staging\n\nThe tool keeps a package until someone approves it. Each one gets an id.\n\n"
       "### `tool stage view`\n\nShows the details of a staged package and its files\n\n#### Synopsis\n\n"
       "Each loader that the tool starts has the following fields\n\n* the name of the file\n* its size\n\n"
       "The tool reads every file that the list names\n",
       "# Staging\n\nThe tool keeps a package until someone approves it. Each one gets an id.\n\n"
       "### `tool stage view`\n\nShows the details of a staged package and its files\n\n#### Synopsis\n\n"
       "Each loader that the tool starts has the following fields\n\n* the name of the file\n* its size\n\n"
       "The tool reads every file that the list names.\n"},
      // Running text still takes its period and its capitals.
      {"a paragraph", "The fox ran off. The dog was tired so he\nslept the whole day\n",
       "The fox ran off. The dog was tired so he\nslept the whole day.\n"},
      {"a paragraph after another", "The cat sleeps.\n\nThe dog barks. it has a\napple.\n",
       "The cat sleeps.\n\nThe dog barks. It has an\napple.\n"},
  };
  for (const Case& c : cases) {
    const std::string command = c.markdown ? "check --fix --markdown -" : "check --fix -";
    const Execution fix = ExecuteParlix(command, c.text);
    EXPECT_EQ(fix.sortie, c.fixed) << c.what;
    EXPECT_EQ(ExecuteParlix(command, fix.sortie).sortie, fix.sortie) << c.what;
  }
}

// A paragraph set wholly in bold or italics is a caption or a heading: its end is due no period, though the same
// sentences in running text are.
TEST(TextStructure, AsksNoPeriodOfACaption) {
  const std::string findings = ExecuteParlix("check --json --markdown -",
                                             "__The tool reads the files. It writes the log to a disk__\n\n"
                                             "*The tool reads the files. It writes the log to a disk*\n\n"
                                             "The tool reads the files. It writes the log to a disk\n")
                                   .sortie;
  EXPECT_THAT(findings,
              testing::HasSubstr(R"("line":5,"column":50,"start":49,"end":53,"text":"disk","replacement":"disk.")"));
  EXPECT_THAT(findings, testing::Not(testing::HasSubstr(R"("line":1,)")));
  EXPECT_THAT(findings, testing::Not(testing::HasSubstr(R"("line":3,)")));
}

// A word set on both sides of an emphasis mark or of a link's edge stands twice on purpose; typed twice in a row, it
// is a slip.
TEST(TextStructure, KeepsAWordWrittenAgainAcrossMarkup) {
  const std::string findings = ExecuteParlix("check --json --markdown -",
                                             "The host that is **bound to** to serve the page stays.\n\n"
                                             "Open [the guide](https://example.org) guide first.\n\n"
                                             "We sat in in the garden.\n")
                                   .sortie;
  EXPECT_THAT(findings, testing::HasSubstr(R"("line":5,"column":8,"start":7,"end":12,"text":"in in")"));
  EXPECT_THAT(findings, testing::Not(testing::HasSubstr(R"("line":1,)")));
  EXPECT_THAT(findings, testing::Not(testing::HasSubstr(R"("line":3,)")));
}

// What --fix leaves out because it would move a line break is still reported.
TEST(TextStructure, ReportsWhatItLeavesOut) {
  EXPECT_THAT(ExecuteParlix("check --json --markdown -", "We read the files\n, and then we stop.\n").sortie,
              testing::HasSubstr(R"("line":1,"column":18,"start":17,"end":19,"text":" ,","replacement":",")"));
}

}  // namespace
}  // namespace parlix
