// A cursor over one line of a rule file.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/tools/string.h"

namespace parlix::databuild {

// Says what is wrong; the compiler adds the file and the line.
struct RuleError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Every operation but Peek and TakeGlued skips blanks first.
class Scanner {
 public:
  explicit Scanner(Vue text) : rest_(text) {}

  char16_t Peek() const { return PremierCar(rest_); }
  char16_t Next();  // without taking it; 0 at the end
  bool AtEnd() { return Next() == 0; }
  bool Take(char16_t sign);
  bool TakeGlued(char16_t sign);
  void Expect(char16_t sign);
  void ExpectEnd();

  // Letters, digits and "_-$#"; empty when none follows.
  ChaineN Name();
  // Between double quotes, in which \" \\ and \uXXXX are escapes.
  ChaineN Quoted();
  // A quoted text, or else everything up to a blank or one of `stops`. Never bare and empty.
  ChaineN Word(Vue stops = {});
  double Number();

  [[noreturn]] void Fail(std::string_view expected);

 private:
  Vue rest_;
};

// The value that a table gives to a name; the error lists the names.
template <class T, std::size_t N>
T Named(const std::pair<Vue, T> (&table)[N], Vue name, std::string_view what) {
  std::string known;
  for (const auto& [candidate, value] : table) {
    if (candidate == name) return value;
    known += " " + VersUtf8(candidate);
  }
  throw RuleError("unknown " + std::string(what) + " '" + VersUtf8(name) + "'; one of:" + known);
}

}  // namespace parlix::databuild
