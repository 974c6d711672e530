// Any bytes as a file name: what check shows of it is valid UTF-8 that no terminal obeys, and its JSON string is valid
// UTF-8 too and gives the very bytes back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/shown_names.h"
#include "platform/tools/string.h"
#include "support/json_name.h"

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

}  // namespace
}  // namespace parlix::host

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace parlix::host;
  const std::string name(reinterpret_cast<const char*>(data), size);
  const std::string shown = Escaped(name), json = JsonName(name);
  Require(sdd::EstUtf8Valide(shown) && IsInert(shown));
  Require(sdd::EstUtf8Valide(json) && IsInert(json));
  Require(parlix::OctetsDuNomJson(json) == (name == "-" ? "<stdin>" : name));
  return 0;
}
