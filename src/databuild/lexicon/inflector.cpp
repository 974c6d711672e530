// English inflection: the regular endings propose forms, and the spelling lists choose among them.
#include "databuild/lexicon/inflector.h"

namespace parlix::databuild {
namespace {

using std::string;
using Spellings = std::vector<string>;

// The size test keeps `end()[-2]` within the word, so a lone "y" answers false.
bool EndsInConsonantY(const string& word) { return word.size() > 1 && word.back() == 'y' && !IsVowel(word.end()[-2]); }
bool EndsInSibilant(const string& word) { return EndsWithAny(word, {"s", "x", "z", "ch", "sh"}); }

// "stop", "travel", "quit"
bool MayDoubleLastLetter(const string& word) {
  // The last letter must be a consonant other than "w", "x" or "h", with a vowel before it.
  if (word.size() < 2 || IsVowel(word.back()) || Has("wxyh", word.back()) || !IsVowel(word.end()[-2])) return false;
  // Two vowels before the last letter prevent doubling, as in "rain". The "u" of "quit" belongs to
  // its "q" and does not count, and a final "l" may double in any case.
  return word.size() == 2 || !IsVowel(word.end()[-3]) || word.substr(0, word.size() - 2).ends_with("qu") ||
         word.back() == 'l';
}

// Counts runs of vowels, "y" included, and drops a silent final "e": "make" has two runs and gives
// 1, while "table" keeps its 2 because of "le". A count of 1 is never lowered, so "the" stays at
// 1.
int CountSyllables(std::string_view word) {
  int count = 0;
  bool inVowels = false;
  for (char c : word) {
    const bool isVowel = IsVowel(c) || c == 'y';
    count += isVowel && !inVowels;
    inVowels = isVowel;
  }
  return count - (count > 1 && word.ends_with('e') && !word.ends_with("le"));
}

// The likeliest first.
Spellings WithS(const string& base) {
  // The order of the tests matters. "sis" and "ch" also pass EndsInSibilant, so they come before
  // it: "analysis" gives "analyses", and "stomach" gets "stomachs" as a second choice.
  if (EndsInConsonantY(base)) return {WithEnding(base, 1, "ies"), base + "s"};
  if (base.ends_with("sis")) return {WithEnding(base, 2, "es")};
  if (base.ends_with("ch")) return {base + "es", base + "s"};
  if (EndsInSibilant(base)) return {base + "es", base + base.back() + "es"};
  if (base.ends_with('o')) return {base + "s", base + "es"};
  return {base + "s"};
}

// For -ed, -ing, -er and -est.
Spellings WithVowelEnding(const string& base, const string& ending) {
  if (base.ends_with('e')) {
    // "bake" with "ed" loses its "e" and gives "baked". With "ing", "die" gives "dying", "see"
    // keeps both letters, and "age" yields "aging" and "ageing" for the evidence to decide.
    if (ending != "ing") return {WithEnding(base, 1, ending)};
    if (base.ends_with("ie")) return {WithEnding(base, 2, "ying")};
    if (EndsWithAny(base, {"ee", "ye", "oe"})) return {base + ending};
    return {WithEnding(base, 1, ending), base + ending};
  }
  // "carry" gives "carried" but "carrying", so "ing" goes on to the tests below.
  if (EndsInConsonantY(base) && ending != "ing") return {WithEnding(base, 1, "i" + ending)};
  if (base.ends_with('c')) return {base + "k" + ending, base + ending};
  if (!MayDoubleLastLetter(base)) return {base + ending};
  // "stop" has one syllable and gets "stopped" alone. "travel" has two and gets both "traveled"
  // and "travelled", from which RegularForms chooses.
  const string doubled = base + base.back() + ending;
  // "dial" and "fuel" have two syllables.
  if (CountSyllables(base) == 1 && !(base.size() > 2 && base.back() == 'l' && IsVowel(base.end()[-3])))
    return {doubled};
  return {base + ending, doubled};
}

Spellings Candidates(const string& base, Flexion inflection) {
  switch (inflection) {
    case Flexion::Pluriel:
    case Flexion::TroisiemeSing:
      return WithS(base);
    case Flexion::ParticipePresent:
      return WithVowelEnding(base, "ing");
    case Flexion::Comparatif:
      return WithVowelEnding(base, "er");
    case Flexion::Superlatif:
      return WithVowelEnding(base, "est");
    default:
      return WithVowelEnding(base, "ed");
  }
}

// A participle without forms of its own takes those of the past. Null means that nothing was given
// by hand, whereas an empty list means that the form does not exist; callers must keep the two
// apart.
const Spellings* GivenForms(const Entry& entry, Flexion inflection) {
  auto given = entry.givenForms.find(inflection);
  if (given == entry.givenForms.end() && inflection == Flexion::ParticipePasse) {
    given = entry.givenForms.find(Flexion::Passe);
  }
  return given == entry.givenForms.end() ? nullptr : &given->second;
}

// Inflect adds the forms in this order, which sets the order of the rows and decides in AddForm
// which inflections can share one.
constexpr Flexion kInflections[] = {
    Flexion::Pluriel,    Flexion::BeAm,      Flexion::BeAre,          Flexion::TroisiemeSing,
    Flexion::BeWas,      Flexion::Passe,     Flexion::ParticipePasse, Flexion::ParticipePresent,
    Flexion::Comparatif, Flexion::Superlatif};

// With the past "got" and the participles "gotten" and "got", the rows become got (past), gotten
// (participle), got (participle). A regular "stopped" has no later participle row and carries both
// inflections in one.
void AddForm(std::vector<Form>& forms, const string& spelling, Flexion inflection) {
  const auto same = std::ranges::find(forms, spelling, &Form::spelling);
  // "Got" is the first past tense but the second participle: it then needs a row of its own to keep that order.
  const bool keepsOrder = same != forms.end() && std::none_of(same + 1, forms.end(), [&](const Form& form) {
                            return form.inflections.Contient(inflection);
                          });
  if (keepsOrder) {
    same->inflections.Ajoute(inflection);
  } else {
    forms.push_back({spelling, {inflection}});
  }
}

}  // namespace

Inflector::Inflector(const Evidence& evidence, Lexicon& lexicon) : evidence_(evidence), lexicon_(lexicon) {
  for (const Entry* entry : lexicon.Entries()) {
    // Models are gathered once, so the hand-written pasts must be in the lexicon before the
    // Inflector is built. The pointers refer to the lexicon's own entries, which must outlive it.
    if (entry->category == Categorie::Verb && entry->homograph == 1 && entry->givenForms.contains(Flexion::Passe) &&
        entry->Lemma() != "be") {
      irregularVerbs_[entry->Lemma()] = entry;
    }
  }
}

// The rarest bands hold plurals such as "knowledges", which in a text are nearly always mistakes.
bool Inflector::IsAttested(const string& form, const Entry& entry) const {
  if (entry.isListed && entry.countability == Countability::Rarely) return evidence_.Band(form) <= kLargeBand;
  return evidence_.Band(form) <= kHugeBand || evidence_.translatedWords.contains(form);
}

Spellings Inflector::RegularForms(const string& base, Flexion inflection) const {
  const Spellings candidates = Candidates(base, inflection);
  // On a tie `min` keeps the first, so the order of the candidates decides when the evidence does
  // not. `best` is returned even if no list has it; the result is therefore never empty, and
  // callers may take front().
  const string best = std::ranges::min(candidates, {}, [&](const string& form) { return evidence_.Band(form); });
  Spellings forms = {best};
  // "Mangos" and "mangoes" are both right, but "canvasses" belongs to "canvass".
  if (best.ends_with('s') && !base.ends_with('o')) return forms;
  // A second form needs the standard band, which is how "traveled" and "travelled" can both stay.
  for (const string& form : candidates) {
    if (form != best && evidence_.Band(form) <= kStandardBand) forms.push_back(form);
  }
  return forms;
}

// `base` must not be empty, since its last letter is read. Irregular plurals are gathered first,
// regular ones are added if wanted, and the commoner comes first at the end.
Spellings Inflector::Plurals(const Entry& entry, const string& base) const {
  if (entry.countability == Countability::Never) return {};
  if (!IsAlphabetic(base.substr(base.size() - 1))) return {};
  if (IsAcronym(base)) return {base + "s"};
  Spellings forms;
  const Spellings regular = RegularForms(base, Flexion::Pluriel);
  for (const string& form : evidence_.wordNet.IrregularPlurals(base)) {
    // "Dive" may be a plural of "diva", but not in any text that we shall see.
    const bool isFarFetched =
        evidence_.Band(regular.front()) <= kStandardBand &&
        (evidence_.wordNet.Knows(form) || (evidence_.Rate(form) == 0 && !evidence_.translatedWords.contains(form)));
    if (IsAttested(form, entry) && !isFarFetched) forms.push_back(form);
  }
  // "fireman" gives "firemen", but "human" goes on to the regular plural because "humans" is in
  // the standard band.
  if (base.ends_with("man") && (evidence_.Band(base + "s") > kStandardBand)) return {WithEnding(base, 2, "en")};

  // A word known to be countable needs no witness.
  const std::span senses = evidence_.wordNet.Senses(base, Categorie::Noun);
  const bool isConcrete =
      !senses.empty() && (senses[0]->nounClass == NounClass::Person || senses[0]->nounClass == NounClass::Artifact);
  // Any one of these signs is enough. Unknown is the lowest countability and never passes the
  // first test. Another spelling follows the lemma: "colour" is countable if "color" has a plural.
  // That inner call has the lemma as its base, so the recursion stops there.
  const bool isSurelyCountable =
      entry.countability >= (entry.isListed && !HasCapital(base) ? Countability::Both : Countability::Mostly) ||
      Has(base, '-') || (base != entry.Lemma() && !Plurals(entry, entry.Lemma()).empty()) ||
      (isConcrete && !evidence_.massNouns.contains(base) && !HasCapital(base) &&
       !EndsWithAny(base, {"s", "ing", "ry", "ware", "wear", "work"}));
  for (const string& form : regular) {
    // Beside an irregular plural the regular one must be fairly common itself; alone, it needs
    // either attestation or a surely countable noun.
    const bool isWanted =
        forms.empty() ? isSurelyCountable || IsAttested(form, entry) : evidence_.Band(form) <= kLargeBand;
    if (isWanted && std::ranges::count(forms, form) == 0) forms.push_back(form);
  }
  // The sort is stable, so at equal rates an irregular plural stays before the regular one.
  std::ranges::stable_sort(forms, std::greater(), [&](const string& form) { return evidence_.Rate(form); });
  // "works", "bellows"
  if (forms.empty() && base.ends_with('s') && !EndsWithAny(base, {"ss", "us", "is"})) return {base};
  return forms;
}

Spellings Inflector::VerbForms(const Entry& entry, const string& base, Flexion inflection) const {
  Spellings regular = RegularForms(base, inflection);
  // "undergo" gives "undergoes" as soon as some list has it, ahead of the choice by band.
  if (inflection == Flexion::TroisiemeSing && EndsWithAny(base, {"go", "do"}) &&
      evidence_.Band(base + "es") != kNoBand) {
    return {base + "es"};
  }
  // Only homograph 1 follows a model, as only homograph 1 can be one.
  if ((inflection != Flexion::Passe && inflection != Flexion::ParticipePasse) || entry.homograph > 1) return regular;

  // "rewrite" follows "write", but "welcome" does not follow "come".
  for (std::size_t cut = 2; cut + 3 <= base.size(); ++cut) {
    // At cut 2, "rewrite" leaves "write", whose past "wrote" makes "rewrote". The longest tail is
    // tried first; the prefix has at least two letters and the tail at least three.
    const Entry* model = ValueOf(irregularVerbs_, std::string_view(base).substr(cut));
    if (!model) continue;
    // If the regular form is common, it stays first and a form built on the model must be in the
    // standard band too. Otherwise the model's forms stand alone and a much rarer band is enough.
    const bool hasRegular = evidence_.Band(regular.front()) <= kStandardBand;
    Spellings forms = hasRegular ? regular : Spellings();
    // The pointer is not null here: each model has a given past, and the participle falls back on
    // it.
    for (const string& ending : *GivenForms(*model, inflection)) {
      const string form = base.substr(0, cut) + ending;
      if (hasRegular && (form == base || evidence_.wordNet.Knows(form))) continue;
      if (evidence_.Band(form) <= (hasRegular ? kStandardBand : kHugeBand) && std::ranges::count(forms, form) == 0) {
        forms.push_back(form);
      }
    }
    // With "put" as a model, "input" may get just "input" as its past. If some list also has
    // "inputted", the two are returned together, the unchanged one first.
    const bool isOnlyItself = forms == Spellings{base};
    if (!forms.empty() && !(isOnlyItself && evidence_.Band(regular.front()) != kNoBand)) return forms;
    if (isOnlyItself) return {base, regular.front()};
  }
  return regular;
}

Spellings Inflector::Degrees(const Entry& entry, const string& base, Flexion inflection) const {
  if (entry.category != Categorie::Adj || !IsAlphabetic(base) || HasCapital(base)) return {};
  const string superlative = RegularForms(base, Flexion::Superlatif).front();
  // "big" and "happy" are short in this sense; "clever" is not.
  const bool isShort = CountSyllables(base) == 1 || (CountSyllables(base) == 2 && base.ends_with('y'));
  // The lists hold "honestest" and "openest", which nobody writes.
  const bool takesEndings = evidence_.Band(superlative) <= kHugeBand && (isShort || evidence_.Rate(superlative) > 0) &&
                            IsAttested(RegularForms(base, Flexion::Comparatif).front(), entry);
  Spellings forms = takesEndings ? RegularForms(base, inflection) : Spellings();
  // For a base of rate 10,000, a short adjective needs a superlative above 5, a longer one above
  // 100.
  const bool isUsual = takesEndings && evidence_.Rate(superlative) * (isShort ? 2000 : 100) > evidence_.Rate(base);
  // A short adjective with usual endings gets no "more". A longer one gets it after the ending,
  // and where the endings are unusual or missing it comes first.
  if (!(isUsual && isShort) && evidence_.Band(base) <= kStandardBand) {
    forms.insert(isUsual ? forms.end() : forms.begin(), (inflection == Flexion::Comparatif ? "more " : "most ") + base);
  }
  return forms;
}

Spellings Inflector::Forms(const Entry& entry, const string& base, Flexion inflection) const {
  // Given forms are spelt after the lemma, so another spelling is inflected by rule instead. An
  // empty list still applies to it: if the lemma has no such form, neither has the variant.
  if (const Spellings* given = GivenForms(entry, inflection)) {
    if (base == entry.Lemma() || given->empty()) return *given;
  }
  // Tested after the given forms, which therefore hold even for an invariable word.
  if (entry.isInvariable || entry.isPluralOnly) return {};
  Spellings forms;
  switch (inflection) {
    case Flexion::Pluriel:
      if (entry.category == Categorie::Noun) forms = Plurals(entry, base);
      // "has" is no plural of "ha".
      std::erase_if(forms, [&](const string& form) { return lexicon_.closedSpellings.contains(form); });
      return forms;
    case Flexion::TroisiemeSing:
    case Flexion::Passe:
    case Flexion::ParticipePasse:
    case Flexion::ParticipePresent:
      return entry.category == Categorie::Verb ? VerbForms(entry, base, inflection) : forms;
    case Flexion::Comparatif:
    case Flexion::Superlatif:
      return Degrees(entry, base, inflection);
    default:
      return forms;
  }
}

void Inflector::Inflect(Entry& entry) const {
  // Rebuilding from nothing lets an entry be inflected again after its attributes change.
  // `forms[i]` belongs to `spellings[i]` and begins with the base form; MakeWord relies on both.
  entry.forms.clear();
  for (const string& base : entry.spellings) {
    std::vector<Form>& forms = entry.forms.emplace_back();
    forms.push_back({base, {entry.ownInflection}});
    if (entry.isPluralOnly) forms.front().inflections.Ajoute(Flexion::Pluriel);
    for (Flexion inflection : kInflections) {
      for (const string& spelling : Forms(entry, base, inflection)) AddForm(forms, spelling, inflection);
    }
  }
}

}  // namespace parlix::databuild
