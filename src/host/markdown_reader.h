// Reads Markdown as its writer sees it, through a CommonMark parser. Code, markup, tables and front matter pass through
// untouched; each paragraph or heading of prose, however it is wrapped and whatever container holds it, is one text
// for the analysis, without its emphasis, link addresses, inline HTML and line prefixes.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/line_reader.h"
#include "host/markdown_extensions.h"
#include "platform/core/results/proofreading.h"

namespace parlix::host {

// How the text that the analysis reads stands in the bytes of a paragraph: each of its characters comes from a range
// of the source. What no character covers is markup (`*`, `](address)`, a bullet, a tag), kept as it is.
struct Prose {
  ChaineN source;               // the paragraph's bytes, first line to last, without the last line end
  long firstLine = 1;           // the number of its first line
  long firstColumn = 1;         // where the source starts in its first line: a plain line may start after a bullet
  long firstByte = 0;           // in bytes, from after a byte-order mark
  std::vector<int> lineStarts;  // in `source`, of each of its lines
  std::vector<int> from, to;    // of each character of the analysed text, in `source`
  std::vector<bool> isBreak;    // the character is the space that stands for a line break and the next prefix
  std::vector<bool> isCode;     // in inline code, an address, an image or a cited word: no finding may touch it
  std::vector<bool> isLabel;    // in bold or a link's text: a label, whose case is its writer's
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

// The line with its findings applied, every line of it where it was: no correction joins two lines, splits one or
// moves a break. One that would have to, or to change markup, a character reference, or what stands beside an
// emphasis mark, is left out, and the text stays as written; so is every one in a paragraph whose fix is left to the
// writer.
Line WithCorrections(const Line& line, const std::vector<Constat>& findings);

// Drops the findings that touch inline code or an address, and those that change only the case of a label ("the
// **Url** field", "go to **Websites**"): the label is written as the interface or the page it names writes it. Nor
// does it keep those that change only the case of the first word after a code term that opens the paragraph ("*
// `depth` Number of levels"), which opens the term's description as its writer likes.
void DropFindingsInCode(const Line& line, std::vector<Constat>& findings);

// A line of plain text that holds character references ("You&#x27;re", "don&rsquo;t") is read with each of them as the
// character it stands for; the line keeps its bytes.
void ReadCharacterReferences(Line& line);

// Turns the lines of a Markdown document into what `check` reads: a paragraph or heading of prose as one Line,
// everything else as a Line of code, one a line, passed through. Each Line carries the texts of the code spans and
// blocks of its document.
class MarkdownBlocks {
 public:
  explicit MarkdownBlocks(Dialect dialect = Dialect::kMarkdown) : dialect_(dialect) {}
  // Takes the next piece of the file as LineReader reads it; `continues` when the rest of its line follows.
  void Add(Line piece, bool continues);
  // Once the file ends.
  void Finish();
  // The next Line that is complete, in order.
  std::optional<Line> Take();

 private:
  bool TrySection(bool atEnd);
  void Pass(Line line);
  bool IsPlaceToCut(const Line& line) const;

  Dialect dialect_;
  std::vector<Line> lines_;  // whole lines read and not yet handed out
  std::size_t bytes_ = 0;    // in them
  std::size_t nextTry_ = 0;  // the size from which the document may be cut before the next line that allows it
  bool joining_ = false;     // the last line goes on in the next piece
  bool passing_ = false;     // a document too long to cut is passed through up to a place where it may be cut
  bool lastBlank_ = false;
  bool started_ = false;  // the first section has been read: front matter may only open a document
  bool frontMatterOpen_ = false;
  std::deque<Line> ready_;
};

}  // namespace parlix::host
