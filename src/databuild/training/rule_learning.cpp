// Learns the tagger's lexical and contextual rules.
#include "databuild/training/rule_learning.h"

#include <algorithm>
#include <bit>
#include <map>
#include <queue>
#include <set>
#include <unordered_map>
#include <utility>

namespace parlix::databuild {
namespace {

using Template = RegleLexicale::Gabarit;
using SpellingTest = std::pair<Template, ChaineN>;

// The first rules are given: the module makes one node of "14:30 pm" and the like, which the corpora cut apart.
constexpr Vue kNumberRules[] = {u"NN 0123456789 fchar CD 0", u"CD th fhassuf JJ 0",  u"CD 1st fhassuf JJ 0",
                                u"CD 2nd fhassuf JJ 0",      u"CD 3rd fhassuf JJ 0", u"CD 0s fhassuf NNS 0",
                                u"CD m fhassuf NN 0",        u"CD m. fhassuf NN 0"};

constexpr int kLongestAffix = 5;
// The least net number of words that a learnt rule must put right. It also bounds how few words a
// spelling test may cover.
constexpr int kMinLexicalGain = 7;

// Proposes the tests that might hold for the word, then drops those that fail. For "walked" the
// suffixes tried are "d", "ed", "ked", "lked" and "alked".
std::set<SpellingTest> SpellingTestsPassedBy(Vue word, const TestMotConnu& isKnown) {
  std::set<SpellingTest> tests;
  for (Vue characters :
       {u"0123456789", u"abcdefghijklmnopqrstuvwxyz", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", u"-", u".", u"@"}) {
    tests.emplace(Template::Caractere, characters);
  }
  for (Vue suffix : {u"s", u"ly", u"ed", u"d", u"ing"}) tests.emplace(Template::AjouteSuffixe, suffix);
  for (int length = 1; length <= std::min(kLongestAffix, Longueur(word)); ++length) {
    for (Template kind : {Template::ASuffixe, Template::OteSuffixe})
      tests.emplace(kind, word.substr(word.size() - length));
    for (Template kind : {Template::APrefixe, Template::OtePrefixe}) tests.emplace(kind, word.substr(0, length));
  }
  std::erase_if(tests, [&](const SpellingTest& test) {
    // The rule itself does the checking, so learning and tagging cannot disagree on what a test
    // means. The tags given here play no part in the result.
    return !RegleLexicale{test.first, test.second, std::nullopt, Tag::Invalid}.Reconnait(word, isKnown);
  });
  return tests;
}

// Learns greedily: it looks for the rule that puts the most weight right, applies it to the sample
// and goes on from the new tags. The entries belong to the caller's sample and are changed in
// place, while the right tags and weights are only read.
class ContextualLearner {
 public:
  explicit ContextualLearner(TaggingSample& sample) : sample_(sample), entries_(sample.entries) {
    std::vector<int> bounds = sample.sentenceStarts;
    bounds.push_back(std::ssize(entries_));
    // Gives each entry the bounds of its sentence. With starts 0 and 4 and nine entries, entries 0
    // to 3 get (0, 4) and entries 4 to 8 get (4, 9). The starts must be in ascending order.
    for (std::size_t s = 0; s + 1 < bounds.size(); ++s) sentenceOf_.resize(bounds[s + 1], {bounds[s], bounds[s + 1]});
    for (int i = 0; i < std::ssize(entries_); ++i) {
      // A word with this number cannot be named by a rule, so it gets no index. The places of the
      // others are in ascending order, which Places relies on.
      if (entries_[i].mot == kMotSansRegle) continue;
      if (entries_[i].mot >= std::ssize(placesOfWord_)) placesOfWord_.resize(entries_[i].mot + 1);
      placesOfWord_[entries_[i].mot].push_back(i);
    }
  }

  // Scoring every candidate is slow, so it is done once a round. Within a round, a candidate is scored again when it
  // comes first, and taken if it still does.
  std::vector<RegleContextuelle> Learn(int minGain) {
    constexpr double kRoundDepth = 0.6;  // of the best gain
    std::vector<RegleContextuelle> rules;
    for (;;) {
      IndexChanges();
      std::priority_queue<std::pair<int, Key>> candidates = ScoreCandidates(minGain);
      if (candidates.empty()) return rules;
      // With a best gain of 100, the round takes rules down to a gain of 60, then all candidates
      // are scored afresh. The floor never sinks below minGain.
      const int floor = std::max(minGain, static_cast<int>(candidates.top().first * kRoundDepth));
      const std::size_t before = rules.size();
      while (!candidates.empty() && candidates.top().first >= floor) {
        const Key key = candidates.top().second;
        candidates.pop();
        const RegleContextuelle rule = RuleOf(key);
        // A trial run. The queued gain may be out of date, because rules taken since then have
        // changed tags. A candidate now below the floor is dropped for this round, but the next
        // scoring can bring it back.
        const int gain = Apply(rule, false);
        if (gain < floor) continue;
        if (!candidates.empty() && gain < candidates.top().first) {
          candidates.emplace(gain, key);
        } else {
          Apply(rule, true);
          rules.push_back(rule);
        }
      }
      // Stops once the floor has reached minGain and the round brought fewer than kFewRules rules.
      // Otherwise the new tags may have opened enough gains for another round.
      if (floor == minGain && rules.size() < before + kFewRules) return rules;
    }
  }

 private:
  // A rule in 64 bits: to (6), from (6), template (6), and two arguments (23 each).
  using Key = std::uint64_t;
  static constexpr std::size_t kFewRules = 20;
  static constexpr int kFieldBits = 6;
  static constexpr int kArgumentBits = 23;
  static constexpr Key kFieldMask = (1 << kFieldBits) - 1;

  // Among rules of equal gain, the one with the lowest template code, the most general, has the highest key.
  static Key ContextKey(Tag from, std::size_t pattern, Key a, Key b) {
    // The lowest field, the new tag, is left at zero for the caller to fill. Keys that differ only
    // in the new tag are thus neighbours once sorted, and masking that field gives back their
    // context. Each argument must be non-negative and fit in its 23 bits.
    return ((((kFieldMask - pattern) << kArgumentBits | a) << kArgumentBits | b) << kFieldBits | static_cast<Key>(from))
           << kFieldBits;
  }

  static RegleContextuelle RuleOf(Key key) {
    const auto take = [&key](int bits) {
      // exchange returns the old key while shifting it, so each call reads the lowest field and
      // removes it. The fields must therefore be taken in the reverse of the order in which
      // ContextKey packs them.
      return static_cast<std::int32_t>(std::exchange(key, key >> bits) & ((1 << bits) - 1));
    };
    RegleContextuelle rule{};
    rule.vers = static_cast<Tag>(take(kFieldBits));
    rule.de = static_cast<Tag>(take(kFieldBits));
    rule.arguments[1] = take(kArgumentBits);
    rule.arguments[0] = take(kArgumentBits);
    rule.gabarit = static_cast<std::uint8_t>(kFieldMask - take(kFieldBits));
    return rule;
  }

  // Calls back once with each context that holds at the place.
  template <class Use>
  void ForEachContext(int place, Use use) const {
    const auto [start, end] = sentenceOf_[place];
    const auto value = [&, start = start, end = end](const TestContextuel& test, int offset) {
      // Contexts do not cross a sentence boundary: outside it the value is kMotSansRegle, which
      // the code below takes as no context.
      if (place + offset < start || place + offset >= end) return kMotSansRegle;
      return test.surMot ? entries_[place + offset].mot : static_cast<std::int32_t>(entries_[place + offset].tag);
    };
    const std::span<const GabaritContextuel> patterns = DonneGabaritsContextuels();
    for (std::size_t code = 0; code < patterns.size(); ++code) {
      const auto& [first, second] = patterns[code].tests;
      const std::int32_t b = patterns[code].nbArguments == 2 ? value(second, second.de) : 0;
      if (b == kMotSansRegle || (patterns[code].saufALaFin && place + 1 == end)) continue;
      for (int offset = first.de; offset <= first.a; ++offset) {
        const std::int32_t a = value(first, offset);
        bool repeated = false;
        // A test over several offsets holds once, however many of them match. If the two tokens
        // before the place are both NN, a test on either of them reports NN once; otherwise the
        // place's weight would count twice.
        for (int earlier = first.de; earlier < offset; ++earlier) repeated |= value(first, earlier) == a;
        if (a != kMotSansRegle && !repeated) use(ContextKey(entries_[place].tag, code, a, b));
      }
    }
  }

  EnsembleTags Alternatives(int place) const { return entries_[place].permis & ~Bit(entries_[place].tag); }

  // A candidate's gain is the weight of the places it would mend less the weight of those it would
  // spoil. Mending 12 and spoiling 5 gives 7. The first pass finds the candidates from the wrong
  // tags, and the second subtracts the harm to the right ones.
  std::priority_queue<std::pair<int, Key>> ScoreCandidates(int minGain) const {
    std::vector<std::pair<Key, int>> mends;
    for (int i = 0; i < std::ssize(entries_); ++i) {
      const Tag right = sample_.rightTags[i];
      if ((Alternatives(i) & Bit(right)) == 0) continue;
      ForEachContext(i,
                     [&](Key context) { mends.emplace_back(context | static_cast<Key>(right), sample_.weights[i]); });
    }
    std::ranges::sort(mends);
    std::vector<std::pair<int, Key>> gains;
    std::unordered_map<Key, std::size_t> firstOfContext;
    std::array<EnsembleTags, kNbTags + 1> changes{};
    for (std::size_t i = 0; i < mends.size();) {
      const Key key = mends[i].first;
      int gain = 0;
      for (; i < mends.size() && mends[i].first == key; ++i) gain += mends[i].second;
      // The second pass can only lower a gain, so a candidate that starts below minGain can be
      // dropped now.
      if (gain < minGain) continue;
      // The keys are sorted, so candidates with the same context lie side by side in gains.
      // try_emplace keeps the index of the first, from which the second pass walks on.
      firstOfContext.try_emplace(key & ~kFieldMask, gains.size());
      gains.emplace_back(gain, key);
      changes[static_cast<int>(RuleOf(key).de)] |= Bit(RuleOf(key).vers);
    }
    for (int i = 0; i < std::ssize(entries_); ++i) {
      const Tag tag = entries_[i].tag;
      // Only a tag that is right can be spoilt; changing one wrong tag into another costs nothing.
      // The set in changes skips entries that no candidate could alter.
      if (tag != sample_.rightTags[i] || (Alternatives(i) & changes[static_cast<int>(tag)]) == 0) continue;
      ForEachContext(i, [&](Key context) {
        const auto found = firstOfContext.find(context);
        if (found == firstOfContext.end()) return;
        for (std::size_t c = found->second; c < gains.size() && (gains[c].second & ~kFieldMask) == context; ++c) {
          if (entries_[i].permis >> (gains[c].second & kFieldMask) & 1) gains[c].first -= sample_.weights[i];
        }
      });
    }
    std::erase_if(gains, [&](const auto& gain) { return gain.first < minGain; });
    return {gains.begin(), gains.end()};
  }

  void IndexChange(int place) {
    // Walks the set bits: countr_zero gives the lowest permitted tag, and tags & (tags - 1) clears
    // it.
    for (EnsembleTags tags = Alternatives(place); tags != 0; tags &= tags - 1) {
      placesOfChange_[static_cast<int>(entries_[place].tag)][std::countr_zero(tags)].push_back(place);
    }
  }

  void IndexChanges() {
    // Within a round, places are only added, and those whose tag has changed since stay in their
    // old list. Rebuilding at the start of each round clears them out.
    placesOfChange_.assign(kNbTags + 1, std::vector<std::vector<int>>(kNbTags));
    for (int i = 0; i < std::ssize(entries_); ++i) IndexChange(i);
  }

  // The places where the rule might apply, from left to right, by the shortest of the indexes.
  const std::vector<int>& Places(const RegleContextuelle& rule) {
    std::vector<int>& ofChange = placesOfChange_[static_cast<int>(rule.de)][static_cast<int>(rule.vers)];
    const GabaritContextuel& pattern = DonneGabaritsContextuels()[rule.gabarit];
    for (int i = 0; i < pattern.nbArguments; ++i) {
      const TestContextuel& test = pattern.tests[i];
      if (!test.surMot || placesOfWord_[rule.arguments[i]].size() >= ofChange.size()) continue;
      nearWord_.clear();
      for (int word : placesOfWord_[rule.arguments[i]]) {
        // The test sees the word at offsets de to a, so the places run from word - a to word - de.
        // For offsets -2 to -1 and a word at 10, these are 11 and 12. Starting after the last
        // place kept avoids repeats when the word comes again close by.
        const int from = std::max(word - test.a, nearWord_.empty() ? 0 : nearWord_.back() + 1);
        for (int place = from; place <= word - test.de && place < std::ssize(entries_); ++place)
          nearWord_.push_back(place);
      }
      return nearWord_;
    }
    // IndexChange appends to a list that may already be sorted, so only the part from the first
    // break in order is sorted, then merged with the rest. Apply needs the places from left to
    // right.
    const auto added = std::ranges::is_sorted_until(ofChange);
    std::sort(added, ofChange.end());
    std::inplace_merge(ofChange.begin(), added, ofChange.end());
    return ofChange;
  }

  // Returns the rule's gain.
  int Apply(const RegleContextuelle& rule, bool keep) {
    std::vector<int> changed;
    int gain = 0;
    for (int place : Places(rule)) {
      const auto [start, end] = sentenceOf_[place];
      // The index only proposes places, some of them outdated or across a sentence boundary.
      // SApplique decides, and sees this sentence alone.
      if (!rule.SApplique(std::span(entries_).subspan(start, end - start), place - start)) continue;
      // A place counts its weight if the rule makes it right, minus its weight if it was right
      // before, and zero if it was wrong and stays wrong.
      gain +=
          sample_.weights[place] * ((sample_.rightTags[place] == rule.vers) - (sample_.rightTags[place] == rule.de));
      // The tag changes at once, so places further right are tested against it. This can make the
      // gain differ from the one that ScoreCandidates worked out.
      entries_[place].tag = rule.vers;
      changed.push_back(place);
    }
    // A kept change is indexed under its new tag, so that later rules of the round find it. A
    // trial puts back rule.de, the tag that each changed place had before.
    for (int place : changed) keep ? IndexChange(place) : void(entries_[place].tag = rule.de);
    return gain;
  }

  const TaggingSample& sample_;
  std::vector<EntreeTagueur>& entries_;
  std::vector<std::pair<int, int>> sentenceOf_;
  std::vector<std::vector<int>> placesOfWord_;
  std::vector<std::vector<std::vector<int>>> placesOfChange_;  // by present tag, then by other permitted tag
  std::vector<int> nearWord_;
};

}  // namespace

std::vector<RegleLexicale> ReadLexicalRules(std::span<const ChaineN> texts) {
  std::vector<RegleLexicale> rules;
  for (const ChaineN& text : texts) {
    const std::vector<Vue> fields = Jetonise(text, u' ');
    rules.push_back(RegleLexicale::Lis(std::vector<ChaineN>(fields.begin(), fields.end())).value());
  }
  return rules;
}

// Starts with the number rules and the tags they guess, then keeps adding the rule with the best
// net gain. Each word counts once, and each new rule is judged on the tags left by those before
// it.
std::vector<ChaineN> LearnLexicalRules(std::span<const UnknownWord> words, const TestMotConnu& isKnown) {
  std::vector<ChaineN> rules(std::begin(kNumberRules), std::end(kNumberRules));
  const std::vector<RegleLexicale> given = ReadLexicalRules(rules);
  std::map<SpellingTest, std::vector<std::size_t>> wordsOfTest;
  std::vector<Tag> tags;
  for (std::size_t i = 0; i < words.size(); ++i) {
    for (const SpellingTest& test : SpellingTestsPassedBy(words[i].word, isKnown)) wordsOfTest[test].push_back(i);
    tags.push_back(DevineTag(words[i].word, given, isKnown));
  }
  // A gain cannot exceed the number of words that pass the test, so tests with fewer than
  // kMinLexicalGain words could never yield a rule.
  std::erase_if(wordsOfTest, [](const auto& entry) { return std::ssize(entry.second) < kMinLexicalGain; });

  for (;;) {
    int bestGain = kMinLexicalGain - 1;
    const SpellingTest* bestTest = nullptr;
    std::pair<Tag, Tag> bestChange;
    for (const auto& [test, passing] : wordsOfTest) {
      std::map<std::pair<Tag, Tag>, int> counts;  // by present tag and right tag
      for (std::size_t i : passing) ++counts[{tags[i], words[i].rightTag}];
      for (const auto& [change, count] : counts) {
        const auto spoilt = counts.find({change.first, change.first});
        // If a test covers 30 words tagged NN that should be JJ and 12 that are rightly NN,
        // changing NN to JJ gains 18. A pair of equal tags always gains 0, so it is never chosen.
        const int gain = count - (spoilt == counts.end() ? 0 : spoilt->second);
        if (gain > bestGain) std::tie(bestGain, bestTest, bestChange) = std::tuple(gain, &test, change);
      }
    }
    // The loop ends because each rule raises the number of rightly tagged words by at least
    // kMinLexicalGain.
    if (bestTest == nullptr) return rules;
    for (std::size_t i : wordsOfTest[*bestTest]) {
      // The rule applies to all passing words with that tag, also those it makes wrong, as it will
      // in use.
      if (tags[i] == bestChange.first) tags[i] = bestChange.second;
    }
    rules.push_back(Formate(u"%s %s f%s %s %d", DonneNomTag(bestChange.first), bestTest->second,
                            RegleLexicale::DonneNom(bestTest->first), DonneNomTag(bestChange.second), bestGain));
  }
}

// On return, the sample's entries carry the tags that the learnt rules leave, not those they came
// with.
std::vector<RegleContextuelle> LearnContextualRules(TaggingSample& sample, int minGain) {
  return ContextualLearner(sample).Learn(minGain);
}

}  // namespace parlix::databuild
