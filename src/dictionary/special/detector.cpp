// The order of the scanners, and those of identifiers, initialisms and runs of punctuation.
#include "dictionary/special/detector.h"

#include <algorithm>
#include <bitset>

#include "dictionary/special/number_scanners.h"
#include "platform/core/text/cursor.h"
#include "platform/core/text/string_tests.h"

namespace parlix {
namespace {

using namespace UniCaractere;

constexpr bool kReserve = true;
constexpr bool kPartage = false;

// These characters may stand anywhere after the start of an identifier. The separators below count
// only when one of these follows, so "file.txt" is read whole but "file." stops before its period.
bool EstCarIdentificateur(char16_t c) { return Curseur::EstAlphanumerique(c) || Curseur::EstUnDe(c, u"@%&+-=?~"); }
bool EstSeparateurIdentificateur(char16_t c) { return c == u'.' || c == u'_' || c == u':'; }

// "mid-80's", and the "s-80" of "70's-80's".
bool EstDecennieAbregee(Curseur c) {
  // In "70's-80's", a scan that starts at the first "s" has an apostrophe before it, reads "s-80"
  // and finds an apostrophe after it.
  if (EstApostrophe(c.CarAvantDebut()) && c.Prends(u"s-")) {
    return (c.PrendsChiffres(2, 2) || c.PrendsChiffres(4, 4)) && (c.Car() == 0 || EstApostrophe(c.Car()));
  }
  for (const Vue prefixe : {u"after-", u"before-", u"mid-", u"post-", u"pre-"}) {
    // "mid-80's" reads "mid-", then 8, then "0's". "mid-85's" fails, as a decade must end in 0.
    if (c.Prends(prefixe)) return c.PrendsSi(c.Car() >= u'1' && c.Car() <= u'9') && c.Prends(u"0's", Malgray::Variante);
  }
  return false;
}

// "U.S.", "e.g.", "J."
FormeSpeciale ScanSigleAvecPoints(Vue texte, int debut) {
  Curseur c(texte, debut);
  if (!c.PrendsSi(c.Car(1) == u'.' && Curseur::EstLettre(c.Car()), 2)) return {};
  if (!Curseur::EstLettre(c.Car())) {
    // A lone initial must be a capital with text after it: "J. Smith" qualifies, but "j." does
    // not, nor does a "J." that ends the text. The test for a period before it keeps the "S." of
    // "U.S." from being a form of its own.
    return c.Forme(GenreForme::Sigle, EstMajuscule(c.Car(-2)) && c.CarAvantDebut() != u'.' && c.Car() != 0);
  }
  if (EstApostrophe(c.CarAvantDebut()) && EstLettre(c.CarAvantDebut(2))) return {};  // "I can't.You can"
  // Letters are taken before their period is tested, so the last group may lack one: "U.S" is read
  // whole.
  while (c.PrendsTantQue(Curseur::EstLettre) > 0 && c.Prends(u'.')) {
  }
  return c.Forme(GenreForme::Sigle);
}

// "?!", "!!!", "..", ". . ."
FormeSpeciale ScanPonctuationRepetee(Vue texte, int debut) {
  Curseur espaces(texte, debut);
  if (EstLettre(espaces.CarAvantDebut()) && espaces.CarAvantDebut(2) == u'.' && espaces.Car() == u'.') {
    return {};  // the first period of "U.S. . . ." is that of the initialism
  }
  int points = 0;
  // A space counts only between two periods, so the run neither starts nor ends with one.
  while (espaces.Prends(u'.') ||
         espaces.PrendsSi(points > 0 && Curseur::EstEspace(espaces.Car()) && espaces.Car(1) == u'.', 2)) {
    ++points;
  }
  // ". . ." gives three periods and a blank, and is taken here. "..." has no blank and goes on to
  // the second reading, as does ". .", which then fails because its first period stands alone.
  if (points >= 3 && chaineling::ContientBlanc(espaces.Lu())) return espaces.Forme(GenreForme::Ponctuation);

  Curseur c(texte, debut);
  if (c.PrendsTantQue([](char16_t car) { return Curseur::EstUnDe(car, u".?!…"); }) < 2) return {};
  FormeSpeciale forme = c.Forme(GenreForme::Ponctuation);
  // In "?!...", the ellipsis is a sign of its own.
  if (chaineling::InterroExclamSuiviEllipseOu3pts(c.Lu()) == std::vector<int>{0}) {
    forme.longueur = static_cast<int>(c.Lu().find_first_not_of(u"?!"));
  }
  // The cut above may leave a single sign, which is not a repetition.
  return forme.longueur >= 2 ? forme : FormeSpeciale{};
}

}  // namespace

DetecteurFormesSpecialesEN::DetecteurFormesSpecialesEN(Vue texte, std::vector<int> frontieres)
    : DetecteurFormesSpeciales(texte, std::move(frontieres)) {
  using namespace scanners;
  // A scanner is skipped for a text that holds none of the characters that it needs.
  constexpr Vue kChiffres = u"0123456789";
  // Empty, for scanners that must run whatever the text holds.
  constexpr Vue kToujours;
  constexpr unsigned kNombre = kChiffre | kSigne;
  constexpr unsigned kMot = kChiffre | kLettre;
  // The order of the rows is the order of the scans, so moving a row can change which form wins.
  // One character of `requis` is enough to run a scanner; a character missing from it makes the
  // scanner miss texts without a word. The identifier row can leave out the hyphen because
  // IdentificateurEstPlausible refuses a form made of just letters and hyphens.
  static constexpr struct {
    Scanner scanner;
    unsigned amorces;
    bool reserve;
    Vue requis;
  } kEtapes[] = {
      // Addresses come first, or "di@example.org" would lose its start to a Roman numeral.
      {ScanCourriel, kMot, kReserve, u"@"},
      {ScanURL, kMot, kReserve, u".:"},
      {ScanHashtag, kSigne, kReserve, u"#"},
      {ScanCheminWindows, kLettre | kSigne, kReserve, u"\\/"},
      {ScanTelNumerosEurope, kNombre, kReserve, kChiffres},
      {ScanDate, kChiffre, kReserve, kChiffres},
      {ScanFraction, kChiffre, kReserve, kChiffres},
      {ScanHeure, kChiffre, kReserve, kChiffres},
      {ScanHeureHHMMSS, kChiffre, kPartage, kChiffres},
      {ScanHeureHHMM, kChiffre, kPartage, kChiffres},
      {ScanPositionGeo, kChiffre, kReserve, kChiffres},
      {ScanCodePostal, kMot, kPartage, kChiffres},
      {ScanInitiales, kLettre, kPartage, kToujours},
      {ScanNoTelAmerique, kNombre, kReserve, kChiffres},
      {ScanNoTelFormatNordAmericain, kChiffre, kReserve, kChiffres},
      {ScanNoTelChiffreLettreRestrictif, kChiffre, kReserve, kChiffres},
      {ScanEnumerateurTermineAvecBlancs, kMot | kSigne, kReserve, kToujours},
      {ScanEnumerateurTermineSansBlancs, kMot | kSigne, kReserve, kToujours},
      {ScanRomainMajuscules, kLettre, kPartage, kToujours},
      {ScanRomainMinuscules, kLettre, kPartage, kToujours},
      {ScanSommeTiret, kChiffre, kPartage, kChiffres},
      {ScanIntervalle, kChiffre, kReserve, kChiffres},
      {ScanNegatifGroupesDecimalesGroupees, kSigne, kReserve, kChiffres},
      {ScanNegatifGroupesDecimales, kSigne, kReserve, kChiffres},
      {ScanNegatifDecimalesGroupees, kSigne, kReserve, kChiffres},
      {ScanNegatifGroupes, kSigne, kReserve, kChiffres},
      {ScanNegatifDecimal, kSigne, kReserve, kChiffres},
      {ScanGroupesDecimalesGroupees, kNombre, kReserve, kChiffres},
      {ScanGroupesDecimales, kNombre, kReserve, kChiffres},
      {ScanDecimalesGroupeesVirgule, kNombre, kReserve, kChiffres},
      {ScanDecimalesGroupeesPoint, kNombre, kReserve, kChiffres},
      {ScanGroupes, kNombre, kPartage, kChiffres},
      {ScanDecimalVirgule, kNombre, kPartage, kChiffres},
      {ScanDecimalPoint, kNombre, kPartage, kChiffres},
      {ScanNombreEntier, kNombre, kPartage, kChiffres},
      {ScanSigleAvecPoints, kLettre, kPartage, kToujours},
      {ScanIdentificateur, kMot | kSigne, kPartage, u"0123456789@%&+=?~_:."},
      {ScanNumero, kChiffre, kReserve, kChiffres},
      {ScanPonctuationRepetee, kSigne, kPartage, kToujours},
      {ScanSuiteDeSoulignes, kSigne, kPartage, u"_"},
      {ScanSymbole, kSigne, kPartage, kToujours},
  };
  // One walk over the text tells which signs it holds, rather than one search for each scanner.
  std::bitset<128> presents;
  // The set covers ASCII. A required character beyond it is looked up in the text itself by
  // `contient`.
  for (char16_t c : texte) {
    if (c < presents.size()) presents.set(c);
  }
  const auto contient = [&](Vue requis) {
    return std::ranges::any_of(
        requis, [&](char16_t c) { return c < presents.size() ? presents[c] : texte.find(c) != Vue::npos; });
  };
  const bool aDesChiffres = contient(kChiffres);
  for (const auto& etape : kEtapes) {
    // The test for an empty `requis` is needed because any_of answers false for an empty range.
    // The digits are tested once, above, since so many rows ask for them.
    const bool utile = etape.requis == kChiffres ? aDesChiffres : etape.requis.empty() || contient(etape.requis);
    if (utile) Parcours(etape.scanner, etape.amorces, etape.reserve);
  }
}

bool DetecteurFormesSpecialesEN::FormeEstInvalide(Vue texte, const FormeSpeciale& forme) const {
  switch (forme.genre) {
    // A fraction of a single character skips the check of its terms, whereas a range is checked
    // whatever its length.
    case GenreForme::Fraction:
      return texte.size() > 1 && !FractionOuIntervalleEstValide(texte);
    case GenreForme::Intervalle:
      return !FractionOuIntervalleEstValide(texte);
    // A lone letter, such as the word "a", is no enumerator; "b)" has two characters and stays.
    case GenreForme::Enumerateur:
      return texte.size() == 1 && EstLettre(texte[0]);
    case GenreForme::Identificateur:
      return !IdentificateurEstPlausible(texte);
    case GenreForme::Ponctuation:
      return texte == u"...";  // the dictionary has it
    // The Roman scanners accept "I" or "V" alone, and it is here that they are refused. "II"
    // passes.
    case GenreForme::RomainCardinal:
      return texte.size() < 2;
    case GenreForme::Url:
      return chaineling::UrlInvalide(texte);
    default:
      return false;
  }
}

bool DetecteurFormesSpecialesEN::IdentificateurEstPlausible(Vue forme) {
  const auto compte = [forme](auto test) { return std::count_if(forme.begin(), forme.end(), test); };
  const std::ptrdiff_t longueur = Longueur(forme), lettres = compte(EstLettre);
  // An empty form has no letters and leaves at the first test, before back() would read a
  // character that does not exist.
  if (lettres == 0 || lettres == longueur || forme.back() == u'?' || VerifierValiditayIdentificateur(forme))
    return false;

  // "B-52" is one; "T-shirt" and "3-D" are words.
  const auto chiffres = compte(EstChiffre), traits = compte(EstTraitDUnion);
  if (traits > 0 && lettres + chiffres + traits == longueur && (chiffres == 0 || EstChiffre(forme[0]))) return false;
  // Letters with a single colon, as in "note:" or "a:b", are ordinary text.
  if (lettres + 1 == longueur && Contient(forme, u':')) return false;
  // Something other than letters, hyphens and periods is required: "e.g" fails with 2 letters and
  // 1 period for a length of 3, while "file_a" passes with 5 letters for a length of 6.
  return lettres + traits + compte([](char16_t c) { return c == u'.'; }) != longueur;
}

FormeSpeciale DetecteurFormesSpecialesEN::ScanIdentificateur(Vue texte, int debut) {
  Curseur c(texte, debut);
  if (!Curseur::EstAlphanumerique(c.Car()) && c.Car() != u'@') return {};
  Curseur jeton = c;
  jeton.Prends(u'@');
  jeton.PrendsTantQue(Curseur::EstAlphanumerique);
  // Takes the longest run, then gives back its final question marks, which belong to the sentence.
  // That loop stops at the latest on the first character, which is alphanumeric or "@".
  do c.PrendsTantQue(EstCarIdentificateur);
  while (c.Essaie([&c] { return c.PrendsTantQue(EstSeparateurIdentificateur) > 0 && EstCarIdentificateur(c.Car()); }));
  while (c.Car(-1) == u'?') c.Avance(-1);

  // Failing the whole, its first token may be one: the "3D" of "3D-printed".
  if (!IdentificateurEstPlausible(c.Lu())) c = jeton;
  // The test is repeated because the first token may fail too. The decade check is needed as
  // "mid-80" has the same make-up as "B-52" and would pass.
  if (!IdentificateurEstPlausible(c.Lu()) || EstDecennieAbregee({texte, debut})) return {};
  FormeSpeciale forme = c.Forme(GenreForme::Identificateur);
  forme.certaine = false;
  return forme;
}

}  // namespace parlix
