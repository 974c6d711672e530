// Compiles the rare words of the spelling lists that the dictionary lacks: the bands beyond the dictionary's, which a
// writer of a science or a trade uses, and which the checker must not take for slips as readily as unknown words.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "databuild/files.h"
#include "databuild/step.h"
#include "dictionary/rare_words.h"
#include "platform/core/data_files.h"
#include "platform/tools/system.h"
#include "sentence/lookup.h"

namespace parlix::databuild {
namespace {

// The lists of each variety's own spellings and of their first variants; the second variants are mostly archaic.
constexpr std::string_view kLists[] = {"english",  "american",  "british",           "british_z",
                                       "canadian", "variant_1", "british_variant_1", "canadian_variant_1"};
// The words and the capitalised words, not the names, abbreviations and contractions.
constexpr std::string_view kKinds[] = {"words", "upper"};
// "british-words.80" is of the list "british", the kind "words" and the band 80: its band when it is one of the rare
// lists (the dictionary takes its words from the bands up to 60, the word model up to 70), else 0.
int RareBand(std::string_view name) {
  const std::size_t dash = name.find('-'), dot = name.rfind('.');
  if (dash == std::string_view::npos || dot == std::string_view::npos || dot < dash) return 0;
  const std::string_view list = name.substr(0, dash), kind = name.substr(dash + 1, dot - dash - 1);
  const int band = std::atoi(std::string(name.substr(dot + 1)).c_str());
  const bool rare = std::ranges::find(kLists, list) != std::end(kLists) &&
                    std::ranges::find(kKinds, kind) != std::end(kKinds) && band >= kPremiereBandeRare;
  return rare ? band : 0;
}

void BuildRareWords(const StepContext& context) {
  std::vector<MotRare> words;
  for (const std::string& path : ListFiles(PackageFolder("scowl") + "/usr/share/dict/scowl")) {
    const int band = RareBand(std::string_view(path).substr(path.rfind('/') + 1));
    if (band == 0) continue;
    const std::string text = ReadText(path);
    for (std::string_view word : Lines(text)) {
      // "'s" forms are no words of their own; a single letter is no evidence of anything.
      if (word.size() < 2 || word.find('\'') != std::string_view::npos) continue;
      if (!EstMotDansDico(DepuisUtf8(word))) words.push_back({std::string(word), band});
    }
  }
  EcrisFichier(context.Output(kNomMotsRaresAnglais), ListeMotsRares::Compile(std::move(words)));
}

const Step kStep({.name = "rare-words",
                  .inputs = {"src/databuild/spelling", "src/dictionary/rare_words.cpp"},
                  .packages = {"scowl"},
                  .after = {"dictionary"},
                  .run = BuildRareWords});

}  // namespace
}  // namespace parlix::databuild
