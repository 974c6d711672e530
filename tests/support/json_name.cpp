/*
 * Strips the quotes from a JSON string and decodes its escapes one by one, giving up at the first
 * thing it does not accept.
 */
#include "support/json_name.h"

#include <cctype>

#include "platform/tools/string.h"

namespace parlix {
namespace {

std::optional<unsigned> Hexadecimal(std::string_view chiffres) {
  if (chiffres.size() != 4) return std::nullopt;
  unsigned valeur = 0;
  for (const char chiffre : chiffres) {
    if (!std::isxdigit(static_cast<unsigned char>(chiffre))) return std::nullopt;
    // Setting bit 0x20 turns a capital into its small letter, so "00E9" and "00e9" both give 233.
    valeur =
        valeur * 16 + (std::isdigit(static_cast<unsigned char>(chiffre)) ? chiffre - '0' : (chiffre | 0x20) - 'a' + 10);
  }
  return valeur;
}

}  // namespace

std::optional<std::string> OctetsDuNomJson(std::string_view json) {
  if (json.size() < 2 || json.front() != '"' || json.back() != '"') return std::nullopt;
  json = json.substr(1, json.size() - 2);
  std::string octets;
  for (std::size_t i = 0; i < json.size(); ++i) {
    if (json[i] == '"') return std::nullopt;
    if (json[i] != '\\') {
      octets += json[i];
      continue;
    }
    if (++i == json.size()) return std::nullopt;
    if (json[i] == '"' || json[i] == '\\' || json[i] == '/') {
      octets += json[i];
      continue;
    }
    if (json[i] != 'u') return std::nullopt;
    // Near the end substr gives fewer than four digits, which Hexadecimal refuses.
    const std::optional<unsigned> point = Hexadecimal(json.substr(i + 1, 4));
    if (!point) return std::nullopt;
    i += 4;
    if (*point >= 0xDC80 && *point <= 0xDCFF) {
      octets += static_cast<char>(*point - 0xDC00);
    } else if (*point >= 0xD800 && *point <= 0xDFFF) {
      // Each escape is read alone, so a surrogate pair is refused too.
      return std::nullopt;
    } else {
      octets += sdd::VersUtf8(std::u16string(1, static_cast<char16_t>(*point)));
    }
  }
  return octets;
}

}  // namespace parlix
