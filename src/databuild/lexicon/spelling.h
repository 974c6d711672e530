// Small tests on UTF-8 spellings. Case is that of ASCII letters: the word lists hold little else.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace parlix::databuild {

// Marked transparent, which together with std::equal_to<> lets the maps be searched by string_view
// without building a string.
struct SpellingHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};
template <class T>
using WordMap = std::unordered_map<std::string, T, SpellingHash, std::equal_to<>>;
using WordSet = std::unordered_set<std::string, SpellingHash, std::equal_to<>>;

// The value of a word, or an empty one.
template <class T>
const T& ValueOf(const WordMap<T>& map, std::string_view word) {
  // Static, so the reference stays valid after the return. A missing word cannot be told from one
  // stored with an empty value.
  static const T kNone{};
  const auto found = map.find(word);
  return found == map.end() ? kNone : found->second;
}

inline bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
inline bool IsVowel(char c) { return std::string_view("aeiou").find(c) != std::string_view::npos; }
inline bool HasCapital(std::string_view word) { return std::ranges::any_of(word, IsCapital); }
// A single capital such as "I" is no acronym, nor is "U.S.", because of its full stops.
inline bool IsAcronym(std::string_view word) { return word.size() > 1 && std::ranges::all_of(word, IsCapital); }
inline bool Has(std::string_view word, char c) { return word.find(c) != std::string_view::npos; }

// Letters only, accented ones included.
inline bool IsAlphabetic(std::string_view word) {
  // Every byte of a non-ASCII character has its top bit set, so "é" passes, while digits, spaces,
  // hyphens and apostrophes fail. The empty word needs its own test, as all_of would accept it.
  return !word.empty() &&
         std::ranges::all_of(word, [](char c) { return IsCapital(c) || (c >= 'a' && c <= 'z') || (c & 0x80) != 0; });
}

inline bool EndsWithAny(std::string_view word, std::initializer_list<std::string_view> endings) {
  return std::ranges::any_of(endings, [&](std::string_view ending) { return word.ends_with(ending); });
}

inline std::string Lower(std::string_view word) {
  std::string lower(word);
  for (char& c : lower) {
    if (IsCapital(c)) c += 'a' - 'A';
  }
  return lower;
}

inline std::string Capitalised(std::string_view word) {
  std::string result(word);
  // An accented first letter is left as it is.
  if (!result.empty() && result[0] >= 'a' && result[0] <= 'z') result[0] -= 'a' - 'A';
  return result;
}

// The word without its last `count` bytes, followed by `ending`.
inline std::string WithEnding(std::string_view word, std::size_t count, std::string_view ending = "") {
  // Replacing one byte of "city" by "ies" gives "cities". A count beyond the length leaves just
  // the ending. An accented letter takes up more than one byte.
  return std::string(word.substr(0, word.size() - std::min(count, word.size()))).append(ending);
}

}  // namespace parlix::databuild
