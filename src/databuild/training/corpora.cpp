// Loads the corpora, and cuts plain prose into tokens as the treebanks do.
#include "databuild/training/corpora.h"

#include <sstream>

#include "databuild/files.h"
#include "platform/tools/string.h"

namespace parlix::databuild {
namespace {

using namespace UniCaractere;

// True for an apostrophe followed by one of the listed endings and then by a non-letter. The whole
// run of letters is compared, so "it's" has a clitic, while "o'clock" and "don't" have none.
bool StartsClitic(Vue text, int at) {
  if (!EstApostrophe(CarA(text, at))) return false;
  int end = at + 1;
  while (EstLettre(CarA(text, end))) ++end;
  return Parmi(text.substr(at + 1, end - at - 1), {u"s", u"m", u"d", u"ll", u"re", u"ve"});
}

int EndOfToken(Vue text, int start) {
  // A character that is neither letter nor digit is a token by itself, so "well-known" gives
  // three. The exception is a clitic right after a word: "it's" gives "it" and "'s".
  if (!EstAlphanumerique(text[start]) && !(StartsClitic(text, start) && EstAlphanumerique(CarA(text, start - 1)))) {
    return start + 1;
  }
  int end = start + 1;
  for (;; ++end) {
    const char16_t c = CarA(text, end);
    const char16_t next = CarA(text, end + 1);
    // A comma or colon stays inside a token only between two digits: "1,000" and "14:30" are
    // whole, while "ten, 20" is cut before the comma.
    const bool inNumber = (c == u',' || c == u':') && EstChiffre(text[end - 1]) && EstChiffre(next);
    const bool innerApostrophe = EstApostrophe(c) && EstLettre(next) && !StartsClitic(text, end);
    // The line is one sentence, so a full stop with words after it ends an abbreviation.
    const bool innerStop = c == u'.' && next != u'.' && std::ranges::any_of(text.substr(end), EstAlphanumerique);
    if (!EstAlphanumerique(c) && !inNumber && !innerApostrophe && !innerStop) return end;
  }
}

Sentence CutIntoTokens(Vue text) {
  Sentence sentence;
  for (int start = 0; start < Longueur(text);) {
    if (EstBlanc(text[start])) {
      ++start;
      continue;
    }
    const int end = EndOfToken(text, start);
    Token& token = sentence.emplace_back();
    token.word = VersUtf8(text.substr(start, end - start));
    token.spaceAfter = EstBlanc(CarA(text, end));
    start = end;
  }
  return sentence;
}

}  // namespace

Corpus LoadTreebank(const std::string& path, Typos typos, const CompoundTest& isCompound) {
  std::istringstream input(ReadText(path));
  Corpus corpus = ReadUniversalTreebank(input, typos);
  for (Sentence& sentence : corpus) ConvertToNodes(sentence, isCompound);
  return corpus;
}

Corpus LoadProse(const std::string& folder, const CompoundTest& isCompound) {
  Corpus corpus;
  for (const std::string& path : ListFiles(folder, ".txt")) {
    const std::string text = ReadText(path);
    for (std::string_view line : Lines(text)) {
      Sentence sentence = CutIntoTokens(DepuisUtf8(line));
      JoinCompounds(sentence, isCompound);
      // The corpus keeps the sentence, so the capacity left over from cutting and joining is given
      // back first. A blank line has no tokens and adds no sentence.
      sentence.shrink_to_fit();
      if (!sentence.empty()) corpus.push_back(std::move(sentence));
    }
  }
  return corpus;
}

}  // namespace parlix::databuild
