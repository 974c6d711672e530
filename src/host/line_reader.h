// Streams the lines of a text, each with the few lines around it, so that memory does not grow with the input.
#pragma once

#include <cstdio>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/input_file.h"
#include "platform/core/text/paragraph_structure.h"
#include "platform/tools/string.h"

namespace parlix::host {

struct Prose;
class MarkdownBlocks;

// `before`, `bytes` and `after` together are the line's bytes.
struct Line {
  long number = 0;  // from 1
  long piece = 0;   // the rank of this piece among all the pieces read, from 1: the order of the output
  // A line longer than a paragraph can be comes in pieces of the same number; each says where it starts in its line.
  long startByte = 0;
  long startColumn = 1;
  std::string before;  // a byte-order mark, the bullet of a list item
  std::string bytes;
  std::string after;  // the line end
  bool isUtf8 = true;
  bool isCode = false;            // between the fences of a Markdown block
  bool isProgram = false;         // of those, a line of a code block, not markup, HTML or a table
  ChaineN text;                   // empty unless it is UTF-8
  StructureParagraphe structure;  // what the markup says the line's paragraph is, where the host knows it
  bool fixLeftToWriter = false;   // its findings are shown, and `--fix` applies none of them
  // Of a paragraph of Markdown: `text` is what the analysis reads of `bytes`, which may hold several lines.
  std::shared_ptr<const Prose> prose;
  // Of a Markdown document: the text of each of its code spans and code blocks, in order, so that a word the document
  // writes as code may be taken as a term of that document.
  std::shared_ptr<const std::vector<ChaineN>> codeTexts;
};

// Where a piece that is too long ends, so that the next piece begins as it would within the whole line, and a fix that
// cuts the line elsewhere reads the same: after the end of a plain sentence, where a word ends in a full stop, a
// question or an exclamation mark and a word follows ("dog. The", or else "dog. the", which takes a capital either
// way). A piece that began after odd signs (". . and", "school.. that") would be taken for the start of a paragraph,
// its first word due a capital that it has not in the line. Failing those, the cut comes after the last end of a
// sentence in the piece's second half, or else after its last space there, or else before the last character that
// begins there.
std::size_t CutPoint(std::string_view bytes);
// The characters of some UTF-8 text, which columns count.
long Characters(std::string_view bytes);

inline bool IsLowSurrogate(char16_t unit) { return (unit & 0xFC00) == 0xDC00; }

// Turns positions in a line's text into lines, bytes and columns. A move costs only its own length, however long the
// line. Bytes, like columns, count from after a byte-order mark.
class LineCursor {
 public:
  explicit LineCursor(const Line& line);

  void MoveTo(int position);
  long Number() const { return number_; }
  long Byte() const { return byte_; }
  long Column() const { return column_; }
  // The bytes that the text from `start` to `end` takes in the file.
  long Bytes(int start, int end) const;

 private:
  const Line& line_;
  Vue text_;
  int position_ = 0;
  long number_;
  long byte_;
  long column_;
};

// A line sees so many lines on either side: enough to reach over a blank line to the greeting or the closing of a
// letter.
inline constexpr int kNeighbours = 3;
// What it sees of a neighbour: the end of one before it, the start of one after it.
ChaineN SeenOfNeighbour(const ChaineN& text, bool before);

struct LineInContext {
  std::shared_ptr<const Line> line;
  std::vector<ChaineN> paragraphs;              // the line's text among the nearer ends of its neighbours
  int position = 0;                             // of the line among them
  std::vector<StructureParagraphe> structures;  // of each of them, as the markup says
};

class LineReader {
 public:
  // "-" is standard input. A .md, .markdown or .mdx file is read as Markdown, and so is any with `markdown`. Failures
  // throw an error that names the file.
  explicit LineReader(const std::string& path, bool markdown = false);
  // Reads the input from its start; one that is not held can be read once.
  LineReader(InputFile& input, bool markdown = false);

  std::optional<LineInContext> Next();

 private:
  void Start(bool markdown);
  bool ReadLine();
  std::optional<Line> ReadPiece();

  std::unique_ptr<InputFile> own_;  // of a reader made from a path
  std::string path_;
  File file_;
  std::deque<std::shared_ptr<const Line>> lines_;
  std::size_t current_ = 0;  // index of the next line to hand out
  long count_ = 0;
  long pieces_ = 0;
  bool inCodeBlock_ = false;
  std::string rest_;  // of a line cut into pieces: the bytes that follow the last piece
  long restByte_ = 0, restColumn_ = 1;
  bool continues_ = false;
  bool finished_ = false;
  // Of a regular file too long to hold: what is left of the length it had when it was opened.
  long long bytesLeft_ = std::numeric_limits<long long>::max();
  bool bounded_ = false;
  std::shared_ptr<MarkdownBlocks> markdown_;  // for Markdown, whose paragraphs run over several lines
};

}  // namespace parlix::host
