// The Markdown that docs sites write beyond CommonMark: container directives, admonitions and content tabs, attribute
// lists, alerts, template tags and MDX. The CommonMark parser reads a copy of the document in which the lines these own
// are blank and their bodies stand where its own blocks would put them; the stretches they own inside prose are named,
// so that the reader keeps them as markup or as code.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace parlix::host {

// An .mdx file is Markdown with JSX elements, `{expressions}` and `import` and `export` lines; an .md file may still
// hold every other extension.
enum class Dialect { kMarkdown, kMdx };

// "page.mdx", "Guide.MDX".
Dialect DialectOf(std::string_view path);

struct ExtensionStretch {
  enum class Kind {
    kMarkup,  // read as nothing, as a link's address is: "{#install}", "<Badge text="new" />"
    kCode,    // read as quoted code: "{{ site.title }}", "{props.count}"
  };
  std::size_t start, end;  // in the parsed copy
  Kind kind;
};

// The copy of a document that the parser reads, with the way back to the document's bytes.
class ExtendedMarkdown {
 public:
  ExtendedMarkdown(std::string_view document, Dialect dialect);

  // The document's lines, as many and in the same order, each perhaps without some of its indent.
  const std::string& Parsed() const { return parsed_; }
  // Where a byte of the copy (or its end) stands in the document.
  std::size_t SourceOf(std::size_t parsed) const;
  // What the extensions own inside the lines that the parser may read as prose, in order and apart.
  const std::vector<ExtensionStretch>& Stretches() const { return stretches_; }
  // Whether a byte of the document is on a line of an admonition's or a tab's body that CommonMark alone reads as
  // indented code: one after a blank line, and those that go on from it. Its prose is checked, but a fix is left to
  // the writer, since the page means code to any other reader of it.
  bool HeldAsCode(std::size_t source) const;
  // In the document, of the ": " of each definition, which the parser reads as a list item after its term.
  const std::vector<std::size_t>& Definitions() const { return definitions_; }

 private:
  void ReadLines(std::string_view document, Dialect dialect);
  void ReadSpans(Dialect dialect);
  void Own(std::size_t start, std::size_t end, ExtensionStretch::Kind kind);
  void BlankOwnedLines();

  std::string parsed_;
  std::vector<std::size_t> lineStarts_;    // in the copy
  std::vector<std::size_t> sourceStarts_;  // in the document, of the bytes each line of the copy starts with
  std::vector<bool> isProse_;              // the line may hold prose: it is neither code nor an extension's own
  std::vector<bool> isHeld_;               // of a body that CommonMark alone reads as code
  std::vector<ExtensionStretch> stretches_;
  std::vector<std::size_t> definitions_;
};

}  // namespace parlix::host
