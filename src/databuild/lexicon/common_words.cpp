// Chooses the lower-case words and their categories. Rare spellings hide misspellings, and rare readings make every
// word ambiguous, so both must be vouched for.
#include "databuild/lexicon/stages.h"

namespace parlix::databuild {
namespace {

using std::string;
using std::string_view;

// Pools the spellings of all the sources, judges each one, and gives those that pass their entries
// in the lexicon. Dictionaries are asked for the categories first; only a spelling that no entry
// explains, as headword or inflection, has its category guessed from its ending and its attested
// forms. Two sets link the stages: tolerated_ is filled while judging and read at the very end,
// and explained_ grows with each guess, so that a guessed base form takes its inflections off the
// list. SlipDetector finds the rare spellings that lie close to an everyday word.
constexpr string_view kFreePrefixes[] = {"anti",   "bio",   "co",    "counter", "cyber", "eco",   "geo",
                                         "hyper",  "inter", "intra", "macro",   "meta",  "micro", "mid",
                                         "multi",  "neuro", "non",   "over",    "post",  "pre",   "pseudo",
                                         "psycho", "re",    "semi",  "socio",   "sub",   "under"};
constexpr string_view kFreeSuffixes[] = {"ability", "able", "er", "ism", "ist", "less", "like", "ly", "ness", "ship"};

// A tolerated word is accepted in a text, but never suggested or listed.
enum class Verdict { Refused, Tolerated, Accepted };

// Two words are taken as neighbours when they agree once at most one letter is dropped from each.
template <class Visit>
void ForEachShortening(string_view word, Visit visit) {
  // The word itself is visited as well, so that a letter too many or too few is found: "untill"
  // without one "l" is "until". Swapped letters meet too: "thier" and "their" both shorten to
  // "ther".
  visit(SpellingHash()(word));
  for (std::size_t i = 0; i < word.size(); ++i) visit(SpellingHash()(string(word).erase(i, 1)));
}

// Serves for one call of Add. It keeps references to all it is given, which must outlive it.
class CommonWords {
 public:
  CommonWords(const Evidence& evidence, const SlipDetector& slips, const Inflector& inflector, Lexicon& lexicon)
      : evidence_(evidence), wordNet_(evidence.wordNet), slips_(slips), inflector_(inflector), lexicon_(lexicon) {}

  void Add() {
    const std::vector<string> accepted = AcceptedSpellings();
    for (const string& spelling : accepted) {
      for (Categorie category : DictionaryCategories(spelling)) lexicon_.FindOrAdd(spelling, category);
    }
    // Inflection must come before the next two steps, which read the forms of the entries. Removal
    // comes before Explain, so that the headwords to be dropped are already marked.
    for (Entry* entry : lexicon_.Entries()) inflector_.Inflect(*entry);
    RemoveInflectedHeadwords();
    for (const Entry* entry : lexicon_.Entries()) Explain(*entry);
    // The set is asked anew for each word, because the guess before may have explained it: once
    // "blog" is guessed, "blogs" needs no entry of its own.
    for (const string& spelling : accepted) {
      if (!explained_.contains(spelling)) Guess(spelling);
    }
    // Done last, when the guessed entries exist too. Entries marked as listed keep their flags
    // even if their spelling was only tolerated.
    for (Entry* entry : lexicon_.Entries()) {
      if (!entry->isListed && tolerated_.contains(entry->Lemma()))
        entry->flags |= DrapeauMot::Secondaire | DrapeauMot::NonPropose;
    }
  }

 private:
  bool IsAcceptedCompound(const string& word) const {
    // Four sources can vouch for a compound, and two are needed. Tagged uses count as one of them,
    // from the second use on.
    const int witnesses = wordNet_.Knows(word) + evidence_.modernHeadwords.contains(word) +
                          evidence_.britishStems.contains(word) + (evidence_.TagCount(word, {"jj", "nn"}) > 1);
    string closed = word;
    std::erase(closed, '-');
    // If the form without hyphens is an everyday word, the hyphen is unwanted: "to-day" fails
    // because of "today".
    return witnesses >= 2 && IsAlphabetic(closed) && !word.starts_with('-') && !word.ends_with('-') &&
           evidence_.Band(closed) > kEverydayBand;
  }

  // "nonexpert", "postwar". Not "un-", "in-" or "dis-", which learners mix up.
  bool HasFreePrefix(string_view word) const {
    return std::ranges::any_of(kFreePrefixes, [&](string_view prefix) {
      // At least four letters must follow the prefix, since shorter remainders fit too many words
      // by chance: "nonexpert" leaves "expert".
      return word.starts_with(prefix) && word.size() > prefix.size() + 3 &&
             evidence_.Band(word.substr(prefix.size())) <= kStandardBand;
    });
  }

  // "tablecloth", but neither "eventhough" nor "icecream".
  bool IsClosedCompound(string_view word) const {
    const auto isEverydayNoun = [&](string_view part) {
      return evidence_.Band(part) <= kEverydayBand && !lexicon_.closedSpellings.contains(part) &&
             wordNet_.TaggedCount(part, Categorie::Noun) > 0;
    };
    // Both parts need three letters or more. The first cut that gives two everyday nouns decides,
    // and later ones are not tried: "icecream" splits into "ice" and "cream", and fails because
    // WordNet has "ice cream".
    for (std::size_t cut = 3; cut + 3 <= word.size(); ++cut) {
      if (!isEverydayNoun(word.substr(0, cut)) || !isEverydayNoun(word.substr(cut))) continue;
      return !wordNet_.Knows(string(word).insert(cut, " "));
    }
    return false;
  }

  // "spokeless", "unlabelled"
  bool IsDerived(const string& word) const {
    if (HasFreePrefix(word) || IsClosedCompound(word)) return true;
    const auto isStandard = [&](const string& stem) {
      return stem.size() > 3 && evidence_.Band(stem) <= kStandardBand;
    };
    // What follows "un" must itself be a standard word, ending included: "labelled", not just
    // "label".
    if (word.starts_with("un") && EndsWithAny(word, {"ed", "ing", "able"}) && isStandard(word.substr(2))) return true;
    return std::ranges::any_of(kFreeSuffixes, [&](string_view suffix) {
      // A suffix that begins with a vowel may have swallowed an "e": "tradable" leaves "trad",
      // which counts through "trade".
      const string stem = WithEnding(word, suffix.size());
      return word.ends_with(suffix) && (isStandard(stem) || (IsVowel(suffix[0]) && isStandard(stem + "e")));
    });
  }

  // "funder", "preparer", "swapper", "certifier": one who does what an ordinary verb says. Not "sailer" or "laugher",
  // which are usual slips for "sailor" and "laughter".
  bool IsAgentNoun(const string& word) const {
    // A plural is judged by its singular, which needs six letters or more.
    const string singular = word.ends_with("ers") ? WithEnding(word, 1) : word;
    if (!singular.ends_with("er") || singular.size() < 6) return false;
    // A word in "-or" or "-ter" on the same stem rules the noun out, even when that word is itself
    // rare.
    if (evidence_.Band(WithEnding(singular, 2, "or")) <= kHugeBand ||
        evidence_.Band(WithEnding(singular, 2, "ter")) <= kHugeBand)
      return false;
    const auto isVerb = [&](const string& stem) {
      return evidence_.Band(stem) <= kStandardBand && !wordNet_.Senses(stem, Categorie::Verb).empty();
    };
    // The stem is tried as it stands ("fund"), with an "e" ("prepare"), without a doubled
    // consonant ("swapp", "swap") and with "y" for "i" ("certifi", "certify").
    const string stem = WithEnding(singular, 2);
    const char last = stem.back();
    const bool isDoubled = stem.size() > 3 && last == stem[stem.size() - 2] && !IsVowel(last);
    return isVerb(stem) || isVerb(stem + "e") || (isDoubled && isVerb(WithEnding(stem, 1))) ||
           (last == 'i' && isVerb(WithEnding(stem, 1, "y")));
  }

  // Judges a word beyond the standard band by how many sources vouch for it, and asks for more of
  // them the closer it lies to an everyday word. The order of the tests matters: a described word
  // in frequent use, or one with an accent, is let through before its neighbours are looked at.
  Verdict JudgeRareWord(const string& word, int band) const {
    const bool isInWordNet = wordNet_.Knows(word);
    const bool isModern = evidence_.modernHeadwords.contains(word);
    const bool isBritishStem = evidence_.britishStems.contains(word);
    const bool isCounted = evidence_.writtenRates.contains(word);
    const bool isDescribed = isInWordNet || isModern || isBritishStem;
    if (isCounted && isDescribed && word.size() > 5 && evidence_.Rate(word) > 100) return Verdict::Accepted;
    // Nobody adds an accent by mistake.
    const bool hasAccent = std::ranges::any_of(word, [](char c) { return (c & 0x80) != 0; });
    if (hasAccent && (isDescribed || band <= kHugeBand)) return Verdict::Tolerated;
    // Each source adds one, and the band can add two, one for each limit it keeps within.
    const int witnesses = isInWordNet + isModern + isBritishStem + isCounted + (band <= kLargeBand) +
                          (band <= kHugeBand) + evidence_.firstSounds.contains(word) +
                          evidence_.translatedWords.contains(word);
    // Such a word is tolerated at best, whatever its witnesses, since it may well be a slip for
    // its neighbour.
    if (slips_.IsOneSlipAway(word)) {
      const bool isWellKnown = band <= kLargeBand && (isInWordNet || isModern) && isBritishStem;
      // A regular agent noun with witnesses of its own is meant more often than the word it is near ("founder").
      constexpr int kWitnessesOfAnAgentNoun = 3;
      const bool isAgentNoun = witnesses >= kWitnessesOfAnAgentNoun && IsAgentNoun(word);
      return (isWellKnown && (isCounted || word.size() > 7)) || isAgentNoun ? Verdict::Tolerated : Verdict::Refused;
    }
    if (witnesses >= 4) return Verdict::Accepted;
    // Short words have many neighbours. This test is wider than the one above: it also catches
    // spellings two changes apart, if dropping one letter from each makes them equal.
    if (word.size() < 6 && slips_.IsNearEverydayWord(word))
      return witnesses >= 3 ? Verdict::Tolerated : Verdict::Refused;
    // WordNet counts twice, so its word alone is enough here. A word with one other witness passes
    // only if it is also derived.
    return witnesses + isInWordNet + IsDerived(word) >= 2 ? Verdict::Tolerated : Verdict::Refused;
  }

  // The cheap and certain refusals come first. JudgeRareWord relies on them: it gets only words of
  // four letters or more, without capital or hyphen, that are beyond the standard band.
  Verdict Judge(const string& word) const {
    const auto acceptIf = [](bool test) { return test ? Verdict::Accepted : Verdict::Refused; };
    if (HasCapital(word) || lexicon_.closedSpellings.contains(word) || lexicon_.unwantedSpellings.contains(word))
      return Verdict::Refused;
    if (Has(word, '-')) return acceptIf(IsAcceptedCompound(word));
    // Nearly every short string is some word or other; those of two letters are all listed by hand.
    if (word.size() < 3 || !IsAlphabetic(word)) return Verdict::Refused;
    const ListedSpelling& listed = ValueOf(evidence_.spellings, word);
    if (listed.isAbbreviation && !(word.size() > 3 && wordNet_.Knows(word))) return Verdict::Refused;
    // Standard words are not compared with their neighbours. Only those of three letters need a
    // dictionary besides.
    if (listed.band <= kStandardBand) {
      return acceptIf(word.size() > 3 || wordNet_.Knows(word) || evidence_.modernHeadwords.contains(word));
    }
    // "paris" is a plant, but far more often a name that lacks its capital.
    if (word.size() < 4 || evidence_.Band(Capitalised(word)) <= kStandardBand || evidence_.misspellings.contains(word))
      return Verdict::Refused;
    return JudgeRareWord(word, listed.band);
  }

  // The shortest first, so that a base form is met before its inflections.
  std::vector<string> AcceptedSpellings() {
    // The sources are pooled unfiltered, phrases and names included; Judge refuses whatever has a
    // space or a capital.
    WordSet candidates = evidence_.translatedWords;
    candidates.insert(evidence_.britishStems.begin(), evidence_.britishStems.end());
    for (const auto& [word, listed] : evidence_.spellings) candidates.insert(word);
    for (const auto& [word, categories] : evidence_.modernHeadwords) candidates.insert(word);
    for (const Synset& synset : wordNet_.Synsets()) candidates.insert(synset.words.begin(), synset.words.end());
    std::vector<string> accepted;
    for (const string& word : candidates) {
      const Verdict verdict = Judge(word);
      // Tolerated words go into both lists, since they need entries like the others and get their
      // flags only at the end of Add.
      if (verdict != Verdict::Refused) accepted.push_back(word);
      if (verdict == Verdict::Tolerated) tolerated_.insert(word);
    }
    // Words of equal length are sorted by their letters, so the order does not depend on how the
    // set stores them.
    std::ranges::sort(accepted, {}, [](const string& word) { return std::pair(word.size(), string_view(word)); });
    return accepted;
  }

  string Regular(const string& base, Flexion inflection) const {
    return inflector_.RegularForms(base, inflection).front();
  }

  // Occurrences in the two tagged corpora.
  double Support(const string& word, Categorie category) const {
    // The categories are not counted alike: a noun is credited with its regular plural, but a verb
    // only with its base form. The other forms enter through the total in DictionaryCategories.
    const double senses = wordNet_.TaggedCount(word, category);
    switch (category) {
      case Categorie::Noun:
        return senses + evidence_.TagCount(word, {"nn"}) + evidence_.TagCount(Regular(word, Flexion::Pluriel), {"nns"});
      case Categorie::Verb:
        return senses + evidence_.TagCount(word, {"vb", "vbp"});
      case Categorie::Adj:
        return senses + evidence_.TagCount(word, {"jj"});
      default:
        return senses + evidence_.TagCount(word, {"rb"});
    }
  }

  // Whether the forms or the company that only this category gives a word are common enough.
  bool ShowsInRunningText(const string& word, Categorie category) const {
    const double rate = evidence_.Rate(word);
    if (category == Categorie::Verb) {
      // A form in "-ing" may be a noun in its own right, so it counts for at most three times the
      // past. With a rate of 1000, a past of 6 and an "-ing" form of 90, forms is 6 + 18 = 24,
      // above the 20 required; a past of 5 gives exactly 20, which fails.
      const double forms = evidence_.Rate(Regular(word, Flexion::Passe)) +
                           std::min(evidence_.Rate(Regular(word, Flexion::ParticipePresent)),
                                    3 * evidence_.Rate(Regular(word, Flexion::Passe)));
      return forms > 0.02 * rate || (forms > 200 && forms > 0.002 * rate);
    }
    if (category == Categorie::Noun) {
      const bool isParticiple = EndsWithAny(word, {"ing", "ed"});
      const bool isAdjective = Support(word, Categorie::Adj) > 0;
      // An adjective or participle follows "a" and "the" as well ("the red car"), so the articles
      // prove nothing here and the plural has to.
      if (isParticiple || isAdjective) return evidence_.Rate(Regular(word, Flexion::Pluriel)) > 0.01 * rate;
      return ValueOf(evidence_.ratesAfterA, word) + ValueOf(evidence_.ratesAfterThe, word) > 0.02 * rate;
    }
    return false;
  }

  // Keeps the categories that a dictionary gives and that the tagged corpora or the word's own
  // forms bear out. Can return an empty list, in which case Add makes no entry and the word may be
  // left to Guess.
  std::vector<Categorie> DictionaryCategories(const string& word) const {
    const bool isInWordNet = wordNet_.Knows(word);
    const std::vector<Categorie>& modern = ValueOf(evidence_.modernHeadwords, word);
    double total = evidence_.TagCount(word, {"vbd", "vbn", "vbg", "vbz", "nns", "jjr", "jjs"});
    for (Categorie category : kOpenClasses) total += Support(word, category);

    std::vector<Categorie> kept;
    for (Categorie category : kOpenClasses) {
      const double support = Support(word, category);
      const bool isModern = std::ranges::count(modern, category) > 0;
      // A modern headword's category counts by itself only if WordNet lacks the word. Otherwise it
      // needs at least 3 tagged uses and more than a tenth of the total.
      const bool isListed = !wordNet_.Senses(word, category).empty() ||
                            (isModern && (!isInWordNet || (support >= 3 && support > 0.1 * total)));
      // An untagged verb with a hyphen is dropped only if another category was kept before it, so
      // the order of kOpenClasses matters.
      if (!isListed || (category == Categorie::Verb && Has(word, '-') && total == 0 && !kept.empty())) continue;
      const bool hasVerbForms = evidence_.Band(Regular(word, Flexion::ParticipePresent)) <= kHugeBand || Has(word, '-');
      if (category == Categorie::Verb && !hasVerbForms) continue;
      // With so little evidence, the word of the dictionaries is taken. Beyond that, 2 of 20
      // tagged uses are enough for a category, and 8 of 1000.
      const bool isTooRareToJudge = total < 15 && evidence_.Rate(word) < 15000;
      if (isTooRareToJudge || support >= 0.04 * total + 0.5 || (support >= 3 && support >= 0.008 * total) ||
          ShowsInRunningText(word, category)) {
        kept.push_back(category);
      }
    }
    if (kept.empty() && std::ranges::count(modern, Categorie::Interj) > 0 && total == 0) return {Categorie::Interj};
    return kept;
  }

  // Dictionaries give "years", "men" and "larger" articles of their own.
  void RemoveInflectedHeadwords() {
    // The entries are marked only after the loop, so the walk sees the same ones throughout.
    std::vector<Entry*> inflected;
    for (const Entry* entry : lexicon_.Entries()) {
      if (entry->category != Categorie::Noun && entry->category != Categorie::Adj) continue;
      for (const Form& form : entry->forms.front()) {
        Entry* other = lexicon_.Find(form.spelling, entry->category);
        // A form can lead back to its own entry, as with "sheep", which must not remove itself.
        if (!other || other == entry || other->isListed) continue;
        // "physics" is no mere plural of "physic", nor "opera" of "opus".
        const bool isOwnWord =
            evidence_.TagCount(form.spelling, {"nn", "jj"}) >
                evidence_.TagCount(form.spelling, {"nns", "jjr", "jjs"}) ||
            (form.spelling.ends_with("ics") && evidence_.Rate(form.spelling) > evidence_.Rate(entry->Lemma()));
        if (!isOwnWord) inflected.push_back(other);
      }
    }
    for (Entry* entry : inflected) entry->isRemoved = true;
  }

  // The regular forms of an irregular word ("teached") count as explained too, which keeps them out.
  void Explain(const Entry& entry) {
    for (const std::vector<Form>& forms : entry.forms) {
      for (const Form& form : forms) explained_.insert(form.spelling);
    }
    const auto forbid = [&](Flexion inflection) {
      // Only the spelling is noted: no entry gets these forms, and Guess is never called for them.
      for (const string& form : inflector_.RegularForms(entry.Lemma(), inflection)) explained_.insert(form);
    };
    for (const auto& [inflection, forms] : entry.givenForms) forbid(inflection);
    if (entry.countability == Countability::Never || entry.isPluralOnly) forbid(Flexion::Pluriel);
  }

  // The entry must be inflected before Explain reads its forms. Later guesses then see those forms
  // as taken.
  void AddGuessed(const string& word, Categorie category, bool isPluralOnly = false) {
    Entry& entry = lexicon_.FindOrAdd(word, category);
    entry.isPluralOnly = isPluralOnly;
    inflector_.Inflect(entry);
    Explain(entry);
  }

  // For a spelling that no dictionary describes.
  void Guess(const string& word) {
    // "hes" and "thats" lack an apostrophe.
    if (word.ends_with('s') && lexicon_.closedSpellings.contains(WithEnding(word, 1))) return;
    // One to three letters are tried because the ending may hide part of the stem: "recieved"
    // leads to "recieve" after one. An inflected form of an unwanted spelling is dropped unless it
    // is frequent.
    for (std::size_t ending = 1; ending <= 3; ++ending) {
      if (EndsWithAny(word, {"s", "ed", "ing"}) && lexicon_.unwantedSpellings.contains(WithEnding(word, ending)) &&
          evidence_.Rate(word) < 500)
        return;
    }
    const auto isFree = [&](Flexion inflection) {
      const string form = Regular(word, inflection);
      return evidence_.Band(form) <= kHugeBand && !explained_.contains(form);
    };
    // Asked before anything is added: a guessed verb would explain its own form in "-s", and the
    // plural would no longer look free.
    const bool hasPlural = isFree(Flexion::Pluriel);
    // A verb needs both an "-ing" form and one in "-s". It is taken for a noun as well, unless its
    // ending is one that makes verbs.
    if (isFree(Flexion::ParticipePresent) && hasPlural) {
      AddGuessed(word, Categorie::Verb);
      if (!EndsWithAny(word, {"ize", "ise", "yse", "yze", "ify", "ate", "en"})) AddGuessed(word, Categorie::Noun);
    } else if (EndsWithAny(word, {"ly", "wards", "wise"}) && !hasPlural) {
      AddGuessed(word, Categorie::Adv);
    } else if (EndsWithAny(word, {"ed",  "ing", "ous", "ive", "ble", "al",  "ic",  "less", "ful", "ish",  "like",
                                  "ary", "ory", "ant", "ent", "ar",  "est", "ier", "oid",  "ian", "most", "proof"})) {
      // With a plural, a word in "-ier" is a noun like "courier"; without one it is taken for an
      // adjective. The other endings can be both, like "radical".
      if (!hasPlural || !word.ends_with("ier")) AddGuessed(word, Categorie::Adj);
      if (hasPlural) AddGuessed(word, Categorie::Noun);
    } else {
      // A word in "-s" with no plural of its own is taken for a plural without a singular, unless
      // its ending is usual in singulars, as in "glass" or "virus".
      const bool isPlural = word.ends_with('s') && !hasPlural && !EndsWithAny(word, {"ss", "us", "is", "ics"});
      AddGuessed(word, Categorie::Noun, isPlural);
    }
  }

  const Evidence& evidence_;
  const WordNet& wordNet_;
  const SlipDetector& slips_;
  const Inflector& inflector_;
  Lexicon& lexicon_;
  WordSet tolerated_, explained_;
};

}  // namespace

SlipDetector::SlipDetector(const Evidence& evidence) {
  for (const auto& [word, listed] : evidence.spellings) {
    // A name must be far more frequent than a word to count as everyday, though its band may be
    // higher. Both are stored in lower case, so a rare word can be a slip for a name.
    const bool isEveryday = HasCapital(word) ? listed.band <= kStandardBand && evidence.Rate(word) >= 5000
                                             : listed.band <= kEverydayBand && evidence.Rate(word) >= 300;
    if (!isEveryday) continue;
    everydayWords_.insert(Lower(word));
    ForEachShortening(Lower(word), [&](std::size_t hash) { hashes_.insert(hash); });
  }
}

// Compares hashes only, so a chance collision can make a word look near. An everyday word is
// always near itself.
bool SlipDetector::IsNearEverydayWord(string_view spelling) const {
  bool isNear = false;
  ForEachShortening(Lower(spelling), [&](std::size_t hash) { isNear |= hashes_.contains(hash); });
  return isNear;
}

bool SlipDetector::IsOneSlipAway(const string& spelling) const {
  // A single slip always leaves a common shortening, so this misses none and spares most words the
  // costly search: 54 changed spellings for each position.
  if (!IsNearEverydayWord(spelling)) return false;
  const auto isEveryday = [&](const string& changed) {
    // Swapping two equal letters, or replacing one by itself, gives the word back, which is no
    // slip.
    return changed != spelling && everydayWords_.contains(changed);
  };
  // The last position lies past the end, where erasing does nothing and a letter can only be
  // added.
  for (std::size_t at = 0; at <= spelling.size(); ++at) {
    string swapped = spelling;
    if (at + 1 < spelling.size()) std::swap(swapped[at], swapped[at + 1]);
    if (isEveryday(swapped) || isEveryday(string(spelling).erase(at, 1))) return true;
    for (char c = 'a'; c <= 'z'; ++c) {
      if (isEveryday(string(spelling).insert(at, 1, c)) || isEveryday(string(spelling).replace(at, 1, 1, c)))
        return true;
    }
  }
  return false;
}

// The lexicon must already hold its closed and unwanted spellings, which are consulted throughout
// to refuse words.
void AddCommonWords(const Evidence& evidence, const SlipDetector& slips, const Inflector& inflector, Lexicon& lexicon) {
  CommonWords(evidence, slips, inflector, lexicon).Add();
}

}  // namespace parlix::databuild
