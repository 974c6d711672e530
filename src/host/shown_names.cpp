#include "host/shown_names.h"

#include <fmt/core.h>

#include "platform/tools/string.h"

namespace parlix::host {
namespace {

// The length of the UTF-8 sequence that begins with this byte; 0 when none does.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

char32_t CodePoint(std::string_view sequence) {
  if (sequence.size() == 1) return static_cast<unsigned char>(sequence[0]);
  char32_t value = static_cast<unsigned char>(sequence[0]) & (0x7F >> sequence.size());
  for (const char byte : sequence.substr(1)) value = value << 6 | (static_cast<unsigned char>(byte) & 0x3F);
  return value;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

bool ReordersText(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

namespace {

// Hands over each character of the bytes, or each byte that is not part of valid UTF-8: `invalid(byte)`, or
// `character(code point, its bytes)`.
template <typename Invalid, typename Character>
void ReadCharacters(std::string_view bytes, Invalid invalid, Character character) {
  for (std::size_t i = 0; i < bytes.size();) {
    const int length = SequenceLength(static_cast<unsigned char>(bytes[i]));
    const std::string_view sequence = bytes.substr(i, length);
    if (length == 0 || static_cast<int>(sequence.size()) < length || !sdd::EstUtf8Valide(sequence)) {
      invalid(static_cast<unsigned char>(bytes[i++]));
    } else {
      character(CodePoint(sequence), sequence);
      i += length;
    }
  }
}

}  // namespace

std::string Escaped(std::string_view bytes) {
  std::string shown;
  shown.reserve(bytes.size());
  ReadCharacters(
      bytes, [&](unsigned char byte) { shown += fmt::format("\\x{:02x}", byte); },
      [&](char32_t c, std::string_view sequence) {
        if (IsControl(c)) {
          shown += fmt::format("\\x{:02x}", static_cast<unsigned>(c));
        } else if (ReordersText(c)) {
          shown += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
        } else {
          shown += sequence;
        }
      });
  return shown;
}

std::string ShownName(const std::string& path) { return path == "-" ? "<stdin>" : Escaped(path); }

std::string JsonName(const std::string& path) {
  if (path == "-") return "\"<stdin>\"";
  std::string quoted = "\"";
  ReadCharacters(
      path, [&](unsigned char byte) { quoted += fmt::format("\\u{:04x}", 0xDC00 + byte); },
      // What a terminal would obey or reorder is escaped too: the string stays the same.
      [&](char32_t c, std::string_view sequence) {
        if (c == '"' || c == '\\') {
          quoted += '\\';
          quoted += static_cast<char>(c);
        } else if (IsControl(c) || ReordersText(c)) {
          quoted += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
        } else {
          quoted += sequence;
        }
      });
  return quoted + '"';
}

}  // namespace parlix::host
