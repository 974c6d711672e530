// What a line sees of its neighbours depends on the text alone, never on the number of threads.
#include "host/line_reader.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace parlix::host {
namespace {

// Enough to reach over a blank line to the greeting or the closing of a letter.
constexpr std::size_t kNeighbours = 3;
constexpr int kNeighbourLength = 600;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

int LeaveOpen(std::FILE*) { return 0; }

}  // namespace

void LineCursor::MoveTo(int position) {
  const int direction = position < position_ ? -1 : 1;
  const Vue passed = SousVue(text_, std::min(position, position_), std::abs(position - position_));
  byte_ += direction * std::ssize(VersUtf8(passed));
  for (const char16_t unit : passed) column_ += IsLowSurrogate(unit) ? 0 : direction;
  position_ = position;
}

LineReader::LineReader(const std::string& path) : path_(path), file_(stdin, LeaveOpen) {
  if (path == "-") return;
  file_ = {std::fopen(path.c_str(), "rb"), std::fclose};
  if (!file_) throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
}

bool LineReader::ReadLine() {
  Line line;
  for (int byte; line.after.empty() && (byte = getc_unlocked(file_.get())) != EOF;) {
    (byte == '\n' ? line.after : line.bytes) += static_cast<char>(byte);
  }
  if (std::ferror(file_.get())) throw std::runtime_error("cannot read " + path_ + ": " + std::strerror(errno));
  if (line.bytes.empty() && line.after.empty()) return false;

  line.number = ++count_;
  if (line.number == 1 && line.bytes.starts_with(kByteOrderMark)) {
    line.before = kByteOrderMark;
    line.bytes.erase(0, kByteOrderMark.size());
  }
  if (line.bytes.ends_with('\r')) {
    line.bytes.pop_back();
    line.after.insert(0, "\r");
  }
  line.isUtf8 = EstUtf8Valide(line.bytes);
  if (line.isUtf8) line.text = DepuisUtf8(line.bytes);
  const Vue trimmed = SansBlancs(line.text);
  if (trimmed.starts_with(u"```") && trimmed.find(u'`', trimmed.find_first_not_of(u'`')) == Vue::npos)
    inCodeBlock_ = !inCodeBlock_;
  line.isCode = inCodeBlock_;
  lines_.push_back(std::make_shared<const Line>(std::move(line)));
  return true;
}

std::optional<LineInContext> LineReader::Next() {
  while (lines_.size() <= current_ + kNeighbours && !std::feof(file_.get()) && ReadLine()) {
  }
  if (current_ >= lines_.size()) return std::nullopt;

  LineInContext next{lines_[current_], {}, static_cast<int>(current_)};
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const ChaineN& text = lines_[i]->text;
    const int start = i < current_ ? std::max(text.Longueur() - kNeighbourLength, 0) : 0;
    next.paragraphs.push_back(text.SousChaine(start, i == current_ ? -1 : kNeighbourLength));
  }
  if (current_ < kNeighbours) {
    ++current_;
  } else {
    lines_.pop_front();
  }
  return next;
}

}  // namespace parlix::host
