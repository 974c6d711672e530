// Gathers the names that a document's prose writes with their capital all through it, the case of its headings, and
// the plurals that it counts as one.
#include "host/prose_names.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>

namespace parlix::host {
namespace {

// Three capitals mid-sentence make a usage; one or two may be the writer's slips.
constexpr int kCapitalsOfAName = 3;
// A writer who names a tool twenty times may once write it in lower case ("keys that prettier uses"): a slip, where the
// capital wins by this much. A common word is written in lower case far more often than that.
constexpr int kCapitalsForEachLowerCase = 8;

bool IsLetter(char16_t unit) { return UniCaractere::EstLettre(unit); }

// "prettier-plugin-x", "prettier.config.js", "@scope/prettier", "v2prettier": a piece of the name of a package, a file
// or an address, whose case says nothing of the word's.
bool IsGluedToAName(Vue text, std::size_t start, std::size_t end) {
  constexpr Vue kJoiners = u"-./@_\\";
  const auto joined = [&](std::size_t sign, std::size_t beyond) {
    return sign < text.size() && kJoiners.find(text[sign]) != Vue::npos && beyond < text.size() &&
           UniCaractere::EstAlphanumerique(text[beyond]);
  };
  const bool digitBefore = start > 0 && UniCaractere::EstChiffre(text[start - 1]);
  const bool digitAfter = end < text.size() && UniCaractere::EstChiffre(text[end]);
  return digitBefore || digitAfter || joined(end, end + 1) || (start >= 2 && joined(start - 1, start - 2));
}

// "run Prettier", "the Prettier CLI", "rules, Prettier": a lower-case word or a comma, then a blank, comes before;
// after a full stop, a colon, a bracket or markup, a capital may open a sentence or a label. "Portuguese (Brasilian)
// translations": an opening bracket right after a word and a blank stands inside the sentence, and so does the word
// that it opens.
bool StandsMidSentence(Vue text, std::size_t start) {
  const auto blanksBefore = [&](std::size_t position) {
    while (position > 0 && UniCaractere::EstBlanc(text[position - 1])) --position;
    return position;
  };
  std::size_t before = blanksBefore(start);
  if (before == start && before > 0 && text[before - 1] == u'(') {
    const std::size_t bracket = before - 1;
    before = blanksBefore(bracket);
    if (before == bracket || before == 0) return false;
    return UniCaractere::EstLettre(text[before - 1]) || UniCaractere::EstChiffre(text[before - 1]);
  }
  if (before == start || before == 0) return false;
  const char16_t sign = text[before - 1];
  return UniCaractere::EstMinuscule(sign) || UniCaractere::EstChiffre(sign) || sign == u',';
}

// Calls `use(start, end)` for each word of the text outside its code spans and the names of packages and files, and
// `atHyphen(position)` for each hyphen outside its code spans.
template <typename Use, typename AtHyphen>
void ForEachWord(Vue text, Use use, AtHyphen atHyphen) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == u'`') {
      // A code span: its closing run of as many backticks, or else the rest of the text.
      std::size_t ticks = i;
      while (ticks < text.size() && text[ticks] == u'`') ++ticks;
      const std::size_t close = text.find(text.substr(i, ticks - i), ticks);
      i = close == Vue::npos ? text.size() : close + (ticks - i);
      continue;
    }
    if (!IsLetter(text[i])) {
      if (text[i] == u'-') atHyphen(i);
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && IsLetter(text[i])) ++i;
    if (!IsGluedToAName(text, start, i)) use(start, i);
  }
}

template <typename Use>
void ForEachWord(Vue text, Use use) {
  ForEachWord(text, use, [](std::size_t) {});
}

// The prepositions that title case leaves in lower case; any other word of four letters or more that a heading writes
// so after its first word is one of substance, which title case would capitalise.
constexpr Vue kLowerInTitleCase[] = {u"about",  u"above",   u"across",  u"after",  u"against", u"along",  u"among",
                                     u"around", u"before",  u"behind",  u"below",  u"beneath", u"beside", u"between",
                                     u"beyond", u"despite", u"down",    u"during", u"except",  u"from",   u"inside",
                                     u"into",   u"like",    u"near",    u"onto",   u"outside", u"over",   u"past",
                                     u"since",  u"than",    u"through", u"toward", u"towards", u"under",  u"unlike",
                                     u"until",  u"upon",    u"versus",  u"with",   u"within",  u"without"};
constexpr std::size_t kLettersOfAWordOfSubstance = 4;

bool HasInitialCapitalOnly(Vue word) {
  if (!UniCaractere::EstMajuscule(word[0])) return false;
  for (std::size_t i = 1; i < word.size(); ++i) {
    if (!UniCaractere::EstMinuscule(word[i])) return false;
  }
  return word.size() > 1;
}

// The verbs whose number a group before them shows, and the words before a plural that count it themselves ("many
// students is" is a slip of the writer's, not a usage).
constexpr Vue kVerbsOfOne[] = {u"is", u"was", u"has", u"does"};
constexpr Vue kVerbsOfSeveral[] = {u"are", u"were", u"have", u"do"};
constexpr Vue kCountingWords[] = {u"the",  u"a",     u"an",   u"these",   u"those",   u"this",  u"that", u"many",
                                  u"most", u"some",  u"all",  u"several", u"few",     u"both",  u"my",   u"your",
                                  u"his",  u"her",   u"its",  u"our",     u"their",   u"other", u"such", u"no",
                                  u"two",  u"three", u"four", u"five",    u"various", u"any",   u"more", u"fewer"};

bool IsIn(Vue word, std::span<const Vue> list) {
  return std::ranges::any_of(list, [&](Vue entry) { return Egal(word, entry, Malgray::Casse); });
}

// "resources", "relations": an "s" that is no part of "ss", "us" or "is" ends a plural.
bool LooksPlural(Vue word) {
  return word.size() > 3 && word.back() == u's' && !word.ends_with(u"ss") && !word.ends_with(u"us") &&
         !word.ends_with(u"is");
}

// Only blanks stand between the two words.
bool AreNeighbours(Vue text, std::size_t endOfFirst, std::size_t startOfSecond) {
  const Vue between = text.substr(endOfFirst, startOfSecond - endOfFirst);
  return !between.empty() && std::ranges::all_of(between, [](char16_t unit) { return UniCaractere::EstBlanc(unit); });
}

}  // namespace

void ProseNames::NoteVerbAfterGroup(Vue modifier, Vue plural, Vue verb) {
  const bool ofOne = IsIn(verb, kVerbsOfOne);
  if ((!ofOne && !IsIn(verb, kVerbsOfSeveral)) || !LooksPlural(plural) || modifier.size() < 2 ||
      IsIn(modifier, kCountingWords))
    return;
  Verbs& verbs = groups_[EnMinuscules(ChaineN(modifier) + u" " + ChaineN(plural))];
  ++(ofOne ? verbs.ofOne : verbs.ofSeveral);
}

void ProseNames::Add(Vue text, bool label) {
  ++lines_;
  // The spans of the last two words, for a group of a word and a plural before a verb.
  std::pair<std::size_t, std::size_t> before = {}, last = {};
  ForEachWord(
      text,
      [&](std::size_t start, std::size_t end) {
        const Vue word = text.substr(start, end - start);
        if (last.second > 0 && before.second > 0 && AreNeighbours(text, before.second, last.first) &&
            AreNeighbours(text, last.second, start)) {
          NoteVerbAfterGroup(text.substr(before.first, before.second - before.first),
                             text.substr(last.first, last.second - last.first), word);
        }
        before = std::exchange(last, std::pair{start, end});
        const bool lower = UniCaractere::EstMinuscule(word[0]);
        if (!lower && (label || !HasInitialCapitalOnly(word) || !StandsMidSentence(text, start))) return;
        Usage& usage = usages_[EnMinuscules(word)];
        if (lower) {
          ++usage.inLowerCase;
          if (usage.lastLineInLowerCase != lines_) ++usage.linesInLowerCase;
          usage.lastLineInLowerCase = lines_;
        } else {
          ++usage.capitalsMidSentence;
        }
      },
      [&](std::size_t hyphen) { CountHyphen(text, hyphen); });
}

void ProseNames::AddHeading(Vue text) {
  // A heading of one or two words of substance may be a name ("Manual Install"); three words show its case.
  constexpr int kCapitalsOfTitleCase = 2;
  bool first = true, substanceInLowerCase = false;
  int capitals = 0;
  ForEachWord(text, [&](std::size_t start, std::size_t end) {
    const Vue word = text.substr(start, end - start);
    const ChaineN lower = EnMinuscules(word);
    const bool substance = word.size() >= kLettersOfAWordOfSubstance &&
                           std::ranges::find(kLowerInTitleCase, Vue(lower)) == std::end(kLowerInTitleCase);
    if (std::exchange(first, false) || !substance) return;
    substanceInLowerCase |= UniCaractere::EstMinuscule(word[0]);
    capitals += HasInitialCapitalOnly(word) ? 1 : 0;
  });
  if (substanceInLowerCase) {
    ++headingsInSentenceCase_;
  } else if (capitals >= kCapitalsOfTitleCase) {
    ++headingsInTitleCase_;
  }
}

// One heading may slip; two show the writer's way, though the others cap every word.
constexpr int kHeadingsOfAStyle = 2;

bool ProseNames::HeadingsInSentenceCase() const { return headingsInSentenceCase_ >= kHeadingsOfAStyle; }

bool ProseNames::HeadingsInTitleCase() const {
  return headingsInTitleCase_ >= kHeadingsOfAStyle && !HeadingsInSentenceCase();
}

CasseDesTitres ProseNames::HeadingCase() const {
  return HeadingsInSentenceCase() ? CasseDesTitres::Phrase
         : HeadingsInTitleCase()  ? CasseDesTitres::Titre
                                  : CasseDesTitres::Inconnue;
}

void ProseNames::CountHyphen(Vue text, std::size_t hyphen) {
  const auto lower = [&](std::size_t at) { return at < text.size() && UniCaractere::EstMinuscule(text[at]); };
  if (hyphen == 0) return;
  if (lower(hyphen - 1) && lower(hyphen + 1)) {
    ++gluedHyphens_;
  } else if (hyphen >= 2 && text[hyphen - 1] == u' ' && hyphen + 1 < text.size() && text[hyphen + 1] == u' ' &&
             lower(hyphen - 2) && lower(hyphen + 2)) {
    ++spacedHyphens_;
  }
}

bool ProseNames::SpacesItsHyphens() const {
  constexpr int kSpacedHyphensOfAHabit = 2;
  return spacedHyphens_ >= kSpacedHyphensOfAHabit && spacedHyphens_ > gluedHyphens_;
}

std::vector<ChaineN> ProseNames::Names() const {
  std::vector<ChaineN> names;
  for (const auto& [word, usage] : usages_) {
    if (usage.capitalsMidSentence < std::max(kCapitalsOfAName, kCapitalsForEachLowerCase * usage.inLowerCase)) continue;
    names.push_back(AvecMajusculeInitiale(word));
  }
  return names;
}

int ProseNames::LinesInLowerCase(const ChaineN& word) const {
  const auto found = usages_.find(word);
  return found == usages_.end() ? 0 : found->second.linesInLowerCase;
}

// "a quern ... two querns": the singular and the plural are one term.
std::vector<ChaineN> ProseNames::Repeated() const {
  constexpr int kLinesOfATerm = 2;  // one use may be a slip; a second one, elsewhere, is the writer's word
  std::vector<ChaineN> repeated;
  for (const auto& [word, usage] : usages_) {
    if (usage.linesInLowerCase == 0) continue;
    const Vue spelling = word;
    int lines =
        usage.linesInLowerCase + LinesInLowerCase(ChaineN(word + u"s")) + LinesInLowerCase(ChaineN(word + u"es"));
    if (spelling.ends_with(u"s")) lines += LinesInLowerCase(ChaineN(spelling.substr(0, spelling.size() - 1)));
    if (spelling.ends_with(u"es")) lines += LinesInLowerCase(ChaineN(spelling.substr(0, spelling.size() - 2)));
    if (lines >= kLinesOfATerm) repeated.push_back(word);
  }
  return repeated;
}

std::vector<ChaineN> ProseNames::PluralsTakenAsOne() const {
  constexpr int kUsesOfOne = 2;  // once may be a slip; twice is how the writer counts the group
  std::vector<ChaineN> groups;
  for (const auto& [group, verbs] : groups_) {
    if (verbs.ofOne >= kUsesOfOne && verbs.ofOne >= verbs.ofSeveral) groups.push_back(group);
  }
  return groups;
}

}  // namespace parlix::host
