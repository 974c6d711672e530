// Reads treebanks, and joins their tokens into the module's nodes.
#include "databuild/training/treebank.h"

#include <istream>
#include <stdexcept>
#include <utility>

#include "databuild/training/stanford_conversion.h"

namespace parlix::databuild {
namespace {

// Turns tab-separated treebank text into sentences of tokens, then reshapes each sentence into the
// nodes that the module works with. Reading cuts the text into blocks of rows, and a token's head
// becomes an index into its own sentence, with kNoHead for the root. Because heads are positions,
// each join, removal or insertion has to renumber them, which EraseToken and InsertToken do.
// ConvertToNodes runs after reading and edits the sentence in place: contractions, compounds,
// crossing arcs, then chunks.
enum Column { kId, kForm, kLemma, kUniversalTag, kPennTag, kFeatures, kHead, kRelation, kEnhanced, kNotes };

using Row = std::vector<std::string>;

// JoinCompounds tests no longer run, so a phrase of six tokens is never found whole.
constexpr int kLongestCompound = 5;  // in tokens

// Calls back with the rows of each sentence.
void ForEachBlock(std::istream& input, const std::function<void(const std::vector<Row>&)>& use) {
  std::vector<Row> rows;
  std::string line;
  for (bool more = true; more;) {
    // The loop makes one more pass after the last line, so a final block with no empty line behind
    // it is still handed over.
    more = static_cast<bool>(std::getline(input, line));
    // Without this, the blank lines of a file with CRLF ends would not count as empty and
    // sentences would run together.
    if (line.ends_with('\r')) line.pop_back();
    if (!more || line.empty()) {
      if (!rows.empty()) use(rows);
      rows.clear();
    } else if (line[0] != '#') {
      Row& row = rows.emplace_back(1);
      // A tab opens a new cell and other characters go to the last one, so two tabs in a row leave
      // an empty cell and the columns keep their places.
      for (char c : line) c == '\t' ? void(row.emplace_back()) : row.back().push_back(c);
      if (row.size() <= kRelation) throw std::runtime_error("treebank line with too few columns: " + line);
      // Rows of eight or nine columns get empty cells, so that kNotes can be read from every row.
      row.resize(kNotes + 1);
    }
  }
}

// The newer treebanks have tags that the Penn set lacks, and tell the two uses of "to" apart.
Tag PennTag(const std::string& name, const std::string& word) {
  static constexpr std::pair<std::string_view, Tag> kNewer[] = {{"-LRB-", Tag::ParentheseOuvrante},
                                                                {"-LSB-", Tag::ParentheseOuvrante},
                                                                {"-RRB-", Tag::ParentheseFermante},
                                                                {"-RSB-", Tag::ParentheseFermante},
                                                                {"HYPH", Tag::DeuxPoints},
                                                                {"NFP", Tag::SYM},
                                                                {"ADD", Tag::NNP},
                                                                {"GW", Tag::NN},
                                                                {"AFX", Tag::JJ}};
  // The tests on the word come before those on the tag name, so a "-" tagged HYPH is settled by
  // its sign and kNewer sees only what is left.
  const std::string lower = AsciiLower(word);
  // The module overrules the tagger for a sign that the dictionary knows only as a symbol.
  if (OneOf<std::string_view>(word, {"$", "£", "€", "¥", "%", "&", "#", "+", "=", "@", "<", ">", "*"})) return Tag::SYM;
  if (word == "/") return Tag::BarreOblique;
  if (lower == "to" && name == "IN") return Tag::TO;
  if (OneOf<std::string_view>(word, {"-", "--", "---", "–", "—", ";", ":", "...", "…"}) && name != ".") {
    return Tag::DeuxPoints;
  }
  for (const auto& [newer, tag] : kNewer) {
    if (name == newer) return tag;
  }
  // Widens byte by byte, which is right for ASCII names only. A name that is not known ends as
  // SYM, so no token leaves here with Invalid, the value that JoinTokens takes to mean "keep the
  // tag".
  const Tag tag = DonneIndiceTag(std::u16string(name.begin(), name.end()));
  return tag == Tag::Invalid ? Tag::SYM : tag;
}

// Leaves the relation at its default, since the two readers fill it in differently. Heads count
// from 1 in the file with 0 for the root, so 3 becomes index 2 and 0 becomes kNoHead.
Token ReadToken(const Row& row) {
  Token token;
  token.word = row[kForm];
  token.lemma = row[kLemma];
  token.head = std::stoi(row[kHead]) - 1;
  token.spaceAfter = row[kNotes].find("SpaceAfter=No") == std::string::npos;
  token.tag = PennTag(row[kPennTag], token.word);
  return token;
}

// Replaces the word by the form that the notes give. In "CorrectForm=their|SpaceAfter=No" the
// value starts at 12 and the bar is at 17, so five characters are taken; with no bar, substr stops
// at the end of the notes.
void CorrectTypo(Token& token, const Row& row) {
  constexpr std::string_view kKey = "CorrectForm=";
  const size_t key = row[kNotes].find(kKey);
  if (key == std::string::npos) return;
  const size_t start = key + kKey.size();
  const std::string form = row[kNotes].substr(start, row[kNotes].find('|', start) - start);
  // A form with a space would put two words into one token, so the typed word stays.
  if (form.empty() || form == "_" || form.find(' ') != std::string::npos) return;
  token.word = form;
  // The tag depends on the word too, so it is worked out again.
  token.tag = PennTag(row[kPennTag], form);
}

// Counts the tokens from i up to the root, both included, so the root has depth 1. More steps than
// there are tokens can only mean a cycle.
int Depth(const Sentence& sentence, int i) {
  int depth = 0;
  for (; i != kNoHead; i = sentence[i].head) {
    if (i < 0 || i >= std::ssize(sentence) || ++depth > std::ssize(sentence)) {
      throw std::runtime_error("treebank sentence that is no tree, starting with " + sentence.front().word);
    }
  }
  return depth;
}

// Keeps the spacing of the text and leaves out the space after the last token, which JoinTokens
// carries over separately.
std::string JoinWords(const Sentence& sentence, int first, int last) {
  std::string text;
  for (int i = first; i <= last; ++i) text += sentence[i].word + (i < last && sentence[i].spaceAfter ? " " : "");
  return text;
}

// The joined token takes the place of the highest of its parts.
void JoinTokens(Sentence& sentence, int first, int last, Tag tag) {
  int top = first;
  for (int i = first; i <= last; ++i) {
    // On a tie the leftmost part wins. The head of the highest part is higher still, so it lies
    // outside the run and the joined token cannot become its own head.
    if (Depth(sentence, i) < Depth(sentence, top)) top = i;
  }
  Token joined = sentence[top];
  joined.word = JoinWords(sentence, first, last);
  joined.spaceAfter = sentence[last].spaceAfter;
  joined.continuesWord = false;
  if (tag != Tag::Invalid) joined.tag = tag;
  sentence[first] = joined;
  for (Token& token : sentence) {
    // Dependents of the parts must point at the surviving slot before the parts go, or EraseToken
    // would hand them to the head of the part erased.
    if (token.head > first && token.head <= last) token.head = first;
  }
  // Goes from right to left, so that the indices still to be erased stay valid.
  for (int i = last; i > first; --i) EraseToken(sentence, i);
}

// "don't", "cannot" and "gonna" are one node, where "it's" and "John's" are two.
void JoinContractions(Sentence& sentence) {
  // Runs backwards because a join removes token i and shifts only those after it.
  for (int i = std::ssize(sentence) - 1; i > 0; --i) {
    const Token& token = sentence[i];
    const bool isClitic = token.word.starts_with('\'') || token.word.starts_with("’");
    if (!IsWord(token, {"n't", "n’t"}) && (!token.continuesWord || isClitic)) continue;
    Token& stem = sentence[i - 1];
    stem.spaceAfter = false;
    if (token.relation == Relation::neg && token.head != i - 1 && stem.head != i) {
      const bool spaceAfter = token.spaceAfter;
      stem.word += token.word;
      stem.spaceAfter = spaceAfter;
      EraseToken(sentence, i);
    } else {
      JoinTokens(sentence, i - 1, i, stem.tag);
    }
  }
}

// A phrase must not be cut out of the middle of another: "of course work" holds no "of course".
bool HangsTogether(const Sentence& sentence, int first, int last) {
  // All heads that lie outside the run must be one and the same. In "of course work", "course"
  // hangs on "work" but "of" hangs elsewhere, so the run is refused.
  std::optional<int> outerHead;
  for (int i = first; i <= last; ++i) {
    const int head = sentence[i].head;
    if (head >= first && head <= last) continue;
    if (outerHead && outerHead != head) return false;
    outerHead = head;
  }
  return true;
}

// "a lot of time": once "a lot of" is a determiner, "time" heads the phrase.
void DemoteDeterminer(Sentence& sentence, int determiner) {
  for (int i = determiner + 1; i < std::ssize(sentence); ++i) {
    if (sentence[i].head != determiner || sentence[i].relation != Relation::pobj) continue;
    for (Token& token : sentence) {
      // This also makes token i its own head for a moment; the exchange below puts that right. In
      // "a lot of time passed", "time" takes over the link to "passed", and "a lot of" becomes its
      // det.
      if (token.head == determiner) token.head = i;
    }
    sentence[i].head = std::exchange(sentence[determiner].head, i);
    sentence[i].relation = std::exchange(sentence[determiner].relation, Relation::det);
    return;
  }
}

void JoinCompound(Sentence& sentence, int first, int last, Tag tag) {
  // Read before the join, which erases the last token.
  const bool endsInInfinitiveMarker = sentence[last].relation == Relation::aux;
  JoinTokens(sentence, first, last, tag);
  Token& joined = sentence[first];
  // Only a token whose head stands to its right counts; a compound noun with relation nn and no
  // verb tag keeps its tag.
  const bool premodifier = joined.head > first && OneOf(joined.relation, {Relation::amod, Relation::nn});
  if (tag == Tag::Invalid && premodifier && (IsVerb(joined.tag) || joined.relation == Relation::amod)) {
    joined.tag = Tag::JJ;  // "a well-known poet"
    joined.relation = Relation::amod;
  }
  if (endsInInfinitiveMarker && joined.relation == Relation::mark) joined.relation = Relation::aux;
  if (tag == Tag::RB && joined.relation == Relation::prep) joined.relation = Relation::advmod;  // "of course"
  if (tag == Tag::DT) DemoteDeterminer(sentence, first);
}

// A token counts as dominating itself. The climb ends only if the heads form no cycle.
bool Dominates(const Sentence& sentence, int ancestor, int i) {
  while (i != kNoHead && i != ancestor) i = sentence[i].head;
  return i == ancestor;
}

// The parser builds no crossing arcs: one that crosses is lifted to the head's head until it no longer does.
void MakeProjective(Sentence& sentence) {
  // One lift can make another arc cross, so passes repeat until none lifts. Each lift brings a
  // token nearer to the root, so this ends.
  for (bool lifted = true; lifted;) {
    lifted = false;
    for (int i = 0; i < std::ssize(sentence); ++i) {
      const int head = sentence[i].head;
      if (head == kNoHead) continue;
      for (int between = std::min(i, head) + 1; between < std::max(i, head); ++between) {
        // An arc crosses nothing if its head dominates every token between its ends. In "A hearing
        // is scheduled on the issue", "on" hangs on "hearing", which does not dominate "is", so
        // "on" moves up to "scheduled".
        if (Dominates(sentence, head, between)) continue;
        sentence[i].head = sentence[head].head;
        lifted = true;
        break;
      }
    }
  }
}

}  // namespace

// Changes only the bytes A to Z, so UTF-8 letters beyond ASCII and the length stay as they are.
std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

void EraseToken(Sentence& sentence, int index) {
  const int head = sentence[index].head;
  sentence.erase(sentence.begin() + index);
  for (Token& token : sentence) {
    // Must come before the shift, as both heads are still in the old numbering: erasing 2, whose
    // head is 4, gives its dependents 4 and then 3.
    if (token.head == index) token.head = head;
    if (token.head > index) --token.head;
  }
}

// The loop also meets the new token, so its head has to be given in the numbering from before the
// insertion.
void InsertToken(Sentence& sentence, int index, Token token) {
  sentence.insert(sentence.begin() + index, std::move(token));
  for (Token& other : sentence) {
    if (other.head >= index) ++other.head;
  }
}

Corpus ReadUniversalTreebank(std::istream& input, Typos typos) {
  Corpus corpus;
  ForEachBlock(input, [&](const std::vector<Row>& rows) {
    Sentence sentence;
    std::vector<std::string> labels;
    int wordStart = 0;  // the tokens of a written word such as "don't", counted from 1
    int wordEnd = 0;
    bool spaceAfterWord = true;
    for (const Row& row : rows) {
      if (const size_t dash = row[kId].find('-'); dash != std::string::npos) {
        wordStart = std::stoi(row[kId]);
        wordEnd = std::stoi(row[kId].substr(dash + 1));
        spaceAfterWord = row[kNotes].find("SpaceAfter=No") == std::string::npos;
      } else if (row[kId].find('.') == std::string::npos) {  // 8.1 stands for a word left unsaid
        Token& token = sentence.emplace_back(ReadToken(row));
        // Ranges and unsaid words add no token, so the size of the sentence equals the row's own
        // number.
        const int id = std::ssize(sentence);
        // For the range "3-4", token 4 continues the word and token 3 does not. The starting range
        // of 0 to 0 matches no token.
        token.continuesWord = id > wordStart && id <= wordEnd;
        if (id >= wordStart && id <= wordEnd) token.spaceAfter = id == wordEnd && spaceAfterWord;
        if (typos == Typos::Correct) CorrectTypo(token, row);
        labels.push_back(row[kRelation]);
      }
    }
    // Checked before the conversion and the later steps, which climb the heads.
    for (int i = 0; i < std::ssize(sentence); ++i) Depth(sentence, i);  // throws unless it is a tree
    ConvertToStanford(sentence, std::move(labels));
    corpus.push_back(std::move(sentence));
  });
  return corpus;
}

Corpus ReadStanfordTreebank(std::istream& input) {
  Corpus corpus;
  ForEachBlock(input, [&](const std::vector<Row>& rows) {
    Sentence& sentence = corpus.emplace_back();
    // Every row becomes a token, so the file's head numbers must match the order of its rows.
    for (const Row& row : rows) sentence.emplace_back(ReadToken(row)).relation = DonneRelationPourNom(row[kRelation]);
  });
  return corpus;
}

void JoinCompounds(Sentence& sentence, const CompoundTest& isCompound) {
  for (int first = 0; first < std::ssize(sentence); ++first) {
    // Tries the longest run first: with 12 tokens and first at 9, last starts at 11.
    for (int last = std::min<int>(first + kLongestCompound, std::ssize(sentence)) - 1; last > first; --last) {
      const std::optional<Tag> tag = isCompound(AsciiLower(JoinWords(sentence, first, last)));
      // An Invalid tag inside the optional still marks a compound; only an empty optional refuses
      // the run.
      if (!tag || !HangsTogether(sentence, first, last)) continue;
      JoinCompound(sentence, first, last, *tag);
      break;
    }
  }
}

// The order matters: phrases are looked up with contractions already whole, joins change the arcs
// that have to be projective, and chunks depend on the final tags and tree.
void ConvertToNodes(Sentence& sentence, const CompoundTest& isCompound) {
  JoinContractions(sentence);
  JoinCompounds(sentence, isCompound);
  MakeProjective(sentence);
  DeriveChunks(sentence);
}

}  // namespace parlix::databuild
