// `parlix-databuild count-prose` counts the prose that set-up cannot fetch, for the word model. `measure-words`
// tells how well that model prefers the right word.
#include <fmt/core.h>

#include <cmath>
#include <sstream>

#include "analysis/models/text_scoring.h"
#include "databuild/files.h"
#include "databuild/language_model/prose_counts.h"
#include "databuild/step.h"
#include "databuild/training/model_files.h"
#include "databuild/training/treebank.h"

namespace parlix::databuild {
namespace {

// With the writers' typing mistakes mended.
std::vector<ChaineN> TreebankSentences(const std::string& path) {
  std::istringstream input(ReadText(path));
  std::vector<ChaineN> sentences;
  for (const Sentence& sentence : ReadUniversalTreebank(input, Typos::Correct)) {
    std::string text;
    for (const Token& token : sentence) text += token.word + (token.spaceAfter ? " " : "");
    sentences.emplace_back(SansBlancs(DepuisUtf8(text)));
  }
  return sentences;
}

int CountProse(const Command::Arguments& arguments) {
  if (arguments.size() != 3) throw std::runtime_error("count-prose takes three folders");
  ProseCounter counter;
  // Not the web treebank: many of its mistakes are not marked, and the model would come to prefer them.
  for (const ChaineN& sentence : TreebankSentences(arguments[0] + "/edited-train.conllu"))
    counter.AddText(VersUtf8(sentence));
  for (const std::string& path : ListFiles(arguments[1], ".txt")) {
    const std::string text = ReadText(path);
    for (std::string_view line : Lines(text)) counter.AddSentence(DepuisUtf8(line));
  }
  WriteCompressed(arguments[2] + kProseCountsFile, counter.Count().Serialise());
  return 0;
}

struct ConfusionKind {
  std::string_view name;
  Vue sets;  // words that are taken for each other, joined by slashes
};

constexpr ConfusionKind kConfusionKinds[] = {
    {"homophones",
     u"their/there/they're to/too/two than/then its/it's your/you're lose/loose affect/effect were/where know/no "
     u"of/off from/form quite/quiet whether/weather hear/here accept/except right/write buy/by"},
    {"agreement", u"is/are was/were has/have does/do"},
    {"prepositions", u"in/on/at/for/of/to/with"},
};

// For each word of the sets and each other word of its set, by how much the model prefers the word that was written.
std::vector<double> Preferences(const ModeleDeLangue& model, const std::vector<ChaineN>& sentences, Vue sets) {
  std::vector<double> preferences;
  for (const ChaineN& sentence : sentences) {
    CacheNgrams cache;
    const auto score = [&](Vue text) { return DonneLogProbTexte(model, cache, text, false, kOrdreModeleMots, true); };
    for (Vue word : Jetonise(sentence, u' ', false)) {
      for (Vue set : Jetonise(sets, u' ')) {
        const std::vector<Vue> words = Jetonise(set, u'/');
        if (!Parmi(word, words, Malgray::Rien)) continue;
        for (Vue other : words) {
          if (other == word) continue;
          const int start = static_cast<int>(word.data() - sentence.data());
          preferences.push_back(score(sentence) - score(ChaineN(sentence).Remplace(start, Longueur(word), other)));
        }
      }
    }
  }
  std::ranges::sort(preferences);
  return preferences;
}

int MeasureWords(const Command::Arguments& arguments) {
  if (arguments.size() != 2) throw std::runtime_error("measure-words takes a treebank and a model");
  const std::vector<ChaineN> sentences = TreebankSentences(arguments[0]);
  const ModeleDeLangueJ1 model(arguments[1], GenreNgrammes::Mots);
  std::vector<ChaineN> words;
  double logProbability = 0;
  for (const ChaineN& sentence : sentences) {
    CacheNgrams cache;
    DecoupeMotsPourModeleDeLangue(sentence, words);
    logProbability += DonneLogProbTexte(model, cache, sentence, false, kOrdreModeleMots, true);
  }
  fmt::print("perplexity {:.1f}\n", std::exp(-logProbability / std::ssize(words)));
  for (const auto& [name, sets] : kConfusionKinds) {
    constexpr int kOneFalseAlarmIn = 200;
    const std::vector<double> preferences = Preferences(model, sentences, sets);
    const double margin = -preferences.at(preferences.size() / kOneFalseAlarmIn);
    const auto percentAbove = [&](double bound) {
      return 100.0 * (preferences.end() - std::ranges::upper_bound(preferences, bound)) / std::ssize(preferences);
    };
    fmt::print("{}: right word preferred in {:.1f}% of {}; {:.1f}% caught at the margin {:.1f} that changes 0.5%\n",
               name, percentAbove(0), preferences.size(), percentAbove(margin), margin);
  }
  return 0;
}

const Command kCount("count-prose", "TREEBANKS PROSE MODELS", CountProse);
const Command kMeasure("measure-words", "TREEBANK.conllu WORD-MODEL", MeasureWords);

}  // namespace
}  // namespace parlix::databuild
