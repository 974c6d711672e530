// parlix-databuild unknown-words: measures how much of a text the dictionary knows. Names aside, a word that it does
// not know is a false alarm of the spelling check, so the count of unknown lower-case words is the one that matters.

#include <algorithm>
#include <cstdio>
#include <map>

#include "databuild/step.h"
#include "platform/core/text/string_tests.h"
#include "platform/tools/system.h"
#include "sentence/segmentation.h"

namespace parlix::databuild {
namespace {

// Letters, with apostrophes and hyphens inside: no figures, no signs.
bool EstMotEnLettres(Vue mot) {
  return chaineling::ContientUneLettre(mot) && std::ranges::all_of(mot, [](char16_t c) {
           return UniCaractere::EstLettre(c) || UniCaractere::EstApostrophe(c) || UniCaractere::EstTraitDUnion(c);
         });
}

bool EstEnMinuscules(Vue mot) { return std::ranges::none_of(mot, UniCaractere::EstMajuscule); }

// A line may hold tab-separated columns, as the sets of corrected sentences do: only the first is read.
int MeasureUnknownWords(const Command::Arguments& arguments) {
  if (arguments.empty()) return 2;
  const bool showWords = arguments.size() > 1 && arguments[1] == "--list";
  const ChaineN text = DepuisUtf8(LisFichier(arguments[0]));
  int words = 0, lowerCase = 0, unknown = 0;
  std::map<ChaineN, int> unknownWords;
  for (Vue line : Jetonise(text, u'\n')) {
    const Vue sentence = line.substr(0, line.find(u'\t'));
    for (const SegmentMot& segment : SegmenteIntervalleEnMots(sentence).segments) {
      const Vue word = sentence.substr(segment.debut, segment.fin - segment.debut);
      if (!EstMotEnLettres(word)) continue;
      ++words;
      if (!EstEnMinuscules(word)) continue;
      ++lowerCase;
      if (!segment.lectures.empty()) continue;
      ++unknown;
      ++unknownWords[ChaineN(word)];
    }
  }
  if (showWords) {
    for (const auto& [word, count] : unknownWords) std::printf("%s\t%d\n", VersUtf8(word).c_str(), count);
  }
  std::printf("%d words, %d in lower case; %d of those unknown: %.2f per 1,000 of them, %.2f per 1,000 words\n", words,
              lowerCase, unknown, 1000.0 * unknown / std::max(lowerCase, 1), 1000.0 * unknown / std::max(words, 1));
  return 0;
}

const Command kCommand("unknown-words", "TEXT [--list]", MeasureUnknownWords);

}  // namespace
}  // namespace parlix::databuild
