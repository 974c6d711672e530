// What a writer of Markdown means as text, and what is markup or code, is what a CommonMark parser makes of the
// document: its blocks, their containers and the inline spans of each. Every text run it reports points into the
// source, so that each character of the analysed text comes from known bytes and a correction lands where it belongs.
#include "host/markdown_reader.h"

#include "host/markdown_extensions.h"

#include <md4c.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <map>
#include <string_view>

namespace parlix::host {
namespace {

// What one text may hold: a longer paragraph is read in parts, cut at its line breaks or, within a longer line, as a
// line of plain text is cut.
constexpr std::size_t kMostParagraphBytes = 1 << 16;
// A document is read whole up to this size; past it, it is cut before a line that no open block can take in.
constexpr std::size_t kSectionBytes = 1 << 20;
// Past this size without such a place, the document is passed through unchecked up to the next one.
constexpr std::size_t kMostSectionBytes = 1 << 22;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr unsigned kParserFlags = MD_FLAG_TABLES | MD_FLAG_STRIKETHROUGH | MD_FLAG_TASKLISTS |
                                  MD_FLAG_PERMISSIVEURLAUTOLINKS | MD_FLAG_PERMISSIVEWWWAUTOLINKS |
                                  MD_FLAG_PERMISSIVEEMAILAUTOLINKS | MD_FLAG_LATEXMATHSPANS;
// Inline HTML that only sets words in another style; what any other element holds is code, as a writer marks it in a
// page: <code>impl !Send</code>.
constexpr std::string_view kPhrasingTags[] = {"a",   "abbr", "b", "bdi", "bdo",   "cite",   "del", "dfn", "em", "i",
                                              "ins", "mark", "q", "s",   "small", "strong", "sub", "sup", "u"};
constexpr std::string_view kEmptyTags[] = {"br", "wbr", "img", "hr", "input", "source", "track", "embed"};
constexpr std::size_t kLongestReference = 33;
constexpr std::size_t kLongestFootnoteLabel = 100;  // "&CounterClockwiseContourIntegral;" and the like are not read

// The named references a writer of English uses; any other is left as code.
constexpr std::pair<std::string_view, char16_t> kNamedReferences[] = {
    {"amp", u'&'},       {"lt", u'<'},       {"gt", u'>'},        {"quot", u'"'},        {"apos", u'\''},
    {"nbsp", u'\u00A0'}, {"rsquo", u'’'},    {"lsquo", u'‘'},     {"rdquo", u'”'},       {"ldquo", u'“'},
    {"sbquo", u'‚'},     {"bdquo", u'„'},    {"ndash", u'–'},     {"mdash", u'—'},       {"hellip", u'…'},
    {"copy", u'©'},      {"reg", u'®'},      {"trade", u'™'},     {"deg", u'°'},         {"times", u'×'},
    {"divide", u'÷'},    {"middot", u'·'},   {"bull", u'•'},      {"laquo", u'«'},       {"raquo", u'»'},
    {"lsaquo", u'‹'},    {"rsaquo", u'›'},   {"shy", u'\u00AD'},  {"thinsp", u'\u2009'}, {"ensp", u'\u2002'},
    {"emsp", u'\u2003'}, {"minus", u'−'},    {"prime", u'′'},     {"Prime", u'″'},       {"euro", u'€'},
    {"pound", u'£'},     {"yen", u'¥'},      {"cent", u'¢'},      {"sect", u'§'},        {"para", u'¶'},
    {"frac12", u'½'},    {"frac14", u'¼'},   {"frac34", u'¾'},    {"plusmn", u'±'},      {"le", u'≤'},
    {"ge", u'≥'},        {"ne", u'≠'},       {"larr", u'←'},      {"rarr", u'→'},        {"uarr", u'↑'},
    {"darr", u'↓'},      {"harr", u'↔'},     {"eacute", u'é'},    {"egrave", u'è'},      {"aacute", u'á'},
    {"agrave", u'à'},    {"iacute", u'í'},   {"oacute", u'ó'},    {"uacute", u'ú'},      {"ntilde", u'ñ'},
    {"ccedil", u'ç'},    {"uuml", u'ü'},     {"ouml", u'ö'},      {"auml", u'ä'},        {"szlig", u'ß'},
    {"Eacute", u'É'},    {"zwj", u'\u200D'}, {"zwnj", u'\u200C'}, {"iexcl", u'¡'},       {"iquest", u'¿'},
};

bool IsBlank(std::string_view bytes) { return bytes.find_first_not_of(" \t") == std::string_view::npos; }

std::string_view WithoutTrailingBlanks(std::string_view bytes) {
  const std::size_t last = bytes.find_last_not_of(" \t");
  return last == std::string_view::npos ? std::string_view() : bytes.substr(0, last + 1);
}

bool IsDigit(char byte) { return byte >= '0' && byte <= '9'; }
bool IsHexDigit(char byte) { return IsDigit(byte) || (byte >= 'a' && byte <= 'f') || (byte >= 'A' && byte <= 'F'); }
bool IsAsciiAlphanumeric(char byte) {
  return IsDigit(byte) || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

// "&rsquo;", "&#8217;", "&#x2019;": what it stands for, or nothing when it is not one that is read.
ChaineN DecodeReference(std::string_view reference) {
  if (reference.size() < 3 || reference.front() != '&' || reference.back() != ';') return {};
  const std::string_view name = reference.substr(1, reference.size() - 2);
  if (name.front() != '#') {
    for (const auto& [known, character] : kNamedReferences) {
      if (known == name) return ChaineN(1, character);
    }
    return {};
  }
  const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
  const std::string_view digits = name.substr(hex ? 2 : 1);
  if (digits.empty() || digits.size() > (hex ? 6u : 7u)) return {};
  char32_t point = 0;
  for (const char digit : digits) {
    if (hex ? !IsHexDigit(digit) : !IsDigit(digit)) return {};
    const char32_t value = IsDigit(digit) ? digit - '0' : (digit | 0x20) - 'a' + 10;
    point = point * (hex ? 16 : 10) + value;
  }
  if (point == 0 || point > 0x10FFFF || (point >= 0xD800 && point < 0xE000)) point = 0xFFFD;
  if (point < 0x10000) return ChaineN(1, static_cast<char16_t>(point));
  point -= 0x10000;
  return ChaineN{static_cast<char16_t>(0xD800 + (point >> 10)), static_cast<char16_t>(0xDC00 + (point & 0x3FF))};
}

// The length of the reference that starts `bytes`, or 0.
std::size_t ReferenceLength(std::string_view bytes) {
  if (bytes.size() < 3 || bytes[0] != '&') return 0;
  std::size_t end = 1;
  if (bytes[end] == '#') ++end;
  if (end < bytes.size() && (bytes[end] == 'x' || bytes[end] == 'X') && bytes[1] == '#') ++end;
  while (end < bytes.size() && end < kLongestReference && IsAsciiAlphanumeric(bytes[end])) ++end;
  return end < bytes.size() && bytes[end] == ';' ? end + 1 : 0;
}

// A stretch of the analysed text, in bytes of the source.
struct Run {
  enum class Kind { kText, kBreak, kReference };
  Kind kind;
  std::size_t start, end;
  bool isCode = false;
  // In bold or in a link's text: the name of a part of an interface or of a page, as the writer set it.
  bool isLabel = false;
  // The run opens or closes code that the analysis reads as quoted, as it reads `code`: "{{ site.title }}", "$x^2$".
  bool opensQuote = false, closesQuote = false;
};

using Runs = std::vector<Run>;

// A paragraph or heading of prose, and the kind of block that it is.
struct Block {
  Runs runs;
  eGenreParagraphe genre = eGenreParagraphe::Texte;
  bool afterMarker = false;  // the first text of a list item, right after its marker
  bool continues = false;    // a later part of a paragraph too long to read at once
};

// What md4c makes of a document: its paragraphs and headings as runs, the texts of its code, and its last top block.
class Parse {
 public:
  // `bytes` from `from` on is the document; what comes before, front matter.
  Parse(std::string_view bytes, std::size_t from, Dialect dialect)
      : extended_(bytes.substr(from), dialect), from_(from), copy_(bytes.substr(0, from)) {
    copy_ += extended_.Parsed();
    bytes_ = copy_;
    MD_PARSER parser{};
    parser.flags = kParserFlags;
    parser.enter_block = [](MD_BLOCKTYPE type, void*, void* self) { return static_cast<Parse*>(self)->Enter(type); };
    parser.leave_block = [](MD_BLOCKTYPE type, void*, void* self) { return static_cast<Parse*>(self)->Leave(type); };
    parser.enter_span = [](MD_SPANTYPE type, void*, void* self) { return static_cast<Parse*>(self)->Enter(type); };
    parser.leave_span = [](MD_SPANTYPE type, void*, void* self) { return static_cast<Parse*>(self)->Leave(type); };
    parser.text = [](MD_TEXTTYPE type, const MD_CHAR* text, MD_SIZE size, void* self) {
      return static_cast<Parse*>(self)->Text(type, text, size);
    };
    md_parse(bytes_.data() + from, static_cast<MD_SIZE>(bytes_.size() - from), &parser, this);
    EndProse();
    for (std::size_t& byte : programBytes) byte = SourceOf(byte);
    MarkTerms(bytes);
  }

  std::vector<Block> blocks;  // in document order
  std::vector<ChaineN> codeTexts;
  std::vector<std::size_t> programBytes;  // where each line of a code block's text starts
  MD_BLOCKTYPE lastTop = MD_BLOCK_DOC;    // the type of the last block of the document's top level

  // A byte of the document on a line of an extension's body that CommonMark alone reads as code.
  bool HeldAsCode(std::size_t byte) const { return byte >= from_ && extended_.HeldAsCode(byte - from_); }

 private:
  bool Inside(MD_BLOCKTYPE type) const { return std::ranges::find(open_, type) != open_.end(); }

  int Enter(MD_BLOCKTYPE type) {
    if (implicit_) EndProse();  // a tight list item's text ends where a block inside it starts
    // The first block of a list item starts right after its marker.
    const bool inItem = !open_.empty() && open_.back() == MD_BLOCK_LI;
    const bool opensItem = inItem && std::exchange(itemOpen_, false);
    open_.push_back(type);
    if (type == MD_BLOCK_LI) itemOpen_ = true;
    if (open_.size() == 2) lastTop = type;
    if ((type == MD_BLOCK_P || type == MD_BLOCK_H) && !Inside(MD_BLOCK_TABLE)) {
      StartProse(false);
      genre_ = type == MD_BLOCK_H ? eGenreParagraphe::Titre
               : inItem           ? eGenreParagraphe::ElementDeListe
                                  : eGenreParagraphe::Texte;
      afterMarker_ = opensItem;
    }
    if (type == MD_BLOCK_CODE) code_.clear();
    return 0;
  }

  int Leave(MD_BLOCKTYPE type) {
    if (type == MD_BLOCK_P || type == MD_BLOCK_H || type == MD_BLOCK_LI) EndProse();
    if (type == MD_BLOCK_CODE) codeTexts.push_back(DepuisUtf8(code_));
    if (!open_.empty()) open_.pop_back();
    return 0;
  }

  // Whether text goes into prose now: a tight list item's text starts its prose.
  bool InProse() {
    if (Inside(MD_BLOCK_CODE) || Inside(MD_BLOCK_TABLE) || Inside(MD_BLOCK_HTML)) return false;
    if (!prose_ && !open_.empty() && open_.back() == MD_BLOCK_LI) {
      StartProse(true);
      genre_ = eGenreParagraphe::ElementDeListe;
      afterMarker_ = std::exchange(itemOpen_, false);
    }
    return prose_;
  }

  int Enter(MD_SPANTYPE type) {
    if (type == MD_SPAN_CODE) {
      inCodeSpan_ = true;
      code_.clear();
    }
    if (!InProse()) return 0;
    switch (type) {
      case MD_SPAN_CODE:
        codeSpan_ = runs_.size();
        break;
      case MD_SPAN_LATEXMATH:
      case MD_SPAN_LATEXMATH_DISPLAY:
        math_ = runs_.size();
        break;
      case MD_SPAN_IMG:
        ++images_;
        break;
      case MD_SPAN_A:
        links_.push_back(runs_.size());
        bracketPending_ = images_ == 0;
        break;
      case MD_SPAN_EM:
      case MD_SPAN_STRONG:
      case MD_SPAN_DEL:
        if (type == MD_SPAN_STRONG) ++strong_;
        // What is set in italics between brackets is a word cited, an example more often than a use: "(*teached*)".
        if (parentheses_ > 0 && citedFrom_ < 0) citedFrom_ = emphasis_;
        if (emphasis_ == 0 && type != MD_SPAN_DEL && ++outerEmphases_ == 1) emphasisOpensText_ = !HasText(runs_, 0);
        ++emphasis_;
        emphasised_.push_back(runs_.size());
        break;
      default:
        break;
    }
    return 0;
  }

  int Leave(MD_SPANTYPE type) {
    if (type == MD_SPAN_CODE) {
      inCodeSpan_ = false;
      codeTexts.push_back(DepuisUtf8(code_));
    }
    if (!InProse()) return 0;
    switch (type) {
      case MD_SPAN_CODE:
        TakeInTicks();
        codeSpan_ = kNone;
        break;
      case MD_SPAN_LATEXMATH:
      case MD_SPAN_LATEXMATH_DISPLAY:
        TakeInDollars();
        math_ = kNone;
        break;
      case MD_SPAN_IMG:
        --images_;
        break;
      case MD_SPAN_A:
        bracketPending_ = false;
        if (!links_.empty()) {
          MarkNamesAsCode(links_.back());
          MarkFootnoteAsCode(links_.back());
          links_.pop_back();
          if (std::exchange(bracketKept_, false)) KeepBracket(false);
        }
        break;
      case MD_SPAN_EM:
      case MD_SPAN_STRONG:
      case MD_SPAN_DEL:
        if (type == MD_SPAN_STRONG) strong_ = std::max(strong_ - 1, 0);
        emphasis_ = std::max(emphasis_ - 1, 0);
        if (emphasis_ == 0) emphasisEnd_ = runs_.size();
        if (emphasis_ <= citedFrom_) citedFrom_ = -1;
        if (!emphasised_.empty()) {
          MarkNamesAsCode(emphasised_.back());
          emphasised_.pop_back();
        }
        break;
      default:
        break;
    }
    return 0;
  }

  int Text(MD_TEXTTYPE type, const MD_CHAR* text, MD_SIZE size) {
    if (Inside(MD_BLOCK_CODE)) {
      code_.append(text, size);
      if (text >= bytes_.data() && text < bytes_.data() + bytes_.size())
        programBytes.push_back(static_cast<std::size_t>(text - bytes_.data()));
      return 0;
    }
    if (type == MD_TEXT_CODE && inCodeSpan_) code_.append(text, size);
    if (!InProse()) return 0;
    const bool inSource = text >= bytes_.data() && text + size <= bytes_.data() + bytes_.size();
    const std::size_t start = inSource ? static_cast<std::size_t>(text - bytes_.data()) : 0;
    const bool isCode = images_ > 0 || htmlCode_ > 0 || citedFrom_ >= 0;
    if (std::exchange(bracketPending_, false) && inSource) KeepBracket(true, start);
    const std::size_t firstRun = runs_.size();
    switch (type) {
      case MD_TEXT_SOFTBR:
      case MD_TEXT_BR:
        runs_.push_back({Run::Kind::kBreak, 0, 0, isCode});
        break;
      case MD_TEXT_CODE:
      case MD_TEXT_LATEXMATH:
        runs_.push_back({inSource ? Run::Kind::kText : Run::Kind::kBreak, start, start + size, true});
        break;
      case MD_TEXT_ENTITY:
        if (inSource) runs_.push_back({Run::Kind::kReference, start, start + size, isCode});
        break;
      case MD_TEXT_HTML:
        if (inSource) ReadTag(std::string_view(text, size));
        break;
      case MD_TEXT_NORMAL:
        if (!inSource) break;
        AddText(start, start + size, isCode);
        if (!isCode) {
          for (const char byte : std::string_view(text, size)) {
            if (byte == '(') ++parentheses_;
            if (byte == ')' && parentheses_ > 0) --parentheses_;
          }
        }
        break;
      default:
        break;
    }
    MarkLabels(firstRun);
    return 0;
  }

  // "Paste it into the **Url** field", "go to [Websites](...)": what bold or a link's text holds is a label, whose
  // case is the interface's or the page's own.
  void MarkLabels(std::size_t from) {
    if (strong_ == 0 && (links_.empty() || images_ > 0)) return;
    for (std::size_t i = from; i < runs_.size(); ++i) runs_[i].isLabel = runs_[i].kind == Run::Kind::kText;
  }

  // "[^1]", "[^note]": a footnote's mark is markup, and so is "[^1]:" where its text starts.
  // "[text][label]" whose label the document does not define (a site defines it for all its pages): the label is markup
  // too, and the text keeps its brackets.
  void AddText(std::size_t start, std::size_t end, bool isCode) {
    const std::string_view text = bytes_.substr(start, end - start);
    std::size_t from = 0;
    const auto nextMark = [&](std::size_t at) {
      const std::size_t footnote = text.find("[^", at), reference = text.find("][", at);
      return std::min(footnote, reference == std::string_view::npos ? reference : reference + 1);
    };
    for (std::size_t open = nextMark(0); open != std::string_view::npos; open = nextMark(open + 1)) {
      const bool footnote = text.substr(open).starts_with("[^");
      const std::size_t close = text.find(']', open + 1);
      if (close == std::string_view::npos) break;
      const std::string_view label = text.substr(open + (footnote ? 2 : 1), close - open - (footnote ? 2 : 1));
      if (label.empty() || label.size() > kLongestFootnoteLabel || label.find('[') != label.npos ||
          (footnote && label.find_first_of(" \t^") != label.npos)) {
        continue;
      }
      if (open > from) runs_.push_back({Run::Kind::kText, start + from, start + open, isCode});
      from = close + 1;
      if (footnote && runs_.empty() && from < text.size() && text[from] == ':') {
        ++from;
        while (from < text.size() && text[from] == ' ') ++from;
      }
      open = close;
    }
    if (from < text.size()) runs_.push_back({Run::Kind::kText, start + from, end, isCode});
  }

  // <code>, <span class="caption"> open code and their end tags close it: the text of an element is the page's own,
  // a label or a name, unless the element only sets words in another style.
  void ReadTag(std::string_view tag) {
    if (tag.size() < 3 || tag[0] != '<') return;
    const bool closes = tag[1] == '/';
    std::string_view name = tag.substr(closes ? 2 : 1);
    std::size_t length = 0;
    while (length < name.size() && IsAsciiAlphanumeric(name[length])) ++length;
    std::string lower(name.substr(0, length));
    for (char& byte : lower) byte = static_cast<char>(byte | 0x20);
    if (lower.empty() || std::ranges::find(kPhrasingTags, lower) != std::end(kPhrasingTags)) return;
    if (tag.ends_with("/>") || std::ranges::find(kEmptyTags, lower) != std::end(kEmptyTags)) return;
    htmlCode_ = std::max(htmlCode_ + (closes ? -1 : 1), 0);
  }

  // The brackets of a link's text stay, as in plain text, so that the analysis knows the text for a name ("[A -
  // Keywords]", "[Italiano]"); what they lead to goes. The text may open or close with code, ticks and all.
  void KeepBracket(bool opening, std::size_t textStart = 0) {
    if (opening) {
      std::size_t at = textStart;
      while (at > 0 && (bytes_[at - 1] == '`' || bytes_[at - 1] == ' ')) --at;
      // "[^note]" is the mark of a footnote, markup as a whole.
      if (at == 0 || bytes_[at - 1] != '[' || bytes_[at] == '^') return;
      if (codeSpan_ == runs_.size()) ++codeSpan_;  // the code span that opens the text starts after the bracket
      runs_.push_back({Run::Kind::kText, at - 1, at, false});
      bracketKept_ = true;
      return;
    }
    if (runs_.empty() || runs_.back().kind != Run::Kind::kText) return;
    std::size_t at = runs_.back().end;
    while (at < bytes_.size() && (bytes_[at] == '`' || bytes_[at] == ' ')) ++at;
    if (at < bytes_.size() && bytes_[at] == ']') runs_.push_back({Run::Kind::kText, at, at + 1, false});
  }

  // "[^note]", the mark of a footnote, names no word of the prose.
  void MarkFootnoteAsCode(std::size_t from) {
    if (from >= runs_.size() || runs_[from].kind != Run::Kind::kText) return;
    const std::size_t start = runs_[from].start;
    if (start == 0 || bytes_[start] != '^' || bytes_[start - 1] != '[') return;
    for (std::size_t i = from; i < runs_.size(); ++i) runs_[i].isCode = true;
  }

  // `code` stays as it is, ticks and all, for the analysis leaves quoted code out as it does in plain text.
  void TakeInTicks() {
    if (codeSpan_ >= runs_.size()) return;
    Run& first = runs_[codeSpan_];
    if (first.kind == Run::Kind::kText) {
      const std::size_t bound =
          codeSpan_ > 0 && runs_[codeSpan_ - 1].kind != Run::Kind::kBreak ? runs_[codeSpan_ - 1].end : 0;
      std::size_t start = first.start;
      if (start > bound + 1 && bytes_[start - 1] == ' ' && bytes_[start - 2] == '`') --start;
      while (start > bound && bytes_[start - 1] == '`') --start;
      first.start = start;
    }
    Run& last = runs_.back();
    if (last.kind == Run::Kind::kText) {
      std::size_t end = last.end;
      if (end + 1 < bytes_.size() && bytes_[end] == ' ' && bytes_[end + 1] == '`') ++end;
      while (end < bytes_.size() && bytes_[end] == '`') ++end;
      last.end = end;
    }
  }

  // "$x^2$", "$$\\sum_i x_i$$": a formula is code, read as quoted from its first dollar to its last.
  void TakeInDollars() {
    if (math_ >= runs_.size() || runs_[math_].kind != Run::Kind::kText || runs_.back().kind != Run::Kind::kText) return;
    Run& first = runs_[math_];
    const std::size_t bound = math_ > 0 && runs_[math_ - 1].kind != Run::Kind::kBreak ? runs_[math_ - 1].end : 0;
    while (first.start > bound && bytes_[first.start - 1] == '$') --first.start;
    first.opensQuote = true;
    Run& last = runs_.back();
    while (last.end < bytes_.size() && bytes_[last.end] == '$') ++last.end;
    last.closesQuote = true;
  }

  // The text of a link or an emphasis that is an address or a file's name (<https://example.org>,
  // [data/sources.md](...), _src/main.rs_) is code.
  void MarkNamesAsCode(std::size_t from) {
    bool isName = from < runs_.size(), hasDot = false;
    for (std::size_t i = from; i < runs_.size(); ++i) {
      const std::string_view text = bytes_.substr(runs_[i].start, runs_[i].end - runs_[i].start);
      isName &= runs_[i].kind == Run::Kind::kText && text.find_first_of(" \t\n") == std::string_view::npos;
      hasDot |= text.find_first_of("./:@") != std::string_view::npos;
    }
    if (!isName || !hasDot) return;
    for (std::size_t i = from; i < runs_.size(); ++i) runs_[i].isCode = true;
  }

  void StartProse(bool implicit) {
    EndProse();
    prose_ = true;
    implicit_ = implicit;
    parentheses_ = emphasis_ = strong_ = 0;
    citedFrom_ = -1;
    images_ = htmlCode_ = 0;
    links_.clear();
    emphasised_.clear();
    outerEmphases_ = 0;
    emphasisOpensText_ = false;
    emphasisEnd_ = 0;
    codeSpan_ = math_ = kNone;
  }

  static bool HasText(const Runs& runs, std::size_t from) {
    return std::any_of(runs.begin() + static_cast<long>(std::min(from, runs.size())), runs.end(),
                       [](const Run& run) { return run.kind != Run::Kind::kBreak; });
  }

  void EndProse() {
    if (!prose_) return;
    prose_ = implicit_ = false;
    // "*Figure 2: the flow of a request*", "__Made to measure__": a paragraph set wholly in one emphasis is a caption,
    // or a heading in all but name.
    if (genre_ == eGenreParagraphe::Texte && outerEmphases_ == 1 && emphasisOpensText_ && !HasText(runs_, emphasisEnd_))
      genre_ = eGenreParagraphe::Legende;
    if (genre_ == eGenreParagraphe::ElementDeListe) MarkFileNameAsCode();
    Runs runs = InSource(runs_);
    runs_.clear();
    while (!runs.empty() && runs.back().kind == Run::Kind::kBreak) runs.pop_back();
    // "> [!NOTE]" on a line of its own: the text starts on the next one.
    const auto text = std::ranges::find_if(runs, [](const Run& run) { return run.kind != Run::Kind::kBreak; });
    runs.erase(runs.begin(), text);
    if (!runs.empty()) blocks.push_back({std::move(runs), genre_, afterMarker_});
  }

  // The term that a definition follows is a label, as an item is: "Cache" then ": Where the files are kept."
  void MarkTerms(std::string_view source) {
    const std::vector<std::size_t>& marks = extended_.Definitions();
    for (std::size_t rank = 1; rank < blocks.size(); ++rank) {
      const std::size_t text = blocks[rank].runs.front().start;
      const auto mark = std::ranges::upper_bound(marks, text - std::min(text, from_)) - marks.begin() - 1;
      if (mark < 0) continue;
      const std::size_t at = from_ + marks[mark];
      if (source.substr(at, text - at).find('\n') != std::string_view::npos) continue;
      if (blocks[rank - 1].genre == eGenreParagraphe::Texte) blocks[rank - 1].genre = eGenreParagraphe::ElementDeListe;
    }
  }

  // An item that is a file's or a folder's name alone, as a tree of files lists them ("- env.d.ts", "- src/").
  void MarkFileNameAsCode() {
    std::string name;
    for (const Run& run : runs_) {
      if (run.kind != Run::Kind::kText) return;
      name += bytes_.substr(run.start, run.end - run.start);
    }
    if (name.find_first_of(" \t\n") != std::string::npos) return;
    const std::size_t dot = name.find('.');
    const bool named = name.find('/') != std::string::npos ||
                       (dot != std::string::npos && dot + 1 < name.size() && IsAsciiAlphanumeric(name[dot + 1]));
    if (!named) return;
    for (Run& run : runs_) run.isCode = true;
  }

  // Where a byte of the copy that the parser read stands in the document.
  std::size_t SourceOf(std::size_t byte) const {
    return byte < from_ ? byte : from_ + extended_.SourceOf(byte - from_);
  }

  // The runs in bytes of the document, without the markup of extensions, and with their code quoted.
  Runs InSource(const Runs& runs) const {
    const std::vector<ExtensionStretch>& stretches = extended_.Stretches();
    Runs mapped;
    const auto add = [&](Run run) {
      if (run.kind != Run::Kind::kBreak) {
        const std::size_t end = run.end > run.start ? SourceOf(run.end - 1) + 1 : SourceOf(run.end);
        run.start = SourceOf(run.start);
        run.end = end;
      }
      mapped.push_back(run);
    };
    for (const Run& run : runs) {
      if (run.kind == Run::Kind::kBreak || run.start >= run.end || run.start < from_) {
        add(run);
        continue;
      }
      const std::size_t start = run.start - from_, end = run.end - from_;
      auto stretch = std::ranges::upper_bound(stretches, start, {}, &ExtensionStretch::end);
      if (run.kind == Run::Kind::kReference) {
        Run code = run;
        code.isCode |= stretch != stretches.end() && stretch->start < end;
        add(code);
        continue;
      }
      const auto piece = [&](std::size_t from, std::size_t to) {
        Run part = run;
        part.start = from_ + from;
        part.end = from_ + to;
        part.opensQuote = run.opensQuote && from == start;
        part.closesQuote = run.closesQuote && to == end;
        return part;
      };
      std::size_t at = start;
      for (; stretch != stretches.end() && stretch->start < end; ++stretch) {
        if (stretch->start > at) add(piece(at, stretch->start));
        const std::size_t from = std::max(at, stretch->start);
        std::size_t to = std::min(end, stretch->end);
        if (stretch->kind == ExtensionStretch::Kind::kCode) {
          Run code = piece(from, to);
          code.isCode = true;
          code.opensQuote |= from == stretch->start;
          code.closesQuote |= to == stretch->end;
          add(code);
        } else if (to == stretch->end) {
          // "Use the <Badge /> badge": the text reads one space where the markup stood, and none before its first word.
          const bool spaced = from > 0 && bytes_[from_ + from - 1] == ' ';
          const bool first = std::ranges::none_of(mapped, [](const Run& run) { return run.kind != Run::Kind::kBreak; });
          if (spaced || first) {
            while (to < end && bytes_[from_ + to] == ' ') ++to;
          }
        }
        at = to;
      }
      if (at < end) add(piece(at, end));
    }
    return mapped;
  }

  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  const ExtendedMarkdown extended_;
  const std::size_t from_;
  std::string copy_;  // what the parser reads: the front matter, then the extended copy of the document
  std::string_view bytes_;
  std::vector<MD_BLOCKTYPE> open_;
  bool prose_ = false;
  bool implicit_ = false;  // the text of a tight list item, which has no paragraph of its own
  bool itemOpen_ = false;  // a list item has started, and no block inside it yet
  eGenreParagraphe genre_ = eGenreParagraphe::Texte;  // of the prose being read
  bool afterMarker_ = false;
  Runs runs_;
  std::string code_;  // of the open code span or block
  std::size_t codeSpan_ = kNone;
  std::size_t math_ = kNone;             // the first run of the open formula
  std::vector<std::size_t> links_;       // the first run of each open link
  bool bracketPending_ = false;          // a link opened, and its text has not started
  bool bracketKept_ = false;             // the open link's text kept its opening bracket
  std::vector<std::size_t> emphasised_;  // and of each open emphasis
  bool inCodeSpan_ = false;
  int images_ = 0, htmlCode_ = 0;
  int parentheses_ = 0;  // open in the text so far
  int emphasis_ = 0;     // open emphasis spans
  int strong_ = 0;       // of them, in bold
  // Of the emphasis spans that no other holds: how many the text has, whether the first opens the text, and where the
  // last one closed.
  int outerEmphases_ = 0;
  bool emphasisOpensText_ = false;
  std::size_t emphasisEnd_ = 0;
  int citedFrom_ = -1;  // the depth of emphasis where a cited word began
};

// In UTF-16 units, of each byte of some UTF-8 text: where the character it belongs to starts.
std::vector<int> UnitsOfBytes(std::string_view bytes) {
  std::vector<int> units(bytes.size() + 1);
  int unit = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    units[i] = unit;
    if ((byte & 0xC0) != 0x80) unit += byte >= 0xF0 ? 2 : 1;
  }
  units[bytes.size()] = unit;
  // A byte inside a character stands where its character ends, so that a range of whole characters maps exactly.
  for (std::size_t i = bytes.size(); i-- > 0;) {
    if ((static_cast<unsigned char>(bytes[i]) & 0xC0) == 0x80) units[i] = units[i + 1];
  }
  return units;
}

// The prose of some text: the characters of its runs, each with the source range it comes from.
void FillProse(Prose& prose, ChaineN& text, std::string_view bytes, std::size_t base, const Runs& runs) {
  const std::vector<int> units = UnitsOfBytes(bytes);
  const auto unitAt = [&](std::size_t byte) { return units[std::min(byte - base, bytes.size())]; };
  bool isLabel = false;  // of the run at hand
  const auto add = [&](char16_t character, int from, int to, bool isBreak, bool isCode) {
    text += character;
    prose.from.push_back(from);
    prose.to.push_back(to);
    prose.isBreak.push_back(isBreak);
    prose.isCode.push_back(isCode);
    prose.isLabel.push_back(isLabel && !isBreak);
  };
  std::size_t previousEnd = base;  // in bytes
  for (std::size_t rank = 0; rank < runs.size(); ++rank) {
    const Run& run = runs[rank];
    isLabel = run.isLabel;
    if (run.kind == Run::Kind::kBreak) {
      std::size_t next = rank + 1;
      while (next < runs.size() && runs[next].kind == Run::Kind::kBreak) ++next;
      if (rank == 0 || next == runs.size() || (!text.empty() && prose.isBreak.back())) continue;
      // The line end with the blanks or the backslash before it and the next line's prefix ("> ", an indent); the
      // marks on either side are markup of their own.
      const std::string_view gap = bytes.substr(previousEnd - base, runs[next].start - previousEnd);
      std::size_t start = 0, end = gap.size();
      if (const std::size_t newline = gap.find('\n'); newline != std::string_view::npos) {
        start = newline;
        while (start > 0 && (gap[start - 1] == ' ' || gap[start - 1] == '\t' || gap[start - 1] == '\r')) --start;
        if (start > 0 && gap[start - 1] == '\\') --start;
        end = newline + 1;
        while (end < gap.size() && (gap[end] == ' ' || gap[end] == '\t' || gap[end] == '>')) ++end;
      }
      add(u' ', unitAt(previousEnd + start), unitAt(previousEnd + end), true, run.isCode);
      previousEnd += end;
      continue;
    }
    const int from = unitAt(run.start), to = unitAt(run.end);
    if (run.kind == Run::Kind::kReference) {
      const ChaineN decoded = DecodeReference(bytes.substr(run.start - base, run.end - run.start));
      if (!decoded.empty()) {
        for (std::size_t i = 0; i < decoded.size(); ++i) add(decoded[i], i == 0 ? from : to, to, false, run.isCode);
        previousEnd = run.end;
        continue;
      }
    }
    const bool isCode = run.isCode || run.kind == Run::Kind::kReference;
    for (int unit = from; unit < to; ++unit) {
      const bool quote = (unit == from && run.opensQuote) || (unit == to - 1 && run.closesQuote);
      add(quote ? u'`' : prose.source[unit], unit, unit + 1, false, isCode);
    }
    previousEnd = std::max(previousEnd, run.end);
  }
  prose.end = prose.to.empty() ? 0 : prose.to.back();
}

void FindLineStarts(Prose& prose) {
  prose.lineStarts = {0};
  for (int unit = 0; unit < prose.source.Longueur(); ++unit) {
    if (prose.source[unit] == u'\n') prose.lineStarts.push_back(unit + 1);
  }
  if (prose.lineStarts.size() > 1 && prose.lineStarts.back() == prose.source.Longueur()) prose.lineStarts.pop_back();
}

bool IsLineEnd(char16_t unit) { return unit == u'\n' || unit == u'\r'; }

bool IsTypographic(const Constat& finding) { return finding.erreur->DonneModule() == ModuleErreur::Typographie; }

// A new line may not start with what would make it a list item, a heading, a quotation or a table row.
bool MayStartALine(char16_t unit) {
  return !(unit >= u'0' && unit <= u'9') && std::u16string_view(u"-+*#>|=`~<").find(unit) == Vue::npos;
}

// What decides whether an emphasis mark opens or closes: whether what stands beside it is a space, a punctuation mark
// or a word's character.
enum class Side { kSpace, kPunctuation, kWord };

Side SideOf(char16_t unit) {
  if (unit == u' ' || unit == u'\t' || unit == u'\n' || unit == u'\r' || UniCaractere::EstBlanc(unit))
    return Side::kSpace;
  return UniCaractere::EstAlphanumerique(unit) ? Side::kWord : Side::kPunctuation;
}

struct Change {
  ChaineN replacement;
  bool beforeMarkup = false;  // an insertion that goes before the markup at its place, with the word it ends
};

class ProseFixer {
 public:
  ProseFixer(const Prose& prose, Vue text) : prose_(prose), text_(text) {}

  using Changes = std::map<std::pair<int, int>, Change>;

  // The corrected text and its map. Every line keeps its place: no change takes away a line break or adds one.
  static Prose Fix(const Prose& prose, Vue text, const std::vector<Constat>& findings, ChaineN& fixedText) {
    ProseFixer fixer(prose, text);
    fixer.Apply(fixer.Choose(findings));
    fixedText = std::move(fixer.text_out_);
    return std::move(fixer.fixed_);
  }

 private:
  void Apply(const Changes& changes) {
    for (const auto& [span, change] : changes) {
      const auto [start, end] = span;
      if (start < end) {
        CopyUpTo(start, prose_.from[start]);
        for (const char16_t unit : change.replacement) AddWritten(unit);
        source_ = prose_.to[end - 1];
      } else {
        // Before or after the markup at its place, which at an end of the text may open or close it.
        int sourceEnd = change.beforeMarkup ? (start > 0 ? prose_.to[start - 1] : MarkupStart())
                        : start < Length()  ? prose_.from[start]
                                            : prose_.end;
        if (start == Length() && !change.beforeMarkup && MarkupBefore(start)) sourceEnd = MarkupEnd();
        CopyUpTo(start, sourceEnd);
        for (const char16_t unit : change.replacement) AddWritten(unit);
      }
      next_ = end;
    }
    CopyUpTo(Length(), prose_.source.Longueur());
    fixed_.firstLine = prose_.firstLine;
    fixed_.firstColumn = prose_.firstColumn;
    fixed_.firstByte = prose_.firstByte;
    fixed_.source = std::move(out_);
    fixed_.end = fixed_.to.empty() ? 0 : fixed_.to.back();
    FindLineStarts(fixed_);
  }

  int Length() const { return static_cast<int>(text_.size()); }

  // As the findings are applied to plain text: language before typography, the first of two that clash, each without
  // what it leaves as it is. None may change markup, code or a character reference, nor the lines.
  Changes Choose(const std::vector<Constat>& findings) const {
    Changes chosen;
    for (const bool typographic : {false, true}) {
      for (const Constat& finding : findings) {
        if (!finding.remplacement || IsTypographic(finding) != typographic) continue;
        int start = finding.etendue.debut, end = finding.etendue.fin;
        if (start < 0 || end > Length() || start > end) continue;
        Vue replacement = *finding.remplacement;
        for (; start < end && replacement.starts_with(text_[start]); ++start) replacement.remove_prefix(1);
        for (; start < end && replacement.ends_with(text_[end - 1]); --end) replacement.remove_suffix(1);
        if (!KeepsLines(start, end, replacement) || !IsPlainText(start, end)) continue;
        Change change{ChaineN(replacement)};
        if (!KeepsMarkup(start, end, replacement, change.beforeMarkup)) continue;
        const std::pair key(start, end);
        const auto clashes = [&](auto other) { return other->first.first < end && start < other->first.second; };
        const auto following = chosen.lower_bound(key);
        if (following != chosen.end() && clashes(following)) continue;
        if (following != chosen.begin() && clashes(std::prev(following))) continue;
        chosen.emplace(key, std::move(change));
      }
    }
    return chosen;
  }

  bool TakesABreak(int start, int end) const {
    return std::any_of(prose_.isBreak.begin() + start, prose_.isBreak.begin() + end,
                       [](bool isBreak) { return isBreak; });
  }

  // A change may not join two lines, split one or move a break: a word taken away at the end of a line goes with the
  // space after it rather than the break before it ("the\nthe house" loses the second "the "), and a change that
  // still spans a break is left out. Nor may a line be left empty, or come to start with what would make it a list item
  // or a heading.
  bool KeepsLines(int& start, int& end, Vue replacement) const {
    if (std::ranges::any_of(replacement, IsLineEnd)) return false;
    if (replacement.empty() && TakesABreak(start, end)) {
      for (const int step : {1, -1}) {
        int from = start, to = end;
        const auto slides = [&] {
          return step > 0 ? to < Length() && text_[to] == text_[from] : from > 0 && text_[from - 1] == text_[to - 1];
        };
        for (; TakesABreak(from, to) && slides(); from += step, to += step) {
        }
        if (TakesABreak(from, to)) continue;
        start = from;
        end = to;
        break;
      }
    }
    if (TakesABreak(start, end)) return false;
    const bool startsALine = start > 0 && prose_.isBreak[start - 1];
    // A line left empty would end the paragraph there.
    if (replacement.empty() && startsALine && end < Length() && prose_.isBreak[end]) return false;
    return !startsALine || replacement.empty() || MayStartALine(replacement.front()) ||
           replacement.front() == text_[start];
  }

  bool IsPlainText(int start, int end) const {
    if (start == end) return start == 0 || start == Length() || !(prose_.isCode[start - 1] && prose_.isCode[start]);
    int covered = 0;
    for (int position = start; position < end; ++position) {
      if (prose_.isCode[position]) return false;
      // A character that stands for a reference ("&rsquo;") keeps the writer's form.
      if (!prose_.isBreak[position] && prose_.to[position] - prose_.from[position] != 1) return false;
      covered += prose_.to[position] - prose_.from[position];
    }
    return covered == prose_.to[end - 1] - prose_.from[start];
  }

  // Markup stands before `position` (an emphasis mark, a link's bracket, a tag), at either end of the text too, where
  // "**Note**" may open or close it; what stands beyond an end is the line's edge, a space.
  bool MarkupBefore(int position) const {
    if (Length() == 0) return false;
    if (position <= 0) return MarkupStart() < prose_.from[0];
    if (position >= Length()) return MarkupEnd() > prose_.to[Length() - 1];
    return prose_.from[position] > prose_.to[position - 1];
  }

  // Where the markup that opens the text starts ("**" before its first word), and where the markup that closes it ends.
  int MarkupStart() const {
    int start = prose_.from[0];
    while (start > 0 && SideOf(prose_.source[start - 1]) != Side::kSpace) --start;
    return start;
  }
  int MarkupEnd() const {
    int end = prose_.to[Length() - 1];
    while (end < prose_.source.Longueur() && SideOf(prose_.source[end]) != Side::kSpace) ++end;
    return end;
  }

  char16_t Before(int position) const { return position > 0 ? text_[position - 1] : u' '; }
  char16_t At(int position) const { return position < Length() ? text_[position] : u' '; }

  // Whatever stands beside markup keeps its kind (space, punctuation, word), so that the markup means what it meant:
  // "_Cargo.toml_ in" may not lose its space, nor "*a*" gain letters after its mark. An insertion at markup goes to
  // the side where it keeps that, before the markup when it ends the word there: "*a*" becomes "*an*".
  bool KeepsMarkup(int start, int end, Vue replacement, bool& beforeMarkup) const {
    if (start == end) {
      if (!MarkupBefore(start) || replacement.empty()) return true;
      if (SideOf(replacement.back()) == SideOf(Before(start))) {
        beforeMarkup = true;
        return true;
      }
      return SideOf(replacement.front()) == SideOf(At(start));
    }
    if (MarkupBefore(start)) {
      const char16_t now = !replacement.empty() ? replacement.front() : At(end);
      if (SideOf(now) != SideOf(text_[start])) return false;
    }
    if (MarkupBefore(end)) {
      const char16_t now = !replacement.empty() ? replacement.back() : Before(start);
      if (SideOf(now) != SideOf(text_[end - 1])) return false;
    }
    return true;
  }

  ChaineN SourceOf(int position) const {
    return prose_.source.SousChaine(prose_.from[position], prose_.to[position] - prose_.from[position]);
  }

  // A character of the corrected text, written from `source`.
  void Add(char16_t character, Vue source, bool isBreak, bool isCode, bool isLabel) {
    text_out_ += character;
    fixed_.from.push_back(out_.Longueur());
    out_ += source;
    fixed_.to.push_back(out_.Longueur());
    fixed_.isBreak.push_back(isBreak);
    fixed_.isCode.push_back(isCode);
    fixed_.isLabel.push_back(isLabel);
  }
  // A written character stays in the label it replaces a character of.
  void AddWritten(char16_t character) {
    const char16_t source[] = {character};
    const bool isLabel = next_ < std::ssize(prose_.isLabel) && prose_.isLabel[next_];
    Add(character, Vue(source, 1), false, false, isLabel);
  }

  // Copies the source up to `sourceEnd`, the analysed text up to `textEnd`.
  void CopyUpTo(int textEnd, int sourceEnd) {
    for (; next_ < textEnd; ++next_) {
      out_ += SousVue(prose_.source, source_, prose_.from[next_] - source_);
      Add(text_[next_], SourceOf(next_), prose_.isBreak[next_], prose_.isCode[next_], prose_.isLabel[next_]);
      source_ = prose_.to[next_];
    }
    out_ += SousVue(prose_.source, source_, sourceEnd - source_);
    source_ = std::max(source_, sourceEnd);
  }

  const Prose& prose_;
  Vue text_;
  ChaineN out_;
  ChaineN text_out_;
  Prose fixed_;
  int next_ = 0;    // in the analysed text: the next character to copy
  int source_ = 0;  // in the source: the next character to copy
};

// A paragraph longer than one text may be is read in parts, cut at its line breaks.
std::vector<Block> InParts(const std::vector<Block>& blocks) {
  std::vector<Block> parts;
  for (const Block& block : blocks) {
    parts.push_back({{}, block.genre, block.afterMarker});
    std::size_t start = block.runs.front().start;
    for (const Run& run : block.runs) {
      Runs& runs = parts.back().runs;
      if (run.kind == Run::Kind::kBreak && !runs.empty() && runs.back().end - start > kMostParagraphBytes / 2) {
        parts.push_back({{}, block.genre, false, true});
        continue;
      }
      if (runs.empty()) start = run.start;
      runs.push_back(run);
    }
  }
  return parts;
}

// Of a paragraph, the bytes from `start` to `end` of the document and the runs that lie in them.
struct Piece {
  std::size_t start, end;
  Runs runs;
};

// The paragraph whole, or in pieces of a text each where a line is too long for one: a piece ends inside a run of
// plain text, where a line of plain text would be cut, and the next begins there.
std::vector<Piece> InPieces(const Runs& runs, std::string_view bytes, std::size_t start, std::size_t end) {
  if (end - start <= kMostParagraphBytes) return {{start, end, runs}};
  std::vector<Piece> pieces = {{start, end, {}}};
  for (Run run : runs) {
    while (run.kind == Run::Kind::kText && run.end - pieces.back().start > kMostParagraphBytes / 2) {
      const std::size_t from = std::max(run.start, pieces.back().start);
      const std::size_t most = pieces.back().start + kMostParagraphBytes / 2;
      if (most <= from + 1) break;
      const std::size_t cut = from + CutPoint(bytes.substr(from, most - from));
      if (cut <= from) break;
      pieces.back().runs.push_back({run.kind, run.start, cut, run.isCode, run.isLabel});
      pieces.back().end = cut;
      pieces.push_back({cut, end, {}});
      run.start = cut;
    }
    pieces.back().runs.push_back(run);
  }
  return pieces;
}

// A line that a quotation's marks alone fill is as blank as an empty one.
bool IsBlankInQuotation(std::string_view bytes) { return bytes.find_first_not_of(" \t>") == std::string_view::npos; }

// "===" or "---" under a heading's text.
bool IsHeadingUnderline(std::string_view bytes) {
  const std::string_view line =
      WithoutTrailingBlanks(bytes.substr(std::min(bytes.find_first_not_of(" "), bytes.size())));
  return !line.empty() && line.find_first_not_of(line.front()) == std::string_view::npos &&
         (line.front() == '=' || line.front() == '-');
}

// "### `npm stage view`": an ATX heading that is one code span alone, as the entries of a reference name the command
// or the function that they describe.
bool IsCodeTermHeading(std::string_view bytes) {
  const std::size_t hashes = bytes.find_first_not_of(' ');
  if (hashes == std::string_view::npos || hashes > 3 || bytes[hashes] != '#') return false;
  const std::size_t space = bytes.find_first_not_of('#', hashes);
  if (space == std::string_view::npos || (bytes[space] != ' ' && bytes[space] != '\t')) return false;
  std::string_view text = WithoutTrailingBlanks(bytes.substr(space));
  while (!text.empty() && text.back() == '#') text.remove_suffix(1);  // the closing sequence of "## `ls` ##"
  text = WithoutTrailingBlanks(text);
  text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
  return text.size() > 2 && text.front() == '`' && text.back() == '`' && text.find('`', 1) == text.size() - 1;
}

bool IsFrontMatterFence(std::string_view bytes) {
  const std::string_view trimmed = WithoutTrailingBlanks(bytes);
  return trimmed == "---" || trimmed == "...";
}

bool IsListItem(const Line& line) { return line.prose && line.structure.genre == eGenreParagraphe::ElementDeListe; }

// What may stand between two items of one list: blank lines, a code block with its fences, or a paragraph of nothing
// but code, as the example under each item of a command's page is. A heading, a paragraph of prose, a table or HTML
// ends the list.
bool StandsBetweenItems(const Line& line) {
  if (!line.prose) {
    // A view, not a copy: the trimmed view must not outlive what it looks at.
    const std::string_view bytes = line.bytes;
    const std::string_view trimmed =
        WithoutTrailingBlanks(bytes.substr(std::min(bytes.find_first_not_of(" \t"), bytes.size())));
    return trimmed.empty() || line.isProgram || trimmed.starts_with("```") || trimmed.starts_with("~~~");
  }
  const Vue text = SansBlancs(line.text);
  return !IsListItem(line) && text.size() >= 2 && text.front() == u'`' && text.back() == u'`';
}

// The first word of an item, as the analysis finds it: its first run of letters.
ChaineN FirstWordOf(const Line& item) {
  const Vue text = item.text;
  const auto start = std::find_if(text.begin(), text.end(), UniCaractere::EstLettre);
  const auto end = std::find_if_not(start, text.end(), UniCaractere::EstLettre);
  return ChaineN(text.substr(static_cast<std::size_t>(start - text.begin()), static_cast<std::size_t>(end - start)));
}

// Tells each item of a list the first words of the items beside it, which code and blank lines may keep farther off
// than the lines that a paragraph is checked among: "Search all files" and, four lines on, "Search a folder and let
// user choose" open alike, as the steps of a command's page do.
void TellItemsTheirNeighbours(std::deque<Line>& lines, std::size_t first) {
  constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  std::size_t previous = kNone;  // the last item, with nothing since that ends its list
  for (std::size_t rank = first; rank < lines.size(); ++rank) {
    Line& line = lines[rank];
    if (!IsListItem(line)) {
      if (!StandsBetweenItems(line)) previous = kNone;
      continue;
    }
    line.structure.elementsVoisinsConnus = true;
    if (previous != kNone) {
      line.structure.premierMotDeLElementPrecedent = FirstWordOf(lines[previous]);
      lines[previous].structure.premierMotDeLElementSuivant = FirstWordOf(line);
    }
    previous = rank;
  }
}

}  // namespace

Prose::Place Prose::PlaceOf(int position) const {
  const int at = position < static_cast<int>(from.size()) ? from[position] : end;
  const auto line = std::upper_bound(lineStarts.begin(), lineStarts.end(), at) - 1;
  const Vue before = SousVue(source, *line, at - *line);
  const long column = 1 + std::count_if(before.begin(), before.end(), [](char16_t u) { return !IsLowSurrogate(u); });
  const bool first = line == lineStarts.begin();
  return {firstLine + (line - lineStarts.begin()), column + (first ? firstColumn - 1 : 0),
          static_cast<long>(VersUtf8(before).size()) + (first ? firstByte : 0)};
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
  Line fixed = line;
  if (line.fixLeftToWriter) return fixed;
  if (!line.prose) {
    // A line stays one line.
    std::vector<Constat> kept;
    std::ranges::copy_if(findings, std::back_inserter(kept), [](const Constat& finding) {
      return !finding.remplacement || std::ranges::none_of(*finding.remplacement, IsLineEnd);
    });
    fixed.text = AppliqueConstats(line.text, kept);
    fixed.bytes = VersUtf8(fixed.text);
    return fixed;
  }
  auto prose = std::make_shared<Prose>(ProseFixer::Fix(*line.prose, line.text, findings, fixed.text));
  fixed.bytes = VersUtf8(prose->source);
  fixed.prose = std::move(prose);
  return fixed;
}

namespace {

bool ChangesOnlyTheCase(const Line& line, const Constat& finding) {
  const auto [start, end] = finding.etendue;
  if (!finding.remplacement || start >= end) return false;
  const Vue written = SousVue(line.text, start, end - start);
  return written != Vue(*finding.remplacement) && Egal(written, *finding.remplacement, Malgray::Casse);
}

// "* `depth` Number, default `1`", "`where` base folder": the words after a code term that opens the paragraph describe
// it, as a note whose writer opens it with a capital or not. Where they start, or -1 when no code opens it.
int StartOfADescription(const Line& line) {
  const std::vector<bool>& isCode = line.prose->isCode;
  if (isCode.empty() || !isCode.front()) return -1;
  const auto text = Vue(line.text);
  std::size_t start = std::ranges::find(isCode, false) - isCode.begin();
  if (start == 0 || start >= text.size() || !UniCaractere::EstBlanc(text[start])) return -1;
  while (start < text.size() && UniCaractere::EstBlanc(text[start])) ++start;
  return static_cast<int>(start);
}

// "being **connected to** to reach", "read [the guide](…) guide": a word that its writer sets on both sides of an
// emphasis mark or of a link's edge stands twice on purpose, once in each phrase. A finding that keeps one copy of it
// mends no slip.
bool KeepsOneCopyOfAWordAcrossMarkup(const Line& line, const Constat& finding) {
  const auto [start, end] = finding.etendue;
  if (!finding.remplacement || finding.remplacement->empty() || start < 1 || end > std::ssize(line.prose->from))
    return false;
  const Vue written = SousVue(line.text, start, end - start);
  const Vue kept = *finding.remplacement;
  const auto copy = std::ssize(kept);
  if (std::ssize(written) != 2 * copy + 1 || written[copy] != u' ' ||
      !Egal(SousVue(written, 0, copy), kept, Malgray::Casse) ||
      !Egal(SousVue(written, copy + 1, copy), kept, Malgray::Casse))
    return false;
  // Each character of the text stands right after the one before it in the source, but where markup comes between.
  const Prose& prose = *line.prose;
  const int space = start + static_cast<int>(copy);
  return prose.to[space - 1] != prose.from[space] || prose.to[space] != prose.from[space + 1];
}

}  // namespace

void DropFindingsInCode(const Line& line, std::vector<Constat>& findings) {
  if (!line.prose) return;
  const std::vector<bool>& isCode = line.prose->isCode;
  const std::vector<bool>& isLabel = line.prose->isLabel;
  const int description = StartOfADescription(line);
  std::erase_if(findings, [&](const Constat& finding) {
    const auto [start, end] = finding.etendue;
    if (start == end) return start > 0 && start < std::ssize(isCode) && isCode[start - 1] && isCode[start];
    if (start == description && ChangesOnlyTheCase(line, finding)) return true;
    if (KeepsOneCopyOfAWordAcrossMarkup(line, finding)) return true;
    if (ChangesOnlyTheCase(line, finding) && end <= std::ssize(isLabel) &&
        std::all_of(isLabel.begin() + start, isLabel.begin() + end, [](bool label) { return label; }))
      return true;
    return std::any_of(isCode.begin() + start, isCode.begin() + end, [](bool code) { return code; });
  });
}

void ReadCharacterReferences(Line& line) {
  if (!line.isUtf8 || line.prose || line.bytes.find('&') == std::string::npos) return;
  Runs runs;
  std::size_t plain = 0;
  bool found = false;
  for (std::size_t at = line.bytes.find('&'); at != std::string::npos; at = line.bytes.find('&', at + 1)) {
    const std::size_t length = ReferenceLength(std::string_view(line.bytes).substr(at));
    if (length == 0 || DecodeReference(std::string_view(line.bytes).substr(at, length)).empty()) continue;
    if (at > plain) runs.push_back({Run::Kind::kText, plain, at});
    runs.push_back({Run::Kind::kReference, at, at + length});
    plain = at + length;
    found = true;
  }
  if (!found) return;
  if (plain < line.bytes.size()) runs.push_back({Run::Kind::kText, plain, line.bytes.size()});
  auto prose = std::make_shared<Prose>();
  prose->source = DepuisUtf8(line.bytes);
  prose->firstLine = line.number;
  prose->firstColumn = line.startColumn;
  prose->firstByte = line.startByte + std::ssize(line.before) -
                     (line.before.starts_with(kByteOrderMark) ? std::ssize(kByteOrderMark) : 0);
  prose->lineStarts = {0};
  line.text.clear();
  FillProse(*prose, line.text, line.bytes, 0, runs);
  prose->end = prose->source.Longueur();
  line.prose = std::move(prose);
}

void MarkdownBlocks::Add(Line piece, bool continues) {
  if (passing_) {
    const bool whole = piece.startByte == 0 && !continues;
    const bool cuts = whole && IsPlaceToCut(piece);
    lastBlank_ = whole && IsBlank(piece.bytes);
    if (!cuts) return Pass(std::move(piece));
    passing_ = false;
  }
  if (joining_ && !lines_.empty()) {
    Line& line = lines_.back();
    line.bytes += piece.bytes;
    line.after = piece.after;
    line.isUtf8 = line.isUtf8 && piece.isUtf8;
    bytes_ += piece.bytes.size() + piece.after.size();
  } else {
    // Whether a section may end before this line is known before the line: front matter may close on it.
    const bool cuts = IsPlaceToCut(piece) && !lines_.empty();
    if (!started_ && lines_.empty() && WithoutTrailingBlanks(piece.bytes) == "---") {
      frontMatterOpen_ = true;
    } else if (frontMatterOpen_ && IsFrontMatterFence(piece.bytes)) {
      frontMatterOpen_ = false;
    }
    lastBlank_ = IsBlank(piece.bytes);
    bytes_ += piece.bytes.size() + piece.after.size();
    piece.text = {};  // each paragraph makes its own
    lines_.push_back(std::move(piece));
    if (cuts && bytes_ >= std::max(nextTry_, kSectionBytes) && TrySection(false)) {
      joining_ = continues;
      return;
    }
  }
  joining_ = continues;
  // Too long to hold: a long paragraph or list is read as far as it goes; a fence or HTML that may be open goes out as
  // it is, and so does the rest up to a place to cut.
  if (bytes_ >= kMostSectionBytes && (lines_.size() < 2 || !TrySection(false))) {
    for (Line& line : lines_) Pass(std::move(line));
    lines_.clear();
    bytes_ = 0;
    passing_ = true;
    started_ = true;
    frontMatterOpen_ = false;
  }
}

// After a blank line, a line that starts at the margin closes every container, and a block begins there, unless a
// fence or an HTML block is still open; front matter is not cut.
bool MarkdownBlocks::IsPlaceToCut(const Line& line) const {
  return lastBlank_ && !frontMatterOpen_ && !line.bytes.empty() && line.bytes[0] != ' ' && line.bytes[0] != '\t' &&
         !IsBlank(line.bytes);
}

void MarkdownBlocks::Finish() {
  if (passing_) return;
  frontMatterOpen_ = false;
  TrySection(true);
}

std::optional<Line> MarkdownBlocks::Take() {
  if (ready_.empty()) return std::nullopt;
  Line line = std::move(ready_.front());
  ready_.pop_front();
  return line;
}

void MarkdownBlocks::Pass(Line line) {
  static const auto kNoCode = std::make_shared<const std::vector<ChaineN>>();
  if (!line.codeTexts) line.codeTexts = kNoCode;
  line.isCode = true;
  line.text.clear();  // code is no context for the prose around it
  ready_.push_back(std::move(line));
}

// Reads the lines held, all of them at the end, or else all but the last, unless a fence or an HTML block may reach
// past them.
bool MarkdownBlocks::TrySection(bool atEnd) {
  const std::size_t count = atEnd ? lines_.size() : lines_.size() - 1;
  if (count == 0) return true;
  const std::size_t firstReady = ready_.size();
  std::string bytes;
  std::vector<std::size_t> starts;
  for (std::size_t rank = 0; rank < count; ++rank) {
    starts.push_back(bytes.size());
    bytes += lines_[rank].bytes;
    bytes += lines_[rank].after;
  }
  // Front matter: "---" on the first line of the document, up to "---" or "...". Without its end, it is none.
  std::size_t body = 0;
  if (!started_ && WithoutTrailingBlanks(lines_[0].bytes) == "---") {
    for (std::size_t rank = 1; rank < count; ++rank) {
      if (IsFrontMatterFence(lines_[rank].bytes)) {
        body = rank + 1;
        break;
      }
    }
  }
  const Parse parse(bytes, body < count ? starts[body] : bytes.size(), dialect_);
  if (!atEnd && (parse.lastTop == MD_BLOCK_CODE || parse.lastTop == MD_BLOCK_HTML)) {
    nextTry_ = bytes_ + kSectionBytes / 4;
    return false;
  }
  started_ = true;
  const auto codeTexts = std::make_shared<const std::vector<ChaineN>>(parse.codeTexts);
  const auto lineOf = [&](std::size_t byte) {
    return static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), byte) - starts.begin()) - 1;
  };
  std::vector<bool> isProgram(count, false);
  for (const std::size_t byte : parse.programBytes) isProgram[lineOf(byte)] = true;
  // Only blank lines stand between two lines of prose, and the underline of a heading.
  const auto onlyBlankBetween = [&](long before, long after) {
    for (long rank = before + 1; rank < after; ++rank) {
      const std::string_view line = lines_[rank].bytes;
      if (!IsBlankInQuotation(line) && !(rank == before + 1 && before >= 0 && IsHeadingUnderline(line))) return false;
    }
    return true;
  };
  std::size_t next = 0;  // the next line to hand out
  const auto passUpTo = [&](std::size_t end) {
    for (; next < end; ++next) {
      lines_[next].codeTexts = codeTexts;
      lines_[next].isProgram = isProgram[next];
      Pass(std::move(lines_[next]));
    }
  };
  const std::vector<Block> parts = InParts(parse.blocks);
  std::vector<std::pair<std::size_t, std::size_t>> spans;  // the first and last line of each part
  for (const Block& block : parts) {
    std::size_t first = block.runs.front().start, last = first;
    for (const Run& run : block.runs) {
      if (run.kind != Run::Kind::kBreak) last = std::max(last, run.end > run.start ? run.end - 1 : run.start);
    }
    spans.emplace_back(lineOf(first), lineOf(last));
  }
  // The last line of the prose before, or the line before the body of the document.
  long lastProse = static_cast<long>(std::min(body, count)) - 1;
  for (std::size_t rank = 0; rank < parts.size(); ++rank) {
    const Block& block = parts[rank];
    const auto [firstLine, lastLine] = spans[rank];
    if (firstLine < next || lastLine >= count) continue;
    // A sentence may go on across a code block, a directive, HTML or any other line that is no prose: "the output
    // is", a block, "where `n` is". The text after a list's marker starts as its writer likes.
    // "!!! note", a blank line, then its body: a fix there is left to the writer, as the page is code to CommonMark.
    const bool held = std::ranges::any_of(block.runs, [&](const Run& run) {
      return run.kind != Run::Kind::kBreak && run.start < run.end && parse.HeldAsCode(run.start);
    });
    StructureParagraphe structure{block.genre};
    // The one line under a heading that names a code term sums the entry up, as a caption does ("### `npm stage
    // view`", then "View details of a staged package"): it is due no period.
    if (block.genre == eGenreParagraphe::Texte && firstLine == lastLine && !block.continues) {
      long above = static_cast<long>(firstLine) - 1;
      while (above >= 0 && IsBlankInQuotation(lines_[above].bytes)) --above;
      if (above >= 0 && IsCodeTermHeading(lines_[above].bytes)) structure.genre = eGenreParagraphe::Legende;
    }
    structure.ouverture = block.continues ? eOuvertureParagraphe::Inconnue
                          : block.afterMarker || !onlyBlankBetween(lastProse, static_cast<long>(firstLine))
                              ? eOuvertureParagraphe::CasseLibre
                              : eOuvertureParagraphe::Phrase;
    const bool followed = rank + 1 < parts.size() && parts[rank + 1].continues;
    const std::size_t nextProse = rank + 1 < parts.size() ? std::min(spans[rank + 1].first, count) : count;
    // "A better strategy is to", then the steps: a paragraph that a list follows may go on into its items.
    const bool introducesList = block.genre == eGenreParagraphe::Texte && rank + 1 < parts.size() &&
                                parts[rank + 1].genre == eGenreParagraphe::ElementDeListe &&
                                parts[rank + 1].afterMarker;
    structure.continueApres =
        !followed && (introducesList || !onlyBlankBetween(static_cast<long>(lastLine), static_cast<long>(nextProse)));
    lastProse = static_cast<long>(lastLine);
    passUpTo(firstLine);
    bool readable = true;
    for (std::size_t line = firstLine; line <= lastLine; ++line) readable &= lines_[line].isUtf8;
    if (!readable) continue;
    // A paragraph that holds a line too long for one text is checked in pieces, as such a line of plain text is; each
    // piece but the last ends inside a line, and the next starts there and goes on with its sentence.
    const std::size_t end = starts[lastLine] + lines_[lastLine].bytes.size();
    const std::vector<Piece> pieces = InPieces(block.runs, bytes, starts[firstLine], end);
    for (const Piece& piece : pieces) {
      const std::size_t line = lineOf(piece.start);
      Line paragraph;
      auto prose = std::make_shared<Prose>();
      paragraph.number = prose->firstLine = lines_[line].number;
      paragraph.structure = structure;
      paragraph.fixLeftToWriter = held;
      if (&piece == &pieces.front()) {
        paragraph.before = lines_[firstLine].before;
      } else {
        paragraph.structure.ouverture = eOuvertureParagraphe::Inconnue;
      }
      if (&piece == &pieces.back()) {
        paragraph.after = lines_[lastLine].after;
      } else {
        paragraph.structure.continueApres = true;
      }
      paragraph.bytes = bytes.substr(piece.start, piece.end - piece.start);
      const std::string_view inLine = std::string_view(bytes).substr(starts[line], piece.start - starts[line]);
      prose->firstByte = static_cast<long>(inLine.size());
      prose->firstColumn = 1 + Characters(inLine);
      prose->source = DepuisUtf8(paragraph.bytes);
      FindLineStarts(*prose);
      FillProse(*prose, paragraph.text, paragraph.bytes, piece.start, piece.runs);
      paragraph.prose = std::move(prose);
      paragraph.codeTexts = codeTexts;
      ready_.push_back(std::move(paragraph));
    }
    next = lastLine + 1;
  }
  passUpTo(count);
  TellItemsTheirNeighbours(ready_, firstReady);
  lines_.erase(lines_.begin(), lines_.begin() + static_cast<long>(count));
  bytes_ = 0;
  for (const Line& line : lines_) bytes_ += line.bytes.size() + line.after.size();
  nextTry_ = 0;
  return true;
}

}  // namespace parlix::host
