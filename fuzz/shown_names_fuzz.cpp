// Any bytes as a file name: what check shows of it is valid UTF-8 that no terminal obeys, and its JSON string is valid
// UTF-8 too and gives the very bytes back.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/shown_names.h"
#include "platform/tools/string.h"

namespace parlix::host {
namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// No byte that a terminal obeys: C0, DEL, the C1 controls as UTF-8, nor the marks that reorder text.
bool IsInert(std::string_view shown) {
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const auto byte = static_cast<unsigned char>(shown[i]);
    if (byte < 0x20 || byte == 0x7F) return false;
    if (byte == 0xC2 && i + 1 < shown.size() && static_cast<unsigned char>(shown[i + 1]) < 0xA0) return false;
  }
  for (const char16_t c : sdd::DepuisUtf8(shown)) {
    if (ReordersText(c)) return false;
  }
  return true;
}

unsigned Hex(std::string_view digits) {
  Require(digits.size() == 4);
  unsigned value = 0;
  for (const char digit : digits) {
    Require(std::isxdigit(static_cast<unsigned char>(digit)));
    value = value * 16 + (std::isdigit(static_cast<unsigned char>(digit)) ? digit - '0' : (digit | 0x20) - 'a' + 10);
  }
  return value;
}

// A JSON string read as a program would, U+DC80 to U+DCFF turned back into their bytes.
std::string Decode(std::string_view json) {
  Require(json.size() >= 2 && json.front() == '"' && json.back() == '"');
  json = json.substr(1, json.size() - 2);
  std::string bytes;
  for (std::size_t i = 0; i < json.size(); ++i) {
    Require(json[i] != '"');
    if (json[i] != '\\') {
      bytes += json[i];
      continue;
    }
    Require(++i < json.size());
    if (json[i] == '"' || json[i] == '\\') {
      bytes += json[i];
      continue;
    }
    Require(json[i] == 'u' && i + 4 < json.size());
    const unsigned point = Hex(json.substr(i + 1, 4));
    i += 4;
    if (point >= 0xDC80 && point <= 0xDCFF) {
      bytes += static_cast<char>(point - 0xDC00);
    } else {
      Require(point < 0xD800 || point > 0xDFFF);
      bytes += sdd::VersUtf8(std::u16string(1, static_cast<char16_t>(point)));
    }
  }
  return bytes;
}

}  // namespace
}  // namespace parlix::host

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace parlix::host;
  const std::string name(reinterpret_cast<const char*>(data), size);
  const std::string shown = Escaped(name), json = JsonName(name);
  Require(sdd::EstUtf8Valide(shown) && IsInert(shown));
  Require(sdd::EstUtf8Valide(json) && IsInert(json));
  Require(Decode(json) == (name == "-" ? "<stdin>" : name));
  return 0;
}
