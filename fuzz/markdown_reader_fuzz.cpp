// Any bytes, read as a Markdown document line by line, some lines in pieces: every byte comes out once and in order,
// each character of prose maps into its paragraph's source, a paragraph rebuilt without a correction is the same, and
// corrections anywhere in it, of language and of typography, leave every byte of markup as it was.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "analysis/results/error.h"
#include "host/markdown_reader.h"

namespace parlix {
namespace {

// Small, so that the fuzzer's inputs reach the lines read in pieces.
constexpr std::size_t kPieceBytes = 200;

void Exige(bool condition) {
  if (!condition) std::abort();
}

constexpr int kMostCorrections = 4;
constexpr std::u16string_view kReplacements[] = {u"", u"x", u" ", u"an", u"s", u"—", u"two words", u"*"};

// The bytes of a paragraph that no character of its text comes from, in order: its markup. Then the line breaks
// with the prefixes of the lines they lead to, which may move from one space to another, but stay.
ChaineN Markup(const host::Prose& prose) {
  ChaineN markup;
  std::vector<ChaineN> breaks;
  int next = 0;
  for (std::size_t i = 0; i < prose.from.size(); ++i) {
    markup += SousVue(prose.source, next, prose.from[i] - next);
    if (prose.isBreak[i]) breaks.push_back(prose.source.SousChaine(prose.from[i], prose.to[i] - prose.from[i]));
    next = prose.to[i];
  }
  markup += SousVue(prose.source, next, prose.source.Longueur() - next);
  std::sort(breaks.begin(), breaks.end());
  for (const ChaineN& lineBreak : breaks) markup += lineBreak;
  return markup;
}

bool IsMapped(const host::Line& line) {
  const host::Prose& prose = *line.prose;
  const int length = prose.source.Longueur();
  if (prose.from.size() != line.text.size() || prose.to.size() != line.text.size()) return false;
  if (prose.isBreak.size() != line.text.size() || prose.isCode.size() != line.text.size()) return false;
  if (prose.end < 0 || prose.end > length) return false;
  int previous = 0;
  for (std::size_t i = 0; i < line.text.size(); ++i) {
    if (prose.from[i] < previous || prose.from[i] > prose.to[i] || prose.to[i] > length) return false;
    previous = prose.to[i];
  }
  return true;
}

// Corrections placed by the bytes of the text itself, so that the fuzzer steers them.
std::vector<Constat> Corrections(const host::Line& line) {
  static const auto kLanguage =
      std::make_shared<const ErrInfoEN>(Message{u"", Niveau::Certain, CodeErreur::EN_A_vs_An});
  static const auto kTypography =
      std::make_shared<const ErrInfoEN>(Message{u"", Niveau::Certain, CodeErreur::EN_MissingSpaceDiv});
  std::vector<Constat> findings;
  const int length = static_cast<int>(line.text.size());
  unsigned seed = 0;
  for (const char16_t unit : line.text) seed = seed * 31 + unit;
  for (int rank = 0; rank < kMostCorrections && length > 0; ++rank) {
    seed = seed * 1103515245 + 12345;
    const int start = static_cast<int>(seed % static_cast<unsigned>(length + 1));
    const int end = std::min(length, start + static_cast<int>((seed >> 8) % 6));
    const auto replacement = kReplacements[(seed >> 16) % std::size(kReplacements)];
    findings.push_back({{start, end}, ChaineN(replacement), (seed >> 24) % 2 ? kLanguage : kTypography});
  }
  std::sort(findings.begin(), findings.end(),
            [](const Constat& a, const Constat& b) { return a.etendue.debut < b.etendue.debut; });
  return findings;
}

void Eprouve(const host::Line& line) {
  Exige(line.codeTexts != nullptr);
  if (!line.prose) return;
  const host::Prose& prose = *line.prose;
  Exige(IsMapped(line));
  for (int position = 0; position <= static_cast<int>(line.text.size()); ++position) {
    const host::Prose::Place place = prose.PlaceOf(position);
    Exige(place.line >= prose.firstLine && place.column >= 1 && place.byte >= 0);
  }
  const host::Line same = host::WithCorrections(line, {});
  Exige(same.bytes == line.bytes && same.text == line.text);
  Exige(same.prose->from == prose.from && same.prose->to == prose.to);

  const host::Line fixed = host::WithCorrections(line, Corrections(line));
  Exige(fixed.prose && IsMapped(fixed) && fixed.bytes == VersUtf8(fixed.prose->source));
  Exige(Markup(*fixed.prose) == Markup(prose));
}

}  // namespace
}  // namespace parlix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
  using namespace parlix;
  const std::string document(reinterpret_cast<const char*>(octets), taille);
  // An odd first byte reads the document as MDX, whose braces and tags are markup too.
  parlix::host::MarkdownBlocks blocks(taille > 0 && (octets[0] & 1) != 0 ? parlix::host::Dialect::kMdx
                                                                         : parlix::host::Dialect::kMarkdown);
  std::string out;
  const auto take = [&] {
    while (const std::optional<parlix::host::Line> line = blocks.Take()) {
      parlix::Eprouve(*line);
      out += line->before + line->bytes + line->after;
    }
  };
  long number = 0;
  for (std::size_t start = 0; start < document.size();) {
    const std::size_t newline = document.find('\n', start);
    const std::size_t end = newline == std::string::npos ? document.size() : newline + 1;
    ++number;
    for (std::size_t piece = start; piece < end; piece += parlix::kPieceBytes) {
      parlix::host::Line line;
      line.number = number;
      line.startByte = static_cast<long>(piece - start);
      line.bytes = document.substr(piece, std::min(parlix::kPieceBytes, end - piece));
      if (line.bytes.ends_with('\n')) {
        line.bytes.pop_back();
        line.after = "\n";
      }
      line.isUtf8 = EstUtf8Valide(line.bytes);
      if (line.isUtf8) line.text = DepuisUtf8(line.bytes);
      blocks.Add(std::move(line), piece + parlix::kPieceBytes < end);
      take();
    }
    start = end;
  }
  blocks.Finish();
  take();
  parlix::Exige(out == document);
  return 0;
}
