// Any bytes as a plain text file, through the reader of check: the pieces give back every byte in order, each says
// truly where it stands in its line, and each line sees itself among its neighbours. The first byte may repeat the
// rest, so that lines grow past the length at which they are cut into pieces.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "host/line_reader.h"
#include "platform/tools/string.h"

namespace parlix::host {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kShortestCut = 65'000;  // somewhat less than a piece can hold
constexpr std::size_t kMostNeighbours = 7;

void Require(bool condition) {
  if (!condition) std::abort();
}

long Characters(std::string_view bytes) {
  long count = 0;
  for (const char byte : bytes) count += (byte & 0xC0) != 0x80;
  return count;
}

std::string TextOf(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return {};
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  // A first byte ending in three set bits asks for copies of the rest up to one or two cuts; short texts run far
  // faster, and find the rest.
  std::string text(rest);
  if ((data[0] & 7) == 7 && !rest.empty()) {
    const std::size_t wanted = kShortestCut + std::size_t(data[0] >> 3) * 2200;
    while (text.size() < wanted) text += rest;
  }
  return text;
}

// Where the reader's pieces say they start, against what the bytes before them say.
struct Place {
  long line = 1;
  long byte = 0;    // in the line, after a byte-order mark
  long column = 1;  // the same, in characters
};

void Check(const std::string& text, const std::string& path) {
  LineReader reader(path);
  std::string readBack;
  Place place;
  long pieces = 0;
  bool ended = false;
  while (const std::optional<LineInContext> next = reader.Next()) {
    const Line& line = *next->line;
    Require(line.piece == ++pieces);
    Require(line.number == place.line);

    // The text is that of the bytes, character references read, and is what the line's place among its neighbours
    // holds.
    Require(line.isUtf8 == EstUtf8Valide(line.bytes));
    if (line.isUtf8 && !line.prose) Require(line.text == DepuisUtf8(line.bytes));
    if (!line.isUtf8) Require(line.text.empty() && !line.prose);
    Require(next->paragraphs.size() <= kMostNeighbours && next->position >= 0 &&
            next->position < std::ssize(next->paragraphs));
    Require(next->paragraphs[next->position] == line.text);

    // Each piece begins where the bytes before it end, in bytes and in characters, a byte-order mark aside.
    std::string_view before = line.before;
    if (place.line == 1 && place.byte == 0 && before.starts_with(kByteOrderMark)) {
      Require(text.starts_with(kByteOrderMark) && readBack.empty());
      before.remove_prefix(kByteOrderMark.size());
    }
    place.byte += std::ssize(before);
    place.column += Characters(before);
    LineCursor cursor(line);
    Require(cursor.Number() == line.number && cursor.Byte() == place.byte && cursor.Column() == place.column);
    place.byte += std::ssize(line.bytes);
    place.column += Characters(line.bytes);
    if (line.isUtf8) {
      cursor.MoveTo(line.text.Longueur());
      Require(cursor.Byte() == place.byte && cursor.Column() == place.column);
    }

    // A line ends with its line end, and only its last piece has one; a carriage return alone ends the text.
    Require(line.after.empty() || line.after == "\n" || line.after == "\r\n" || line.after == "\r");
    Require(!std::exchange(ended, line.after == "\r"));
    Require(line.bytes.find('\n') == std::string::npos && line.before.find('\n') == std::string::npos);
    if (!line.after.empty()) place = {place.line + 1, 0, 1};
    readBack += line.before + line.bytes + line.after;
    Require(readBack.size() <= text.size());
  }
  Require(readBack == text);
}

}  // namespace
}  // namespace parlix::host

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = [] {
    const char* folder = std::getenv("TMPDIR");
    return std::string(folder && *folder ? folder : "/tmp") + "/line-reader-" + std::to_string(getpid()) + ".txt";
  }();
  const std::string text = parlix::host::TextOf(data, size);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  parlix::host::Require(file && std::fwrite(text.data(), 1, text.size(), file) == text.size());
  std::fclose(file);
  parlix::host::Check(text, path);
  std::remove(path.c_str());
  return 0;
}
