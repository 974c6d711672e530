// What a line sees of its neighbours depends on the text alone, never on the number of threads.
#include "host/line_reader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "host/markdown_reader.h"

namespace parlix::host {
namespace {

constexpr int kNeighbourLength = 600;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// What one paragraph may hold. A longer line (a file of one endless line, /dev/zero) is read in pieces, so memory
// stays flat whatever the input.
constexpr std::size_t kPieceBytes = 1 << 16;

}  // namespace

std::size_t CutPoint(std::string_view bytes) {
  const std::size_t half = bytes.size() / 2;
  const auto is = [&](std::size_t i, int (*test)(int)) { return test(static_cast<unsigned char>(bytes[i])) != 0; };
  const auto endsSentence = [&](std::size_t i) {
    return bytes[i] == ' ' && std::string_view(".?!").find(bytes[i - 1]) != std::string_view::npos;
  };
  using Test = int (*)(int);
  for (const Test next : {Test(std::isupper), Test(std::islower)}) {
    for (std::size_t i = bytes.size() - 2; i > half + 2; --i) {
      if (endsSentence(i) && is(i - 2, std::islower) && is(i - 3, std::isalpha) && is(i + 1, next)) return i + 1;
    }
  }
  for (std::size_t i = bytes.size() - 1; i > half; --i) {
    if (endsSentence(i)) return i + 1;
  }
  const std::size_t space = bytes.find_last_of(" \t");
  if (space != std::string_view::npos && space >= half) return space + 1;
  std::size_t start = bytes.size() - 1;
  while (start > half && (static_cast<unsigned char>(bytes[start]) & 0xC0) == 0x80) --start;
  return start;
}

long Characters(std::string_view bytes) {
  return std::count_if(bytes.begin(), bytes.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
}

namespace {

// "- Install it", "* Read the guide", "+ Done": the bullet of a list item in plain text or Markdown is markup, not a
// dash or a sign of the sentence; the item's text is checked from its first word, in the case its writer chose, and
// asks for no final period.
void MoveListBulletBefore(Line& line) {
  const std::size_t bullet = line.bytes.find_first_not_of(" \t");
  if (bullet == std::string::npos || !std::strchr("-*+", line.bytes[bullet]) || line.bytes[bullet] == '\0') return;
  const std::size_t text = line.bytes.find_first_not_of(" \t", bullet + 1);
  if (text == bullet + 1 || text == std::string::npos) return;
  line.before += line.bytes.substr(0, text);
  line.startColumn += Characters(line.bytes.substr(0, text));
  line.bytes.erase(0, text);
  line.structure = {eGenreParagraphe::ElementDeListe, eOuvertureParagraphe::CasseLibre};
}

// "notes.md", "README.MD", "guide.markdown", "intro.mdx".
bool IsMarkdown(const std::string& path) {
  std::string extension = path.substr(std::min(path.rfind('.'), path.size()));
  for (char& byte : extension) byte = static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
  return extension == ".md" || extension == ".markdown" || extension == ".mdx";
}

}  // namespace

ChaineN SeenOfNeighbour(const ChaineN& text, bool before) {
  return text.SousChaine(before ? std::max(text.Longueur() - kNeighbourLength, 0) : 0, kNeighbourLength);
}

LineCursor::LineCursor(const Line& line)
    : line_(line),
      text_(line.text),
      number_(line.number),
      byte_(line.startByte + std::ssize(line.before) -
            (line.before.starts_with(kByteOrderMark) ? std::ssize(kByteOrderMark) : 0)),
      column_(line.startColumn) {
  if (line.prose) MoveTo(0);
}

long LineCursor::Bytes(int start, int end) const {
  return line_.prose ? line_.prose->SourceBytes(start, end) : std::ssize(VersUtf8(SousVue(text_, start, end - start)));
}

void LineCursor::MoveTo(int position) {
  if (line_.prose) {
    const Prose::Place place = line_.prose->PlaceOf(position);
    number_ = place.line;
    column_ = place.column;
    byte_ = place.byte;
    return;
  }
  const int direction = position < position_ ? -1 : 1;
  const Vue passed = SousVue(text_, std::min(position, position_), std::abs(position - position_));
  byte_ += direction * std::ssize(VersUtf8(passed));
  for (const char16_t unit : passed) column_ += IsLowSurrogate(unit) ? 0 : direction;
  position_ = position;
}

LineReader::LineReader(const std::string& path, bool markdown)
    : own_(std::make_unique<InputFile>(path)), path_(path), file_(own_->Open()) {
  Start(markdown);
}

LineReader::LineReader(InputFile& input, bool markdown) : path_(input.Path()), file_(input.Open()) { Start(markdown); }

void LineReader::Start(bool markdown) {
  if (markdown || IsMarkdown(path_)) markdown_ = std::make_shared<MarkdownBlocks>(DialectOf(path_));
  // What is appended to a file while it is read, such as this very output through `| tee -a`, is not read: a run that
  // fed on its own output would never end.
  struct stat status {};
  const int number = fileno(file_.get());
  if (number >= 0 && fstat(number, &status) == 0 && S_ISREG(status.st_mode)) {
    bytesLeft_ = std::max<long long>(status.st_size - std::max<off_t>(lseek(number, 0, SEEK_CUR), 0), 0);
    bounded_ = true;
  }
}

bool LineReader::ReadLine() {
  if (markdown_) {
    std::optional<Line> block;
    while (!(block = markdown_->Take())) {
      std::optional<Line> line = ReadPiece();
      if (!line) {
        if (std::exchange(finished_, true)) return false;
        markdown_->Finish();
        continue;
      }
      markdown_->Add(std::move(*line), continues_);
    }
    block->piece = ++pieces_;
    lines_.push_back(std::make_shared<const Line>(std::move(*block)));
    return true;
  }
  std::optional<Line> read = ReadPiece();
  if (!read) return false;
  Line& line = *read;
  if (line.startByte == 0 && !line.bytes.empty()) {
    MoveListBulletBefore(line);
    if (line.isUtf8) line.text = DepuisUtf8(line.bytes);
  }
  ReadCharacterReferences(line);
  const Vue trimmed = SansBlancs(line.text);
  if (trimmed.starts_with(u"```") && trimmed.find(u'`', trimmed.find_first_not_of(u'`')) == Vue::npos)
    inCodeBlock_ = !inCodeBlock_;
  line.isCode = line.isProgram = inCodeBlock_;
  line.piece = ++pieces_;
  lines_.push_back(std::make_shared<const Line>(std::move(line)));
  return true;
}

std::optional<Line> LineReader::ReadPiece() {
  Line line;
  const bool continued = std::exchange(continues_, false);
  line.bytes = std::exchange(rest_, {});
  for (int byte; line.after.empty() && line.bytes.size() < kPieceBytes && bytesLeft_ != 0 &&
                 (byte = getc_unlocked(file_.get())) != EOF;
       --bytesLeft_) {
    (byte == '\n' ? line.after : line.bytes) += static_cast<char>(byte);
  }
  if (std::ferror(file_.get())) throw std::runtime_error("cannot read " + path_ + ": " + std::strerror(errno));
  // Cut short while it was read: what has been read is part of a text.
  if (bounded_ && bytesLeft_ > 0 && std::feof(file_.get())) throw std::runtime_error(ChangedWhileRead(path_));
  if (line.bytes.empty() && line.after.empty()) return std::nullopt;

  line.number = continued ? count_ : ++count_;
  if (continued) {
    line.startByte = restByte_;
    line.startColumn = restColumn_;
  }
  // The byte-order mark counts in the length read, and in no place in the line.
  const bool full = line.after.empty() && line.bytes.size() >= kPieceBytes;
  if (full) {
    rest_ = line.bytes.substr(CutPoint(line.bytes));
    line.bytes.resize(line.bytes.size() - rest_.size());
    continues_ = true;
  } else if (line.bytes.ends_with('\r')) {
    line.bytes.pop_back();
    line.after.insert(0, "\r");
  }
  if (line.number == 1 && !continued && line.bytes.starts_with(kByteOrderMark)) {
    line.before = kByteOrderMark;
    line.bytes.erase(0, kByteOrderMark.size());
  }
  if (full) {
    restByte_ = line.startByte + std::ssize(line.bytes);
    restColumn_ = line.startColumn + Characters(line.bytes);
  }
  line.isUtf8 = EstUtf8Valide(line.bytes);
  if (line.isUtf8) line.text = DepuisUtf8(line.bytes);
  return line;
}

std::optional<LineInContext> LineReader::Next() {
  while (lines_.size() <= current_ + std::size_t(kNeighbours) &&
         (continues_ || markdown_ || (bytesLeft_ != 0 && !std::feof(file_.get()))) && ReadLine()) {
  }
  if (current_ >= lines_.size()) return std::nullopt;

  LineInContext next{lines_[current_], {}, static_cast<int>(current_), {}};
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const ChaineN& text = lines_[i]->text;
    next.paragraphs.push_back(i == current_ ? text : SeenOfNeighbour(text, i < current_));
    next.structures.push_back(lines_[i]->structure);
  }
  if (current_ < std::size_t(kNeighbours)) {
    ++current_;
  } else {
    lines_.pop_front();
  }
  return next;
}

}  // namespace parlix::host
