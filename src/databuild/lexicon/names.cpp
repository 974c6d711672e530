// Chooses the capitalised words: people, places, peoples and their languages, acronyms.
#include "databuild/lexicon/stages.h"

namespace parlix::databuild {
namespace {

using std::string;

// A surname ranked 2,500 is within both limits and so counts as two witnesses in IsAccepted, while
// one ranked 5,000 counts once. AddName narrows the tighter limit further, to 1,000 and 600.
constexpr int kCommonSurnameRank = 3000;
constexpr int kKnownSurnameRank = 12000;
constexpr int kLargeCity = 300'000;
constexpr int kKnownCity = 60'000;

bool IsPeople(const Synset& sense) {
  return sense.IsKindOf({"inhabitant", "native", "Native American", "Amerindian", "African", "European", "Asiatic"});
}
bool IsLanguage(const Synset& sense) { return sense.IsKindOf({"natural language"}); }

// Add takes each candidate through IsAccepted and AddName, which picks the route: abbreviation,
// capitalised common word, proper name, or a mix of the last two. New entries pass through
// AddEntry, which inflects them and records their forms in known_, so what is decided for one name
// depends on those before it.
class Names {
 public:
  Names(const Evidence& evidence, const SlipDetector& slips, const Inflector& inflector, Lexicon& lexicon)
      : evidence_(evidence), slips_(slips), inflector_(inflector), lexicon_(lexicon) {}

  void Add() {
    // This must come first: the later steps ask known_ whether a name also exists in lower case,
    // and would otherwise take every such name for a new word.
    for (const Entry* entry : lexicon_.Entries()) Explain(*entry);
    for (const string& name : Candidates()) {
      if (IsAccepted(name)) AddName(name);
    }
  }

 private:
  // Sorted, so that a singular comes before its plural.
  std::set<string> Candidates() const {
    std::set<string> candidates;
    const auto addKeys = [&](const auto& map) {
      for (const auto& [word, value] : map) {
        // A capital anywhere in the word will do. Abbreviations are let in without one, as AddName
        // also handles those.
        if (HasCapital(word) || ValueOf(evidence_.spellings, word).isAbbreviation) candidates.insert(word);
      }
    };
    addKeys(evidence_.spellings);
    addKeys(evidence_.modernHeadwords);
    addKeys(evidence_.givenNames);
    addKeys(evidence_.surnameRanks);
    addKeys(evidence_.cityPopulations);
    std::ranges::copy_if(evidence_.britishStems, std::inserter(candidates, candidates.end()), HasCapital);
    return candidates;
  }

  bool IsSurname(const string& name, int lastRank) const {
    // A name that is not in the table yields 0, so without the first test it would pass for the
    // commonest surname of all.
    const int rank = ValueOf(evidence_.surnameRanks, name);
    return rank > 0 && rank <= lastRank;
  }

  bool IsAccepted(const string& name) const {
    // "O'Brien", but not "I'll".
    string letters = name;
    if (name.size() > 2 && IsCapital(name[0]) && name[1] == '\'' && IsCapital(name[2])) letters.erase(1, 1);
    if (name.size() < 2 || !IsAlphabetic(letters)) return false;
    if (lexicon_.closedSpellings.contains(name) || lexicon_.closedSpellings.contains(Lower(name))) return false;
    const ListedSpelling& listed = ValueOf(evidence_.spellings, name);
    if (listed.band > kStandardBand &&
        (evidence_.misspellings.contains(name) || evidence_.misspellings.contains(Lower(name))))
      return false;
    const double rate = evidence_.Rate(name);
    // Short abbreviations hide slips: "ans" is seldom an answer.
    if (listed.isAbbreviation && !IsAcronym(name))
      return listed.band <= kStandardBand && rate > 3000 && name.size() > 3;
    // A spelling in the standard bands needs no witness; the rest must be vouched for below.
    if (listed.band <= kStandardBand) return true;

    const int population = ValueOf(evidence_.cityPopulations, name);
    // Each true test adds one, and some sources count twice by degree: a city of 400,000 people
    // passes both population limits and scores two.
    const int witnesses = (listed.band <= kLargeBand) + (listed.band <= kHugeBand) + evidence_.wordNet.Knows(name) +
                          evidence_.modernHeadwords.contains(name) + evidence_.britishStems.contains(name) +
                          evidence_.givenNames.contains(name) + IsSurname(name, kKnownSurnameRank) +
                          IsSurname(name, kCommonSurnameRank) + (population >= kKnownCity) +
                          (population >= kLargeCity) + (rate > 300) + evidence_.translatedWords.contains(name) +
                          evidence_.firstSounds.contains(Lower(name));
    if (IsAcronym(name)) return witnesses >= 1 && name.size() > 2;
    // The condition covers both tests before the question mark: a name under four bytes, or one
    // close to an everyday word, needs three witnesses. A three-letter surname ranked 2,500 has
    // two from its rank and still needs another.
    return witnesses >= (name.size() < 4 || slips_.IsNearEverydayWord(name) ? 3 : 1);
  }

  // Spellings are kept in their own case, so finding Lower(name) in known_ means that some word is
  // really written in lower case.
  void Explain(const Entry& entry) {
    for (const std::vector<Form>& forms : entry.forms) {
      for (const Form& form : forms) known_.insert(form.spelling);
    }
  }

  Entry& AddEntry(const string& name, Categorie category) {
    // Has to be asked before FindOrAdd, which creates the entry. One that existed already is
    // returned as it is, neither restricted nor inflected again.
    const bool isNew = !lexicon_.Find(name, category);
    Entry& entry = lexicon_.FindOrAdd(name, category);
    if (!isNew) return entry;
    // "Bill" is no reading of "bill", but "China" is one of "china".
    if (HasCapital(name) && known_.contains(Lower(name)) && !IsMostlyName(evidence_, name)) {
      entry.Give(Propriete::DoitRespecterLaCasse);
    }
    // An obscure name is accepted as written, but is never what a misspelt word was meant to be.
    if (evidence_.Rate(name) < (evidence_.Band(name) > kStandardBand || name.size() < 4 ? 1000 : 1)) {
      // The limit is a rate of 1000 for a name outside the standard bands or under four bytes, and
      // 1 for others. At a rate of 500, a three-letter name is marked but a five-letter one in the
      // standard bands is not.
      entry.flags |= DrapeauMot::Secondaire | DrapeauMot::NonPropose;
      entry.Give(Propriete::DoitRespecterLaCasse);
    }
    inflector_.Inflect(entry);
    // Has to follow the inflection, so that the plural is known when its turn comes among the
    // candidates.
    Explain(entry);
    return entry;
  }

  // "American", "Buddhist", "Victorian". Answers whether the word is one of those.
  bool AddCapitalisedCommonWord(const string& name, bool isAlsoLowerCase) {
    bool isPeople = false, isLanguage = false, isPerson = false, isBeliever = false;
    for (const Synset* sense : evidence_.wordNet.Senses(name, Categorie::Noun)) {
      // An instance is one particular person or place, which KindsOfName deals with; here the
      // senses that name a class count.
      if (sense->IsInstance()) continue;
      isPeople |= IsPeople(*sense);
      isLanguage |= IsLanguage(*sense);
      isPerson |= sense->nounClass == NounClass::Person;
      isBeliever |= sense->IsKindOf({"religious person"});
    }
    // Being a person is not enough for a word that also exists in lower case. Leaving here, before
    // any AddEntry, keeps the lexicon unchanged.
    if (isAlsoLowerCase && !isPeople && !isLanguage && !isBeliever) return false;

    const bool isAdjective = !evidence_.wordNet.Senses(name, Categorie::Adj).empty();
    if (isAdjective) {
      Entry& adjective = AddEntry(name, Categorie::Adj);
      if (isPeople) adjective.Give(Propriete::Habitant);
      if (isPeople || isLanguage) adjective.Give(Propriete::AdjOrigine);
      if (isLanguage) adjective.Give(Propriete::LangueNaturelle);
    }
    // Lets in a noun like "Buddhism", none of whose senses need be a person or a language.
    const bool isDoctrine = name.ends_with("ism");
    // "Tom" and "Miami" have senses as common nouns that nobody knows.
    const bool isProperName =
        evidence_.givenNames.contains(name) || ValueOf(evidence_.cityPopulations, name) >= kLargeCity;
    if (isProperName && !isAdjective) return false;
    // The adjective may have been added already, so the answer reports that even when there is no
    // noun.
    if (!isPerson && !isLanguage && !isDoctrine) return isAdjective;
    Entry& noun = AddEntry(name, Categorie::Noun);
    if (isPerson) noun.Give(Propriete::Humain);
    if (isPeople) noun.Give(Propriete::Habitant), noun.Give(Propriete::Gentilay);
    if (isBeliever) noun.Give(Propriete::AdepteReligion);
    if (isLanguage) noun.Give(Propriete::LangueNaturelle);
    return true;
  }

  std::set<Propriete> KindsOfName(const string& name) const {
    std::set<Propriete> kinds;
    if (const auto given = evidence_.givenNames.find(name); given != evidence_.givenNames.end()) {
      kinds.insert(Propriete::Prenom);
      // A name given to both sexes gets neither mark.
      if (given->second.male != given->second.female) {
        kinds.insert(given->second.male ? Propriete::Male : Propriete::Femelle);
      }
    }
    if (IsSurname(name, kKnownSurnameRank)) kinds.insert(Propriete::NomDeFamille);
    // The limit is higher for a name that is already a given name or surname: with 100,000
    // inhabitants, a city that shares its name with a known surname is not marked here, though the
    // first sense may still mark it below.
    if (ValueOf(evidence_.cityPopulations, name) >= (kinds.empty() ? kKnownCity : kLargeCity))
      kinds.insert(Propriete::Cite);

    const std::span senses = evidence_.wordNet.Senses(name, Categorie::Noun);
    // Just the first sense is consulted, and it must be an instance; otherwise the kinds found in
    // the lists stand alone.
    if (senses.empty() || !senses[0]->IsInstance()) return kinds;
    const Synset& sense = *senses[0];
    if (sense.nounClass == NounClass::Person) {
      kinds.insert(Propriete::Personnage);
    } else if (sense.IsKindOf({"municipality"})) {
      kinds.insert(Propriete::Cite);
    } else if (sense.nounClass == NounClass::Location || sense.IsKindOf({"land"})) {
      kinds.insert(Propriete::Region);
      if (sense.IsKindOf({"island"})) kinds.insert(Propriete::Ile);
    }
    return kinds;
  }

  void AddAbbreviation(const string& name) {
    // An acronym is a noun if its plural in "s" is attested, in the bands or among the translated
    // words; otherwise it becomes a proper name. Other abbreviations are nouns without that test.
    const bool isNoun =
        !IsAcronym(name) || evidence_.Band(name + "s") <= kHugeBand || evidence_.translatedWords.contains(name + "s");
    Entry& entry = AddEntry(name, isNoun ? Categorie::Noun : Categorie::NP);
    entry.isInvariable = !IsAcronym(name);
    if (!isNoun && !name.ends_with('S')) entry.givenForms[Flexion::Pluriel] = {name + "s"};
    entry.Give(Propriete::AbrevDe);
    if (name.size() <= 3) entry.Give(Propriete::DoitRespecterLaCasse);
  }

  void AddName(const string& name) {
    // Read before anything is added, because AddEntry puts the name itself into known_.
    const bool isKnown = known_.contains(name);
    const bool isAlsoLowerCase = known_.contains(Lower(name)) && !IsMostlyName(evidence_, name);
    if (IsAcronym(name) || ValueOf(evidence_.spellings, name).isAbbreviation) {
      // "CAT" is nearly always "cat" in capitals.
      const bool isEverydayWord = isAlsoLowerCase && (!IsAcronym(name) || evidence_.Band(Lower(name)) <= kEverydayBand);
      if (!isKnown && !isEverydayWord) AddAbbreviation(name);
      return;
    }
    // The name is a form of some word, but no entry is found under it. "American" sorts before
    // "Americans", so the plural is known by then and gets no common-word entry of its own.
    const bool isPlural = isKnown && lexicon_.FindAll(name).empty();
    const bool isCommonWord = !isPlural && AddCapitalisedCommonWord(name, isAlsoLowerCase);
    const std::set<Propriete> kinds = KindsOfName(name);
    // Few names are well known enough to stand beside the word that they are spelt like.
    if (isAlsoLowerCase || isCommonWord || (isKnown && !lexicon_.Find(name, Categorie::NP))) {
      const bool isGivenName = kinds.contains(Propriete::Prenom) && evidence_.Band(name) <= kStandardBand;
      const bool isPlace = !isCommonWord && (kinds.contains(Propriete::Cite) || kinds.contains(Propriete::Region)) &&
                           evidence_.Band(Lower(name)) > kEverydayBand;
      // A name that competes with another word must be a given name in the standard bands, a place
      // whose lower-case spelling is outside the everyday band, or a surname ranked 1,000 or
      // better.
      if (!isGivenName && !isPlace && !IsSurname(name, kCommonSurnameRank / 3)) return;
    }
    Entry& entry = AddEntry(name, Categorie::NP);
    // A listed name says what it is ("Monday" is no surname), though "April" and "Jordan" are also people.
    if (entry.isListed && !entry.Has(Propriete::Mois) && !IsSurname(name, kCommonSurnameRank / 5)) return;
    for (Propriete kind : kinds) entry.Give(kind);
  }

  const Evidence& evidence_;
  const SlipDetector& slips_;
  const Inflector& inflector_;
  Lexicon& lexicon_;
  // The forms of all entries present when Add began, and of those that AddEntry has created since.
  WordSet known_;
};

}  // namespace

bool IsMostlyName(const Evidence& evidence, std::string_view spelling) {
  const string lower = Lower(spelling);
  const double asWord = evidence.TagCount(lower, {"nn", "nns", "jj", "vb", "vbp", "vbz", "vbd", "vbn", "vbg", "rb"});
  // The added 1 lets through a word that was never tagged: 0 + 1 > 0. With 30 name tags, 3 uses as
  // a word pass (31 > 30) and 4 do not (31 > 40). A spelling right in the everyday band must also
  // have more than 20 name tags.
  return evidence.mostlyCapitalised.contains(lower) && evidence.Band(lower) >= kEverydayBand &&
         evidence.TagCount(lower, {"nnp"}) + 1 > 10 * asWord && !IsAcronym(spelling) &&
         (evidence.Band(lower) > kEverydayBand || evidence.TagCount(lower, {"nnp"}) > 20);
}

void AddNames(const Evidence& evidence, const SlipDetector& slips, const Inflector& inflector, Lexicon& lexicon) {
  Names(evidence, slips, inflector, lexicon).Add();
}

}  // namespace parlix::databuild
