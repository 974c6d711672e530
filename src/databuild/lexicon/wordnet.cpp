// Reads WordNet's database files.
#include "databuild/lexicon/wordnet.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

#include "databuild/files.h"

namespace parlix::databuild {
namespace {

// In the order of kOpenClasses.
constexpr const char* kFileSuffixes[] = {"noun", "verb", "adj", "adv"};
// Doubles as the "not found" index of ClassIndex, since find then returns the end of the array.
constexpr int kClassCount = std::size(kOpenClasses);

// Gives kClassCount for a category that is not an open class, so callers compare with it before
// they index an array.
int ClassIndex(Categorie category) { return std::ranges::find(kOpenClasses, category) - kOpenClasses; }
// Letters other than n, v and r fall to index 2, so that the satellite adjectives, "s", join the
// plain ones, "a".
int ClassOfLetter(char letter) { return letter == 'n' ? 0 : letter == 'v' ? 1 : letter == 'r' ? 3 : 2; }

// Reads the leading digits and ignores what follows them, so a whole data line can be passed to
// get its offset: "00001740 03 n" gives 1740. Text that does not start with a number throws, as
// does one too large for an int.
int Number(std::string_view text, int base = 10) {
  int value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value, base).ec != std::errc()) {
    throw std::runtime_error("WordNet: '" + std::string(text) + "' is no number");
  }
  return value;
}

// "galore(ip)" and "New_York" as they are written in a text. "carry-the_can" is "carry the can": a hyphen does not
// join a word to the article of the next one.
std::string Written(std::string_view word) {
  std::string written(word.substr(0, word.find('(')));
  std::ranges::replace(written, '_', ' ');
  for (const std::string_view article : {"-the ", "-a ", "-an "}) {
    for (std::size_t at = written.find(article); at != std::string::npos; at = written.find(article, at + 1)) {
      // Only a hyphen after a letter is replaced. The replacement keeps the length, so the search
      // can go on from the same position.
      if (at > 0 && std::isalpha(static_cast<unsigned char>(written[at - 1]))) written[at] = ' ';
    }
  }
  return written;
}

// The files open with a licence whose lines are indented.
std::vector<std::string_view> Records(std::string_view text) {
  // The lines are views into the text, which the caller has to keep alive while it uses them.
  std::vector<std::string_view> lines = Lines(text);
  std::erase_if(lines, [](std::string_view line) { return line.empty() || line[0] == ' '; });
  return lines;
}

using SynsetFinder = std::function<Synset*(int classIndex, std::string_view offset)>;

// Fills a synset that already has its place in the array. The fields come in a fixed order and
// "at" walks through them, so each loop must step over exactly as many fields as its entries have.
void ReadSynset(std::string_view line, int classIndex, const SynsetFinder& find) {
  const std::size_t bar = line.find(" | ");
  const std::vector<std::string_view> fields = Words(line.substr(0, bar));
  Synset& synset = *find(classIndex, fields.at(0));
  synset.category = kOpenClasses[classIndex];
  synset.nounClass = static_cast<NounClass>(Number(fields.at(1)));
  if (bar != std::string_view::npos) synset.gloss = Trim(line.substr(bar + 3));

  std::size_t at = 3;
  // The count of words is hexadecimal, unlike that of the pointers below: "0a" means ten. A second
  // field follows each word and is skipped.
  for (int left = Number(fields.at(at++), 16); left > 0; --left, at += 2)
    synset.words.push_back(Written(fields.at(at)));
  for (int left = Number(fields.at(at++)); left > 0; --left, at += 4) {
    // Four hexadecimal digits hold two word numbers: "0102" is 258, which gives 1 for the source
    // (258 >> 8) and 2 for the target (258 & 0xFF).
    const int words = Number(fields.at(at + 3), 16);
    // The target may not have been read yet. Only its address is taken, and that is settled before
    // the first synset is read.
    const Synset* target = find(ClassOfLetter(fields[at + 2][0]), fields[at + 1]);
    synset.pointers.push_back({std::string(fields[at]), target, words >> 8, words & 0xFF});
  }
  if (synset.category != Categorie::Verb) return;
  // Each frame is three fields, such as "+ 08 00", which sets bit 8. The third, the word that the
  // frame belongs to, is dropped, so the frames count for the synset as a whole.
  for (int left = Number(fields.at(at++)); left > 0; --left, at += 3)
    synset.frames |= 1ull << Number(fields.at(at + 1));
}

}  // namespace

bool Synset::IsInstance() const {
  return std::ranges::any_of(pointers, [](const Pointer& pointer) { return pointer.symbol == "@i"; });
}

// Climbs recursively through the pointers that start with "@", hence through "@i" as well. Each
// synset it reaches needs at least one word.
bool Synset::IsKindOf(std::initializer_list<std::string_view> heads) const {
  if (std::ranges::find(heads, words.front()) != heads.end()) return true;
  return std::ranges::any_of(
      pointers, [&](const Pointer& pointer) { return pointer.symbol[0] == '@' && pointer.target->IsKindOf(heads); });
}

// Reads the data files twice: first to give each offset an index, then to fill the synsets.
// Pointers and senses_ hold addresses inside synsets_, so it must get its full size between the
// two and never be resized afterwards.
WordNet::WordNet(const std::string& folder) {
  std::string data[kClassCount];
  std::unordered_map<int, std::size_t> indexOfOffset[kClassCount];
  std::size_t count = 0;
  for (int c = 0; c < kClassCount; ++c) {
    data[c] = ReadText(folder + "/data." + kFileSuffixes[c]);
    // Offsets are only unique within one file, hence a map for each class, while count runs on
    // across the classes.
    for (std::string_view line : Records(data[c])) indexOfOffset[c][Number(line)] = count++;
  }
  synsets_.resize(count);
  const SynsetFinder find = [&](int c, std::string_view offset) {
    return &synsets_[indexOfOffset[c].at(Number(offset))];
  };

  for (int c = 0; c < kClassCount; ++c) {
    for (std::string_view line : Records(data[c])) ReadSynset(line, c, find);
    const std::string index = ReadText(folder + "/index." + kFileSuffixes[c]);
    for (std::string_view line : Records(index)) {
      const std::vector<std::string_view> fields = Words(line);
      const std::string lemma = Written(fields.at(0));
      // The offsets are the last fields of the line and field 2 tells how many there are. Counting
      // from the end skips a part of varying length: with 9 fields and a count of 2, they start at
      // 7.
      for (std::size_t at = fields.size() - Number(fields.at(2)); at < fields.size(); ++at) {
        const Synset* synset = find(c, fields[at]);
        for (const std::string& word : synset->words) {
          // The index has lemmas in lower case only. Going back to the words of the synset
          // restores the capitals, so "Turkey" and "turkey" get separate lists, each in the order
          // of the index.
          if (Lower(word) == lemma) senses_[c][word].push_back(synset);
        }
      }
    }
  }

  // "adapted%5:00:00:modified:00 1 1": types 1 to 4 are the four classes, 5 a satellite adjective.
  const std::string counts = ReadText(folder + "/cntlist.rev");
  for (std::string_view line : Records(counts)) {
    const std::size_t percent = line.find('%');
    const int type = Number(line.substr(percent + 1, 1));
    // One word has a line for each of its senses, so the counts are added up. The example above
    // has type 5, which goes to index 2, and adds its last field, 1.
    taggedCounts_[type >= 1 && type <= 4 ? type - 1 : 2][Written(line.substr(0, percent))] +=
        Number(Words(line).back());
  }

  const std::string exceptions = ReadText(folder + "/noun.exc");
  for (std::string_view line : Records(exceptions)) {
    const std::vector<std::string_view> fields = Words(line);
    // A line such as "geese goose" has the plural first and then its singulars; the map goes the
    // other way, from singular to plurals.
    for (std::size_t at = 1; at < fields.size(); ++at) {
      if (fields[at] != fields[0]) plurals_[Written(fields[at])].push_back(Written(fields[0]));
    }
  }
}

std::span<const Synset* const> WordNet::Senses(std::string_view word, Categorie category) const {
  const int c = ClassIndex(category);
  if (c == kClassCount) return {};
  return ValueOf(senses_[c], word);
}

bool WordNet::Knows(std::string_view word) const {
  return std::ranges::any_of(senses_, [&](const auto& senses) { return senses.contains(word); });
}

int WordNet::TaggedCount(std::string_view word, Categorie category) const {
  const int c = ClassIndex(category);
  return c == kClassCount ? 0 : ValueOf(taggedCounts_[c], word);
}

}  // namespace parlix::databuild
