// Writes the source of the character table from ICU's data, so that loading the library computes nothing.
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <fstream>
#include <string_view>

#include "platform/tools/character.h"

namespace {

using sdd::ClasseCar;

// Prints a C++ array with one entry for each of the 65,536 UTF-16 code units. Describe works out
// an entry from ICU's properties and main writes them in rising order, without gaps, because the
// position in the array is the character itself.
bool Among(char16_t c, std::u16string_view set) { return set.find(c) != set.npos; }
char16_t InPlane(UChar32 mapped, char16_t c) { return mapped <= 0xFFFF ? static_cast<char16_t>(mapped) : c; }

sdd::typInfoUniCaractere Describe(char16_t c, const icu::Normalizer2& decomposer) {
  UErrorCode status = U_ZERO_ERROR;
  // ICU counts ʼ as alphabetic; here it is an apostrophe and must not be a letter too.
  const bool letter = u_isalpha(c) && c != u'ʼ';
  const bool latin = letter && uscript_getScript(c, &status) == USCRIPT_LATIN;
  const bool apostrophe = Among(c, u"'’‘ʼ´`");
  const auto category = U_GET_GC_MASK(c);

  char16_t plain = c;
  icu::UnicodeString parts;
  // é decomposes into e and a mark, so plain becomes e. A Hangul syllable also decomposes, but its
  // second part is no mark, so it stays whole. Other characters than letters leave parts empty.
  if (letter && decomposer.getDecomposition(c, parts) && (U_GET_GC_MASK(parts[1]) & U_GC_M_MASK)) plain = parts[0];
  // Stroked letters have no canonical decomposition, hence these strings paired by position: ł at
  // 2 gives l at 2.
  constexpr std::u16string_view kStroked = u"øØłŁđĐ", kUnstroked = u"oOlLdD";
  if (Among(c, kStroked)) plain = kUnstroked[kStroked.find(c)];
  const bool vowel = latin && Among(InPlane(u_tolower(plain), plain), u"aeiouyæœ");

  const std::pair<ClasseCar, bool> memberships[] = {
      {ClasseCar::Lettre, letter},
      {ClasseCar::Majuscule, letter && (u_isupper(c) || u_istitle(c))},
      {ClasseCar::Minuscule, letter && u_islower(c)},
      {ClasseCar::Voyelle, vowel},
      {ClasseCar::Consonne, latin && !vowel},
      {ClasseCar::Chiffre, c >= u'0' && c <= u'9'},
      {ClasseCar::Accentue, plain != c},
      {ClasseCar::Trema, parts.indexOf(u'\u0308') >= 0},
      {ClasseCar::Blanc, u_isUWhiteSpace(c)},
      {ClasseCar::TraitDUnion, Among(c, u"-\u2010\u2011")},
      {ClasseCar::Tiret, Among(c, u"\u2012\u2013\u2014\u2015")},
      {ClasseCar::Apostrophe, apostrophe},
      {ClasseCar::Guillemet, u_hasBinaryProperty(c, UCHAR_QUOTATION_MARK)},
      {ClasseCar::Ponctuation, (category & U_GC_P_MASK) != 0},
      {ClasseCar::Symbole, (category & U_GC_S_MASK) != 0},
      {ClasseCar::Diacritique, (category & U_GC_M_MASK) != 0},
  };
  // For é the bits are Lettre, Minuscule, Voyelle and Accentue.
  std::uint16_t classes = 0;
  for (const auto& [bit, member] : memberships) classes |= member ? static_cast<std::uint16_t>(bit) : 0;
  return {InPlane(u_toupper(c), c), InPlane(u_tolower(c), c), plain, apostrophe ? u'\'' : plain, classes};
}

}  // namespace

int main(int argc, char** argv) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* decomposer = icu::Normalizer2::getNFDInstance(status);
  if (argc != 2 || U_FAILURE(status)) return 1;
  std::ofstream out(argv[1]);
  out << "#include \"platform/tools/character.h\"\n"
         "const sdd::typInfoUniCaractere sdd::gInfoUniCaractere[0x10000] = {\n";
  // An int, because a char16_t would wrap to 0 after 0xFFFF and the loop would never end.
  for (int c = 0; c < 0x10000; ++c) {
    const auto info = Describe(static_cast<char16_t>(c), *decomposer);
    // The unary plus makes each character an integer, so its code is printed.
    out << '{' << +info.majuscule << ',' << +info.minuscule << ',' << +info.sansAccent << ',' << +info.variante << ','
        << info.classes << "},\n";
  }
  out << "};\n";
  // Also reports a file that could not be opened, as the stream stays failed.
  return out.flush() ? 0 : 1;
}
