// Docs sites extend Markdown with lines and spans of their own, which a CommonMark parser takes for text: a `:::` line
// would be glued to the paragraph before it, an admonition's indented body read as code, `{#install}` checked as words.
// The copy that the parser reads has those lines blank and those bodies moved to where its own blocks would put them,
// and the spans a parser could misread are filled with an inert sign; the reader then keeps them as markup or code.
#include "host/markdown_extensions.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace parlix::host {
namespace {

// What stands for a span of an extension in the copy: a sign that opens no CommonMark form, so that what is beside the
// span reads as it did ("**{{ name }}**" stays strong).
constexpr char kFiller = '%';
// An admonition's or a tab's body is indented this far past its first line.
constexpr std::size_t kBodyIndent = 4;
constexpr std::string_view kAlertKinds[] = {"note", "tip", "important", "warning", "caution"};

bool IsBlankByte(char byte) { return byte == ' ' || byte == '\t' || byte == '\r'; }
bool IsBlank(std::string_view bytes) { return std::ranges::all_of(bytes, IsBlankByte); }
bool IsLetter(char byte) { return std::isalpha(static_cast<unsigned char>(byte)) != 0; }
bool IsWordByte(char byte) { return std::isalnum(static_cast<unsigned char>(byte)) != 0 || byte == '_' || byte == '-'; }

std::string_view TrimmedEnd(std::string_view bytes) {
  while (!bytes.empty() && (IsBlankByte(bytes.back()) || bytes.back() == '\n')) bytes.remove_suffix(1);
  return bytes;
}

std::size_t SkipBlanks(std::string_view bytes, std::size_t at) {
  while (at < bytes.size() && IsBlankByte(bytes[at])) ++at;
  return at;
}

// The columns of a line's indent, a tab reaching the next multiple of four.
std::size_t IndentOf(std::string_view line) {
  std::size_t columns = 0;
  for (const char byte : line) {
    if (byte == ' ') {
      ++columns;
    } else if (byte == '\t') {
      columns += 4 - columns % 4;
    } else {
      break;
    }
  }
  return columns;
}

// The bytes at the start of a line that make up `columns` of its indent, or fewer when a tab reaches past them.
std::size_t IndentBytes(std::string_view line, std::size_t columns) {
  std::size_t bytes = 0, reached = 0;
  while (bytes < line.size() && reached < columns) {
    const std::size_t next = line[bytes] == ' ' ? reached + 1 : line[bytes] == '\t' ? reached + 4 - reached % 4 : 0;
    if (next == 0 || next > columns) break;
    reached = next;
    ++bytes;
  }
  return bytes;
}

// After the "> " of quotations and the indent: where the line's own text starts.
std::size_t QuotePrefix(std::string_view line) {
  std::size_t at = 0;
  for (;;) {
    const std::size_t mark = SkipBlanks(line, at);
    if (mark >= line.size() || line[mark] != '>') return at;
    at = mark + 1;
    if (at < line.size() && line[at] == ' ') ++at;
  }
}

// "```", "~~~~" after a quotation's marks, an indent or a list item's bullet: the mark and how many.
std::pair<char, std::size_t> FenceOf(std::string_view text) {
  std::size_t at = SkipBlanks(text, 0);
  std::size_t bullet = at;
  while (bullet < text.size() && std::isdigit(static_cast<unsigned char>(text[bullet]))) ++bullet;
  const bool numbered = bullet > at && bullet < text.size() && (text[bullet] == '.' || text[bullet] == ')');
  if (numbered || (at < text.size() && std::string_view("-*+").find(text[at]) != std::string_view::npos &&
                   at + 1 < text.size() && text[at + 1] == ' ')) {
    at = SkipBlanks(text, (numbered ? bullet : at) + 1);
  }
  if (at >= text.size() || (text[at] != '`' && text[at] != '~')) return {0, 0};
  std::size_t length = 0;
  while (at + length < text.size() && text[at + length] == text[at]) ++length;
  if (length < 3) return {0, 0};
  // An info string never holds a backtick: "``` x ```" is inline code.
  if (text[at] == '`' && text.find('`', at + length) != std::string_view::npos) return {0, 0};
  return {text[at], length};
}

bool ClosesFence(std::string_view text, char mark, std::size_t length) {
  const std::size_t at = SkipBlanks(text, 0);
  std::size_t run = 0;
  while (at + run < text.size() && text[at + run] == mark) ++run;
  return run >= length && IsBlank(text.substr(at + run));
}

bool StartsWithWord(std::string_view text, std::string_view word) {
  return text.starts_with(word) && text.size() > word.size() && IsBlankByte(text[word.size()]);
}

// "import Tabs from '...';", "import { Code } from", "export const title = ...": a statement of MDX's module, which
// opens after a blank line; a line of prose may start with the same words ("import the file first").
bool IsModuleStatement(std::string_view text) {
  constexpr std::string_view kImport = "import", kExport = "export";
  if (StartsWithWord(text, kImport)) {
    const std::string_view imported = text.substr(SkipBlanks(text, kImport.size()));
    // "import the data from a file" is prose: a module comes from a quoted path.
    const bool fromPath =
        text.find(" from '") != std::string_view::npos || text.find(" from \"") != std::string_view::npos;
    return fromPath || imported.starts_with("{") || imported.starts_with("*") || imported.starts_with("'") ||
           imported.starts_with("\"");
  }
  if (!StartsWithWord(text, kExport)) return false;
  const std::string_view declared = text.substr(SkipBlanks(text, kExport.size()));
  for (const std::string_view word : {"const", "let", "var", "function", "async", "class", "default"}) {
    if (StartsWithWord(declared, word)) return true;
  }
  return declared.starts_with("{") || declared.starts_with("*");
}

// ": The definition of the term above."
bool IsDefinition(std::string_view text) {
  return text.size() > 2 && text[0] == ':' && IsBlankByte(text[1]) && !IsBlankByte(text[SkipBlanks(text, 1)]);
}

// ":::", "::: warning Title", ":::tip[Title]", "::::": a container directive opens or closes.
bool IsDirective(std::string_view text) {
  std::size_t colons = 0;
  while (colons < text.size() && text[colons] == ':') ++colons;
  if (colons < 3) return false;
  return colons == text.size() || IsBlankByte(text[colons]) || IsLetter(text[colons]) || text[colons] == '{' ||
         text[colons] == '[';
}

// "!!! note", "??? tip "Title"", "???+ example", "=== "Tab"": a block whose body is indented under it.
bool OpensIndentedBody(std::string_view text) {
  for (const std::string_view mark : {"!!!", "???+", "???"}) {
    if (!text.starts_with(mark)) continue;
    const std::size_t word = SkipBlanks(text, mark.size());
    return word > mark.size() && word < text.size() && (IsLetter(text[word]) || text[word] == '"');
  }
  for (const std::string_view mark : {"===!", "===+", "==="}) {
    if (!text.starts_with(mark)) continue;
    const std::size_t title = SkipBlanks(text, mark.size());
    return title > mark.size() && title < text.size() && (text[title] == '"' || text[title] == '\'');
  }
  return false;
}

// "[!NOTE]", "[!Warning]": the length of the alert's marker that starts `text`, or 0.
std::size_t AlertLength(std::string_view text) {
  if (!text.starts_with("[!")) return 0;
  const std::size_t close = text.find(']');
  if (close == std::string_view::npos) return 0;
  std::string kind(text.substr(2, close - 2));
  for (char& byte : kind) byte = static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
  return std::ranges::find(kAlertKinds, kind) != std::end(kAlertKinds) ? close + 1 : 0;
}

// The end of the quoted string that starts at `at`, or npos.
std::size_t StringEnd(std::string_view text, std::size_t at) {
  const std::size_t close = text.find(text[at], at + 1);
  return close == std::string_view::npos ? close : close + 1;
}

// "{#install}", "{ #id .class key=value }", "{: .note }": the end of the attribute list that starts at `at`, or 0.
std::size_t AttributeListEnd(std::string_view text, std::size_t at) {
  std::size_t next = at + 1;
  const bool colon = next < text.size() && text[next] == ':';
  if (colon) ++next;
  std::size_t items = 0;
  for (;;) {
    next = SkipBlanks(text, next);
    if (next >= text.size()) return 0;
    if (text[next] == '}') return items > 0 ? next + 1 : 0;
    if (items > 0 && !IsBlankByte(text[next - 1])) return 0;
    std::size_t end = next;
    if (text[next] == '#' || text[next] == '.') {
      ++end;
      while (end < text.size() && (IsWordByte(text[end]) || text[end] == ':' || text[end] == '.')) ++end;
      if (end == next + 1) return 0;
    } else if (IsLetter(text[next]) || text[next] == '_') {
      while (end < text.size() && (IsWordByte(text[end]) || text[end] == ':')) ++end;
      if (end < text.size() && text[end] == '=') {
        ++end;
        if (end < text.size() && (text[end] == '"' || text[end] == '\'')) {
          end = StringEnd(text, end);
          if (end == std::string_view::npos) return 0;
        } else {
          const std::size_t value = end;
          while (end < text.size() && !IsBlankByte(text[end]) && text[end] != '}' && text[end] != '\n') ++end;
          if (end == value) return 0;
        }
      } else if (!colon) {
        return 0;  // a bare word is an attribute only in "{: ... }"; "{word}" is text
      }
    } else {
      return 0;
    }
    if (std::string_view(text.substr(next, end - next)).find('\n') != std::string_view::npos) return 0;
    next = end;
    ++items;
  }
}

// The end of the braces that open at `at`, strings and comments aside, up to `limit`, or npos. A quotation mark that
// no other closes is an apostrophe: "{/* don't */}".
std::size_t BracesEnd(std::string_view text, std::size_t at, std::size_t limit) {
  int depth = 0;
  for (std::size_t next = at; next < limit; ++next) {
    const char byte = text[next];
    if (byte == '"' || byte == '\'' || byte == '`') {
      const std::size_t close = text.find(byte, next + 1);
      if (close != std::string_view::npos && close < limit) next = close;
    } else if (text.substr(next, 2) == "/*") {
      const std::size_t close = text.find("*/", next + 2);
      if (close == std::string_view::npos || close + 2 > limit) return std::string_view::npos;
      next = close + 1;
    } else if (byte == '{') {
      ++depth;
    } else if (byte == '}' && --depth == 0) {
      return next + 1;
    }
  }
  return std::string_view::npos;
}

// "<Badge text="new" />", "<Tabs>", "</TabItem>", "<>": the end of the JSX tag that opens at `at`, or npos.
std::size_t JsxTagEnd(std::string_view text, std::size_t at, std::size_t limit) {
  std::size_t next = at + 1;
  if (next < limit && text[next] == '/') ++next;
  if (next < limit && text[next] == '>') return next + 1;
  if (next >= limit || !IsLetter(text[next])) return std::string_view::npos;
  while (next < limit && (IsWordByte(text[next]) || text[next] == '.' || text[next] == ':')) ++next;
  for (;;) {
    while (next < limit && std::isspace(static_cast<unsigned char>(text[next]))) ++next;
    if (next >= limit) return std::string_view::npos;
    if (text[next] == '>') return next + 1;
    if (text[next] == '/') return next + 1 < limit && text[next + 1] == '>' ? next + 2 : std::string_view::npos;
    if (text[next] == '{') {
      next = BracesEnd(text, next, limit);
      if (next == std::string_view::npos) return next;
      continue;
    }
    const std::size_t name = next;
    while (next < limit && (IsWordByte(text[next]) || text[next] == ':' || text[next] == '.')) ++next;
    if (next == name) return std::string_view::npos;
    if (next >= limit || text[next] != '=') continue;
    ++next;
    if (next < limit && (text[next] == '"' || text[next] == '\'')) {
      next = StringEnd(text, next);
      if (next == std::string_view::npos || next > limit) return std::string_view::npos;
    } else if (next < limit && text[next] == '{') {
      next = BracesEnd(text, next, limit);
      if (next == std::string_view::npos) return next;
    } else {
      return std::string_view::npos;
    }
  }
}

// The end of a template tag that opens at `at` ("{% raw %}", "{{ page.title }}", "{{< note >}}"), or npos.
std::size_t TemplateTagEnd(std::string_view text, std::size_t at, std::size_t limit) {
  if (at + 1 >= limit || (text[at + 1] != '%' && text[at + 1] != '{')) return std::string_view::npos;
  const std::string_view close = text[at + 1] == '%' ? "%}" : "}}";
  const std::size_t end = text.find(close, at + 2);
  return end == std::string_view::npos || end + 2 > limit ? std::string_view::npos : end + 2;
}

// ":material-alert:", ":octicons-search-24:", ":smile:": an icon or an emoji, which stands for a picture;
// "++ctrl+alt+del++": keys. Their names are the site's, not words. The end of the one that starts at `at`, or npos.
std::size_t ShortcodeEnd(std::string_view text, std::size_t at, std::size_t limit) {
  const std::string_view mark = text[at] == ':' ? ":" : "++";
  if (text.substr(at, mark.size()) != mark) return std::string_view::npos;
  if (at > 0 &&
      (std::isalnum(static_cast<unsigned char>(text[at - 1])) != 0 || text[at - 1] == ':' || text[at - 1] == '+')) {
    return std::string_view::npos;
  }
  std::size_t end = at + mark.size();
  bool letter = false;
  const auto inName = [&](char byte) {
    return std::islower(static_cast<unsigned char>(byte)) != 0 || std::isdigit(static_cast<unsigned char>(byte)) != 0 ||
           byte == '-' || byte == '_' || (mark == "++" ? byte == '+' && text.substr(end, 2) != "++" : byte == '+');
  };
  while (end < limit && inName(text[end])) letter |= IsLetter(text[end++]);
  if (!letter || text.substr(end, mark.size()) != mark || !IsWordByte(text[end - 1])) return std::string_view::npos;
  end += mark.size();
  const bool glued = end < limit && (std::isalnum(static_cast<unsigned char>(text[end])) != 0 || text[end] == ':');
  return glued ? std::string_view::npos : end;
}

}  // namespace

Dialect DialectOf(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || path.size() - dot != 4) return Dialect::kMarkdown;
  std::string extension(path.substr(dot));
  for (char& byte : extension) byte = static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
  return extension == ".mdx" ? Dialect::kMdx : Dialect::kMarkdown;
}

ExtendedMarkdown::ExtendedMarkdown(std::string_view document, Dialect dialect) {
  ReadLines(document, dialect);
  ReadSpans(dialect);
  BlankOwnedLines();
}

bool ExtendedMarkdown::HeldAsCode(std::size_t source) const {
  const auto after = std::upper_bound(sourceStarts_.begin(), sourceStarts_.end(), source);
  return after != sourceStarts_.begin() && isHeld_[static_cast<std::size_t>(after - sourceStarts_.begin() - 1)];
}

std::size_t ExtendedMarkdown::SourceOf(std::size_t parsed) const {
  if (lineStarts_.empty()) return parsed;
  const auto line = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), parsed) - lineStarts_.begin() - 1;
  return sourceStarts_[line] + (parsed - lineStarts_[line]);
}

// Line by line: fences and indented code are left as they are; the lines that extensions own whole are made blank; the
// body of an admonition or a tab loses the indent that puts it under its first line.
void ExtendedMarkdown::ReadLines(std::string_view document, Dialect dialect) {
  parsed_.reserve(document.size());
  char fence = 0;
  std::size_t fenceLength = 0, fenceDepth = 0;
  // MDX has no indented code, so a fence indented four columns or more is still a fence there, under an element most
  // often; the CommonMark parser would read its first lines as indented code and those less indented as prose. Its
  // lines lose that indent for the parser.
  std::size_t fenceShift = 0;
  std::vector<std::size_t> bodies;  // the indents of the open admonitions and tabs, in columns
  bool moduleLines = false;         // MDX's import and export statements run up to a blank line
  bool lastBlank = true;            // as the parser sees it: a line made blank is one
  bool indentedCode = false;        // it goes on over blank lines
  bool lastListish = false;         // the last line of prose was a list item's or indented: what is indented goes on
  // As CommonMark alone reads the document, an indented body after a blank line is code; so are the body lines that
  // follow it, up to a line that is less indented.
  bool rawLastBlank = true, heldLast = false, rawLastTextIndented = false;
  for (std::size_t start = 0; start < document.size();) {
    const std::size_t newline = document.find('\n', start);
    const std::size_t end = newline == std::string_view::npos ? document.size() : newline + 1;
    const std::string_view whole = document.substr(start, end - start);
    const bool blank = IsBlank(whole.substr(0, whole.size() - (newline == std::string_view::npos ? 0 : 1)));
    const std::size_t indent = IndentOf(whole);
    if (!blank) {
      while (!bodies.empty() && indent < bodies.back() + kBodyIndent) bodies.pop_back();
      if (fence != 0 && bodies.size() < fenceDepth) fence = fenceShift = 0;
    }
    std::size_t removed = IndentBytes(whole, kBodyIndent * bodies.size());
    if (dialect == Dialect::kMdx && !blank) {
      const std::string_view rest = whole.substr(removed);
      if (fence == 0 && IndentOf(rest) >= kBodyIndent && QuotePrefix(rest) == 0 && FenceOf(rest).second > 0) {
        fenceShift = IndentOf(rest);
      }
      removed += IndentBytes(rest, fenceShift);
    }
    lineStarts_.push_back(parsed_.size());
    sourceStarts_.push_back(start + removed);
    const std::size_t lineStart = parsed_.size();
    parsed_ += whole.substr(removed);
    const std::string copy(TrimmedEnd(std::string_view(parsed_).substr(lineStart)));
    bool masked = false;
    const auto blankFrom = [&](std::size_t from) {
      for (std::size_t at = lineStart + from; at < parsed_.size(); ++at) {
        if (parsed_[at] != '\n' && parsed_[at] != '\r') parsed_[at] = ' ';
      }
      masked = true;
    };
    bool prose = false;
    const std::size_t quote = QuotePrefix(copy);
    const std::size_t own = SkipBlanks(copy, quote);
    const std::string_view text = std::string_view(copy).substr(own);
    const bool indented = dialect == Dialect::kMarkdown && !blank && quote == 0 && IndentOf(copy) >= kBodyIndent &&
                          (indentedCode || (lastBlank && !lastListish));
    if (!blank && fence == 0) indentedCode = indented;
    if (fence != 0) {
      if (ClosesFence(std::string_view(copy).substr(quote), fence, fenceLength)) fence = fenceShift = 0;
    } else if (blank || indented) {
      // nothing of an extension: a blank line, or indented code
    } else if (const auto [mark, length] = FenceOf(std::string_view(copy).substr(quote)); length > 0) {
      fence = mark;
      fenceLength = length;
      fenceDepth = bodies.size();
    } else if (moduleLines) {
      blankFrom(0);
    } else if (dialect == Dialect::kMdx && own == 0 && lastBlank && IsModuleStatement(text)) {
      moduleLines = true;
      blankFrom(0);
    } else if (IsDirective(text) || (quote > 0 && AlertLength(text) == text.size()) ||
               (text[0] == '{' && AttributeListEnd(text, 0) == text.size())) {
      blankFrom(quote);
    } else if (OpensIndentedBody(text)) {
      bodies.push_back(indent);
      blankFrom(quote);
    } else if (IsDefinition(text) && own < kBodyIndent) {
      // "Term" then ": What it means": the parser reads the definition as a list item, its own block after the term.
      parsed_[lineStart + own] = '-';
      definitions_.push_back(start + removed + own);
      prose = true;
    } else {
      prose = true;
      if (quote > 0 && AlertLength(text) > 0) {
        // "> [!TIP] Keep it short.": the marker is markup, the words after it prose.
        const std::size_t marker = lineStart + own;
        Own(marker, marker + AlertLength(text), ExtensionStretch::Kind::kMarkup);
      }
      const std::size_t bullet = SkipBlanks(copy, 0);
      const std::string_view item = std::string_view(copy).substr(bullet);
      lastListish = bullet > 0 || item.starts_with("- ") || item.starts_with("* ") || item.starts_with("+ ") ||
                    (!item.empty() && std::isdigit(static_cast<unsigned char>(item[0])));
    }
    if (blank) moduleLines = false;
    lastBlank = blank || masked;
    isProse_.push_back(prose);
    const bool held = removed > 0 && !blank && (heldLast || (rawLastBlank && !rawLastTextIndented));
    isHeld_.push_back(held);
    if (!blank) heldLast = held;
    if (!blank && !held) {
      const std::size_t first = whole.find_first_not_of(" \t");
      const std::string_view rest = whole.substr(first == std::string_view::npos ? 0 : first);
      rawLastTextIndented = first > 0 || rest.starts_with("- ") || rest.starts_with("* ") || rest.starts_with("+ ") ||
                            (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest[0])));
    }
    rawLastBlank = blank;
    start = end;
  }
}

// Within the lines of prose, up to the end of each paragraph: template tags, attribute lists and, in MDX, JSX tags and
// expressions, code spans and comments aside.
void ExtendedMarkdown::ReadSpans(Dialect dialect) {
  const std::string_view text = parsed_;
  const std::size_t lines = lineStarts_.size();
  for (std::size_t line = 0; line < lines;) {
    if (!isProse_[line]) {
      ++line;
      continue;
    }
    std::size_t last = line;
    while (last + 1 < lines && isProse_[last + 1]) ++last;
    const std::size_t limit = last + 1 < lines ? lineStarts_[last + 1] : text.size();
    for (std::size_t at = lineStarts_[line]; at < limit; ++at) {
      const char byte = text[at];
      if (byte == '\\') {
        ++at;
      } else if (byte == '`') {
        std::size_t run = 1;
        while (at + run < limit && text[at + run] == '`') ++run;
        for (std::size_t close = text.find(std::string(run, '`'), at + run); close < limit;
             close = text.find(std::string(run, '`'), close + run)) {
          std::size_t closeRun = run;
          while (close + closeRun < limit && text[close + closeRun] == '`') ++closeRun;
          if (closeRun == run && text[close - 1] != '`') {
            at = close;
            break;
          }
          close += closeRun - run;
        }
        at += run - 1;
      } else if (text.substr(at).starts_with("<!--")) {
        const std::size_t close = text.find("-->", at + 4);
        at = close == std::string_view::npos ? text.size() : close + 2;
      } else if (byte == '<' && dialect == Dialect::kMdx) {
        const std::size_t end = JsxTagEnd(text, at, limit);
        if (end == std::string_view::npos) continue;
        const std::string_view tag = text.substr(at, end - at);
        const std::size_t name = tag.starts_with("</") ? 2 : 1;
        // An HTML element of lower case is the parser's to read, unless it holds an expression.
        if (name < tag.size() && std::islower(static_cast<unsigned char>(tag[name])) &&
            tag.find('{') == std::string_view::npos) {
          at = end - 1;
          continue;
        }
        Own(at, end, ExtensionStretch::Kind::kMarkup);
        at = end - 1;
      } else if (byte == '<' && at + 1 < limit && (IsLetter(text[at + 1]) || text[at + 1] == '/')) {
        // An HTML tag's attributes are the parser's to read.
        const std::size_t close = text.find('>', at);
        if (close != std::string_view::npos && close < limit &&
            text.substr(at, close - at).find('\n') == std::string_view::npos) {
          at = close;
        }
      } else if (byte == ':' || byte == '+') {
        if (const std::size_t end = ShortcodeEnd(text, at, limit); end != std::string_view::npos) {
          Own(at, end, ExtensionStretch::Kind::kCode);
          at = end - 1;
        }
      } else if (byte == '{') {
        if (const std::size_t end = TemplateTagEnd(text, at, limit); end != std::string_view::npos) {
          Own(at, end, ExtensionStretch::Kind::kCode);
          at = end - 1;
        } else if (const std::size_t list = AttributeListEnd(text.substr(0, limit), at); list > 0) {
          Own(at, list, ExtensionStretch::Kind::kMarkup);
          at = list - 1;
        } else if (dialect == Dialect::kMdx) {
          if (const std::size_t braces = BracesEnd(text, at, limit); braces != std::string_view::npos) {
            Own(at, braces, ExtensionStretch::Kind::kCode);
            at = braces - 1;
          }
        }
      }
    }
    line = last + 1;
  }
  std::ranges::sort(stretches_, {}, &ExtensionStretch::start);
}

void ExtendedMarkdown::Own(std::size_t start, std::size_t end, ExtensionStretch::Kind kind) {
  stretches_.push_back({start, end, kind});
}

// A line that holds nothing but what extensions own ("{% if site.beta %}", "<Steps>") is made blank, so that it ends
// the paragraph before it, as a line of markup does. The others have their spans filled, so that the parser reads
// no emphasis or link into them, and markup that ends a line takes the blanks before it.
void ExtendedMarkdown::BlankOwnedLines() {
  const auto lineOf = [&](std::size_t at) {
    return static_cast<std::size_t>(std::upper_bound(lineStarts_.begin(), lineStarts_.end(), at) - lineStarts_.begin() -
                                    1);
  };
  std::vector<bool> covered(lineStarts_.size(), false);
  {
    std::vector<bool> owned(parsed_.size(), false);
    for (const ExtensionStretch& stretch : stretches_) {
      std::fill(owned.begin() + static_cast<long>(stretch.start), owned.begin() + static_cast<long>(stretch.end), true);
    }
    for (std::size_t line = 0; line < lineStarts_.size(); ++line) {
      if (!isProse_[line]) continue;
      const std::size_t end = line + 1 < lineStarts_.size() ? lineStarts_[line + 1] : parsed_.size();
      bool all = true, any = false;
      for (std::size_t at = QuotePrefix(std::string_view(parsed_).substr(lineStarts_[line], end - lineStarts_[line])) +
                            lineStarts_[line];
           at < end; ++at) {
        if (std::isspace(static_cast<unsigned char>(parsed_[at]))) continue;
        any |= owned[at];
        all &= owned[at];
      }
      covered[line] = all && any;
    }
  }
  std::vector<ExtensionStretch> kept;
  for (ExtensionStretch stretch : stretches_) {
    bool whole = true;
    for (std::size_t line = lineOf(stretch.start); line <= lineOf(stretch.end - 1); ++line) whole &= covered[line];
    for (std::size_t at = stretch.start; at < stretch.end; ++at) {
      if (parsed_[at] != '\n' && parsed_[at] != '\r') parsed_[at] = whole ? ' ' : kFiller;
    }
    if (whole) continue;
    if (stretch.kind == ExtensionStretch::Kind::kMarkup) {
      std::size_t after = stretch.end;
      while (after < parsed_.size() && (parsed_[after] == ' ' || parsed_[after] == '\t')) ++after;
      if (after == parsed_.size() || parsed_[after] == '\n' || parsed_[after] == '\r') {
        const std::size_t floor = kept.empty() ? lineStarts_[lineOf(stretch.start)] : kept.back().end;
        while (stretch.start > floor && (parsed_[stretch.start - 1] == ' ' || parsed_[stretch.start - 1] == '\t'))
          --stretch.start;
      } else {
        // "> [!TIP] Keep it short.", "<Badge /> New in this release": the words start after the markup.
        const std::size_t line = lineStarts_[lineOf(stretch.start)];
        const std::string_view before = std::string_view(parsed_).substr(line, stretch.start - line);
        if (SkipBlanks(before, QuotePrefix(before)) == before.size()) stretch.end = after;
      }
    }
    kept.push_back(stretch);
  }
  stretches_ = std::move(kept);
}

}  // namespace parlix::host
