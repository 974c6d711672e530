// Names, quoted texts and numbers of the rule files.
#include "databuild/rules/scanner.h"

#include <charconv>
#include <cmath>

namespace parlix::databuild {

char16_t Scanner::Next() {
  while (Peek() == u' ' || Peek() == u'\t' || Peek() == u'\n') rest_.remove_prefix(1);
  return Peek();
}

// Blanks are skipped even when the sign is not there. After a failed Take, TakeGlued no longer
// tells whether a blank came before.
bool Scanner::Take(char16_t sign) { return Next() == sign && TakeGlued(sign); }

bool Scanner::TakeGlued(char16_t sign) {
  if (Peek() != sign) return false;
  rest_.remove_prefix(1);
  return true;
}

void Scanner::Expect(char16_t sign) {
  if (!Take(sign)) Fail("'" + VersUtf8(Vue(&sign, 1)) + "'");
}

void Scanner::ExpectEnd() {
  if (!AtEnd()) Fail("the end of the line");
}

ChaineN Scanner::Name() {
  ChaineN name;
  // Blanks are skipped once, before the first letter; a later blank ends the name.
  for (Next(); UniCaractere::EstAlphanumerique(Peek()) || Contient(u"_-$#", Peek()); rest_.remove_prefix(1)) {
    name += Peek();
  }
  return name;
}

ChaineN Scanner::Quoted() {
  Expect(u'"');
  ChaineN text;
  while (!TakeGlued(u'"')) {
    // After a backslash that no `u` follows, the next character is added below without being
    // tested as a closing mark; that is how `\"` and `\\` work.
    if (TakeGlued(u'\\') && TakeGlued(u'u')) {
      const std::string digits = VersUtf8(SousVue(rest_, 0, 4));
      std::uint16_t unit = 0;
      if (std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr != digits.data() + 4) {
        Fail("four hexadecimal digits");
      }
      text += static_cast<char16_t>(unit);
      rest_.remove_prefix(4);
      continue;
    }
    if (rest_.empty()) Fail("a closing quotation mark");
    text += Peek();
    rest_.remove_prefix(1);
  }
  return text;
}

ChaineN Scanner::Word(Vue stops) {
  if (Next() == u'"') return Quoted();
  ChaineN word;
  for (; !rest_.empty() && !UniCaractere::EstBlanc(Peek()) && !Contient(stops, Peek()); rest_.remove_prefix(1)) {
    word += Peek();
  }
  if (word.empty()) Fail("a word");
  return word;
}

double Scanner::Number() {
  // from_chars refuses a leading plus, so it is taken first.
  Take(u'+');
  const std::string text = VersUtf8(rest_);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars also reads "inf" and "nan", which isfinite rejects.
  if (error != std::errc() || !std::isfinite(number)) Fail("a number");
  // A number is plain ASCII, so the bytes read equal the UTF-16 units to remove.
  rest_.remove_prefix(end - text.data());
  return number;
}

void Scanner::Fail(std::string_view expected) {
  const std::string where = rest_.empty() ? "the end of the line" : "'" + VersUtf8(SousVue(rest_, 0, 24)) + "'";
  throw RuleError("expected " + std::string(expected) + " at " + where);
}

}  // namespace parlix::databuild
