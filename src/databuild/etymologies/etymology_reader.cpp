/*
 * Turns the text of a dictionary into a list of etymologies with their abbreviations written out.
 * ReadEtymologies joins the lines of each head, and ReadHead walks along it until it has a
 * category and, after that, a bracket that IsEtymology accepts. Rewrite then decodes the special
 * letters of the bracket and cuts it into Pieces, so that LeaveOutLostWords can remove unreadable
 * words with their neighbours before the text and the list of languages are put together.
 * References are collected earlier, while the pieces are being cut. A head without a category or
 * an etymology yields nothing.
 */
#include "databuild/etymologies/etymology_reader.h"

#include <optional>

#include "databuild/files.h"
#include "databuild/lexicon/spelling.h"

namespace parlix::databuild {
namespace {

using std::string;
using std::string_view;
using Expansion = std::pair<string_view, string_view>;
constexpr std::size_t kNowhere = string_view::npos;

// The source calls Middle English "Old English", and Old English "Anglo-Saxon".
constexpr Expansion kLanguages[] = {{"OE.", "Middle English"},
                                    {"AS.", "Old English"},
                                    {"L.", "Latin"},
                                    {"LL.", "Late Latin"},
                                    {"NL.", "New Latin"},
                                    {"F.", "French"},
                                    {"OF.", "Old French"},
                                    {"Gr.", "Greek"},
                                    {"G.", "German"},
                                    {"OHG.", "Old High German"},
                                    {"MHG.", "Middle High German"},
                                    {"LG.", "Low German"},
                                    {"D.", "Dutch"},
                                    {"OD.", "Old Dutch"},
                                    {"OS.", "Old Saxon"},
                                    {"Icel.", "Icelandic"},
                                    {"Sw.", "Swedish"},
                                    {"Dan.", "Danish"},
                                    {"Norw.", "Norwegian"},
                                    {"Scand.", "Scandinavian"},
                                    {"Goth.", "Gothic"},
                                    {"It.", "Italian"},
                                    {"Sp.", "Spanish"},
                                    {"Pg.", "Portuguese"},
                                    {"Pr.", "Provençal"},
                                    {"Ar.", "Arabic"},
                                    {"Heb.", "Hebrew"},
                                    {"Per.", "Persian"},
                                    {"Turk.", "Turkish"},
                                    {"Skr.", "Sanskrit"},
                                    {"Hind.", "Hindi"},
                                    {"Russ.", "Russian"},
                                    {"Pol.", "Polish"},
                                    {"Lith.", "Lithuanian"},
                                    {"W.", "Welsh"},
                                    {"Ir.", "Irish"},
                                    {"Gael.", "Gaelic"},
                                    {"Armor.", "Breton"},
                                    {"Chin.", "Chinese"},
                                    {"Jap.", "Japanese"},
                                    {"Malay", "Malay"},
                                    {"Fries.", "Frisian"},
                                    {"OFries.", "Old Frisian"}};
// Rewrite consults this table only for words that are not in kLanguages. "E." stands here and not
// there, so English is written out but is not listed among the languages, and does not by itself
// make a bracket an etymology.
constexpr Expansion kAbbreviations[] = {{"fr.", "from"},         {"Fr.", "From"},         {"cf.", "compare"},
                                        {"Cf.", "Compare"},      {"Cf", "Compare"},       {"prob.", "probably"},
                                        {"Prob.", "Probably"},   {"perh.", "perhaps"},    {"Perh.", "Perhaps"},
                                        {"orig.", "originally"}, {"Orig.", "Originally"}, {"prop.", "properly"},
                                        {"dim.", "diminutive"},  {"Dim.", "Diminutive"},  {"pref.", "prefix"},
                                        {"Pref.", "Prefix"},     {"E.", "English"},       {"lit.", "literally"},
                                        {"fem.", "feminine"},    {"neut.", "neuter"},     {"freq.", "frequentative"},
                                        {"equiv.", "equivalent"}};
// The special letters that are not a mark and a plain letter.
constexpr Expansion kLetters[] = {{"'e", "é"}, {"`e", "è"},  {"^e", "ê"},  {"\"e", "ë"},   {"=e", "ē"},  {"'a", "á"},
                                  {"`a", "à"}, {"^a", "â"},  {"aum", "ä"}, {"\"a", "ä"},   {"*a", "å"},  {"=a", "ā"},
                                  {"'i", "í"}, {"^i", "î"},  {"\"i", "ï"}, {"imac", "ī"},  {"=i", "ī"},  {"'o", "ó"},
                                  {"^o", "ô"}, {"\"o", "ö"}, {"=o", "ō"},  {"'u", "ú"},    {"^u", "û"},  {"\"u", "ü"},
                                  {"=u", "ū"}, {"=y", "ȳ"},  {",c", "ç"},  {"~n", "ñ"},    {"ae", "æ"},  {"=ae", "ǣ"},
                                  {"AE", "Æ"}, {"oe", "œ"},  {"eth", "ð"}, {"thorn", "þ"}, {"yogh", "ȝ"}};

// ReadHead compares these with the start of a word, so "v." also covers "v. t." and "v. i.". No
// abbreviation here is the beginning of another, so at most one fits and their order does not
// matter.
constexpr std::pair<string_view, Categorie> kCategories[] = {
    {"n.", Categorie::Noun},        {"v.", Categorie::Verb},          {"a.", Categorie::Adj},
    {"adj.", Categorie::Adj},       {"adv.", Categorie::Adv},         {"prep.", Categorie::Prep},
    {"interj.", Categorie::Interj}, {"conj.", Categorie::ConjSubord}, {"pron.", Categorie::PronPers}};

// The whole word has to match, full stop included: "L." is found and "L" is not. The result points
// into the table and not into `word`, so it may outlive it.
template <class Table>
std::optional<string_view> Expand(const Table& table, string_view word) {
  const auto found = std::ranges::find(table, word, &Expansion::first);
  return found == std::end(table) ? std::nullopt : std::optional(found->second);
}

// Where the bracket that opens at `start` is closed.
std::size_t Closing(string_view text, std::size_t start) {
  // Only brackets of the same kind are counted, so a stray one of the other kind does no harm. In
  // "[a[b]c]", from 0, the depth goes 1, 2, 1, 0 and the result is 6.
  const char open = text[start], close = open == '[' ? ']' : ')';
  int depth = 0;
  for (std::size_t at = start; at < text.size(); ++at) {
    depth += (text[at] == open) - (text[at] == close);
    if (depth == 0) return at;
  }
  return kNowhere;
}

// "d['e]cision" is "décision". The numbers of roots, "[root]130.", refer to a list that we do not have.
string WithLetters(string_view text) {
  string result;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::size_t end = text[at] == '[' ? Closing(text, at) : kNowhere;
    // A bracket that is never closed is kept as a plain character. Bytes with the high bit set are
    // dropped, so outside the codes only ASCII gets through.
    if (end == kNowhere) {
      if ((text[at] & 0x80) == 0) result += text[at];
      continue;
    }
    const string_view code = text.substr(at + 1, end - at - 1);
    at = end;
    if (code == "root") {
      // Skips the number and the blanks after it. The 1 is taken off because the loop adds it
      // again: "[root]130. See" goes on at "S". With nothing left, the minimum is the size of the
      // text and the loop ends.
      at = std::min(text.find_first_not_of("0123456789., ", end + 1), text.size()) - 1;
    } else if (const auto letter = Expand(kLetters, code)) {
      result += *letter;
    } else if (code.size() == 2) {
      // A mark and a letter, in either order, that kLetters does not have: the mark is dropped, so
      // "[a^]" gives "a". The table has to be tried first, or "[ae]" would give "a" instead of
      // "æ".
      result += IsAlphabetic(code.substr(0, 1)) ? code[0] : code[1];
    } else if (code.ends_with("dot")) {
      // A letter with a dot loses the dot: "[ndot]" gives "n". Any other code leaves nothing
      // behind.
      result += code[0];
    }
  }
  return result;
}

// One word of the source, as it is written out.
struct Piece {
  string before, word, after;  // the brackets before the word, the word spelt out, the punctuation after it
  // The view points into kLanguages, so it stays valid when pieces are moved or erased.
  std::optional<string_view> language;
  bool isComparison = false;  // after "akin" or "cf.", up to "See"
  bool isLost = false;        // the source has question marks in place of its letters, as for most Greek words
  bool isLink = false;        // "&", "and", "or" or "fr." between languages
  bool isGlued = false;       // to the word before: a token that starts with its punctuation
};

// The words are tested as written out, since Rewrite has already turned "cf." into "compare".
bool StartsComparison(const Piece& piece) {
  return piece.word == "akin" || piece.word == "Akin" || piece.word == "compare" || piece.word == "Compare";
}

// A comma does not end a clause. Nor does the full stop of an ordinary last word, because Rewrite
// leaves that in `word`, where abbreviations need it; it is in `after` only when it follows other
// punctuation or a lost word.
bool EndsClause(const Piece& piece) { return piece.after.find_first_of(";:.") != string::npos; }

// A word that the source lost goes with the languages that it stands for, and with its gloss: "akin to OS. & OFries.
// h?s, D. huis" is "akin to Dutch huis", and "Goth. h?s, house of God, temple; and" leaves "; and".
bool LeaveOutLostWords(std::vector<Piece>& pieces) {
  if (std::ranges::none_of(pieces, &Piece::isLost)) return false;
  std::vector<bool> out(pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (!pieces[i].isLost) continue;
    out[i] = true;
    // Goes back over the languages and links in front of the lost word. It stops at the end of
    // another clause, at an opening bracket and at anything already left out. In "akin to OS. &
    // OFries. h?s" it takes three pieces and stops at "to".
    std::size_t first = i;
    while (first > 0 && !out[first - 1] && (pieces[first - 1].language || pieces[first - 1].isLink) &&
           !EndsClause(pieces[first - 1]) && pieces[first - 1].before.empty()) {
      out[--first] = true;
    }
    std::size_t last = i;
    if (!EndsClause(pieces[i])) {
      // The gloss runs to the end of the clause, but a language, a comparison or "See" starts
      // something that makes sense without the lost word, so the walk stops before it.
      while (last + 1 < pieces.size() && !pieces[last + 1].language && !StartsComparison(pieces[last + 1]) &&
             pieces[last + 1].word != "See") {
        out[++last] = true;
        if (EndsClause(pieces[last])) break;
      }
      if (!EndsClause(pieces[last])) last = i;
    }
    // The clause keeps its end: "hous, hus, AS. h?s; akin" is "hous, hus; akin".
    string end = pieces[last].after;
    // Keeps the punctuation from the first clause mark on, so ")." becomes ".". Without a mark,
    // find_first_of gives npos and the whole string is erased.
    end.erase(0, end.find_first_of(";:."));
    // The mark moves to the piece before the gap, replacing its trailing commas. When the gap is
    // at the very start there is no such piece, and the mark is dropped.
    if (first > 0 && !end.empty() && EndsClause(pieces[last])) {
      Piece& previous = pieces[first - 1];
      while (!previous.after.empty() && (previous.after.back() == ',' || previous.after.back() == ' '))
        previous.after.pop_back();
      if (!EndsClause(previous)) previous.after += end;
    }
    // Everything up to `last` has been dealt with, so the loop goes on behind the gloss.
    i = last;
  }
  std::vector<Piece> kept;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (!out[i]) kept.push_back(std::move(pieces[i]));
  }
  // "akin to" or "from" with nothing after them in their clause
  for (std::size_t i = 0; i + 1 < kept.size(); ++i) {
    // Such ends arise from the step above: "akin to Goth. h?s; and" has become "akin to; and"
    // because the semicolon moved to "to".
    const bool dangles = (kept[i].word == "akin" && kept[i + 1].word == "to" && EndsClause(kept[i + 1])) ||
                         (kept[i].word == "from" && EndsClause(kept[i]));
    if (!dangles) continue;
    const std::size_t count = kept[i].word == "akin" ? 2 : 1;
    const string end = kept[i + count - 1].after;
    if (i > 0 && !EndsClause(kept[i - 1])) kept[i - 1].after = end;
    kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i), kept.begin() + static_cast<std::ptrdiff_t>(i + count));
    // The next piece has slid into position i, so it must be looked at in its turn. At 0 the
    // unsigned index wraps around, and the loop's increment brings it back to 0.
    --i;
  }
  pieces = std::move(kept);
  return true;
}

// For "OE. banke; akin to E. bench." the text becomes "Middle English banke; akin to English
// bench." and the only language is Middle English.
void Rewrite(string_view source, Etymology& etymology) {
  // The tokens below are views into this string, so it has to live as long as the loop.
  const string text = WithLetters(source);
  std::vector<Piece> pieces;
  bool isComparison = false;
  for (string_view token : Words(text)) {
    // "See 3d {Gram}" counts the entries of the source.
    if (token == "1st" || token == "2d" || token == "3d" || token == "4th" || token == "5th") continue;
    // Cuts a token into three: "{Bench}," gives "{", "Bench" and "},". The full stop is not among
    // the closing characters, since the keys of the tables include it.
    const std::size_t start = std::min(token.find_first_not_of("({"), token.size());
    const std::size_t end = std::max(std::min(token.find_first_of(",;:)}"), token.size()), start);
    string word(token.substr(start, end - start));
    const bool isReference = token.starts_with('{');
    if (isReference) word = Lower(word);
    // Both braces must be in the same token, so a reference of several words is not recorded. One
    // inside a comparison is not a source of the word and is passed over.
    if (isReference && Has(token, '}') && !isComparison) etymology.references.push_back(word);
    if (word == "cf." || word == "Cf." || word == "akin" || word == "Akin") isComparison = true;
    if (word == "See") isComparison = false;
    const auto language = Expand(kLanguages, word);
    const bool isLink = word == "&" || word == "and" || word == "or" || word == "fr.";
    string after(token.substr(end));
    // The full stop has to move to `after`, where EndsClause looks for it; otherwise it would
    // vanish with the lost word and the clause would run on.
    if (Has(word, '?') && word.ends_with('.')) {  // "z?t." ends its sentence
      word.pop_back();
      after.insert(0, ".");
    }
    pieces.push_back({string(token.substr(0, start)),
                      string(language.value_or(Expand(kAbbreviations, word).value_or(word))), after, language,
                      isComparison, Has(word, '?'), isLink, end == 0});
  }
  // This must come before the languages are gathered, so that one mentioned only for a lost word
  // is not listed.
  etymology.hadLostWords = LeaveOutLostWords(pieces);
  for (const Piece& piece : pieces) {
    if (piece.language && !piece.isComparison && std::ranges::count(etymology.languages, *piece.language) == 0)
      etymology.languages.emplace_back(*piece.language);
    etymology.text.append(etymology.text.empty() || piece.isGlued ? "" : " ").append(piece.before);
    etymology.text.append(piece.word).append(piece.after);
  }
  // The braces of references were carried along in `before` and `after`, and are removed only now.
  std::erase_if(etymology.text, [](char c) { return c == '{' || c == '}' || c == '`'; });
}

// Other brackets hold inflections, sources and notes on usage.
bool IsEtymology(string_view bracket) {
  const std::vector<string_view> words = Words(bracket);
  // The size is tested first because the other tests read words[0].
  if (words.size() < 2 || words[0] == "imp." || words[0] == "Compar." || words[0] == "p.") return false;
  if (words[0] == "From" || words[0] == "Pref." || words[0] == "See" || std::ranges::count(words, "+") > 0) return true;
  return std::ranges::any_of(words, [](string_view word) { return Expand(kLanguages, word).has_value(); });
}

// "Bank \Bank\ (b[a^][ng]k), n. [OE. banke; akin to E. bench.]"
std::optional<Etymology> ReadHead(string_view head) {
  Etymology etymology{string(head.substr(0, head.find(" \\")))};
  // ReadEtymologies passes only heads that do not begin with a blank and that contain " \", so the
  // word has at least one character and at - 1 is a valid index.
  for (std::size_t at = etymology.word.size(); at < head.size(); ++at) {
    const bool startsWord = head[at - 1] == ' ';
    if (head[at] == '\\' || head[at] == '(' || head[at] == '[') {
      const std::size_t end = head[at] == '\\' ? head.find('\\', at + 1) : Closing(head, at);
      // Without its closing mark the rest of the head cannot be divided up, so the entry is given
      // up.
      if (end == kNowhere) break;
      const string_view inside = head.substr(at + 1, end - at - 1);
      if (head[at] == '[' && etymology.category != Categorie::Nulle && IsEtymology(inside)) {
        Rewrite(inside, etymology);
        return etymology;
      }
      // Skipping the whole bracket keeps letters of a pronunciation from being read as a category,
      // and passes over brackets that come before the category or are not etymologies.
      at = end;
    } else if (startsWord && etymology.category == Categorie::Nulle) {
      for (const auto& [abbreviation, category] : kCategories) {
        if (head.substr(at).starts_with(abbreviation)) etymology.category = category;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

// The head of an entry begins in the margin, and runs to its first sense or to the name of its source.
std::vector<Etymology> ReadEtymologies(string_view dictionary, LostWordCounts* counts) {
  std::vector<Etymology> etymologies;
  const std::vector<string_view> lines = Lines(dictionary);
  const auto continuesHead = [&](std::size_t i) {
    return i < lines.size() && lines[i].starts_with(' ') && !lines[i].starts_with("   1. ") &&
           !lines[i].starts_with("   [1913");
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An empty line fails both tests, here and in continuesHead, so it also ends a head.
    if (lines[i].starts_with(' ') || lines[i].find(" \\") == kNowhere) continue;
    string head(lines[i]);
    while (continuesHead(i + 1)) head.append(" ").append(Trim(lines[++i]));
    std::optional<Etymology> etymology = ReadHead(head);
    if (!etymology) continue;
    // An etymology that is empty though it lost no words is dropped below without being counted.
    if (counts && etymology->hadLostWords) ++(etymology->text.empty() ? counts->emptied : counts->mended);
    if (!etymology->text.empty()) etymologies.push_back(std::move(*etymology));
  }
  return etymologies;
}

}  // namespace parlix::databuild
