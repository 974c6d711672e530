// The properties of open classes of words, worked out from the word lists. When in doubt each leans to the value that
// raises no alarm.
#include "databuild/lexicon/stages.h"

#include <algorithm>

namespace parlix::databuild {
namespace {

using std::string;
using Senses = std::span<const Synset* const>;

// Of whichever spelling WordNet has.
Senses SensesOf(const Evidence& evidence, const Entry& entry) {
  // The spellings are tried in the entry's own order and the first with senses in its category
  // settles the matter, so the senses of two spellings are not mixed. With no match the span is
  // empty, which the callers must test before they take senses[0].
  for (const string& spelling : entry.spellings) {
    if (const Senses senses = evidence.wordNet.Senses(spelling, entry.category); !senses.empty()) return senses;
  }
  return {};
}

// Judges by the first sense alone. An empty span gives false, so callers may ask without testing
// first.
bool IsOfClass(Senses senses, std::initializer_list<NounClass> classes) {
  return !senses.empty() && std::ranges::count(classes, senses[0]->nounClass) > 0;
}

// A chain of early returns in which order matters: each test relies on the ones above having ruled
// their cases out. The mass nouns, for instance, are dealt with before the class of the first
// sense can make a noun Always.
Countability EstimateCountability(const Evidence& evidence, const Entry& noun, Senses senses) {
  using enum NounClass;
  const string& lemma = noun.Lemma();
  // Only the first list of forms is searched, so the entry must have at least one such list by
  // now.
  const auto plural = std::ranges::find_if(
      noun.forms.front(), [](const Form& form) { return form.inflections.Contient(Flexion::Pluriel); });
  if (noun.isPluralOnly) return Countability::Mostly;
  if (noun.isInvariable || HasCapital(lemma)) return Countability::Both;

  // Occurrences per billion words, the same unit as the rates after "a", which makes the shares
  // below meaningful.
  const double rate = evidence.Rate(lemma);
  const bool isMass = evidence.massNouns.contains(lemma);
  // For a lemma with a rate of 10000, "often" means more than 200 occurrences after "a" or "an",
  // and "ever" means more than 80. The lower bar keeps a few stray pairs from counting.
  const bool isOftenAfterA = ValueOf(evidence.ratesAfterA, lemma) > 0.02 * rate;
  const bool isEverAfterA = ValueOf(evidence.ratesAfterA, lemma) > 0.008 * rate;
  // A plural outside the large band still counts as usual when the lemma itself is beyond the
  // standard band, since a rare noun can only have a rare plural. The test against end() must come
  // first, as the rest dereferences the iterator.
  const bool hasUsualPlural = plural != noun.forms.front().end() &&
                              (evidence.Band(plural->spelling) <= kLargeBand || evidence.Band(lemma) > kStandardBand);
  if (!hasUsualPlural) {
    const bool isStuff = IsOfClass(senses, {Substance, Food}) || EndsWithAny(lemma, {"ology", "ware"});
    // Never takes full agreement: a listed mass noun, a stuff by sense or ending, seldom after
    // "a", and no plural form at all. If a plural exists but is rare, the noun falls through to
    // Rarely.
    if (isMass && isStuff && !isOftenAfterA && plural == noun.forms.front().end()) return Countability::Never;
    const bool isAbstract = EndsWithAny(lemma, {"ness", "ity", "ism", "tion", "ence", "ance", "ing"});
    return isMass || isStuff || isAbstract ? Countability::Rarely : Countability::Both;
  }
  // From here on the plural is known to exist. One spelt like its lemma must leave now, because
  // its share would come out as exactly one half whatever the usage.
  if (plural->spelling == lemma) return Countability::Both;
  // A lemma at 3000 with a plural at 1000 gives 0.25. A lemma with no rate gives 0, which also
  // avoids dividing zero by zero.
  const double pluralShare = rate == 0 ? 0 : evidence.Rate(plural->spelling) / (rate + evidence.Rate(plural->spelling));
  if (isMass) {
    // All of these must hold to call a mass noun Rarely counted; the floor of 1000 keeps a low
    // plural share from being read into a word with few occurrences.
    const bool isHardlyCounted = rate > 1000 && pluralShare < 0.02 && !isEverAfterA && !IsOfClass(senses, {Time});
    return isHardlyCounted ? Countability::Rarely : Countability::Both;
  }
  if (IsOfClass(senses, {Person})) return Countability::Always;
  // Tested before the lists and shares, so a frequent plural does not make a food, a plant or a
  // word in "ing" more countable than Both.
  if (IsOfClass(senses, {Substance, Food, Plant}) || lemma.ends_with("ing")) return Countability::Both;
  const bool isCount = evidence.countNouns.contains(lemma);
  if (IsOfClass(senses, {Animal, Artifact})) {
    return isCount && pluralShare > 0.1 ? Countability::Always : Countability::Mostly;
  }
  // Always needs the share, the list and the article together, while Mostly needs a smaller share
  // and either of the other two. A share of 0.2 on a listed count noun gives Mostly; a share of
  // 0.3 with both signs gives Always.
  if (pluralShare > 0.25 && isCount && isOftenAfterA) return Countability::Always;
  return pluralShare > 0.15 && (isCount || isOftenAfterA) ? Countability::Mostly : Countability::Both;
}

void DeriveForNoun(const Evidence& evidence, Entry& noun, Senses senses) {
  // Only an Unknown value is estimated, so a countability set earlier stands. This runs before the
  // return below because the estimate also works without senses and for capitalised lemmas.
  if (noun.countability == Countability::Unknown) noun.countability = EstimateCountability(evidence, noun, senses);
  if (senses.empty() || HasCapital(noun.Lemma())) return;
  if (IsOfClass(senses, {NounClass::Person})) noun.Give(Propriete::Humain);
  if (IsOfClass(senses, {NounClass::Location})) noun.Give(Propriete::Lieu);
  constexpr std::pair<std::string_view, Propriete> kKinds[] = {
      {"chemical element", Propriete::SubstanceChimique},
      {"compound", Propriete::SubstanceChimique},
      {"musical instrument", Propriete::InstrumentDeMusique},
      {"vehicle", Propriete::MoyenDeTransport},
      {"garment", Propriete::Vetement},
      {"head of state", Propriete::Role},
      {"presiding officer", Propriete::Role},
  };
  // These kinds are looked for in the first sense alone, so a side meaning does not give the noun
  // a property. Clothing is the exception, handled below.
  for (const auto& [kind, property] : kKinds) {
    if (senses[0]->IsKindOf({kind})) noun.Give(property);
  }
  // A thing one wears is clothing in one of its commoner senses: "suit" is first a lawsuit, "tie" a draw.
  const std::size_t commonSenses = std::min<std::size_t>(senses.size(), 3);
  // Looks at no more than the first three senses. Giving the same property again after the
  // "garment" test above is expected here.
  for (std::size_t i = 0; i < commonSenses; ++i) {
    if (senses[i]->IsKindOf({"clothing", "footwear"})) noun.Give(Propriete::Vetement);
  }
}

// Frame number n becomes bit n, so Frames({1, 3}) is 2 + 8 = 10. The numbers go up to 35, which is
// why the shifted one must be 64 bits wide.
constexpr std::uint64_t Frames(std::initializer_list<int> numbers) {
  std::uint64_t bits = 0;
  for (int number : numbers) bits |= 1ull << number;
  return bits;
}

// WordNet's numbered sentence frames.
constexpr std::uint64_t kWithObject = Frames({5, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 20, 21, 24, 25, 26, 30, 31});
// The sets overlap on purpose: frame 10, for one, has both a thing as subject and a person as
// object, so it stands in three of the four.
constexpr std::uint64_t kWithThingSubject = Frames({1, 3, 4, 5, 6, 10, 11, 23, 34, 35});
constexpr std::uint64_t kWithPersonObject = Frames({9, 10, 17, 18, 20, 24, 25, 30});
constexpr std::uint64_t kWithThingObject = Frames({5, 8, 11, 15, 16, 19, 21, 31});

// Modal verbs and verbs without senses are left alone: with no senses the union of frames would be
// zero, and the absence of a frame would be taken as proof below.
void DeriveForVerb(const Evidence& evidence, Entry& verb, Senses senses) {
  if (senses.empty() || verb.Has(Propriete::Modal)) return;
  std::uint64_t frames = 0;
  // The union over all senses makes the negative tests strict: a single sense that takes an object
  // is enough to keep a verb from being marked Intrans.
  for (const Synset* sense : senses) frames |= sense->frames;
  // Two sources must agree, the frames and the grammar's list of intransitive verbs.
  if (!(frames & kWithObject) && evidence.intransitiveVerbs.contains(verb.Lemma())) verb.Give(Propriete::Intrans);
  if (!(frames & kWithThingSubject)) verb.Give(Propriete::SujetAnimay);
  // Any sense may supply the person as object, but the commonest sense must not take a thing, or
  // ordinary uses of the verb would contradict the property.
  if ((frames & kWithPersonObject) && !(senses[0]->frames & kWithThingObject)) verb.Give(Propriete::ObjetAnimay);

  constexpr std::pair<const char*, Propriete> kParticles[] = {
      {" up", Propriete::PhrasalVerbWithUp},   {" out", Propriete::PhrasalVerbWithOut},
      {" off", Propriete::PhrasalVerbWithOff}, {" on", Propriete::PhrasalVerbWithOn},
      {" in", Propriete::PhrasalVerbWithIn},   {" down", Propriete::PhrasalVerbWithDown},
      {" of", Propriete::PhrasalVerbWithOf}};
  for (const auto& [particle, property] : kParticles) {
    // The particles begin with a space, so "give" is looked up as "give up". One sense as a verb
    // is enough.
    if (!evidence.wordNet.Senses(verb.Lemma() + particle, Categorie::Verb).empty()) verb.Give(property);
  }
}

// A label raises an alert, so only an uncommon word with a single reading gets one, and only when all its senses have
// it.
void DeriveLabels(const Evidence& evidence, const Lexicon& lexicon, Entry& entry, Senses senses) {
  constexpr std::pair<std::string_view, Marque> kDomains[] = {
      {"colloquialism", Marque::Inf}, {"slang", Marque::Slang},      {"archaism", Marque::Archaic},
      {"obscenity", Marque::Vulgar},  {"ethnic slur", Marque::Slur}, {"United Kingdom", Marque::Uk}};
  // The return on empty senses is needed for the test at the end, since all_of holds for an empty
  // range and would give the word each of the labels.
  if (senses.empty() || entry.isListed || HasCapital(entry.Lemma())) return;
  // Any one of these keeps the word unlabelled: an everyday band, more than two occurrences per
  // million words, a second entry with the same spelling, or an ending that inflected forms and
  // adverbs share.
  if (evidence.Band(entry.Lemma()) <= kEverydayBand || evidence.Rate(entry.Lemma()) > 2000 ||
      lexicon.FindAll(entry.Lemma()).size() > 1 || EndsWithAny(entry.Lemma(), {"ed", "ing", "ly"}))
    return;
  for (const auto& [domain, label] : kDomains) {
    const auto isLabelled = [&, domain = domain, label = label](const Synset* sense) {
      return std::ranges::any_of(sense->pointers, [&](const Synset::Pointer& pointer) {
        // fromWord counts from 1, and 0 means that the pointer speaks for the whole synset. For Uk
        // such a pointer counts only if the synset has a single word, because a regional word may
        // share its synset with words used everywhere. Otherwise the pointer must start from this
        // very lemma.
        const bool isForWord = pointer.fromWord == 0 ? sense->words.size() == 1 || label != Marque::Uk
                                                     : sense->words[pointer.fromWord - 1] == entry.Lemma();
        // The symbols stand for the domains of usage and of region, and the first word of the
        // target synset names the domain.
        return (pointer.symbol == ";u" || pointer.symbol == ";r") && isForWord && pointer.target->words[0] == domain;
      });
    };
    // One sense without the domain blocks the label. The domains are tested independently, so a
    // word can get several labels.
    if (std::ranges::all_of(senses, isLabelled)) entry.labels.insert(label);
  }
}

// F is said "eff" and takes "an", while U is said "you" and is therefore missing. Expects a
// capital; a small letter would come out as a consonant.
FirstSound SoundOfLetterName(char capital) {
  return Has("AEFHILMNORSX", capital) ? FirstSound::Vowel : FirstSound::Consonant;
}

// Goes from the surest sign to the weakest: a lone letter, capitals, the pronouncing dictionary,
// then rules of spelling. Only the part before the first space or hyphen counts, so "x-ray" is
// judged by "x", whose name starts with a vowel.
FirstSound FirstSoundOf(const Evidence& evidence, const string& spelling) {
  const string first = spelling.substr(0, spelling.find_first_of(" -"));
  const string word = Lower(first);
  // The article "a" is no letter name, but a capital "A" is.
  if (word.size() == 1 && first != "a") return SoundOfLetterName(Capitalised(word)[0]);
  const FirstSound listed = ValueOf(evidence.firstSounds, word);
  // "US" is not said as "us".
  if (IsAcronym(first) && (listed == FirstSound::Unknown || first.size() <= 3)) {
    // "a RAM chip", but "an SEC filing".
    const bool readable = word.size() == 3 && Has("fhlmnrsx", word[0]) && IsVowel(word[1]) && !IsVowel(word[2]);
    // "FBI" cannot be read as a word, so F decides and gives Vowel. "RAM" can be, which makes both
    // articles possible. Longer acronyms get here only if the pronouncing dictionary lacks them,
    // and are left at Either.
    return first.size() <= 3 && !readable ? SoundOfLetterName(first[0]) : FirstSound::Either;
  }
  if (listed != FirstSound::Unknown) return listed;
  // Other first letters are not guessed at. Unknown leads to no article property.
  if (!Has("aeiouh", word[0])) return FirstSound::Unknown;
  // "unimodal" is not "un-imodal", but "unintuitive" is "un-intuitive".
  if (word.starts_with("un") && (!word.starts_with("uni") || evidence.Band(word.substr(2)) <= kLargeBand)) {
    // This must come before the prefixes below, where "uni" would claim "unintuitive" for the
    // consonants.
    return FirstSound::Vowel;
  }
  // Beginnings written with a vowel but said with the sound of "you" or "won".
  for (std::string_view start : {"eu", "ewe", "uni", "ubi", "ura", "ure", "uri", "uro", "usa", "use", "usu", "ute",
                                 "uti", "uto", "uvu", "onenes"}) {
    if (word.starts_with(start)) return FirstSound::Consonant;
  }
  // Words with a silent h; any other h is taken as sounded.
  for (std::string_view start : {"hour", "honor", "honour", "honest", "heir"}) {
    if (word.starts_with(start)) return FirstSound::Vowel;
  }
  return word[0] == 'h' ? FirstSound::Consonant : FirstSound::Vowel;
}

// Only the words whose first letter could mislead are marked.
void DeriveArticle(const Evidence& evidence, Entry& entry) {
  // An article property given earlier stands, and the abbreviation test at the end is then skipped
  // too.
  if (entry.Has(Propriete::PrendDetA) || entry.Has(Propriete::PrendDetAn) || entry.Has(Propriete::PrendDetAOuAn))
    return;
  const string& lemma = entry.Lemma();
  if (!IsAlphabetic(lemma.substr(0, 1))) return;
  const FirstSound sound = FirstSoundOf(evidence, lemma);
  const bool startsWithVowel = IsVowel(Lower(lemma)[0]);
  // "unicorn" gets PrendDetA and "hour" PrendDetAn, while "apple" gets nothing because its letter
  // already tells.
  if (sound == FirstSound::Either) entry.Give(Propriete::PrendDetAOuAn);
  if (sound == FirstSound::Consonant && startsWithVowel) entry.Give(Propriete::PrendDetA);
  // Proper names are marked even when they start with a vowel letter.
  if (sound == FirstSound::Vowel && (!startsWithVowel || entry.category == Categorie::NP))
    entry.Give(Propriete::PrendDetAn);
  // An abbreviation in capitals is taken to be spelt out, which "NASA" is not.
  if (IsAcronym(lemma) && sound != SoundOfLetterName(lemma[0])) entry.properties.erase(Propriete::AbrevDe);
}

}  // namespace

// Changes the entries in place. Words that are neither nouns nor verbs still go through the labels
// and the article.
void DeriveProperties(const Evidence& evidence, Lexicon& lexicon) {
  for (Entry* entry : lexicon.Entries()) {
    // Looked up once and shared by the stages below. An empty span is normal, and each of them
    // copes with it.
    const Senses senses = SensesOf(evidence, *entry);
    if (entry->category == Categorie::Noun) DeriveForNoun(evidence, *entry, senses);
    if (entry->category == Categorie::Verb) DeriveForVerb(evidence, *entry, senses);
    DeriveLabels(evidence, lexicon, *entry, senses);
    DeriveArticle(evidence, *entry);
  }
}

}  // namespace parlix::databuild
