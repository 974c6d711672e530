// Columns count characters from 1; `start` and `end` count the bytes of the line from 0.
#include "host/finding_format.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "host/command.h"
#include "platform/core/results/invisible_characters.h"

namespace parlix::host {
namespace {

constexpr int kContext = 60;  // of a long line, so many characters are shown on each side of the span

constexpr std::string_view kBold = "\033[1m";
constexpr std::string_view kRed = "\033[1;31m";
constexpr std::string_view kGreen = "\033[1;32m";
constexpr std::string_view kYellow = "\033[1;33m";
constexpr std::string_view kPlain = "\033[0m";

Vue Span(const Line& line, const Constat& finding) {
  return SousVue(line.text, finding.etendue.debut, finding.etendue.Longueur());
}

// In terminal cells: emoji and East Asian scripts take two, combining marks and zero-width characters none.
std::size_t Width(Vue text) {
  std::size_t width = 0;
  for (const char16_t unit : text) {
    const bool wide = (unit >= 0x2E80 && unit < 0xD7A4) || (unit >= 0xFF01 && unit <= 0xFF60);
    width += wide ? 2 : !UniCaractere::EstDiacritique(unit) && !EstCaractereSansChasse(unit);
  }
  return width;
}

ChaineN TextBefore(Vue text, int end) {
  if (end <= kContext) return text.substr(0, end);
  const int start = end - kContext + IsLowSurrogate(text[end - kContext]);
  return Joins({u"…", text.substr(start, end - start)});
}

ChaineN TextAfter(Vue text, int start) {
  if (Longueur(text) - start <= kContext) return text.substr(start);
  return Joins({text.substr(start, kContext - IsLowSurrogate(text[start + kContext])), u"…"});
}

// How sure the module is: a correction it is certain of, one it thinks probable, or an alert, which changes nothing.
struct Gravite {
  std::string_view nom;
  int niveau;
};

Gravite DonneGravite(const Constat& finding) {
  if (!finding.remplacement) return {"note", 0};
  return finding.erreur->EstCertaine() ? Gravite{"error", 2} : Gravite{"warning", 1};
}

std::string_view DonneVue(const Constat& finding) {
  switch (finding.erreur->DonneModule()) {
    case ModuleErreur::Typographie:
      return "typography";
    case ModuleErreur::Style:
    case ModuleErreur::StyleLexical:
      return "style";
    case ModuleErreur::Langue:
      break;
  }
  return "language";
}

}  // namespace

std::string FormatForReader(const std::string& file, const Line& line, const std::vector<Constat>& findings,
                            bool colour) {
  const auto paint = [colour](std::string_view style, const std::string& text) {
    return colour ? fmt::format("{}{}{}", style, text, kPlain) : text;
  };
  std::string out;
  LineCursor cursor(line);
  for (const Constat& finding : findings) {
    cursor.MoveTo(finding.etendue.debut);
    const std::string_view style = finding.remplacement ? kRed : kYellow;
    out += fmt::format("{} {} {} [{}]\n", paint(kBold, fmt::format("{}:{}:{}:", file, line.number, cursor.Column())),
                       paint(style, fmt::format("{}:", DonneGravite(finding).nom)),
                       Printable(SansMarquesDEmphase(finding.erreur->DonneTexte())),
                       finding.erreur->DonneIdentificateur());

    const ChaineN before = TextBefore(line.text, finding.etendue.debut);
    const Vue span = Span(line, finding);
    const std::string indent(Width(before), ' ');
    out += fmt::format("    {}{}{}\n", Printable(before), paint(style, Printable(span)),
                       Printable(TextAfter(line.text, finding.etendue.fin)));
    out += fmt::format("    {}{}\n", indent,
                       paint(style, "^" + std::string(std::max<std::size_t>(Width(span), 1) - 1, '~')));
    if (finding.remplacement) {
      const std::string replacement = finding.remplacement->empty() ? "(remove)" : Printable(*finding.remplacement);
      out += fmt::format("    {}{}\n", indent, paint(kGreen, replacement));
    }
  }
  return out;
}

std::string FormatAsJson(const std::string& file, const Line& line, const std::vector<Constat>& findings) {
  using Json = nlohmann::ordered_json;
  std::string out;
  LineCursor cursor(line);
  for (const Constat& finding : findings) {
    cursor.MoveTo(finding.etendue.debut);
    const std::string text = VersUtf8(Span(line, finding));
    const Json object = {
        {"file", file},
        {"line", line.number},
        {"column", cursor.Column()},
        {"start", cursor.Byte()},
        {"end", cursor.Byte() + text.size()},
        {"text", text},
        {"replacement", finding.remplacement ? Json(VersUtf8(*finding.remplacement)) : Json()},
        {"replacements", finding.remplacement ? Json::array({VersUtf8(*finding.remplacement)}) : Json::array()},
        {"severity", DonneGravite(finding).nom},
        {"level", DonneGravite(finding).niveau},
        {"view", DonneVue(finding)},
        {"code", finding.erreur->DonneIdentificateur()},
        {"message", VersUtf8(SansMarquesDEmphase(finding.erreur->DonneTexte()))}};
    out += object.dump() + '\n';
  }
  return out;
}

}  // namespace parlix::host
