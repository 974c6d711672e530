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

std::string Escaped(std::string_view bytes) {
  std::string shown;
  shown.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const int length = SequenceLength(static_cast<unsigned char>(bytes[i]));
    const std::string_view sequence = bytes.substr(i, length);
    if (length == 0 || static_cast<int>(sequence.size()) < length || !sdd::EstUtf8Valide(sequence)) {
      shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(bytes[i++]));
      continue;
    }
    const char32_t c = CodePoint(sequence);
    if (IsControl(c)) {
      shown += fmt::format("\\x{:02x}", static_cast<unsigned>(c));
    } else if (ReordersText(c)) {
      shown += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
    } else {
      shown += sequence;
    }
    i += length;
  }
  return shown;
}

std::string ShownName(const std::string& path) { return path == "-" ? "<stdin>" : Escaped(path); }

std::string JsonName(const std::string& path) {
  if (path == "-") return "\"<stdin>\"";
  std::string quoted = "\"";
  for (std::size_t i = 0; i < path.size();) {
    const int length = SequenceLength(static_cast<unsigned char>(path[i]));
    const std::string_view sequence = std::string_view(path).substr(i, length);
    if (length == 0 || static_cast<int>(sequence.size()) < length || !sdd::EstUtf8Valide(sequence)) {
      quoted += fmt::format("\\u{:04x}", 0xDC00 + static_cast<unsigned char>(path[i++]));
      continue;
    }
    // What a terminal would obey or reorder is escaped too: the string stays the same.
    const char32_t c = CodePoint(sequence);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += static_cast<char>(c);
    } else if (IsControl(c) || ReordersText(c)) {
      quoted += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
    } else {
      quoted += sequence;
    }
    i += length;
  }
  return quoted + '"';
}

}  // namespace parlix::host
