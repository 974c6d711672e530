// Parses the hand-written word lists and applies their attributes.
#include "databuild/lexicon/hand_lists.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include "databuild/files.h"
#include "platform/tools/string.h"

namespace parlix::databuild {
namespace {

using sdd::DepuisUtf8;
using std::string;
using std::string_view;

// The message opens with the "file:line" that ParseWordList builds, so an error leads to the spot
// in the list.
[[noreturn]] void Fail(const string& place, const string& why) { throw std::runtime_error(place + ": " + why); }

// Reads one line from left to right.
class LineReader {
 public:
  LineReader(string_view line, string place) : rest_(line), place_(std::move(place)) {}

  // A comment ends the line just as its last character does. The call also trims `rest_`, so Take
  // and the loops built on it may meet blanks anywhere between two items.
  bool AtEnd() {
    rest_ = Trim(rest_);
    return rest_.empty() || AtComment();
  }

  // Consumes `c` if it comes next after blanks; otherwise nothing but blanks is lost, and the
  // caller can try another character.
  bool Take(char c) {
    if (AtEnd() || rest_.front() != c) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // Up to one of the `stops` that is neither protected nor quoted.
  string Text(string_view stops) {
    rest_ = Trim(rest_);
    string text;
    for (bool quoted = false; !rest_.empty(); rest_.remove_prefix(1)) {
      const char c = rest_.front();
      // A backslash makes the next character plain text, even a stop, a quote or a "#". One that
      // ends the line has nothing to protect and falls through to the cases below.
      if (c == '\\' && rest_.size() > 1) {
        rest_.remove_prefix(1);
        text += rest_.front();
      } else if (c == '"') {
        quoted = !quoted;
      } else if (!quoted && (Has(stops, c) || AtComment())) {
        break;
      } else {
        text += c;
      }
    }
    return string(Trim(text));
  }

  std::vector<Attribute> Attributes(char closer) {
    // A blank ends a value here, so a value of several words needs quotes or backslashes.
    const string valueStops = {' ', closer};
    std::vector<Attribute> attributes;
    // Given "freq=20 unlisted]" and the closer "]", the loop yields {freq, 20} and {unlisted, ""}.
    // Each turn consumes something, and running out of line before the closer is an error.
    while (!Take(closer)) {
      if (AtEnd()) Fail(place_, string("missing ") + closer);
      string name = Text(valueStops + '=');
      // A braced list is evaluated from left to right, so the "=" is taken before its value is
      // read. Take skips blanks, which makes "freq = 20" the same as "freq=20".
      attributes.push_back({std::move(name), Take('=') ? Text(valueStops) : ""});
    }
    return attributes;
  }

 private:
  // "#" opens a comment only before a blank or at the end of the line, so "#1" is ordinary text.
  bool AtComment() const { return rest_ == "#" || rest_.starts_with("# "); }

  string_view rest_;
  string place_;
};

// Expects the "[" to be taken already. From "Adv|Noun freq=20]" it makes two categories and one
// attribute; "*" leaves the categories empty, which EntriesNamed reads as no restriction.
ListedWord ReadHeader(LineReader& reader, const string& place) {
  ListedWord header;
  if (const string names = reader.Text(" ]"); names != "*") {
    for (string_view name : Split(names, '|')) {
      const std::optional<Categorie> category = CategorieDeNom(DepuisUtf8(name));
      if (!category) Fail(place, "unknown category '" + string(name) + "'");
      header.categories.push_back(*category);
    }
  }
  header.attributes = reader.Attributes(']');
  return header;
}

// `word` arrives as a copy of the header, so its changes stay with this one word. The attributes
// in braces go after those of the header, and as Apply works in order, the word's own value
// replaces the header's for most of them.
ListedWord ReadWord(LineReader& reader, ListedWord word, const string& place) {
  word.place = place;
  word.spelling = reader.Text(",={");
  if (word.spelling.empty()) Fail(place, "a word is missing");
  if (reader.Take('=')) {
    // A value after "=" belongs to the first attribute of the header that names a property,
    // wherever it stands among the options.
    const auto first = std::ranges::find_if(word.attributes, [](const Attribute& attribute) {
      return ProprieteDeNom(DepuisUtf8(attribute.name)).has_value();
    });
    if (first == word.attributes.end()) Fail(place, "the header has no property to take a value");
    first->value = reader.Text(",{");
  }
  if (reader.Take('{')) {
    for (Attribute& attribute : reader.Attributes('}')) word.attributes.push_back(std::move(attribute));
  }
  // The end of the line or a comment also closes a word, so the last one needs no comma. A comma
  // at the end is harmless, since the caller's loop then finds nothing more to read.
  if (!reader.Take(',') && !reader.AtEnd()) Fail(place, "a comma is missing after '" + word.spelling + "'");
  return word;
}

std::optional<Flexion> InflectionNamed(string_view name) {
  constexpr std::pair<string_view, Flexion> kNames[] = {
      {"plural", Flexion::Pluriel},
      {"past", Flexion::Passe},
      {"participle", Flexion::ParticipePasse},
      {"gerund", Flexion::ParticipePresent},
      {"third", Flexion::TroisiemeSing},
      {"comparative", Flexion::Comparatif},
      {"superlative", Flexion::Superlatif},
      {"am", Flexion::BeAm},
      {"are", Flexion::BeAre},
      {"was", Flexion::BeWas},
  };
  for (const auto& [known, inflection] : kNames) {
    if (known == name) return inflection;
  }
  return std::nullopt;
}

int NumberUpTo(int highest, const Attribute& attribute, const string& place) {
  int number = 0;
  // Text that does not begin with a number, or a number too large for an int, leaves `number` at
  // 0, and the range check below refuses it.
  std::from_chars(attribute.value.data(), attribute.value.data() + attribute.value.size(), number);
  if (number < 1 || number > highest) Fail(place, attribute.name + " runs from 1 to " + std::to_string(highest));
  return number;
}

// The answer 0 stands for no number given, which Lexicon::Find takes as any homograph. The first
// such attribute counts, so one in the header goes before one in braces.
int HomographOf(const ListedWord& word) {
  const auto found = std::ranges::find(word.attributes, "homograph", &Attribute::name);
  return found == word.attributes.end() ? 0 : NumberUpTo(9, *found, word.place);
}

// The attributes written in lower case. Answers false for an unknown one.
bool ApplyOption(const Attribute& attribute, const ListedWord& word, Entry& entry, Lexicon& lexicon) {
  const auto& [name, value] = attribute;
  if (const std::optional<Flexion> inflection = InflectionNamed(name)) {
    // The list is emptied first, so a later attribute replaces an earlier one instead of adding to
    // it. "plural=mangos|mangoes" gives two forms, while "plural=-" leaves an empty list, which
    // tells the Inflector that there is no plural.
    std::vector<string>& forms = entry.givenForms[*inflection] = {};
    for (string_view form : Split(value, '|')) {
      if (form != "-") forms.emplace_back(form);
    }
  } else if (name == "inflection") {
    if (!InflectionNamed(value)) Fail(word.place, "unknown inflection '" + value + "'");
    entry.ownInflection = *InflectionNamed(value);
  } else if (name == "variant") {
    // If the spelling already has an entry of the same category, AddSpelling merges that entry
    // into this one.
    for (string_view spelling : Split(value, '|')) lexicon.AddSpelling(entry, spelling);
  } else if (name == "mostly") {
    // Bare, the listed spelling; with a value, those of its inflected forms ("worshipped").
    if (value.empty()) entry.mostlySpellings.insert(word.spelling);
    for (string_view form : Split(value, '|')) {
      if (!form.empty()) entry.mostlySpellings.emplace(form);
    }
  } else if (name == "spelling-label") {
    for (string_view code : Split(value, '|')) {
      const std::optional<Marque> label = MarqueDeNom(DepuisUtf8(code));
      if (!label) Fail(word.place, "unknown label '" + string(code) + "'");
      entry.spellingLabels[word.spelling].insert(*label);
    }
  } else if (name == "freq") {
    entry.givenFrequency = NumberUpTo(100, attribute, word.place);
  } else if (name == "count") {
    // The numbers 1 to 5 match the enumerators Never to Always, so the order of the enum is part
    // of the file format. 0, Unknown, cannot be written by hand.
    entry.countability = static_cast<Countability>(NumberUpTo(5, attribute, word.place));
  } else if (name == "invariable") {
    entry.isInvariable = true;
  } else if (name == "plural-only") {
    entry.isPluralOnly = true;
  } else if (name == "suspect") {
    entry.flags |= DrapeauMot::Suspect;
  } else if (name == "unlisted") {
    entry.flags |= DrapeauMot::Secondaire;
  } else if (name == "remove") {
    entry.isRemoved = true;
  } else if (name == "only") {
    lexicon.closedSpellings.insert(word.spelling);
  } else {
    // HomographOf has already used this one to choose the entry, so it is accepted without effect.
    // For other names the answer false makes Apply throw.
    return name == "homograph";
  }
  return true;
}

// A name is tried as a property, then as a label, then as an option. A leading "-" works for the
// first two only: ApplyOption gets the name with its "-" and does not know it.
void Apply(const ListedWord& word, Entry& entry, Lexicon& lexicon) {
  for (const Attribute& attribute : word.attributes) {
    const bool removes = attribute.name.starts_with('-');
    const sdd::ChaineN name = DepuisUtf8(string_view(attribute.name).substr(removes ? 1 : 0));
    if (const std::optional<Propriete> property = ProprieteDeNom(name)) {
      if (removes) {
        // The entry may hold the property from an earlier source; erasing one that it lacks does
        // nothing.
        entry.properties.erase(*property);
      } else if (string& value = entry.properties[*property]; !attribute.value.empty()) {
        value = attribute.value;
      }
    } else if (const std::optional<Marque> label = MarqueDeNom(name)) {
      entry.labels.insert(*label);
      if (removes) entry.labels.erase(*label);
    } else if (!ApplyOption(attribute, word, entry, lexicon)) {
      Fail(word.place, "unknown attribute '" + attribute.name + "'");
    }
  }
}

std::vector<Entry*> EntriesNamed(const ListedWord& word, const Lexicon& lexicon, const WordMap<Entry*>& byPlural) {
  // Without categories, each entry of the spelling is meant, whatever its homograph number.
  if (word.categories.empty()) {
    if (std::vector<Entry*> all = lexicon.FindAll(word.spelling); !all.empty()) return all;
  }
  std::vector<Entry*> entries;
  for (Categorie category : word.categories) {
    if (Entry* entry = lexicon.Find(word.spelling, category, HomographOf(word))) entries.push_back(entry);
  }
  // A plural is tried last, and only where a noun may be meant: "mangoes" can then reach the entry
  // of "mango", unless it has a matching entry of its own.
  const bool mayBeNoun = word.categories.empty() || std::ranges::count(word.categories, Categorie::Noun) > 0;
  Entry* singular = ValueOf(byPlural, word.spelling);
  if (entries.empty() && mayBeNoun && singular) entries.push_back(singular);
  return entries;
}

}  // namespace

bool IsUnwanted(const ListedWord& word) { return std::ranges::count(word.attributes, "remove", &Attribute::name) > 0; }

std::vector<ListedWord> ParseWordList(string_view text, const string& fileName) {
  std::vector<ListedWord> words;
  std::optional<ListedWord> header;
  int number = 0;
  for (string_view line : Lines(text)) {
    // Blank and comment lines are counted too, so that the number agrees with the file.
    const string place = fileName + ":" + std::to_string(++number);
    LineReader reader(line, place);
    // A header is recognised at the start of a line only. It may be followed by words there, and
    // it holds for the lines below until the next header.
    if (reader.Take('[')) header = ReadHeader(reader, place);
    while (!reader.AtEnd()) {
      if (!header) Fail(place, "words come after a header");
      words.push_back(ReadWord(reader, *header, place));
    }
  }
  return words;
}

void AddListedWords(const std::vector<ListedWord>& words, Lexicon& lexicon) {
  for (const ListedWord& word : words) {
    // A "*" header can annotate words but not create them, because an entry is stored under a
    // category.
    if (word.categories.empty()) Fail(word.place, "a new word needs a category");
    for (Categorie category : word.categories) {
      // Without a number the word goes to homograph 1 rather than to any that exists. A word
      // listed twice finds its entry again, and the second set of attributes is applied on top.
      Entry& entry = lexicon.FindOrAdd(word.spelling, category, std::max(HomographOf(word), 1));
      entry.isListed = true;
      Apply(word, entry, lexicon);
    }
  }
}

std::vector<ListedWord> AnnotateListedWords(const std::vector<ListedWord>& words, Lexicon& lexicon) {
  // The forms come from Inflector::Inflect, so plurals are found only for entries that are already
  // inflected. When two nouns share a form, emplace keeps the first.
  WordMap<Entry*> byPlural;
  for (Entry* entry : lexicon.Entries()) {
    if (entry->category != Categorie::Noun) continue;
    for (const std::vector<Form>& forms : entry->forms) {
      for (const Form& form : forms) byPlural.emplace(form.spelling, entry);
    }
  }
  const WordMap<Entry*> noPlurals;
  std::vector<ListedWord> missing;
  for (const ListedWord& word : words) {
    const bool removes = IsUnwanted(word);
    // A removal must not reach the singular: striking out "knowledges" would otherwise remove
    // "knowledge". A word to be removed that is not found is not reported as missing either.
    const std::vector<Entry*> entries = EntriesNamed(word, lexicon, removes ? noPlurals : byPlural);
    if (entries.empty() && !removes) missing.push_back(word);
    for (Entry* entry : entries) Apply(word, *entry, lexicon);
  }
  return missing;
}

}  // namespace parlix::databuild
