// Finds the sentences of running text, and counts their words.
#include "databuild/language_model/prose_counts.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "analysis/models/text_scoring.h"
#include "databuild/files.h"
#include "platform/core/word_model.h"

namespace parlix::databuild {
namespace {

using namespace UniCaractere;

// Gathers running text as sentences of words in text_, from which Count makes the n-gram counts.
// AddText joins lines into paragraphs, AddParagraph cuts these into sentences and drops what does
// not look like prose, and AddSentence cuts words; a caller that uses AddSentence directly skips
// the prose test. Abbreviations matter twice: a stop after one neither ends a sentence nor is
// taken off its word. Count leaves text_ as it is, so more text can follow.
constexpr Vue kAbbreviations[] = {u"Mr", u"Mrs", u"Ms",  u"Dr",  u"St", u"Prof", u"Gen",
                                  u"Jr", u"vs",  u"etc", u"Inc", u"No", u"al"};

// The text before the full stop ends in a title, an initial, or letters with stops between them.
bool EndsInAbbreviation(Vue text) {
  // Without a separator find_last_of gives npos, and adding 1 makes it 0: the whole text is the
  // word.
  const Vue word = text.substr(text.find_last_of(u" (\"") + 1);
  return (word.size() == 1 && EstMajuscule(word[0]) && word != u"I") || Parmi(word, kAbbreviations, Malgray::Rien) ||
         (word.size() <= 5 && Contient(word, u'.') && EstLettre(DernierCar(word)));
}

bool LooksLikeProse(Vue sentence) {
  // The length is tested first, so sentence[0] exists. Spaces count as characters: of 20, at least
  // 13 must be lower-case letters.
  constexpr std::size_t kShortest = 8;
  return sentence.size() >= kShortest && !ContientUnCarDe(sentence, u"[]<>{}|\\#@=~^`") &&
         CommenceParMajuscule(sentence.substr(sentence[0] == u'"' ? 1 : 0)) &&
         std::ranges::count_if(sentence, EstMinuscule) * 5 > std::ssize(sentence) * 3;
}

}  // namespace

void ProseCounter::AddSentence(Vue sentence) {
  std::vector<ChaineN> cut;
  DecoupeMotsPourModeleDeLangue(SansBlancs(sentence), cut);
  // The model takes the full stop off a word that it does not know with one: it must know only abbreviations so.
  std::vector<ChaineN> words;
  for (const ChaineN& word : cut) {
    // "dog." becomes "dog" and ".", while "Dr." stays whole, and so does "...", which has no
    // letter or digit before its last stop.
    const Vue stem = SansFin(word, 1);
    const bool endsSentence = word.ends_with(u'.') && EstAlphanumerique(DernierCar(stem)) && !EndsInAbbreviation(stem);
    words.push_back(NormaliseChiffres(endsSentence ? stem : Vue(word)));
    if (endsSentence) words.emplace_back(u".");
  }
  if (!words.empty()) text_.AddSentence(words);
}

void ProseCounter::AddText(std::string_view text) {
  ChaineN paragraph;
  for (std::string_view line : Lines(text)) {
    const bool isText = std::ranges::any_of(line, [](unsigned char c) { return std::isalnum(c); });
    if (isText) {
      // The space after the last word matters too: AddParagraph ends a sentence only where a space
      // follows.
      for (std::string_view word : Words(line)) paragraph += DepuisUtf8(word) + u' ';
    } else {
      AddParagraph(
          std::exchange(paragraph, {}).RemplaceTout(u"*", u"").RemplaceTout(u"_", u"").RemplaceTout(u"--", u"—"));
    }
  }
  AddParagraph(paragraph.RemplaceTout(u"--", u"—"));
}

void ProseCounter::AddParagraph(Vue paragraph) {
  for (int start = 0, i = 0; i < Longueur(paragraph); ++i) {
    if (!Contient(u".!?", paragraph[i])) continue;
    const int end = i + (Contient(u"\"”)", CarA(paragraph, i + 1)) ? 2 : 1);
    // "3.5" has no space after its stop, and in "Wait! he said" a small letter follows.
    if (CarA(paragraph, end) != u' ' || EstMinuscule(CarA(paragraph, end + 1))) continue;
    if (paragraph[i] == u'.' && EndsInAbbreviation(paragraph.substr(start, i - start))) continue;
    if (const Vue sentence = paragraph.substr(start, end - start); LooksLikeProse(sentence)) AddSentence(sentence);
    // A refused piece is passed over too, so that it does not spoil the next sentence.
    start = end + 1;
    i = end;
  }
}

NgramCounts ProseCounter::Count(const Vocabulary& known) const {
  const std::vector<ChaineN>& words = text_.vocabulary.Words();
  std::vector<int> counts(words.size());
  for (WordId token : text_.tokens) ++counts[token];
  // The commonest words get the smallest numbers, which take the least room.
  std::vector<WordId> byFrequency(words.size());
  std::iota(byFrequency.begin(), byFrequency.end(), 0);
  std::ranges::stable_sort(byFrequency, std::greater(), [&](WordId word) { return counts[word]; });

  TokenStream text;
  std::vector<WordId> ids(words.size());
  // Words seen more than once come first, so a word seen once can find its lower-case form among
  // them: "Zebra" becomes "zebra" if that is there or known, and otherwise a rare name.
  for (WordId id : byFrequency) {
    ChaineN word = words[id];
    if (counts[id] == 1 && !known.Contains(word) && !text.vocabulary.Contains(word)) {
      const ChaineN lower = EnMinuscules(word);
      word = lower == word                                              ? kMotRare
             : text.vocabulary.Contains(lower) || known.Contains(lower) ? Vue(lower)
                                                                        : kNomRare;
    }
    ids[id] = text.vocabulary.Add(word);
  }
  for (WordId token : text_.tokens) text.tokens.push_back(ids[token]);
  return NgramCounts(text, kOrdreModeleMots);
}

}  // namespace parlix::databuild
