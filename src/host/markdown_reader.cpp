// What a writer of Markdown means as text, and what is markup or code: a paragraph runs up to a blank line, a
// heading, a list item, a fence or a table, however its lines are wrapped.
#include "host/markdown_reader.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>

namespace parlix::host {
namespace {

// What one paragraph may hold, as a line of plain text: a longer one goes on as another paragraph.
constexpr std::size_t kMostParagraphBytes = 1 << 16;
constexpr long kCodeIndent = 4;
constexpr int kMostHeadingLevel = 6;
constexpr int kMostTagLength = 200;
// How far inline code, a link or a comment may reach, so that a paragraph of brackets or ticks costs little.
constexpr std::size_t kMostInlineSpan = 1000;
constexpr std::string_view kRawHtmlTags[] = {"pre", "script", "style", "textarea"};

bool IsBlank(std::string_view bytes) { return bytes.find_first_not_of(" \t") == std::string_view::npos; }

// In columns: a tab goes to the next multiple of four.
long IndentOf(std::string_view bytes) {
  long width = 0;
  for (const char byte : bytes) {
    if (byte == ' ') {
      ++width;
    } else if (byte == '\t') {
      width += kCodeIndent - width % kCodeIndent;
    } else {
      break;
    }
  }
  return width;
}

std::string_view WithoutIndent(std::string_view bytes) {
  const std::size_t start = bytes.find_first_not_of(" \t");
  return start == std::string_view::npos ? std::string_view() : bytes.substr(start);
}

std::string_view WithoutTrailingBlanks(std::string_view bytes) {
  const std::size_t last = bytes.find_last_not_of(" \t");
  return last == std::string_view::npos ? std::string_view() : bytes.substr(0, last + 1);
}

std::size_t RunOf(std::string_view bytes, char mark, std::size_t from = 0) {
  std::size_t end = from;
  while (end < bytes.size() && bytes[end] == mark) ++end;
  return end - from;
}

bool IsDigit(char byte) { return byte >= '0' && byte <= '9'; }

// "```cpp", "~~~": the fence, without what follows it.
std::string OpeningFence(std::string_view text) {
  if (text.empty() || (text[0] != '`' && text[0] != '~')) return {};
  const std::size_t length = RunOf(text, text[0]);
  if (length < 3) return {};
  if (text[0] == '`' && text.find('`', length) != std::string_view::npos) return {};  // inline code, not a fence
  return std::string(length, text[0]);
}

bool ClosesFence(std::string_view text, const std::string& fence) {
  const std::string_view trimmed = WithoutTrailingBlanks(text);
  return RunOf(trimmed, fence[0]) >= fence.size() && RunOf(trimmed, fence[0]) == trimmed.size();
}

// "#", "##"... of a heading, followed by a space or nothing.
std::size_t HeadingMarks(std::string_view text) {
  const std::size_t marks = RunOf(text, '#');
  if (marks == 0 || marks > kMostHeadingLevel) return 0;
  return marks == text.size() || text[marks] == ' ' || text[marks] == '\t' ? marks : 0;
}

// "- ", "* ", "+ ", "1. ", "2) ": the bullet and the spaces after it; 0 when the line is no list item.
std::size_t BulletLength(std::string_view text) {
  std::size_t end = 0;
  if (!text.empty() && (text[0] == '-' || text[0] == '*' || text[0] == '+')) {
    end = 1;
  } else {
    while (end < text.size() && end < 9 && IsDigit(text[end])) ++end;
    if (end == 0 || end >= text.size() || (text[end] != '.' && text[end] != ')')) return 0;
    ++end;
  }
  if (end < text.size() && text[end] != ' ' && text[end] != '\t') return 0;
  if (end == text.size()) return 0;
  while (end < text.size() && (text[end] == ' ' || text[end] == '\t')) ++end;
  // A task's box is markup too: "- [x] Done".
  if (text.substr(end).starts_with("[ ] ") || text.substr(end).starts_with("[x] ") ||
      text.substr(end).starts_with("[X] "))
    end += 4;
  return end;
}

// "---", "***", "_ _ _".
bool IsThematicBreak(std::string_view text) {
  if (text.empty() || (text[0] != '-' && text[0] != '*' && text[0] != '_')) return false;
  int marks = 0;
  for (const char byte : text) {
    if (byte == text[0]) {
      ++marks;
    } else if (byte != ' ' && byte != '\t') {
      return false;
    }
  }
  return marks >= 3;
}

// The line under a heading: "=====" or "-----".
bool IsHeadingUnderline(std::string_view text) {
  const std::string_view trimmed = WithoutTrailingBlanks(text);
  return !trimmed.empty() && (trimmed[0] == '=' || trimmed[0] == '-') && RunOf(trimmed, trimmed[0]) == trimmed.size();
}

// "|---|:--:|", "--- | ---": the row under a table's header.
bool IsTableDelimiterRow(std::string_view text) {
  const std::string_view trimmed = WithoutTrailingBlanks(text);
  return trimmed.find("-") != std::string_view::npos && trimmed.find('|') != std::string_view::npos &&
         trimmed.find_first_not_of("|:- \t") == std::string_view::npos;
}

// "[label]: https://example.org".
bool IsLinkDefinition(std::string_view text) {
  if (!text.starts_with('[')) return false;
  const std::size_t close = text.find("]:");
  return close != std::string_view::npos && close > 1 && text.find(']') == close;
}

bool IsAsciiLetter(char16_t unit) { return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z'); }

// "<div", "</table>", "<!DOCTYPE", "<?xml" at the start of a line, outside a paragraph.
bool StartsHtmlBlock(std::string_view text) {
  if (text.size() < 2 || text[0] != '<') return false;
  const char next = text[1] == '/' && text.size() > 2 ? text[2] : text[1];
  return IsAsciiLetter(static_cast<unsigned char>(next)) || text[1] == '!' || text[1] == '?';
}

// The closing tag of a block whose blank lines are its own ("<pre>" holds "</pre>").
std::string RawHtmlEnd(std::string_view text) {
  for (const std::string_view tag : kRawHtmlTags) {
    if (text.size() > tag.size() + 1 && text.substr(1, tag.size()) == tag &&
        (text[tag.size() + 1] == '>' || text[tag.size() + 1] == ' '))
      return "</" + std::string(tag) + ">";
  }
  return {};
}

// The length of what opens a line of prose: its indent, the ">" of a quotation, and on the first line of a paragraph
// its bullet or the marks of its heading.
std::size_t PrefixLength(std::string_view bytes, bool first, bool& heading) {
  std::size_t length = bytes.size() - WithoutIndent(bytes).size();
  while (length < bytes.size() && bytes[length] == '>') {
    ++length;
    length = bytes.size() - WithoutIndent(bytes.substr(length)).size();
  }
  heading = false;
  if (!first) return length;
  const std::string_view rest = bytes.substr(length);
  if (const std::size_t marks = HeadingMarks(rest)) {
    heading = true;
    return bytes.size() - WithoutIndent(rest.substr(marks)).size();
  }
  return length + BulletLength(rest);
}

// Where the text of a heading ends: before its closing marks ("## Notes ##").
std::size_t HeadingEnd(std::string_view bytes) {
  const std::string_view trimmed = WithoutTrailingBlanks(bytes);
  std::size_t end = trimmed.size();
  while (end > 0 && trimmed[end - 1] == '#') --end;
  if (end == trimmed.size() || end == 0 || (trimmed[end - 1] != ' ' && trimmed[end - 1] != '\t')) return trimmed.size();
  return WithoutTrailingBlanks(trimmed.substr(0, end)).size();
}

int Units(std::string_view bytes) { return DepuisUtf8(std::string(bytes)).Longueur(); }

bool IsBlankUnit(char16_t unit) { return unit == u' ' || unit == u'\t'; }
bool IsWordUnit(char16_t unit) { return UniCaractere::EstAlphanumerique(unit); }
bool IsAsciiPunctuation(char16_t unit) {
  return unit < 0x80 && std::u16string_view(u"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~").find(unit) != Vue::npos;
}

// A character of the paragraph before the inline markup is taken out.
struct Unit {
  char16_t character;
  int from, to;
  bool isBreak;
};

// Takes the inline markup out of the characters of a paragraph.
class InlineReader {
 public:
  InlineReader(const std::vector<Unit>& units, Prose& prose, ChaineN& text)
      : units_(units), prose_(prose), text_(text) {}

  void Read() {
    for (std::size_t i = 0; i < units_.size();) i = Step(i);
  }

 private:
  std::size_t Step(std::size_t i) {
    if (const auto skipped = skips_.find(i); skipped != skips_.end()) return skipped->second;
    const Unit& unit = units_[i];
    const char16_t next = At(i + 1);
    if (unit.isBreak) return Keep(i, false);
    if (unit.character == u'\\' && IsAsciiPunctuation(next) && !units_[i + 1].isBreak) return Keep(i + 1, false);
    if (unit.character == u'`') return CodeSpan(i);
    if (unit.character == u'*' || unit.character == u'_' || (unit.character == u'~' && next == u'~'))
      return Emphasis(i);
    if (unit.character == u'!' && next == u'[' && Link(i + 1, false)) return i + 2;
    if (unit.character == u'[' && next == u'^') {
      const std::size_t close = Find(i, u']');
      if (close != kNone) return close + 1;  // a footnote's mark
    }
    if (unit.character == u'[' && Link(i, true)) return Keep(i, false);
    if (unit.character == u'<') return Angle(i);
    return Keep(i, false);
  }

  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  char16_t At(std::size_t i) const { return i < units_.size() && !units_[i].isBreak ? units_[i].character : u' '; }

  std::size_t Keep(std::size_t i, bool isCode) {
    const Unit& unit = units_[i];
    if (unit.character == u')' && citedFrom_ >= 0) {  // the brackets close what an unclosed mark would have cited
      emphasis_ = citedFrom_;
      citedFrom_ = -1;
    }
    isCode |= i < nameEnd_ || citedFrom_ >= 0;
    if (!isCode && unit.character == u'(') ++parentheses_;
    if (!isCode && unit.character == u')' && parentheses_ > 0) --parentheses_;
    text_ += unit.character;
    prose_.from.push_back(unit.from);
    prose_.to.push_back(unit.to);
    prose_.isBreak.push_back(unit.isBreak);
    prose_.isCode.push_back(isCode);
    return i + 1;
  }

  std::size_t Run(std::size_t i) const {
    std::size_t end = i;
    while (end < units_.size() && !units_[end].isBreak && units_[end].character == units_[i].character) ++end;
    return end - i;
  }

  std::size_t Find(std::size_t from, char16_t wanted) const {
    for (std::size_t i = from; i < std::min(units_.size(), from + kMostInlineSpan); ++i) {
      if (units_[i].character == wanted && !units_[i].isBreak) return i;
    }
    return kNone;
  }

  // `code` stays as it is, ticks and all, for the analysis leaves quoted code out as it does in plain text.
  std::size_t CodeSpan(std::size_t i) {
    const std::size_t ticks = Run(i);
    for (std::size_t close = i + ticks; close < std::min(units_.size(), i + kMostInlineSpan); ++close) {
      if (units_[close].character != u'`' || units_[close].isBreak) continue;
      const std::size_t length = Run(close);
      if (length == ticks) {
        for (std::size_t inside = i; inside < close + length; ++inside) Keep(inside, true);
        return close + length;
      }
      close += length - 1;
    }
    for (std::size_t tick = i; tick < i + ticks; ++tick) Keep(tick, false);
    return i + ticks;
  }

  // *word*, _word_, **word**, ~~word~~: the marks go; "2 * 3" and snake_case keep theirs.
  std::size_t Emphasis(std::size_t i) {
    const std::size_t length = Run(i);
    const char16_t before = i > 0 ? At(i - 1) : u' ';
    const char16_t after = At(i + length);
    const bool isMarkup = !(IsBlankUnit(before) && IsBlankUnit(after)) &&
                          !(units_[i].character == u'_' && IsWordUnit(before) && IsWordUnit(after));
    if (isMarkup) {
      // What is set in italics between brackets is a word cited, an example more often than a use: "(*teached*)".
      const bool opens = !IsWordUnit(before) && !IsBlankUnit(after);
      const bool closes = !IsBlankUnit(before) && !IsWordUnit(after) && !opens;
      const int levels = length >= 3 ? static_cast<int>(length + 1) / 2 : 1;  // "***" is "*" and "**"
      if (opens && parentheses_ > 0 && citedFrom_ < 0) citedFrom_ = emphasis_;
      if (opens) emphasis_ += levels;
      if (closes) emphasis_ = std::max(emphasis_ - levels, 0);
      if (closes && emphasis_ <= citedFrom_) citedFrom_ = -1;
      return i + length;
    }
    for (std::size_t mark = i; mark < i + length; ++mark) Keep(mark, false);
    return i + length;
  }

  // [text](address), [text][label], ![text](address): the text stays, and what the brackets lead to goes. The brackets
  // of a link's text stay as well, so that the analysis knows the text for a name ("[A - Keywords]", "[Italiano]"),
  // as it does in plain text; an image's alt text is read without them.
  bool Link(std::size_t open, bool keepBrackets) {
    int depth = 0;
    std::size_t close = kNone;
    for (std::size_t i = open; i < std::min(units_.size(), open + kMostInlineSpan); ++i) {
      const char16_t unit = units_[i].isBreak ? u' ' : units_[i].character;
      if (unit == u'\\') {
        ++i;
      } else if (unit == u'[') {
        ++depth;
      } else if (unit == u']' && --depth == 0) {
        close = i;
        break;
      }
    }
    if (close == kNone || close + 1 >= units_.size()) return false;
    bool isName = true, hasDot = false;  // [data/sources.md](...) names a file
    for (std::size_t inside = open + 1; inside < close; ++inside) {
      isName &= !IsBlankUnit(At(inside));
      hasDot |= At(inside) == u'.' || At(inside) == u'/';
    }
    const char16_t opener = At(close + 1);
    if (opener != u'(' && opener != u'[') return false;
    const char16_t closer = opener == u'(' ? u')' : u']';
    depth = 0;
    for (std::size_t i = close + 1; i < std::min(units_.size(), close + kMostInlineSpan); ++i) {
      const char16_t unit = At(i);
      if (unit == opener) ++depth;
      if (unit == closer && --depth == 0) {
        skips_[keepBrackets ? close + 1 : close] = i + 1;
        if (isName && hasDot) nameEnd_ = close;
        return true;
      }
    }
    return false;
  }

  // <https://example.org> is kept as code; <b>, </span>, <br/> and <!-- a comment --> go.
  std::size_t Angle(std::size_t i) {
    std::size_t close = i + 1;
    while (close < units_.size() && close - i < kMostTagLength && At(close) != u'>' && At(close) != u'<') ++close;
    if (At(close) != u'>' || close >= units_.size()) return Keep(i, false);
    bool hasBlank = false, hasScheme = false;
    for (std::size_t inside = i + 1; inside < close; ++inside) {
      hasBlank |= IsBlankUnit(At(inside));
      hasScheme |= At(inside) == u':' || At(inside) == u'@';
    }
    const char16_t first = At(i + 1) == u'/' ? At(i + 2) : At(i + 1);
    if (IsAsciiLetter(At(i + 1)) && hasScheme && !hasBlank) {
      for (std::size_t inside = i + 1; inside < close; ++inside) Keep(inside, true);
      return close + 1;
    }
    if (IsAsciiLetter(first)) return close + 1;
    if (At(i + 1) == u'!' && At(i + 2) == u'-' && At(i + 3) == u'-') {
      for (std::size_t end = i + 4; end + 2 < std::min(units_.size(), i + kMostInlineSpan); ++end) {
        if (At(end) == u'-' && At(end + 1) == u'-' && At(end + 2) == u'>') return end + 3;
      }
    }
    return Keep(i, false);
  }

  const std::vector<Unit>& units_;
  Prose& prose_;
  ChaineN& text_;
  std::map<std::size_t, std::size_t> skips_;  // from the closing bracket of a link to the end of its address
  std::size_t nameEnd_ = 0;                   // of the text of a link that is a file's name or an address
  int parentheses_ = 0;                       // open in the text so far
  int emphasis_ = 0;                          // open emphasis marks
  int citedFrom_ = -1;                        // the depth of emphasis where a cited word began
};

// The lines of a paragraph as one Line, with the map from its text to its bytes.
Line MakeProse(std::vector<Line> lines) {
  auto prose = std::make_shared<Prose>();
  Line paragraph;
  paragraph.number = prose->firstLine = lines.front().number;
  paragraph.before = lines.front().before;
  paragraph.after = lines.back().after;
  std::vector<Unit> units;
  bool heading = false;
  for (std::size_t rank = 0; rank < lines.size(); ++rank) {
    const Line& line = lines[rank];
    const int start = prose->source.Longueur();
    prose->lineStarts.push_back(start);
    bool isHeading = false;
    const std::size_t prefix = PrefixLength(line.bytes, rank == 0, isHeading);
    heading |= isHeading;
    std::size_t end = heading ? HeadingEnd(line.bytes) : WithoutTrailingBlanks(line.bytes).size();
    // A backslash that ends a line breaks it: markup.
    if (rank + 1 < lines.size() && end > prefix && line.bytes[end - 1] == '\\') --end;
    end = std::max(end, prefix);
    prose->source += line.text;
    const int contentStart = start + Units(std::string_view(line.bytes).substr(0, prefix));
    const int contentEnd = start + Units(std::string_view(line.bytes).substr(0, end));
    if (!units.empty() && units.back().isBreak) units.back().to = contentStart;
    for (int unit = contentStart; unit < contentEnd; ++unit)
      units.push_back({prose->source[unit], unit, unit + 1, false});
    if (rank + 1 < lines.size()) {
      // Lines without text between two others make one break with them.
      if (!units.empty() && !units.back().isBreak) units.push_back({u' ', contentEnd, contentEnd, true});
      prose->source += DepuisUtf8(line.after);
      paragraph.bytes += line.bytes + line.after;
    } else {
      paragraph.bytes += line.bytes;
      prose->end = contentEnd;
    }
  }
  // A break already ends where the next line's text starts; one with nothing after it is the last line's end.
  while (!units.empty() && units.back().isBreak) units.pop_back();
  InlineReader(units, *prose, paragraph.text).Read();
  paragraph.prose = std::move(prose);
  return paragraph;
}

// The lines of corrected bytes, split where the original ones were.
Line RemakeProse(const Line& line, const std::string& bytes) {
  std::vector<Line> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
    Line part;
    part.bytes = bytes.substr(start, end - start);
    part.after = "\n";
    if (part.bytes.ends_with('\r')) {
      part.bytes.pop_back();
      part.after = "\r\n";
    }
    lines.push_back(std::move(part));
  }
  Line last;
  last.bytes = bytes.substr(start);
  last.after = line.after;
  lines.push_back(std::move(last));
  for (std::size_t rank = 0; rank < lines.size(); ++rank) {
    lines[rank].number = line.number + static_cast<long>(rank);
    lines[rank].text = DepuisUtf8(lines[rank].bytes);
  }
  lines.front().before = line.before;
  Line remade = MakeProse(std::move(lines));
  remade.piece = line.piece;
  return remade;
}

bool IsTypographic(const Constat& finding) { return finding.erreur->DonneModule() == ModuleErreur::Typographie; }

// A new line may not start with what would make it a list item, a heading, a quotation or a table row.
bool MayStartALine(char16_t unit) {
  return !(unit >= u'0' && unit <= u'9') && std::u16string_view(u"-+*#>|=`~<").find(unit) == Vue::npos;
}

class ProseFixer {
 public:
  ProseFixer(const Prose& prose, Vue text) : prose_(prose), text_(text) {}

  std::string Apply(const std::vector<Constat>& findings) {
    for (const auto& [span, replacement] : Choose(findings)) {
      const auto [start, end] = span;
      CopyUpTo(start, start < Length() ? prose_.from[start] : prose_.end);
      if (start < end) {
        Replace(start, end, replacement);
        source_ = prose_.to[end - 1];
      } else {
        out_ += replacement;
      }
      next_ = end;
    }
    CopyUpTo(Length(), prose_.source.Longueur());
    // A break that found no space after it takes the last one before it, after the first line's prefix.
    const auto prefix = static_cast<std::size_t>(prose_.from.empty() ? 0 : prose_.from.front());
    for (const ChaineN& lineBreak : pending_) {
      std::size_t space = out_.size();
      while ((space = out_.rfind(u' ', space - 1)) != ChaineN::npos && space > prefix) {
        if (space + 1 < out_.size() && MayStartALine(out_[space + 1])) break;
      }
      if (space != ChaineN::npos && space > prefix) out_.replace(space, 1, lineBreak);
    }
    return VersUtf8(out_);
  }

 private:
  int Length() const { return static_cast<int>(text_.size()); }

  // As the findings are applied to plain text: language before typography, the first of two that clash, each without
  // what it leaves as it is. None may change markup, or code.
  std::map<std::pair<int, int>, ChaineN> Choose(const std::vector<Constat>& findings) const {
    std::map<std::pair<int, int>, ChaineN> chosen;
    for (const bool typographic : {false, true}) {
      for (const Constat& finding : findings) {
        if (!finding.remplacement || IsTypographic(finding) != typographic) continue;
        int start = finding.etendue.debut, end = finding.etendue.fin;
        Vue replacement = *finding.remplacement;
        for (; start < end && replacement.starts_with(text_[start]); ++start) replacement.remove_prefix(1);
        for (; start < end && replacement.ends_with(text_[end - 1]); --end) replacement.remove_suffix(1);
        if (!IsPlainText(start, end)) continue;
        const std::pair key(start, end);
        const auto clashes = [&](auto other) { return other->first.first < end && start < other->first.second; };
        const auto following = chosen.lower_bound(key);
        if (following != chosen.end() && clashes(following)) continue;
        if (following != chosen.begin() && clashes(std::prev(following))) continue;
        chosen.emplace(key, ChaineN(replacement));
      }
    }
    return chosen;
  }

  bool IsPlainText(int start, int end) const {
    if (start == end) return start == 0 || start == Length() || !(prose_.isCode[start - 1] && prose_.isCode[start]);
    int covered = 0;
    for (int position = start; position < end; ++position) {
      if (prose_.isCode[position]) return false;
      covered += prose_.to[position] - prose_.from[position];
    }
    return covered == prose_.to[end - 1] - prose_.from[start];
  }

  ChaineN SourceOf(int position) const {
    return prose_.source.SousChaine(prose_.from[position], prose_.to[position] - prose_.from[position]);
  }

  // Copies the source up to `sourceEnd`, the analysed text up to `textEnd`; a line break that waits takes the first
  // space it may take.
  void CopyUpTo(int textEnd, int sourceEnd) {
    for (; next_ < textEnd; ++next_) {
      out_ += SousVue(prose_.source, source_, prose_.from[next_] - source_);
      const bool takesBreak = !pending_.empty() && text_[next_] == u' ' && !prose_.isBreak[next_] &&
                              !prose_.isCode[next_] && next_ + 1 < Length() && MayStartALine(text_[next_ + 1]);
      if (takesBreak) {
        out_ += pending_.front();
        pending_.erase(pending_.begin());
      } else {
        out_ += SourceOf(next_);
      }
      source_ = prose_.to[next_];
    }
    out_ += SousVue(prose_.source, source_, sourceEnd - source_);
    source_ = sourceEnd;
  }

  // The replacement, with the line breaks of the span at its spaces nearest to where they were.
  void Replace(int start, int end, Vue replacement) {
    ChaineN written(replacement);
    std::vector<bool> taken(written.size(), false);
    std::map<std::size_t, ChaineN> breaks;
    for (int position = start; position < end; ++position) {
      if (!prose_.isBreak[position]) continue;
      std::size_t best = ChaineN::npos;
      const auto wanted = static_cast<std::size_t>(position - start);
      for (std::size_t space = 0; space < written.size(); ++space) {
        const char16_t after = space + 1 < written.size() ? written[space + 1] : end < Length() ? text_[end] : u'x';
        if (written[space] != u' ' || taken[space] || !MayStartALine(after)) continue;
        const auto distance = [&](std::size_t at) { return at > wanted ? at - wanted : wanted - at; };
        if (best == ChaineN::npos || distance(space) < distance(best)) best = space;
      }
      if (best == ChaineN::npos) {
        pending_.push_back(SourceOf(position));
      } else {
        taken[best] = true;
        breaks[best] = SourceOf(position);
      }
    }
    for (std::size_t i = 0; i < written.size(); ++i) {
      if (breaks.contains(i)) {
        out_ += breaks[i];
      } else {
        out_ += written[i];
      }
    }
  }

  const Prose& prose_;
  Vue text_;
  ChaineN out_;
  int next_ = 0;    // in the analysed text: the next character to copy
  int source_ = 0;  // in the source: the next character to copy
  std::vector<ChaineN> pending_;
};

}  // namespace

Prose::Place Prose::PlaceOf(int position) const {
  const int at = position < static_cast<int>(from.size()) ? from[position] : end;
  const auto line = std::upper_bound(lineStarts.begin(), lineStarts.end(), at) - 1;
  const Vue before = SousVue(source, *line, at - *line);
  const long column = 1 + std::count_if(before.begin(), before.end(), [](char16_t u) { return !IsLowSurrogate(u); });
  return {firstLine + (line - lineStarts.begin()), column, static_cast<long>(VersUtf8(before).size())};
}

long Prose::SourceBytes(int start, int stop) const {
  if (start >= stop) return 0;
  return static_cast<long>(VersUtf8(SousVue(source, from[start], to[stop - 1] - from[start])).size());
}

Prose::Shown Prose::ShownSpan(int start, int stop) const {
  const int length = static_cast<int>(from.size());
  const int first = start < length ? from[start] : end;
  const int last = stop > start ? to[stop - 1] : first;
  const auto line = std::upper_bound(lineStarts.begin(), lineStarts.end(), first) - 1;
  int lineEnd = line + 1 == lineStarts.end() ? source.Longueur() : *(line + 1);
  while (lineEnd > *line && (source[lineEnd - 1] == u'\n' || source[lineEnd - 1] == u'\r')) --lineEnd;
  const Vue text = SousVue(source, *line, lineEnd - *line);
  return {text, first - *line, std::min(last, lineEnd) - *line};
}

Line WithCorrections(const Line& line, const std::vector<Constat>& findings) {
  if (!line.prose) {
    Line fixed = line;
    fixed.text = AppliqueConstats(line.text, findings);
    fixed.bytes = VersUtf8(fixed.text);
    return fixed;
  }
  return RemakeProse(line, ProseFixer(*line.prose, line.text).Apply(findings));
}

void DropFindingsInCode(const Line& line, std::vector<Constat>& findings) {
  if (!line.prose) return;
  const std::vector<bool>& isCode = line.prose->isCode;
  std::erase_if(findings, [&](const Constat& finding) {
    const auto [start, end] = finding.etendue;
    if (start == end) return start > 0 && start < std::ssize(isCode) && isCode[start - 1] && isCode[start];
    return std::any_of(isCode.begin() + start, isCode.begin() + end, [](bool code) { return code; });
  });
}

void MarkdownBlocks::Add(Line line, bool whole) {
  const bool first = !started_;
  started_ = true;
  const std::string_view bytes = line.bytes;
  const bool blank = IsBlank(bytes);
  const bool isWhole = line.isUtf8 && whole;
  const bool inCode = block_ == Block::kFence || block_ == Block::kFrontMatter || block_ == Block::kHtmlUntil;
  if (!isWhole && !inCode) {
    EndParagraph();
    ready_.push_back(std::move(line));
    return;
  }
  const long indent = IndentOf(bytes);
  const std::string_view text = WithoutIndent(bytes);
  switch (block_) {
    case Block::kFence:
      if (indent < kCodeIndent && ClosesFence(text, fence_)) block_ = Block::kNone;
      return Pass(std::move(line));
    case Block::kFrontMatter:
      if (WithoutTrailingBlanks(bytes) == "---" || WithoutTrailingBlanks(bytes) == "...") block_ = Block::kNone;
      return Pass(std::move(line));
    case Block::kHtmlUntil:
      if (bytes.find(htmlUntil_) != std::string_view::npos) block_ = Block::kNone;
      return Pass(std::move(line));
    case Block::kHtml:
      if (blank) block_ = Block::kNone;
      return Pass(std::move(line));
    case Block::kTable:
      if (!blank && bytes.find('|') != std::string_view::npos) return Pass(std::move(line));
      block_ = Block::kNone;
      break;
    case Block::kIndentedCode:
      if (blank || indent >= kCodeIndent + std::max(listIndent_, 0L)) return Pass(std::move(line));
      block_ = Block::kNone;
      break;
    case Block::kParagraph:
    case Block::kNone:
      break;
  }
  if (blank) {
    EndParagraph();
    return Pass(std::move(line));
  }
  if (first && WithoutTrailingBlanks(bytes) == "---") {
    block_ = Block::kFrontMatter;
    return Pass(std::move(line));
  }
  if (listIndent_ >= 0 && indent < listIndent_ && block_ != Block::kParagraph) listIndent_ = -1;
  const long base = std::max(listIndent_, 0L);
  if (block_ != Block::kParagraph && indent >= base + kCodeIndent) {
    block_ = Block::kIndentedCode;
    return Pass(std::move(line));
  }
  if (const std::string fence = OpeningFence(text); !fence.empty()) {
    EndParagraph();
    fence_ = fence;
    block_ = Block::kFence;
    return Pass(std::move(line));
  }
  if (text.starts_with("<!--")) {
    EndParagraph();
    htmlUntil_ = "-->";
    block_ = text.find(htmlUntil_, 4) == std::string_view::npos ? Block::kHtmlUntil : Block::kNone;
    return Pass(std::move(line));
  }
  if (block_ != Block::kParagraph && StartsHtmlBlock(text)) {
    htmlUntil_ = RawHtmlEnd(text);
    block_ = htmlUntil_.empty()                                ? Block::kHtml
             : text.find(htmlUntil_) == std::string_view::npos ? Block::kHtmlUntil
                                                               : Block::kNone;
    return Pass(std::move(line));
  }
  if (block_ != Block::kParagraph && IsLinkDefinition(text)) return Pass(std::move(line));
  std::string_view quoted = text;
  while (quoted.starts_with('>')) quoted = WithoutIndent(quoted.substr(1));
  if (quoted.empty() || IsThematicBreak(text) || (block_ == Block::kParagraph && IsHeadingUnderline(text))) {
    EndParagraph();
    return Pass(std::move(line));
  }
  if (IsTableDelimiterRow(text) && block_ == Block::kParagraph &&
      paragraph_.back().bytes.find('|') != std::string::npos) {
    Line header = std::move(paragraph_.back());
    paragraph_.pop_back();
    if (paragraph_.empty()) block_ = Block::kNone;
    EndParagraph();
    Pass(std::move(header));
    block_ = Block::kTable;
    return Pass(std::move(line));
  }
  if (text.starts_with('|')) {
    EndParagraph();
    block_ = Block::kTable;
    return Pass(std::move(line));
  }
  if (HeadingMarks(text) > 0) {
    EndParagraph();
    listIndent_ = -1;
    StartParagraph(std::move(line));
    return EndParagraph();
  }
  if (const std::size_t bullet = BulletLength(text); bullet > 0) {
    EndParagraph();
    listIndent_ = indent + static_cast<long>(bullet);
    return StartParagraph(std::move(line));
  }
  if (block_ == Block::kParagraph && paragraphBytes_ + line.bytes.size() < kMostParagraphBytes) {
    paragraphBytes_ += line.bytes.size() + line.after.size();
    paragraph_.push_back(std::move(line));
    return;
  }
  EndParagraph();
  StartParagraph(std::move(line));
}

void MarkdownBlocks::Finish() { EndParagraph(); }

std::optional<Line> MarkdownBlocks::Take() {
  if (ready_.empty()) return std::nullopt;
  Line line = std::move(ready_.front());
  ready_.pop_front();
  return line;
}

void MarkdownBlocks::EndParagraph() {
  if (block_ != Block::kParagraph) return;
  block_ = Block::kNone;
  ready_.push_back(MakeProse(std::move(paragraph_)));
  paragraph_.clear();
  paragraphBytes_ = 0;
}

void MarkdownBlocks::Pass(Line line) {
  line.isCode = true;
  line.isProgram = block_ == Block::kFence || block_ == Block::kIndentedCode;
  line.text.clear();  // code is no context for the prose around it
  ready_.push_back(std::move(line));
}

void MarkdownBlocks::StartParagraph(Line line) {
  block_ = Block::kParagraph;
  paragraphBytes_ = line.bytes.size() + line.after.size();
  paragraph_ = {};
  paragraph_.push_back(std::move(line));
}

}  // namespace parlix::host
