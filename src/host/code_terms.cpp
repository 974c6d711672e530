// Gathers the terms that a text writes as code, and the names that its prose writes with a capital.
#include "host/code_terms.h"

#include <set>

#include "host/line_reader.h"
#include "host/prose_names.h"

namespace parlix::host {
namespace {

constexpr std::size_t kShortestTerm = 2;

// A name of code is letters alone: one with digits or underscores ("x86_64", "sign_in") is left out of the analysis
// anyway, and its pieces ("in") are words of the prose.
void AddName(Vue name, std::vector<ChaineN>& terms) {
  if (name.size() < kShortestTerm) return;
  for (const char16_t unit : name) {
    if (!UniCaractere::EstLettre(unit)) return;
  }
  terms.emplace_back(name);
}

// Runs of letters, digits and underscores.
void AddNames(Vue code, std::vector<ChaineN>& terms) {
  std::size_t start = 0;
  for (std::size_t i = 0; i <= code.size(); ++i) {
    if (i < code.size() && (UniCaractere::EstAlphanumerique(code[i]) || code[i] == u'_')) continue;
    AddName(code.substr(start, i - start), terms);
    start = i + 1;
  }
}

}  // namespace

// What a comment or a string says is prose of the program's own, often plain English: "// Reads the file".
void AddNamesOfCode(Vue code, std::vector<ChaineN>& terms) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const bool blankBefore = i == 0 || UniCaractere::EstBlanc(code[i - 1]);
    const bool comment = (code.substr(i, 2) == u"//" || code.substr(i, 2) == u"/*" ||
                          (code[i] == u'#' && blankBefore && code.substr(i, 2) != u"#["));
    if (comment) {
      AddNames(code.substr(start, i - start), terms);
      return;
    }
    if (code[i] != u'"') continue;
    AddNames(code.substr(start, i - start), terms);
    std::size_t close = i + 1;
    while (close < code.size() && code[close] != u'"') close += code[close] == u'\\' ? 2 : 1;
    i = close;
    start = close + 1;
  }
  if (start < code.size()) AddNames(code.substr(start), terms);
}

void AddWordsOfCodeSpans(Vue text, std::vector<ChaineN>& terms) {
  std::size_t i = 0;
  while ((i = text.find(u'`', i)) != Vue::npos) {
    std::size_t ticks = i;
    while (ticks < text.size() && text[ticks] == u'`') ++ticks;
    const Vue opener = text.substr(i, ticks - i);
    const std::size_t close = text.find(opener, ticks);
    if (close == Vue::npos) return;
    AddNames(text.substr(ticks, close - ticks), terms);
    i = close + opener.size();
  }
}

TermesDeCode CodeTermsOf(InputFile& input, bool markdown) {
  // A stream too long to hold, read once as it comes, names none.
  if (!input.IsHeld()) return {};
  std::vector<ChaineN> terms;
  ProseNames names;
  std::set<const std::vector<ChaineN>*> seen;
  LineReader reader(input, markdown);
  while (const std::optional<LineInContext> input = reader.Next()) {
    const Line& line = *input->line;
    if (line.isUtf8 && !line.isCode && !line.isProgram) {
      const eGenreParagraphe genre = line.structure.genre;
      names.Add(line.text, genre == eGenreParagraphe::Titre || genre == eGenreParagraphe::Legende);
      if (genre == eGenreParagraphe::Titre) names.AddHeading(line.text);
    }
    // Markdown: the texts of the code spans and blocks, which the lines of a stretch of the document share.
    if (line.codeTexts) {
      if (!seen.insert(line.codeTexts.get()).second) continue;
      for (const ChaineN& code : *line.codeTexts) {
        for (const Vue codeLine : Jetonise(code, u'\n')) AddNamesOfCode(codeLine, terms);
      }
      continue;
    }
    if (!line.isUtf8) continue;
    if (line.isProgram) {
      AddNamesOfCode(DepuisUtf8(line.bytes), terms);
    } else if (!line.isCode) {
      AddWordsOfCodeSpans(line.text, terms);
    }
  }
  return TermesDeCode(std::move(terms), names.Names(), names.Repeated(), names.HeadingCase(), names.PluralsTakenAsOne(),
                      names.SpacesItsHyphens());
}

}  // namespace parlix::host
