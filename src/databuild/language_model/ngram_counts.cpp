// Counts, stores, merges and smooths n-grams.
#include "databuild/language_model/ngram_counts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace parlix::databuild {
namespace {

using Counted = NgramCounts::Counted;
using Words = NgramCounts::Words;

// Longer n-grams must occur at least twice. The parts of an n-gram occur at least as often as it
// does, so dropping the rare ones never takes away a part that IndexOf will look for.
constexpr int kLongestKeptWhenSeenOnce = 2;

// What smoothing takes from a count of one, two, and three or more, by length of n-gram.
constexpr double kDiscounts[TableNgrammes::kOrdreMax][3] = {
    {0, 0, 0}, {0.72, 1.1, 1.4}, {0.84, 1.15, 1.4}, {0.92, 1.25, 1.45}, {0.94, 1.3, 1.5}};

// Zero fills the places after the end, so that n-grams of different lengths can be compared as
// whole arrays.
Words Prefix(Words words, int length) {
  std::fill(words.begin() + length, words.end(), 0);
  return words;
}

Words WithoutFirst(Words words) {
  std::shift_left(words.begin(), words.end(), 1);
  words.back() = 0;
  return words;
}

// The level must be sorted. A missing part means that the levels do not belong together, and
// Estimate cannot go on.
std::size_t IndexOf(const std::vector<Counted>& level, const Words& words) {
  const auto found = std::ranges::lower_bound(level, words, {}, &Counted::words);
  if (found == level.end() || found->words != words)
    throw std::runtime_error("an n-gram was counted without its parts");
  return found - level.begin();
}

// Adds to the last n-gram of a sorted level, or appends.
void AddCount(std::vector<Counted>& level, const Words& words, std::uint32_t count) {
  if (level.empty() || level.back().words != words) level.push_back({words, 0});
  level.back().count += count;
}

}  // namespace

// These must be added first: the start mark gets number 0, which is also the filler of short
// n-grams. No confusion arises because a start mark can only be the first word of an n-gram.
Vocabulary::Vocabulary() {
  Add(kDebutDePhrase);
  Add(kFinDePhrase);
}

WordId Vocabulary::Add(Vue word) {
  if (const auto known = ids_.find(word); known != ids_.end()) return known->second;
  words_.emplace_back(word);
  return ids_[word] = static_cast<WordId>(words_.size() - 1);
}

void TokenStream::AddSentence(std::span<const ChaineN> words) {
  tokens.push_back(Vocabulary::kSentenceStart);
  for (const ChaineN& word : words) tokens.push_back(vocabulary.Add(word));
  tokens.push_back(Vocabulary::kSentenceEnd);
}

NgramCounts::NgramCounts(const TokenStream& text, int order) : vocabulary_(text.vocabulary), levels_(order) {
  std::vector<Words> windows(text.tokens.size());
  // There is a window at every token, cut off after the end of its sentence. For the tokens 0 2 3
  // 1 and order 3 they are 0 2 3, 2 3 1, 3 1 0 and 1 0 0. As AddSentence closes each sentence,
  // start + i never runs past the tokens.
  for (std::size_t start = 0; start < windows.size(); ++start) {
    for (int i = 0; i < order && (i == 0 || windows[start][i - 1] != Vocabulary::kSentenceEnd); ++i) {
      windows[start][i] = text.tokens[start + i];
    }
  }
  // One sort serves all lengths: windows with the same beginning become neighbours, which is what
  // AddCount needs, and each level comes out sorted.
  std::ranges::sort(windows);
  for (int length = 1; length <= order; ++length) {
    std::vector<Counted>& level = levels_[length - 1];
    for (const Words& window : windows) {
      // A zero after the first place is filler, so the window is too short for this length.
      if (length == 1 || window[length - 1] != 0) AddCount(level, Prefix(window, length), 1);
    }
    if (length > kLongestKeptWhenSeenOnce) std::erase_if(level, [](const Counted& ngram) { return ngram.count == 1; });
    level.shrink_to_fit();
  }
}

// Each level is three runs of numbers, which compress better apart: how many n-grams continue each of the level
// before, the gaps between their last words, and their counts.
std::string NgramCounts::Serialise() const {
  FluxSortie output;
  output.EcrisElias(vocabulary_.Words().size());
  for (const ChaineN& word : vocabulary_.Words()) output.EcrisChaine(word);
  output.EcrisElias(levels_.size());
  // A single empty n-gram acts as the parent of all single words.
  const std::vector<Counted> root(1);
  for (int last = 0; last < Order(); ++last) {
    FluxSortie sizes, gaps, counts;
    auto ngram = levels_[last].begin();
    for (const Counted& parent : last == 0 ? root : levels_[last - 1]) {
      const auto first = ngram;
      // Both levels are sorted alike, so one pass matches children to parents. An n-gram without
      // its parent would halt the walk and leave the rest unwritten. Last words 5, 9 and 12 are
      // stored as 5, 4 and 3.
      for (WordId previous = 0; ngram != levels_[last].end() && Prefix(ngram->words, last) == parent.words; ++ngram) {
        gaps.EcrisElias(ngram->words[last] - previous);
        previous = ngram->words[last];
        counts.EcrisElias(ngram->count);
      }
      sizes.EcrisElias(ngram - first);
    }
    for (const FluxSortie* run : {&sizes, &gaps, &counts}) {
      output.EcrisElias(run->Taille());
      output.EcrisOctets(run->Octets());
    }
  }
  return output.Octets();
}

NgramCounts::NgramCounts(FluxEntree input) {
  // The vocabulary already holds the two sentence marks. A stored one begins with the same two,
  // and Add returns their existing numbers, so all numbers agree with the file.
  for (std::size_t left = input.LisCompte(); left > 0; --left) vocabulary_.Add(input.LisChaine());
  levels_.resize(input.LisCompte());
  input.Exige(Order() >= 1 && Order() <= TableNgrammes::kOrdreMax, "its order is impossible");
  const std::vector<Counted> root(1);
  for (int last = 0; last < Order(); ++last) {
    FluxEntree sizes = input.LisSousFlux(input.LisCompte());
    FluxEntree gaps = input.LisSousFlux(input.LisCompte());
    FluxEntree counts = input.LisSousFlux(input.LisCompte());
    // `ngram` is a copy of the parent whose next word is still 0; adding each gap to it restores
    // the last words one after another.
    for (Counted ngram : last == 0 ? root : levels_[last - 1]) {
      for (std::uint64_t left = sizes.LisElias(); left > 0; --left) {
        ngram.words[last] += gaps.LisElias<WordId>();
        // Estimate uses these numbers as indices without a check of its own.
        input.Exige(ngram.words[last] < vocabulary_.Words().size(), "an n-gram names no word");
        ngram.count = counts.LisElias<std::uint32_t>();
        levels_[last].push_back(ngram);
      }
    }
  }
}

void NgramCounts::Merge(const NgramCounts& other) {
  std::vector<WordId> ids;
  // Position in `ids` is the other side's number, and the value is ours. Both vocabularies start
  // with the sentence marks, so the filler 0 stays 0.
  for (const ChaineN& word : other.vocabulary_.Words()) ids.push_back(vocabulary_.Add(word));
  for (int length = 1; length <= Order(); ++length) {
    std::vector<Counted> both = std::move(levels_[length - 1]);
    for (Counted ngram : other.levels_.at(length - 1)) {
      for (WordId& word : ngram.words) word = ids[word];
      both.push_back(ngram);
    }
    // Renumbering upsets the order of the other side's n-grams, and AddCount only joins
    // neighbours. A long n-gram seen once in each text was dropped when each was counted, and does
    // not come back here.
    std::ranges::sort(both, {}, &Counted::words);
    levels_[length - 1].clear();
    for (const Counted& ngram : both) AddCount(levels_[length - 1], ngram.words, ngram.count);
  }
}

std::vector<TableNgrammes::Entree> NgramCounts::Estimate() const {
  struct Estimation {
    std::uint32_t history = 0;  // in the level below: the n-gram without its last word, and without its first
    std::uint32_t shorter = 0;
    double contexts = 0;  // how many different words came before it; for the longest, how often it came
    double total = 0;     // the sum of `contexts` over the n-grams that continue it
    double backoff = 1;
    double probability = 0;
  };
  std::vector<std::vector<Estimation>> estimations(Order());
  for (int level = 0; level < Order(); ++level) {
    for (const auto& [words, count] : levels_[level]) {
      Estimation& estimation = estimations[level].emplace_back();
      // Both start from the count and are corrected later. If an n-gram came 10 times and the kept
      // longer ones that end in it came 4 and 3 times, its contexts are 10 - 3 - 2 = 5: two known
      // words before it, and three occurrences unaccounted for.
      estimation.contexts = estimation.total = count;
      if (level == 0) continue;
      estimation.history = IndexOf(levels_[level - 1], Prefix(words, level));
      estimation.shorter = IndexOf(levels_[level - 1], WithoutFirst(words));
      // The occurrences that no kept n-gram accounts for each had a word of their own before them.
      estimations[level - 1][estimation.shorter].contexts -= count - 1;
    }
  }
  double contextsOfWords = 0;
  for (const Estimation& word : estimations[0]) contextsOfWords += word.contexts;
  for (Estimation& word : estimations[0]) word.probability = word.contexts / contextsOfWords;
  // From short to long, since each level builds on finished probabilities of the one below.
  for (int level = 1; level < Order(); ++level) {
    std::vector<Estimation>& below = estimations[level - 1];
    for (std::size_t i = 0; i < levels_[level].size(); ++i) {
      // With a count of 10 and continuations of count 4 in 2 contexts and count 3 in 3, the total
      // is 10 - 2 - 0 = 8.
      below[estimations[level][i].history].total -= levels_[level][i].count - estimations[level][i].contexts;
    }
    for (Estimation& ngram : estimations[level]) {
      // Picks the column by contexts, with 3 standing for more. A pair with 2 contexts and a total
      // of 8 gets (2 - 1.1) / 8 = 0.1125.
      const double discount = kDiscounts[level][static_cast<int>(std::clamp(ngram.contexts, 1.0, 3.0)) - 1];
      ngram.probability = (ngram.contexts - discount) / below[ngram.history].total;
      below[ngram.history].backoff -= ngram.probability;
    }
    // This needs a loop of its own: the backoff of a history is what its continuations leave of 1,
    // and is known only after all of them have been subtracted.
    for (Estimation& ngram : estimations[level]) {
      ngram.probability += below[ngram.history].backoff * below[ngram.shorter].probability;
    }
  }

  std::vector<Jeton> hashes;
  for (const ChaineN& word : vocabulary_.Words()) hashes.push_back(Hache(word));
  std::vector<TableNgrammes::Entree> entries;
  for (int level = 0; level < Order(); ++level) {
    for (std::size_t i = 0; i < levels_[level].size(); ++i) {
      std::array<Jeton, TableNgrammes::kOrdreMax> tokens;
      std::ranges::transform(levels_[level][i].words, tokens.begin(), [&](WordId word) { return hashes[word]; });
      const Estimation& ngram = estimations[level][i];
      // The key uses only the first level + 1 hashes, so those of the filler drop out. An n-gram
      // that nothing continues keeps a backoff of 1, stored as 0.
      entries.push_back(
          {TableNgrammes::DonneCle(Composante::Prose, std::span(tokens).first(level + 1)),
           {static_cast<float>(std::log(ngram.probability)), static_cast<float>(std::log(ngram.backoff))}});
    }
  }
  return entries;
}

}  // namespace parlix::databuild
