// Gives each word its definitions and its locutions, and indexes the words that they use.
#include <iostream>
#include <map>

#include "databuild/files.h"
#include "databuild/pages/glossary.h"
#include "databuild/pages/hand_texts.h"
#include "databuild/pages/wording.h"
#include "databuild/pages/writers.h"
#include "dictionary/definitions.h"
#include "dictionary/search/dictionary_search.h"
#include "platform/core/data_files.h"
#include "platform/core/dictionary/spelling.h"

namespace parlix::databuild {
namespace {

using indexdefloc::AnalogieMot;
using Index = indexdefloc::IndexDefinitionsLocutionsAnglais;

constexpr std::size_t kMostExamples = 3;
// Has to stay below 256, because AddGlosses counts up to it with a std::uint8_t.
constexpr std::size_t kMostGlosses = 20;
// A longer list is easier to search when it is sorted by theme.
constexpr std::size_t kMostUngroupedSenses = 12;

// WordNet's classes of nouns and of verbs, from NounClass::Top on.
constexpr Vue kThemes[] = {u"general",
                           u"actions",
                           u"animals",
                           u"things that are made",
                           u"qualities",
                           u"the body",
                           u"thought and knowledge",
                           u"communication",
                           u"events",
                           u"feelings",
                           u"food and drink",
                           u"groups",
                           u"places",
                           u"motives",
                           u"natural objects",
                           u"people",
                           u"natural phenomena",
                           u"plants",
                           u"possessions",
                           u"processes",
                           u"quantities",
                           u"relations",
                           u"shapes",
                           u"states",
                           u"substances",
                           u"time",
                           u"the body",
                           u"change",
                           u"thought",
                           u"communication",
                           u"competition",
                           u"consumption",
                           u"contact",
                           u"creation",
                           u"emotion",
                           u"motion",
                           u"perception",
                           u"possession",
                           u"society",
                           u"states",
                           u"weather"};

// The number can lie outside the names of NounClass, since ReadSynset casts whatever the file has.
// Class 29 gives 29 - 3 = 26, the first theme of the verbs. A number below Top wraps round to a
// huge index and ends as "general".
Vue ThemeOf(const Synset& synset) {
  const auto index = static_cast<std::size_t>(synset.nounClass) - static_cast<std::size_t>(NounClass::Top);
  return index < std::size(kThemes) ? kThemes[index] : u"general";
}

// By WordNet's sentence frames, such as 8, "Somebody ----s something".
Vue SectionOf(const Synset& synset) {
  if (synset.category != Categorie::Verb) return {};
  constexpr int kFramesWithObject[] = {5, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 20, 21, 24, 25, 26, 30, 31, 33};
  // The shift binds tighter than the &, so this tests one bit for each frame. One frame with an
  // object is enough: a verb with frames 2 and 8 goes under "with an object".
  const bool hasObject = std::ranges::any_of(kFramesWithObject, [&](int frame) { return synset.frames >> frame & 1; });
  return hasObject ? u"with an object" : u"without an object";
}

// Finds the group with this title or appends it, which keeps groups in the order in which their
// titles first came up. The reference is valid only until the next group is added to the same
// vector.
template <class Group>
Group& Titled(std::vector<Group>& groups, Vue title) {
  const auto found = std::ranges::find(groups, title, [](const Group& group) { return Vue(group.titre); });
  return found != groups.end() ? *found : groups.emplace_back(Group{title});
}

// A verb phrase goes under its verb. Any other goes under its rarest word, where a reader would look first.
FormeDico HeadwordOf(std::string_view phrase, Categorie category) {
  const std::vector<std::string_view> words = Words(phrase);
  // When the first word is not known as a verb, the phrase is treated like the others.
  if (FormeDico verb = category == Categorie::Verb ? FindWord(words.at(0), category) : nullptr) return verb;
  FormeDico rarest;
  for (std::string_view word : words) {
    const ListeFormesDico readings = ChercheFormes(DepuisUtf8(word), rdico::NePasInclureFormesSpeciales);
    if (readings.empty()) continue;
    // Chooses one reading for each word. For the last word, a reading in the category of the
    // phrase beats any other, however frequent; apart from that, frequency decides.
    const FormeDico usual = std::ranges::max(readings, {}, [&](const FormeDico& reading) {
      return std::pair(word == words.back() && reading->DonneCategorie() == category, reading->DonneFrequence());
    });
    // With <=, the later of two equally rare words wins: frequencies 50, 9 and 9 choose the third
    // word. The result stays null if the dictionary has none of the words, and the caller then
    // drops the phrase.
    if (!rarest || usual->DonneFrequenceMot() <= rarest->DonneFrequenceMot()) rarest = usual;
  }
  return rarest;
}

using Phrases = std::map<std::string_view, std::vector<const Synset*>>;

// Names, and the Latin names of species, have capitals and are left out.
std::map<std::uint32_t, Phrases> PhrasesByHeadword(const WordNet& wordNet) {
  // The inner keys are views of the strings in wordNet, which must outlive the map.
  std::map<std::uint32_t, Phrases> phrases;
  for (const Synset& synset : wordNet.Synsets()) {
    for (const std::string& phrase : synset.words) {
      if (!Has(phrase, ' ') || HasCapital(phrase)) continue;
      const std::span<const Synset* const> senses = wordNet.Senses(phrase, synset.category);
      // A phrase turns up once in each synset that has it, but is handled only at its first sense,
      // where all its senses are copied together. With senses A and B, the visit to A adds both
      // and the visit to B adds nothing. A phrase that is itself a word of the dictionary is left
      // out.
      if (senses.empty() || senses.front() != &synset || FindWord(phrase, synset.category)) continue;
      const FormeDico headword = HeadwordOf(phrase, synset.category);
      if (headword) std::ranges::copy(senses, std::back_inserter(phrases[headword->DonneNoMot()][phrase]));
    }
  }
  return phrases;
}

// WordNet files names with the nouns. When a name is a word of its own, the noun spelt like it leaves it its senses.
bool BelongsToHomograph(const Synset& synset, const InfoFormeDicoAnglais& word, std::string_view spelling) {
  // All three must hold: without a proper noun of the same spelling, the noun keeps the instance
  // as one of its senses.
  return word.DonneCategorie() == Categorie::Noun && synset.IsInstance() && FindWord(spelling, Categorie::NP);
}

// Gathers everything in memory: Add is called once for each word and Write once at the end. While
// Add builds the record of a word, ReadAndIndex also notes which words its definitions use, so the
// two indexes are complete only after the last word.
class DefinitionsWriter {
 public:
  DefinitionsWriter(const WordNet& wordNet, const StepContext& context)
      : wordNet_(wordNet),
        handWritten_(ReadHandTexts(context.Source("data/definitions/function_words.txt"))),
        glossary_(ReadText(PackageFolder("dict-freedict-eng-fin") + "/usr/share/dictd/freedict-eng-fin.dict.dz")),
        phrases_(PhrasesByHeadword(wordNet)) {}

  // In ascending order of their numbers.
  void Add(const InfoFormeDicoAnglais& word) {
    StructureDefsMotML record;
    AddSenses(word, record);
    // The sources are tried in turn, each only while the record is still empty: WordNet, then the
    // texts written by hand, then the glossary.
    if (!record.AContenu()) AddHandWritten(word.DonneNoMot(), record);
    if (!record.AContenu()) AddGlosses(word, record);
    // Counted before the locutions are added, so a word that has nothing but locutions gets a
    // record without counting as defined.
    if (record.AContenu()) ++definedWords_;
    AddLocutions(word.DonneNoMot(), record);
    if (record.AContenu()) DonneesDefinitionsAnglaises::Ecris(records_.Ajoute(word.DonneNoMot()), record);
  }

  void Write(const StepContext& context) const {
    EcrisFichier(context.Output(kNomDicoDefinitionsAnglais),
                 FichierIndexe::Compile(DonneesDefinitionsAnglaises::kSignature, {&records_}));
    EcrisFichier(context.Output(kNomDicoAutomateJetonsMotsAnglais), AutomateJetonsMots::Compile(wordsByLocution_));
    IndexTrieSurDisque::Redacteur byWord, byText;
    // The position in the vector is the word number. Like the sorted map below, this adds the keys
    // in ascending order; words that no definition uses get no entry.
    for (std::size_t word = 0; word < usesOfWords_.size(); ++word) {
      if (!usesOfWords_[word].empty()) Index::Ecris(byWord.Ajoute(word), countsOfWords_[word], usesOfWords_[word]);
    }
    for (const auto& [key, uses] : usesOfTexts_) Index::Ecris(byText.Ajoute(key), countsOfTexts_.at(key), uses);
    EcrisFichier(context.Output(kNomDicoIndexDefEtLocAnglais),
                 FichierIndexe::Compile(Index::kSignature, {&byWord, &byText}));
    std::cout << "  " << definedWords_ << " words and " << wordsByLocution_.size() << " locutions defined\n";
  }

 private:
  void AddSenses(const InfoFormeDicoAnglais& word, StructureDefsMotML& record) {
    const auto [spelling, synsets] = SensesOfWord(wordNet_, word);
    // The size is tested first, so synsets[0] is read only when there is one. Grouping by theme
    // starts at 13 senses, and those skipped below as belonging to a homograph count towards that.
    const bool byTheme = synsets.size() > kMostUngroupedSenses && synsets[0]->category != Categorie::Adj &&
                         synsets[0]->category != Categorie::Adv;
    for (std::size_t index = 0; index < synsets.size(); ++index) {
      const Synset& synset = *synsets[index];
      // The index advances for a skipped sense too, so that the stored number remains the position
      // in the list from SensesOfWord: if the first is skipped, the next is stored as 1.
      if (BelongsToHomograph(synset, word, spelling)) continue;
      auto& sections = byTheme ? Titled(record.superSens, ThemeOf(synset)).sections : record.sections;
      Titled(sections, SectionOf(synset))
          .defs.push_back(Define(synset, spelling, {word.DonneNoMot(), static_cast<std::uint8_t>(index)}));
    }
  }

  void AddHandWritten(std::uint32_t word, StructureDefsMotML& record) {
    const auto senses = handWritten_.find(word);
    if (senses == handWritten_.end()) return;
    for (std::uint8_t index = 0; const HandText& sense : senses->second) {
      StructureDefML definition{index, ReadAndIndex(sense.text, {word, index})};
      // Examples go through the reader only; unlike the definition, they add nothing to the
      // indexes of uses.
      for (const std::string& example : sense.examples) definition.exemples.push_back(reader_.Read(example).stored);
      Titled(record.sections, {}).defs.push_back(std::move(definition));
      ++index;
    }
  }

  void AddGlosses(const InfoFormeDicoAnglais& word, StructureDefsMotML& record) {
    const std::vector<std::string> glosses = glossary_.Glosses(VersUtf8(word.DonneForme()), word.DonneCategorie());
    for (std::uint8_t index = 0; index < std::min(glosses.size(), kMostGlosses); ++index) {
      Titled(record.sections, {}).defs.push_back({index, ReadAndIndex(glosses[index], {word.DonneNoMot(), index})});
    }
  }

  void AddLocutions(std::uint32_t word, StructureDefsMotML& record) {
    const auto phrases = phrases_.find(word);
    if (phrases == phrases_.end()) return;
    for (const auto& [phrase, synsets] : phrases->second) {
      StructureSensLocML& locution = record.locutions.emplace_back(StructureSensLocML{DepuisUtf8(phrase)});
      // A list, because one phrase can have two headwords: as a verb it goes under its verb, as a
      // noun perhaps under another word.
      wordsByLocution_[rdico::CleDeRecherche(locution.locution)].push_back(word);
      // Uses inside a locution all carry kDansLocution in place of a sense number.
      for (const Synset* synset : synsets)
        locution.defs.push_back(Define(*synset, phrase, {word, AnalogieMot::kDansLocution}));
    }
  }

  // The examples of a synset use any of its words; only those that use ours are kept.
  StructureDefML Define(const Synset& synset, std::string_view spelling, AnalogieMot place) {
    const Gloss gloss = ParseGloss(synset);
    StructureDefML definition{place.indiceSens, ReadAndIndex(gloss.definition, place)};
    for (Marque label : LabelsOf(synset, spelling)) definition.nosMarques.push_back(static_cast<std::uint16_t>(label));
    const bool isPhrase = Has(spelling, ' ');
    for (const std::string& example : gloss.examples) {
      Wording wording = reader_.Read(example);
      const auto has = [&](std::string_view part) { return Lower(example).find(Lower(part)) != std::string::npos; };
      // For a phrase, the headword alone proves little, so its last word must occur too: "carry
      // the can" under "carry" also needs "can". If the reader does not find the headword, only a
      // spelling that is not purely alphabetic gets a second chance, by standing in the example as
      // a whole. Case is ignored in both searches.
      const bool usesIt = wording.Uses(place.noMot) ? !isPhrase || has(Words(spelling).back())
                                                    : !IsAlphabetic(spelling) && has(spelling);
      if (usesIt && definition.exemples.size() < kMostExamples)
        definition.exemples.push_back(std::move(wording.stored));
    }
    return definition;
  }

  // Returns the text in its stored form and records its words as used at this place. Function
  // words are left out.
  ChaineN ReadAndIndex(std::string_view text, AnalogieMot place) {
    const auto add = [&](std::vector<AnalogieMot>& uses, std::uint32_t& count) {
      ++count;
      // Comparing with the last entry is enough to avoid duplicates, since a definition is indexed
      // in one go. A word that it uses three times adds 3 to the count but one place to the list.
      if (uses.empty() || uses.back() != place) uses.push_back(place);
    };
    Wording wording = reader_.Read(text);
    for (const TextWord* used : wording.words) {
      if (used->isFunctionWord) continue;
      // A word without a page of its own is indexed by a key made from its text, as there is no
      // page number to file it under.
      if (!used->hasPage) {
        const std::uint64_t key = Index::ClePourChaine(used->stored);
        add(usesOfTexts_[key], countsOfTexts_[key]);
      }
      for (std::uint32_t word : used->words) add(usesOfWords_.at(word), countsOfWords_.at(word));
    }
    return std::move(wording.stored);
  }

  const WordNet& wordNet_;
  const std::map<std::uint32_t, std::vector<HandText>> handWritten_;
  const Glossary glossary_;
  const std::map<std::uint32_t, Phrases> phrases_;
  WordingReader reader_;
  IndexTrieSurDisque::Redacteur records_;
  // Word numbers start at 1 and serve directly as positions, hence the extra element.
  // countsOfWords_ takes its size from this vector, so it has to be declared after it.
  std::vector<std::vector<AnalogieMot>> usesOfWords_{PreteRechercheDicoGrimoire().DonneNbMots() + 1};
  std::map<std::uint64_t, std::vector<AnalogieMot>> usesOfTexts_;
  // All uses, also those that one definition repeats.
  std::vector<std::uint32_t> countsOfWords_ = std::vector<std::uint32_t>(usesOfWords_.size());
  std::map<std::uint64_t, std::uint32_t> countsOfTexts_;
  std::map<ChaineN, std::vector<std::uint32_t>> wordsByLocution_;
  int definedWords_ = 0;
};

}  // namespace

void WriteDefinitions(const WordNet& wordNet, const StepContext& context) {
  DefinitionsWriter writer(wordNet, context);
  // Runs from 1 up to and including the last number, which gives Add the ascending order that it
  // needs.
  for (std::uint32_t number = 1; number <= PreteRechercheDicoGrimoire().DonneNbMots(); ++number) {
    writer.Add(*DonneFormePourNoMot(number));
  }
  writer.Write(context);
}

}  // namespace parlix::databuild
