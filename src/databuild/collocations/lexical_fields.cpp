/*
 * Gathers, for each predefined word of a suitable class and each word with a hand-written section,
 * the numbers of the words that hint at its subject. FieldFinder first indexes the WordNet
 * definitions by the words they use, then collects a field from a word's senses, their linked
 * synsets and the definitions on both sides. BuildLexicalFields starts from these fields, extends
 * or replaces them with the hand-written sections, and finally takes each word out of its own
 * field. ReadHandSections parses those sections, and also serves the list of collocation pairs.
 */
#include "databuild/collocations/lexical_fields.h"

#include <algorithm>
#include <stdexcept>

#include "databuild/files.h"
#include "databuild/senses/word_senses.h"
#include "dictionary/collocations.h"
#include "sentence/segmentation.h"

namespace parlix::databuild {
namespace {

using Field = std::set<std::uint32_t>;

// Commoner words turn up in a text on any subject.
constexpr int kHighestFrequency = 64;
// Levels of kinds followed below a sense: its kinds, their kinds, and the kinds of those.
constexpr int kDepthOfKinds = 3;

// Accepts null, so a failed lookup can be passed straight in. A frequency of 64 still passes, 65
// does not.
bool IsTelling(const FormeDico& word) {
  return word && word->DonneFrequenceMot() <= kHighestFrequency &&
         DonneClasseCombiPourCateg(word->DonneCategorie()) != ClasseCombi::Autre;
}

class FieldFinder {
 public:
  FieldFinder() : wordNet_(WordNetFolder()) {
    for (const Synset& synset : wordNet_.Synsets()) {
      // Common words are indexed too, since the word whose field is wanted may be one. A word used
      // twice in a definition lists the synset twice, which the set in FieldOf absorbs.
      for (const FormeDico& word : WordsOfDefinition(synset)) mentions_[word->DonneNoMot()].push_back(&synset);
    }
  }

  // Its synonyms, kinds, parts and derivatives, the words that define it and those that it defines.
  Field FieldOf(const InfoFormeDicoAnglais& word) const {
    Field field;
    for (const Synset* sense : SensesOfWord(wordNet_, word).synsets) {
      AddWithKinds(*sense, kDepthOfKinds, field);
      // Depth 0 takes the words of the linked synset but none below it: "oak" can lead to "tree",
      // but not on to the other trees.
      for (const Synset::Pointer& pointer : sense->pointers) AddWithKinds(*pointer.target, 0, field);
      for (const FormeDico& defining : WordsOfDefinition(*sense)) {
        if (IsTelling(defining)) field.insert(defining->DonneNoMot());
      }
    }
    if (const auto defined = mentions_.find(word.DonneNoMot()); defined != mentions_.end()) {
      for (const Synset* synset : defined->second) AddWithKinds(*synset, 0, field);
    }
    return field;
  }

 private:
  // By their likeliest readings.
  static ListeFormesDico WordsOfDefinition(const Synset& synset) {
    ListeFormesDico words;
    for (const SegmentMot& segment : SegmenteIntervalleEnMots(DepuisUtf8(ParseGloss(synset).definition)).segments) {
      if (!segment.lectures.empty() && !segment.lectures[0]->EstFormeSpeciale()) words.push_back(segment.lectures[0]);
    }
    return words;
  }

  // Only the words of which this is the first sense: "ash" says little of trees.
  void AddWithKinds(const Synset& synset, int depth, Field& field) const {
    // Each spelling is judged by itself, so a synset may give one of its words and withhold
    // another.
    for (const std::string& spelling : synset.words) {
      const auto senses = wordNet_.Senses(spelling, synset.category);
      const FormeDico word = !senses.empty() && senses[0] == &synset ? FindWord(synset, spelling) : nullptr;
      if (IsTelling(word)) field.insert(word->DonneNoMot());
    }
    for (const Synset::Pointer& pointer : synset.pointers) {
      // WordNet marks kinds with "~" and instances with "~i". The depth falls by one at each
      // level, and at 0 the descent ends.
      if (depth > 0 && (pointer.symbol == "~" || pointer.symbol == "~i"))
        AddWithKinds(*pointer.target, depth - 1, field);
    }
  }

  const WordNet wordNet_;
  // Points into the synsets of wordNet_, which must stay in place as long as this map is used.
  std::map<std::uint32_t, std::vector<const Synset*>> mentions_;
};

}  // namespace

// A line "[word category options]" opens a section, and the lines below it list words between
// commas. "#" starts a comment, so "oak, elm # trees" gives "oak" and "elm".
std::vector<HandSection> ReadHandSections(const std::string& path) {
  std::vector<HandSection> sections;
  const std::string text = ReadText(path);
  int number = 0;
  for (std::string_view line : Lines(text)) {
    // Blank and comment lines are counted too, so that errors name the real line.
    const std::string place = path + ":" + std::to_string(++number);
    line = Trim(line.substr(0, line.find('#')));
    if (line.starts_with('[') && line.ends_with(']')) {
      const std::vector<std::string_view> title = Words(line.substr(1, line.size() - 2));
      const auto category = title.size() >= 2 ? CategorieDeNom(DepuisUtf8(title[1])) : std::nullopt;
      const FormeDico head = category ? FindWord(title[0], *category) : nullptr;
      // A short title or an unknown category ends here as well.
      if (!head) throw std::runtime_error(place + ": the dictionary has no such word");
      // What follows the category is kept unchecked: the collocations read a role and a link
      // there, the lexical fields look for "only".
      sections.push_back({place, head, {title.begin() + 2, title.end()}, {}});
    } else if (!line.empty()) {
      if (sections.empty()) throw std::runtime_error(place + ": words before any section");
      for (std::string_view word : Split(line, ',')) {
        if (!Trim(word).empty()) sections.back().words.emplace_back(Trim(word));
      }
    }
  }
  return sections;
}

std::map<std::uint32_t, Field> BuildLexicalFields(const std::vector<HandSection>& handWritten) {
  const FieldFinder finder;
  std::map<std::uint32_t, Field> fields;
  for (int i = 0; i < kNbMotsPredefinis; ++i) {
    const FormeDico& word = DonneFormePredefinie(static_cast<Mot>(i));
    if (word && DonneClasseCombiPourCateg(word->DonneCategorie()) != ClasseCombi::Autre)
      fields[word->DonneNoMot()] = finder.FieldOf(*word);
  }
  for (const HandSection& section : handWritten) {
    // Each homograph has the field: the checker names one of them, and a reading may be another.
    for (const FormeDico& head : ChercheFormes(section.head->DonneForme())) {
      if (head->DonneCategorie() != section.head->DonneCategorie() || !head->EstFormeCanonique()) continue;
      // Creates an empty field if the word has none yet; it then holds just the listed words.
      Field& field = fields[head->DonneNoMot()];
      // Also drops what earlier sections gave this word, so the order of sections matters.
      if (std::ranges::count(section.options, "only") > 0) field.clear();
      for (const std::string& spelling : section.words) {
        for (const FormeDico& word :
             ChercheFormes(DepuisUtf8(spelling), rdico::SlmtFormeCanonique | rdico::NePasInclureFormesSpeciales)) {
          // IsTelling is not asked here: a common word listed by hand goes in.
          field.insert(word->DonneNoMot());
        }
      }
    }
  }
  // The word in doubt is no evidence for itself.
  for (auto& [number, field] : fields) {
    // Comes last because the hand-written lists can bring the word back. Its homographs go too,
    // not just its own number.
    for (const FormeDico& same : ChercheFormes(DonneMotPourNoMot(number), rdico::MalgrayCasse))
      field.erase(same->DonneNoMot());
  }
  return fields;
}

}  // namespace parlix::databuild
