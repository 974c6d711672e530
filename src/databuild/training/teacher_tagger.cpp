// The features and the training of the teacher tagger.
#include "databuild/training/teacher_tagger.h"

#include <algorithm>

#include "analysis/models/tagging_rules.h"

namespace parlix::databuild {
namespace {

using Word = TeacherTagger::Word;
using Example = TeacherTagger::Example;

// Trains and runs a linear tagger that reads each sentence twice, first from right to left and
// then from left to right. Each pass scores the tags of a word from hashed features and takes the
// best, which the next words then see. The second pass also sees the tags of the first on the side
// it has not reached yet. To learn from realistic mistakes, it is trained on first-pass tags from
// models that had not seen the sentence.
constexpr int kBits = 23;
constexpr int kEpochs = 6;
constexpr std::size_t kFolds = 3;
constexpr float kMargin = 12;
constexpr int kForward = 1;
constexpr int kBackward = -1;

// Runs of the same kind shrink to one character and other signs stay: "McDonald" becomes "XxXx"
// and "1984-85" becomes "0-0".
Trait Shape(Vue text) {
  ChaineN shape;
  for (char16_t c : text) {
    using namespace UniCaractere;
    const char16_t kind = EstMajuscule(c) ? u'X' : EstLettre(c) ? u'x' : EstChiffre(c) ? u'0' : c;
    if (!shape.ends_with(kind)) shape += kind;
  }
  return Hache(shape);
}

// `tags` holds this pass's tags behind word i; ahead of it, those of the last pass if there was one.
std::vector<Trait> Features(std::span<const Word> words, std::span<const Tag> tags, int i, int direction) {
  static const Word kNoWord;
  // Offsets follow the direction of the pass: -1 is the word just tagged, which stands to the
  // right when going backward. Beyond the ends, the helpers give an empty word and the boundary
  // tag.
  const auto inside = [&](int k) { return i + k * direction >= 0 && i + k * direction < std::ssize(words); };
  const auto w = [&](int k) -> const Word& { return inside(k) ? words[i + k * direction] : kNoWord; };
  const auto t = [&](int k) { return inside(k) ? tags[i + k * direction] : kTagFrontiere; };
  std::vector<Trait> features;
  features.reserve(64);
  // The running number goes into the hash, so the same value means different things in different
  // places. Each word must therefore make the same calls in the same order; one skipped call would
  // shift the numbers of those after it.
  const auto add = [&](auto... values) { features.push_back(CombineTraits(features.size() + 1, values...)); };
  const Word& word = w(0);
  add(word.exact);
  add(word.shape, i == 0, word.tags == 0);
  add(word.shape, w(-1).shape, w(1).shape);
  add(word.shape, word.suffixes[0], word.tags);
  for (Trait suffix : word.suffixes) add(suffix);
  for (Trait prefix : word.prefixes) add(prefix);
  for (int k = -2; k <= 2; ++k) {
    add(w(k).lower);
    add(w(k).tags, w(k).likeliestTag);
  }
  for (int side : {-1, 1}) {
    add(t(side));
    add(t(side), t(2 * side));
    add(t(side), t(2 * side), t(3 * side));
    add(t(side), word.lower);
    add(t(side), word.likeliestTag);
    add(t(side), t(2 * side), word.likeliestTag);
    add(t(side), w(2 * side).lower);
    add(w(side).lower, t(2 * side));
    add(w(side).lower, word.lower);
    add(w(side).lower, word.likeliestTag);
    add(w(side).suffixes[2]);
    add(w(side).likeliestTag, word.lower);
    // The nearest verb tells a past tense from a participle, and a verb from a noun.
    int k = side;
    while (inside(k) && DonneClasseTag(t(k)) != ClasseTag::Verbe) k += side;
    // If there is no verb on this side, `k` has left the sentence and the boundary tag and empty
    // word say so.
    add(t(k), word.likeliestTag, t(side));
    add(w(k).lower, word.likeliestTag);
  }
  add(t(-1), t(1));
  add(t(-1), t(1), word.likeliestTag);
  add(t(-1), t(1), word.lower);
  add(t(-1), w(1).likeliestTag, word.likeliestTag);
  add(t(-1), w(1).lower);
  add(w(1).likeliestTag, w(2).likeliestTag, word.likeliestTag);
  return features;
}

// Tags the words in one direction, calling back with each one's features and scores before the best is taken.
template <class Adjust>
void RunPass(const AveragedWeights& weights, std::span<const Word> words, std::vector<Tag>& tags, int direction,
             Adjust adjust) {
  const int count = std::ssize(words);
  // Tags from an earlier pass are kept; an empty vector is filled with zero tags.
  tags.resize(count);
  for (int i = direction == kForward ? 0 : count - 1; i >= 0 && i < count; i += direction) {
    const std::vector<Trait> features = Features(words, tags, i, direction);
    std::array<float, kNbTags> scores;
    weights.Evalue(features, scores);
    adjust(i, features, scores);
    // Starts at 1, so tag 0 is never given. Only an `adjust` that takes the scores by reference
    // can change this choice.
    tags[i] = static_cast<Tag>(std::max_element(scores.begin() + 1, scores.end()) - scores.begin());
  }
}

void Predict(const AveragedWeights& weights, std::span<const Word> words, std::vector<Tag>& tags, int direction) {
  RunPass(weights, words, tags, direction, [&](int i, const auto&, std::array<float, kNbTags>& scores) {
    constexpr float kListedBonus = 10;
    // The bonus favours tags of the lexicon without forbidding others. A word without an entry
    // gets none, and its features alone decide.
    for (int tag = 0; tag < kNbTags; ++tag) scores[tag] += kListedBonus * (words[i].tags >> tag & 1);
  });
}

// Leaves out the examples of one fold, if `heldOut` is one.
AveragedWeights Train(const std::vector<Example>& examples, const std::vector<std::vector<Tag>>& earlierTags,
                      int direction, std::size_t heldOut) {
  AveragedWeights weights(kBits);
  Random random;
  for (int epoch = 0; epoch < kEpochs; ++epoch) {
    for (std::size_t e : ShuffledIndices(examples.size(), random)) {
      // With 10 examples the folds are 0 to 3, 4 to 6 and 7 to 9. The quotient stays below kFolds,
      // so passing kFolds leaves nothing out.
      if (e * kFolds / examples.size() == heldOut) continue;
      // A fresh copy, so each epoch starts from the same earlier tags and not from its own last
      // guesses.
      std::vector<Tag> tags = earlierTags[e];
      // `scores` is a copy: the margin decides only whether to update, and the sentence goes on
      // with the tag the weights really prefer, right or wrong.
      RunPass(weights, examples[e].words, tags, direction, [&](int i, const auto& features, auto scores) {
        const int right = static_cast<int>(examples[e].tags[i]);
        // The right tag must lead by more than the margin to be left alone. With 20 against 10 it
        // falls to 8 and the weights are still changed.
        scores[right] -= kMargin;
        const int best = std::ranges::max_element(scores) - scores.begin();
        if (best == right) return;
        weights.Update(features, right, 1);
        weights.Update(features, best, -1);
      });
      weights.NextExample();
    }
  }
  weights.Average();
  return weights;
}

// The second pass must learn how far to trust the first on text that the first has not seen.
std::vector<std::vector<Tag>> TagHeldOut(const std::vector<Example>& examples) {
  // Empty tags, because nothing has been tagged before the first pass.
  const std::vector<std::vector<Tag>> none(examples.size());
  std::vector<std::vector<Tag>> tags = none;
  for (std::size_t fold = 0; fold < kFolds; ++fold) {
    const AveragedWeights weights = Train(examples, none, kBackward, fold);
    for (std::size_t e = 0; e < examples.size(); ++e) {
      // Each example is tagged once, by the one model that left out its fold.
      if (e * kFolds / examples.size() == fold) Predict(weights, examples[e].words, tags[e], kBackward);
    }
  }
  return tags;
}

}  // namespace

TeacherTagger::Word::Word(Vue text, const TagLexicon& lexicon) : exact(Hache(text)), shape(Shape(text)) {
  const ChaineN small = EnMinuscules(text);
  lower = Hache(small);
  // For "dogs" the suffixes are "s", "gs", "ogs" and so on. Once the word is used up, the whole
  // word is repeated.
  for (std::size_t i = 0; i < suffixes.size(); ++i)
    suffixes[i] = Hache(Vue(small).substr(small.size() - std::min(i + 1, small.size())));
  for (std::size_t i = 0; i < prefixes.size(); ++i) prefixes[i] = Hache(Vue(small).substr(0, i + 2));
  const auto entry = lexicon.find(text);
  // An unknown word has no likeliest tag, so its shape takes that place in the features.
  likeliestTag = entry == lexicon.end() ? shape : static_cast<Trait>(entry->second.front());
  if (entry == lexicon.end()) return;
  for (Tag tag : entry->second) tags |= Bit(tag);
}

// Both final models learn from all the examples. The held-out models serve only to make the tags
// from which the forward one learns.
TeacherTagger::TeacherTagger(const std::vector<Example>& examples)
    : backward_(Train(examples, std::vector<std::vector<Tag>>(examples.size()), kBackward, kFolds)),
      forward_(Train(examples, TagHeldOut(examples), kForward, kFolds)) {}

std::vector<Tag> TeacherTagger::TagWords(std::span<const Word> words) const {
  std::vector<Tag> tags;
  // The order and the shared `tags` matter: the forward pass was trained to find backward tags
  // ahead of it, and it overwrites them as it goes.
  Predict(backward_, words, tags, kBackward);
  Predict(forward_, words, tags, kForward);
  return tags;
}

}  // namespace parlix::databuild
