// The casing classifier and the shared tests on strings.
#include "sentence/casing.h"

#include <algorithm>

#include "dictionary/codes/usage_label.h"
#include "platform/core/text/string_tests.h"
#include "settings/settings.h"

namespace parlix {

using namespace UniCaractere;

// Scans the word once and notes three facts: a lowercase letter, a capital at index 0, a capital
// further on. The tests after the loop combine them, and their order matters. An empty word skips
// the loop and comes out as SansLettre.
ClasseCasse DonneClasseCasseMot(Vue mot, bool premierMotDePhrase) {
  bool minuscule = false;
  bool majusculeInitiale = false;
  bool majusculeInterne = false;
  for (std::size_t i = 0; i < mot.size(); ++i) {
    const char16_t c = mot[i];
    // An apostrophe is allowed between two characters, as in "don't". At either end it is foreign
    // to the word, so "dogs'" gives SansLettre.
    const bool apostropheInterne = EstApostrophe(c) && i > 0 && i + 1 < mot.size();
    if (EstMinuscule(c)) {
      minuscule = true;
    } else if (EstMajuscule(c)) {
      (i == 0 ? majusculeInitiale : majusculeInterne) = true;
    } else if (!EstLettre(c) && !EstTraitDUnion(c) && !apostropheInterne && !EstBlanc(c)) {
      // One foreign character settles the class, whatever letters came before: "U.S." leaves here
      // at index 1.
      return ClasseCasse::SansLettre;
    }
  }
  if (!majusculeInitiale && !majusculeInterne) return minuscule ? ClasseCasse::Minuscules : ClasseCasse::SansLettre;
  // Must come before the test for Mixte, because "NASA" has inner capitals too. The size test lets
  // "I" fall through to Initiale.
  if (!minuscule && mot.size() > 1) return ClasseCasse::Majuscules;
  if (majusculeInterne) return ClasseCasse::Mixte;
  return premierMotDePhrase ? ClasseCasse::InitialePhrase : ClasseCasse::Initiale;
}

ChaineN AppliqueClasseCasse(Vue mot, ClasseCasse classe) {
  switch (classe) {
    case ClasseCasse::Majuscules:
    case ClasseCasse::MajusculesPhrase:
      return EnMajuscules(mot);
    case ClasseCasse::Initiale:
    case ClasseCasse::InitialePhrase:
      return AvecMajusculeInitiale(mot);
    // Minuscules does not lower anything: a word that holds capitals comes back with them.
    default:
      return mot;
  }
}

bool ContientMajuscule(Vue texte) { return std::any_of(texte.begin(), texte.end(), EstMajuscule); }
bool ContientMinuscule(Vue texte) { return std::any_of(texte.begin(), texte.end(), EstMinuscule); }
bool ContientVoyelle(Vue texte) { return std::any_of(texte.begin(), texte.end(), EstVoyelle); }
bool ContientSeulementDesChiffres(Vue texte) { return chaineling::ContientJusteDesChiffres(texte); }
bool ContientSeulementDesLettres(Vue texte) { return chaineling::ContientJusteDesLettres(texte); }

bool EstAnneeEntre1001Et2100(Vue texte) {
  // Comparing text gives the order of the numbers because both sides have exactly four digits.
  return texte.size() == 4 && ContientSeulementDesChiffres(texte) && texte >= u"1001" && texte <= u"2100";
}

bool EstExtensionDeFichier(Vue texte) {
  static constexpr Vue kExtensions[] = {
      u"doc",  u"docx", u"log", u"odt",    u"pages", u"rtf",  u"tex",   u"txt",  u"wpd", u"wps", u"csv", u"dat",
      u"key",  u"pps",  u"ppt", u"pptx",   u"tar",   u"xml",  u"aif",   u"iff",  u"m3u", u"m4a", u"mid", u"mp3",
      u"mpa",  u"ra",   u"wav", u"wma",    u"avi",   u"flv",  u"wmv",   u"mov",  u"mp4", u"m4v", u"vob", u"swf",
      u"bmp",  u"gif",  u"jpg", u"jpeg",   u"png",   u"psd",  u"tif",   u"tiff", u"ai",  u"eps", u"ps",  u"svg",
      u"indd", u"pct",  u"pdf", u"xlr",    u"xls",   u"xlsx", u"accdb", u"db",   u"dbf", u"sql", u"apk", u"app",
      u"bat",  u"cgi",  u"exe", u"gadget", u"jar",   u"pif",  u"vb",    u"wsf",  u"7z",  u"pkg", u"rar", u"gz",
      u"zip",  u"zipx", u"dmg", u"iso",    u"vcd",   u"vcf"};
  return Parmi(texte, kExtensions, Malgray::Rien);
}

bool EstJourDuMoisEnChiffres(Vue texte) {
  // Four characters are enough for two digits and a suffix, as in "31st". The leading digit
  // guarantees that the suffix is never the whole text.
  if (texte.size() > 4 || !EstChiffre(PremierCar(texte))) return false;
  const Vue suffixe(std::find_if_not(texte.begin(), texte.end(), EstChiffre), texte.end());
  const std::int64_t jour = DonneEntier(texte);
  return jour >= 1 && jour <= 31 && (suffixe.empty() || Parmi(suffixe, {u"st", u"nd", u"rd", u"th"}, Malgray::Casse));
}

bool EstNombreAvecMarqueDecimale(Vue texte) {
  const std::size_t marque =
      texte.find(ReglagesCourants().NombresDecimales() == SeparateurDecimal::Virgule ? u',' : u'.');
  if (marque == Vue::npos) return false;
  // Joining both sides drops the first mark. "3.5" becomes "35" and passes, as do ".5" and "5.",
  // whereas "1.2.3" becomes "12.3" and fails. A lone mark leaves an empty text, which is refused.
  return ContientSeulementDesChiffres(Joins({texte.substr(0, marque), texte.substr(marque + 1)}));
}

// True for any text that is not exactly one character long, the empty one included.
bool PasSymboleUniteAUneLettre(Vue texte) { return texte.size() != 1 || !ContientUnCarDe(texte, u"aÅglTVΩFmNSJWHCc"); }

bool EstCodeParticulier(unsigned code) {
  static constexpr Marque kOffensantes[] = {Marque::Slur, Marque::InfOff, Marque::Tab,
                                            Marque::Imp,  Marque::Vulgar, Marque::Off};
  // The label is compared on the low 16 bits of the code, so higher bits have no effect.
  return std::ranges::count(kOffensantes, static_cast<Marque>(code & 0xFFFF)) > 0;
}

}  // namespace parlix
