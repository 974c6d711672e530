// The scanners of forms made of figures that are not numbers: telephone numbers, dates, times, positions and
// postal codes.
#include <algorithm>

#include "platform/core/text/cursor.h"
#include "platform/core/text/number_format.h"
#include "platform/core/text/special_forms.h"

namespace parlix {
namespace {

using namespace UniCaractere;

// The first match wins, so each spelling with its last period stands before the one without it.
// The other way round, the period of "5 p.m." could stay outside the form.
constexpr Vue kIndicateurs[] = {u"a.m.", u"p.m.", u"a.m", u"p.m", u"am", u"pm"};

// After any other word with a capital, "15:11" is a chapter and a verse, or a volume and a page.
constexpr Vue kAvantUneHeure[] = {u"at",        u"by",       u"until",   u"till",      u"from",   u"to",
                                  u"before",    u"after",    u"around",  u"about",     u"since",  u"between",
                                  u"today",     u"tomorrow", u"tonight", u"yesterday", u"monday", u"tuesday",
                                  u"wednesday", u"thursday", u"friday",  u"saturday",  u"sunday", u"time"};

// Hours a little too large are still times, so that "25:00" can be reported; "50:50" is a ratio.
constexpr int kMaxHeure = 29;

// One sign or, failing that, a blank, but not both: "514. 555" has more between its groups than a
// link allows.
bool PrendsLien(Curseur& c) { return c.PrendsUnDe(u"-.\u2011") || c.PrendsEspace(); }

bool PrendsIndicateur(Curseur& c) {
  return c.Essaie([&c] {
    c.PrendsTantQue(Curseur::EstEspace);
    return std::any_of(std::begin(kIndicateurs), std::end(kIndicateurs), [&c](Vue indicateur) {
      return c.Essaie([&] { return c.Prends(indicateur, Malgray::Casse) && c.EstEnFinDeMot(); });
    });
  });
}

// Two digits up to 59 are required, so "10:5" and "10:75" give no minutes. Seconds are read here
// too, and a caller for whom they are optional ignores the result.
bool PrendsMinutes(Curseur& c, Vue separateurs) {
  return c.Essaie([&] { return c.PrendsUnDe(separateurs) && c.PrendsNombre(2, 2, 59); });
}

// Looks back at the word before the figures. In "Gen. 22:18" it steps over the blank and the
// period and finds "Gen", which has a capital and is not in kAvantUneHeure, so the answer is true.
// A word in small letters, or no blank before the figures, gives false.
bool SuitUneReference(Vue texte, int debut) {
  if (!Curseur::EstEspace(CarA(texte, debut - 1))) return false;
  int mot = debut - 1;
  if (CarA(texte, mot - 1) == u'.') --mot;  // "Gen. 22:18"
  // Set after the step over the period, so that the list is searched for the bare word.
  const int fin = mot;
  while (EstLettre(CarA(texte, mot - 1))) --mot;
  return EstMajuscule(CarA(texte, mot)) && !Parmi(texte.substr(mot, fin - mot), kAvantUneHeure);
}

// "12′" or "12.5′"
bool PrendsMesureAngulaire(Curseur& c, Vue unites) {
  return c.Essaie([&] {
    // A blank may stand between two measures but not before the first, or the form would begin
    // with it.
    if (!c.Lu().empty()) c.PrendsEspace();
    if (!c.PrendsChiffres(1, 3)) return false;
    if (c.PrecedeDesChiffres(u".")) c.Avance(), c.PrendsChiffres();
    return c.PrendsUnDe(unites);
  });
}

// In the pattern, A stands for a capital, 9 for a digit, and a space for one that may be missing.
bool PrendsGabarit(Curseur& c, Vue gabarit) {
  return c.Essaie([&] {
    for (const char16_t attendu : gabarit) {
      if (attendu == u' ') {
        // The result is ignored on purpose: "K1A0B1" fits "A9A 9A9" as well as "K1A 0B1" does.
        c.PrendsEspace();
      } else if (!c.PrendsSi(attendu == u'A' ? c.Car() >= u'A' && c.Car() <= u'Z' : Curseur::EstChiffre(c.Car()))) {
        return false;
      }
    }
    return c.EstEnFinDeMot();
  });
}

}  // namespace

// "+44 20 7946 0958", "+33 (0)1 23 45 67 89", "020 7946 0958"
FormeSpeciale DetecteurFormesSpeciales::ScanTelNumerosEurope(Vue texte, int debut) {
  Curseur c(texte, debut);
  const bool international = c.Prends(u'+');
  if ((!international && c.Car() != u'0') || c.SuitDesChiffres(u"-.,/: ") || !c.PrendsChiffres()) return {};
  if (!international && c.Lu().size() < 2) return {};  // 0.123 456 789
  // Each pass must end on digits, so a trailing blank or hyphen is handed back and the loop ends.
  // In "+33 (0)1 23 45 67 89" the first pass takes " (0)1" and the next four take " 23" to " 89".
  while (c.Essaie([&c] {
    const bool lien = PrendsLien(c);
    if (!c.Prends(u'(')) return lien && c.PrendsChiffres();
    if (!c.PrendsChiffres(1, 4) || !c.Prends(u')')) return false;
    PrendsLien(c);
    return c.PrendsChiffres();
  })) {
  }
  // That example has 12 digits, with the country code and the bracketed 0 counted.
  const int chiffres = Longueur(CopieChiffres(c.Lu()));
  return c.Forme(GenreForme::Telephone, chiffres >= 10 && chiffres <= 15);
}

// "(514) 555-0123", "1-800-555-0199", "514.555.0123"
FormeSpeciale DetecteurFormesSpeciales::ScanNoTelAmerique(Vue texte, int debut) {
  Curseur c(texte, debut);
  if (c.SuitDesChiffres(u"-.")) return {};
  // The 1 is a prefix only before a link or a bracket. In "123-456-7890" it is given back, and the
  // first group of three starts with it.
  c.Essaie([&c] { return c.Prends(u'1') && (PrendsLien(c) || c.Car() == u'('); });
  if (c.Prends(u'(')) {
    if (!c.PrendsChiffres(3, 3) || !c.Prends(u')')) return {};
    PrendsLien(c);
  } else if (!c.PrendsChiffres(3, 3) || !PrendsLien(c)) {
    return {};
  }
  return c.Forme(GenreForme::Telephone,
                 c.PrendsChiffres(3, 3) && PrendsLien(c) && c.PrendsChiffres(4, 4) && !c.PrecedeDesChiffres(u"-."));
}

// "555-0123", but "500-1000" is a range.
FormeSpeciale DetecteurFormesSpeciales::ScanNoTelFormatNordAmericain(Vue texte, int debut) {
  Curseur c(texte, debut);
  if (c.Car() < u'2' || c.SuitDesChiffres(u"-.,")) return {};
  if (!c.PrendsChiffres(3, 3) || !c.Prends(u'-') || !c.PrendsChiffres(4, 4) || c.PrecedeDesChiffres(u"-.")) return {};
  // Past the first four characters, "555-0123" leaves 123, and 123 % 50 is 23, so it is a
  // telephone number. "500-1000" leaves 1000, a multiple of 50, as the ends of ranges often are.
  return c.Forme(GenreForme::Telephone, DonneEntier(c.Lu().substr(4)) % 50 != 0);
}

// "1-800-FLOWERS"
FormeSpeciale DetecteurFormesSpeciales::ScanNoTelChiffreLettreRestrictif(Vue texte, int debut) {
  Curseur c(texte, debut);
  if (!c.Prends(u"1-8") || !c.PrendsChiffres(2, 2)) return {};
  int signes = 0;
  const auto estTouche = [](char16_t car) { return EstMajuscule(car) || EstChiffre(car); };
  while (c.PrendsSi(c.Car() == u'-' && estTouche(c.Car(1)))) signes += c.PrendsTantQue(estTouche);
  // Hyphens are not counted: "FLOWERS" gives 7, and "555-SHOW" gives 3 + 4.
  return c.Forme(GenreForme::Telephone, signes >= 7);
}

// "2024-03-15", "15/03/2024", "3/15/24", "15.03.2024"
FormeSpeciale DetecteurFormesSpeciales::ScanDate(Vue texte, int debut) {
  Curseur c(texte, debut);
  const bool anneeEnTete = c.PrendsChiffres(4, 4);
  if (c.SuitDesChiffres(u"-./") || (!anneeEnTete && !c.PrendsNombre(1, 2, 31))) return {};
  const char16_t lien = c.Car();
  // Day and month come in either order ("15/03", "3/15"), so both numbers may go up to 31. The
  // second link must repeat the first: "15/03-2024" is refused.
  if (!c.PrendsUnDe(u"-./") || !c.PrendsNombre(1, 2, 31) || !c.Prends(lien)) return {};
  // A year of two digits is not accepted after periods, since "1.2.24" may also number a section.
  const bool complete =
      anneeEnTete ? c.PrendsNombre(1, 2, 31) : c.PrendsChiffres(4, 4) || (lien != u'.' && c.PrendsChiffres(2, 2));
  return c.Forme(GenreForme::Date, complete && !c.PrecedeDesChiffres(Vue(&lien, 1)));
}

// With a period of the day or an "h": "5 pm", "10:30am", "9.15 a.m.", "14h30", "9h".
FormeSpeciale DetecteurFormesSpeciales::ScanHeure(Vue texte, int debut) {
  Curseur c(texte, debut);
  if (c.SuitDesChiffres(u":.,") || !c.PrendsNombre(1, 2, kMaxHeure)) return {};
  // Read now, while Lu() still holds the hour alone. Hours from 25 to 29 pass only with minutes:
  // "25:00 pm" is a form, "25 pm" is not.
  const bool plausible = DonneEntier(c.Lu()) <= 24;
  if (PrendsMinutes(c, u":.")) {
    PrendsMinutes(c, u":");
    // Without a period of the day, "9.15" may be a decimal number, and "9:15" is left to
    // ScanHeureHHMM.
    return c.Forme(GenreForme::Heure, PrendsIndicateur(c));
  }
  // "14 h 30" is a time but "2 h 30 min" a duration, which the two other attempts refuse as well
  // because of the blank before its "h".
  const bool avecH = c.Essaie([&c] { return c.Prends(u" h ") && c.PrendsNombre(2, 2, 59) && !c.Prends(u" min"); }) ||
                     PrendsMinutes(c, u"h") || c.Essaie([&c] { return c.Prends(u'h') && c.EstEnFinDeMot(); });
  // Kept out of the || below, which would skip it after an "h" and leave the indicator outside the
  // form.
  const bool avecIndicateur = PrendsIndicateur(c);
  return c.Forme(GenreForme::Heure, plausible && (avecH || avecIndicateur));
}

FormeSpeciale DetecteurFormesSpeciales::ScanHeureHHMMSS(Vue texte, int debut) {
  Curseur c(texte, debut);
  // This condition is the scan itself: it is evaluated before Forme is entered, so the cursor has
  // then passed the seconds. "1:02:03:04" is refused for its fourth group.
  return c.Forme(GenreForme::Heure, !c.SuitDesChiffres(u":") && c.PrendsNombre(1, 2, kMaxHeure) &&
                                        PrendsMinutes(c, u":") && PrendsMinutes(c, u":") &&
                                        !c.PrecedeDesChiffres(u":"));
}

FormeSpeciale DetecteurFormesSpeciales::ScanHeureHHMM(Vue texte, int debut) {
  Curseur c(texte, debut);
  if (c.SuitDesChiffres(u":.") || !c.PrendsNombre(1, 2, kMaxHeure) || !PrendsMinutes(c, u":")) return {};
  return c.Forme(GenreForme::Heure, !c.PrecedeDesChiffres(u":.") && !SuitUneReference(texte, debut));
}

// 45°30′12″, 45°N, and 5'11", which has the shape of minutes and seconds.
FormeSpeciale DetecteurFormesSpeciales::ScanPositionGeo(Vue texte, int debut) {
  Curseur c(texte, debut);
  const bool degres = PrendsMesureAngulaire(c, u"°º");
  const bool minutes = PrendsMesureAngulaire(c, u"′'’");
  const bool secondes = minutes && PrendsMesureAngulaire(c, u"″\"”");
  const int point = Curseur::EstEspace(c.Car()) ? 1 : 0;
  // The letter is only looked at, so the form in "45°N" ends at the degree sign. In "45° North"
  // the "o" after the "N" rules it out.
  const bool pointCardinal = Curseur::EstUnDe(c.Car(point), u"NSEW") && !EstLettre(c.Car(point + 1));
  return c.Forme(GenreForme::Position, secondes || (degres && (minutes || pointCardinal)));
}

// Canadian, British and nine-digit American codes. Five digits alone are a number until the context says more.
FormeSpeciale DetecteurFormesSpeciales::ScanCodePostal(Vue texte, int debut) {
  constexpr Vue kGabarits[] = {u"A9A 9A9", u"A9 9AA", u"A99 9AA", u"A9A 9AA", u"AA9 9AA", u"AA99 9AA", u"AA9A 9AA"};
  Curseur c(texte, debut);
  if (EstChiffre(c.Car())) {
    return c.Forme(GenreForme::CodePostal, c.PrendsChiffres(5, 5) && c.Prends(u'-') && c.PrendsChiffres(4, 4));
  }
  // Every pattern below has a digit in second or third place, so ordinary words stop here. A new
  // pattern without one there would never be tried.
  if (!EstChiffre(c.Car(1)) && !EstChiffre(c.Car(2))) return {};
  // Each pattern is tried from the same place, because PrendsGabarit gives back what it read when
  // it fails.
  return c.Forme(GenreForme::CodePostal, std::any_of(std::begin(kGabarits), std::end(kGabarits),
                                                     [&c](Vue gabarit) { return PrendsGabarit(c, gabarit); }));
}

}  // namespace parlix
