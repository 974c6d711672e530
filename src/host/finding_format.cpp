// Columns count characters from 1; `start` and `end` count the bytes of the line from 0.
#include "host/finding_format.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "host/command.h"
#include "host/markdown_reader.h"
#include "platform/core/preferences.h"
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

int SettingOf(std::string_view key) {
  const Reglage* setting = gReglagesLing.anglais->Trouve(key);
  return setting ? setting->ValeurEntier() : 0;
}

// The message with the words it emphasises in quotation marks, curly or straight, double or single, as the settings
// want them in the user's text: The word “the” seems to be unintentionally repeated.
std::string Message(const Constat& finding) {
  static const std::pair<ChaineN, ChaineN> quotes = [] {
    const bool curly = SettingOf("reglagesEN.typographie.guillemetsCourbes") != 0;
    const bool single = SettingOf("reglagesEN.typographie.typeDeGuillemets1erNiv") != 0;
    if (single) return curly ? std::pair<ChaineN, ChaineN>(u"‘", u"’") : std::pair<ChaineN, ChaineN>(u"'", u"'");
    return curly ? std::pair<ChaineN, ChaineN>(u"“", u"”") : std::pair<ChaineN, ChaineN>(u"\"", u"\"");
  }();
  const ChaineN message = finding.erreur->DonneTexte();
  ChaineN text;
  int depth = 0;
  for (std::size_t i = 0; i < message.size(); ++i) {
    if (message[i] != u'\v') {
      text += message[i];
      continue;
    }
    if (++i == message.size()) break;
    const char16_t mark = message[i];
    if (mark != u'G' && mark != u'g' && mark != u'I' && mark != u'i') continue;  // a link's, which goes
    const bool opens = mark == u'G' || mark == u'I';
    if (opens && depth++ == 0) text += quotes.first;
    if (!opens && depth > 0 && --depth == 0) text += quotes.second;
  }
  if (depth > 0) text += quotes.second;
  return VersUtf8(text);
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
    out +=
        fmt::format("{} {} {} [{}]\n", paint(kBold, fmt::format("{}:{}:{}:", file, cursor.Number(), cursor.Column())),
                    paint(style, fmt::format("{}:", DonneGravite(finding).nom)),
                    Printable(DepuisUtf8(Message(finding))), finding.erreur->DonneIdentificateur());

    // A paragraph of Markdown shows the line of the file where the span starts, markup and all.
    const Prose::Shown shown = line.prose ? line.prose->ShownSpan(finding.etendue.debut, finding.etendue.fin)
                                          : Prose::Shown{line.text, finding.etendue.debut, finding.etendue.fin};
    const ChaineN before = TextBefore(shown.line, shown.start);
    const Vue span = SousVue(shown.line, shown.start, shown.end - shown.start);
    const std::string indent(Width(before), ' ');
    out += fmt::format("    {}{}{}\n", Printable(before), paint(style, Printable(span)),
                       Printable(TextAfter(shown.line, shown.end)));
    out += fmt::format("    {}{}\n", indent,
                       paint(style, "^" + std::string(std::max<std::size_t>(Width(span), 1) - 1, '~')));
    if (finding.remplacement) {
      const std::string replacement = finding.remplacement->empty() ? "(remove)" : Printable(*finding.remplacement);
      out += fmt::format("    {}{}\n", indent, paint(kGreen, replacement));
    } else if (finding.suggestion) {
      const std::string suggestion = finding.suggestion->empty() ? "(remove)" : Printable(*finding.suggestion);
      out += fmt::format("    {}{}\n", indent, paint(kYellow, "perhaps: " + suggestion));
    }
  }
  return out;
}

std::string FormatAsJson(const std::string& jsonFile, const Line& line, const std::vector<Constat>& findings) {
  using Json = nlohmann::ordered_json;
  std::string out;
  LineCursor cursor(line);
  for (const Constat& finding : findings) {
    cursor.MoveTo(finding.etendue.debut);
    const std::string text = VersUtf8(Span(line, finding));
    const Json object = {
        {"line", cursor.Number()},
        {"column", cursor.Column()},
        {"start", cursor.Byte()},
        {"end", cursor.Byte() + cursor.Bytes(finding.etendue.debut, finding.etendue.fin)},
        {"text", text},
        {"replacement", finding.remplacement ? Json(VersUtf8(*finding.remplacement)) : Json()},
        {"replacements", finding.remplacement ? Json::array({VersUtf8(*finding.remplacement)}) : Json::array()},
        {"severity", DonneGravite(finding).nom},
        {"level", DonneGravite(finding).niveau},
        {"view", DonneVue(finding)},
        {"code", finding.erreur->DonneIdentificateur()},
        {"message", Message(finding)},
        {"suggestion", finding.suggestion ? Json(VersUtf8(*finding.suggestion)) : Json()}};
    // The name is no text of the library's: it may hold any bytes.
    out += "{\"file\":" + jsonFile + "," + object.dump().substr(1) + '\n';
  }
  return out;
}

}  // namespace parlix::host
