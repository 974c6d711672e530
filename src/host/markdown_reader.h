// Reads Markdown as its writer sees it. Code, markup and front matter pass through untouched; each paragraph of prose,
// however it is wrapped, is one text for the analysis, without its emphasis, link addresses and line prefixes.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "host/line_reader.h"
#include "platform/core/results/proofreading.h"

namespace parlix::host {

// How the text that the analysis reads stands in the bytes of a paragraph: each of its characters comes from a range
// of the source. What no character covers is markup (`*`, `](address)`, a bullet), kept as it is.
struct Prose {
  ChaineN source;               // the paragraph's bytes, first line to last, without the last line end
  long firstLine = 1;           // the number of its first line
  std::vector<int> lineStarts;  // in `source`, of each of its lines
  std::vector<int> from, to;    // of each character of the analysed text, in `source`
  std::vector<bool> isBreak;    // the character is the space that stands for a line break and the next prefix
  std::vector<bool> isCode;     // in inline code or an address: no finding may touch it
  int end = 0;                  // where the prose ends in `source`; what is added at the end goes there

  struct Place {
    long line;
    long column;  // in characters, from 1
    long byte;    // from the start of that line
  };
  // Of a position in the analysed text, up to its length.
  Place PlaceOf(int position) const;
  // The bytes of the source that a span of the analysed text covers, markup and line breaks included.
  long SourceBytes(int start, int end) const;

  // The line of the source where a span starts, without its line end, and the span in it up to that line's end.
  struct Shown {
    Vue line;
    int start;
    int end;
  };
  Shown ShownSpan(int start, int end) const;
};

// The line with its findings applied. A correction keeps the markup and the line breaks around and inside it: a break
// moves to the nearest space of the replacement, or else to the nearest space after it. One that would have to change
// markup (a replacement across an emphasis marker) is left out, and the text stays as written.
Line WithCorrections(const Line& line, const std::vector<Constat>& findings);

// Drops the findings that touch inline code or an address.
void DropFindingsInCode(const Line& line, std::vector<Constat>& findings);

// Turns the lines of a Markdown text into what `check` reads: a paragraph of prose as one Line, everything else as a
// Line of code, one a line, passed through.
class MarkdownBlocks {
 public:
  // Takes the next line of the file as LineReader reads it; a piece of a line too long to be whole is passed on as
  // plain text.
  void Add(Line line, bool whole);
  // Once the file ends.
  void Finish();
  // The next Line that is complete, in order.
  std::optional<Line> Take();

 private:
  enum class Block { kNone, kParagraph, kFence, kIndentedCode, kFrontMatter, kHtml, kHtmlUntil, kTable };

  void EndParagraph();
  void Pass(Line line);  // as code
  void StartParagraph(Line line);

  Block block_ = Block::kNone;
  std::vector<Line> paragraph_;
  std::size_t paragraphBytes_ = 0;
  std::string fence_;      // the fence that closes the open code block: "```", "~~~~"
  std::string htmlUntil_;  // what ends the open HTML block: "-->", "</pre>"
  long listIndent_ = -1;   // the indent of the text of the last list item, while its item may go on
  bool started_ = false;
  std::deque<Line> ready_;
};

}  // namespace parlix::host
