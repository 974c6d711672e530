/*
 * Splits a text into runs of letters and runs of everything else, and rebuilds it with markup
 * around words that the varieties spell differently. Read cuts the runs and hands the letters to
 * Find, which looks a spelling up in the dictionary once and keeps the outcome in known_. A
 * Wording holds pointers into that map, so entries must neither move nor be erased while a Wording
 * is in use. The other runs pass through with their wording unchanged.
 */
#include "databuild/pages/wording.h"

#include "databuild/lexicon/wordnet.h"
#include "dictionary/form.h"

namespace parlix::databuild {
namespace {

constexpr std::pair<Varietes, Vue> kVarieties[] = {{Varietes::EtatsUnis, u"usa"},
                                                   {Varietes::RoyaumeUni, u"uk"},
                                                   {Varietes::Canada, u"canada"},
                                                   {Varietes::Oxford, u"oxford"}};

// In bytes; 0 when the text begins with something else. Accented letters take two, curly quotation marks three.
std::size_t LetterLength(std::string_view text) {
  // Reads the first byte without a test, so the text must not be empty. A two-byte letter cut off
  // at the end of the text counts as no letter.
  const char c = text[0];
  if (IsCapital(c) || (c >= 'a' && c <= 'z')) return 1;
  return (c & 0xE0) == 0xC0 && text.size() > 1 ? 2 : 0;
}

// All its readings must agree: the verb "check" keeps the noun from becoming "cheque".
ChaineN SpellingIn(Varietes variety, const ListeFormesDico& readings, const ChaineN& written) {
  ChaineN agreed;
  for (const FormeDico& reading : readings) {
    if (reading->AVariete(variety)) return written;
    const ChaineN spelling = reading->DonnePremiereFormeFlechie(reading->DonneNosFlexions().Premiere(), variety);
    // A reading without a spelling for this variety also leaves the word as written.
    if (spelling.empty() || (!agreed.empty() && spelling != agreed)) return written;
    agreed = spelling;
  }
  return agreed.empty() ? written : agreed;
}

ChaineN WithRegionalSpellings(const ListeFormesDico& readings, const ChaineN& written) {
  ChaineN children;
  bool varies = false, hasOriginal = false;
  for (const auto& [variety, name] : kVarieties) {
    const ChaineN spelling = SpellingIn(variety, readings, written);
    const bool isOriginal = spelling == written;
    // Only the first variety that agrees with the text gets est_orig: if usa gives "color" and the
    // others "colour", uk carries it, and canada and oxford are plain.
    children +=
        Joins({u"<", name, isOriginal && !hasOriginal ? u" est_orig=\"1\">" : u">", spelling, u"</", name, u">"});
    (isOriginal ? hasOriginal : varies) = true;
  }
  return varies && hasOriginal ? Joins({u"<graphie_region>", children, u"</graphie_region>"}) : written;
}

}  // namespace

bool Wording::Uses(std::uint32_t word) const {
  return std::ranges::any_of(words, [&](const TextWord* used) { return std::ranges::count(used->words, word) > 0; });
}

Wording WordingReader::Read(std::string_view text) {
  Wording wording;
  while (!text.empty()) {
    const bool isWord = LetterLength(text) > 0;
    std::size_t length = 0;
    while (length < text.size() && (LetterLength(text.substr(length)) > 0) == isWord) {
      length += isWord ? LetterLength(text.substr(length)) : 1;
    }
    if (isWord) {
      wording.stored += wording.words.emplace_back(&Find(text.substr(0, length)))->stored;
    } else {
      wording.stored += DepuisUtf8(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return wording;
}

const TextWord& WordingReader::Find(std::string_view spelling) {
  if (const auto found = known_.find(spelling); found != known_.end()) return found->second;
  const ChaineN written = DepuisUtf8(spelling);
  ListeFormesDico readings = ChercheFormes(written, rdico::NePasInclureFormesSpeciales);
  // Regional spellings rest on the exact readings alone; those found next despite their case serve
  // only for the numbers and flags.
  TextWord word{HasCapital(spelling) ? written : WithRegionalSpellings(readings, written), {}};
  if (readings.empty()) readings = ChercheFormes(written, rdico::MalgrayCasse | rdico::NePasInclureFormesSpeciales);
  for (const FormeDico& reading : readings) {
    word.words.push_back(reading->DonneNoMot());
    if (!reading->ADrapeaux(DrapeauMot::SansArticle)) word.hasPage = true;
  }
  if (!readings.empty()) {
    // The maximum needs a non-empty list. The most frequent reading alone decides, whatever rarer
    // ones say.
    const Categorie usual = std::ranges::max(readings, {}, &InfoFormeDicoAnglais::DonneFrequence)->DonneCategorie();
    word.isFunctionWord = usual != Categorie::NP && std::ranges::count(kOpenClasses, usual) == 0;
  }
  return known_.emplace(spelling, std::move(word)).first->second;
}

}  // namespace parlix::databuild
