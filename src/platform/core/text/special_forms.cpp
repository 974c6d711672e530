// The scan of a text for special forms, and the scanners of addresses, list markers and signs.
#include "platform/core/text/special_forms.h"

#include <algorithm>

#include "platform/core/text/cursor.h"
#include "platform/core/text/number_format.h"
#include "platform/core/text/string_tests.h"

namespace parlix {
namespace {

using namespace UniCaractere;

// A hyphen may continue a part of a domain but not begin one, which PrendsDomaine checks apart.
bool EstCarDeDomaine(char16_t c) { return Curseur::EstAlphanumerique(c) || c == u'-'; }

// "mail.example.org"
bool PrendsDomaine(Curseur& c) {
  if (!Curseur::EstAlphanumerique(c.Car())) return false;
  c.PrendsTantQue(EstCarDeDomaine);
  bool compose = false;
  // The period is taken only with a letter or digit behind it, so the one that ends a sentence
  // after "example.org" stays out.
  while (c.PrendsSi(c.Car() == u'.' && Curseur::EstAlphanumerique(c.Car(1)))) {
    c.PrendsTantQue(EstCarDeDomaine);
    compose = true;
  }
  // At least one inner period is needed, or any plain word would be a domain.
  return compose;
}

// Up to the next blank, less the punctuation of the sentence around it.
void PrendsResteAdresse(Curseur& c) {
  // The lower limit for the trimming at the end, which must not eat into what the caller has
  // already read.
  const int depart = c.DonnePosition();
  int parentheses = 0;
  c.PrendsTantQue([&parentheses](char16_t car) {
    parentheses += (car == u'(') - (car == u')');
    // A closing bracket without its opening one drops the count to -1 and stops the run. The
    // address in "(see example.org/a)" thus ends at "a", while "/Set_(math)" keeps its bracket.
    return parentheses >= 0 && car > u' ' && !EstBlanc(car) && !Curseur::EstUnDe(car, u"<>[]\"“”‘’«»—");
  });
  while (c.DonnePosition() > depart && Curseur::EstUnDe(c.Car(-1), u".,;:?!'*(…")) c.Avance(-1);
}

// Nothing but blanks and bullets stands before.
bool EstEnTeteDeLigne(Vue texte, int debut) {
  return debut <= 4 && texte.substr(0, debut).find_first_not_of(u" \t#*•>") == Vue::npos;
}

// Roman numerals come first because a single letter would take only the "i" of "iv". Small and
// capital numerals are tried apart, so "Iv" is not read as one numeral. A letter such as "b" fails
// both attempts and falls to the last.
bool PrendsRangEnLettres(Curseur& c, bool majusculesPermises) {
  const auto prendsRomain = [&c](Vue chiffres) {
    const int longueur = c.PrendsTantQue([chiffres](char16_t car) { return Curseur::EstUnDe(car, chiffres); });
    return longueur >= 1 && longueur <= 5;
  };
  return c.Essaie([&] { return prendsRomain(u"ivx"); }) ||
         (majusculesPermises && c.Essaie([&] { return prendsRomain(u"IVX"); })) ||
         c.PrendsSi(Curseur::EstLettre(c.Car()) && (majusculesPermises || EstMinuscule(c.Car())));
}

// "1.", "2.3.", "b)", "(iv)". Inside a sentence, only "(b)" and "(iv)": "(20)" may restate a number.
bool PrendsEnumerateur(Curseur& c, bool enTete) {
  if (!enTete) {
    // The blank before the bracket keeps the "(x)" of "f(x)" from being a marker.
    return Curseur::EstEspace(c.CarAvantDebut()) && c.Prends(u'(') && PrendsRangEnLettres(c, false) && c.Prends(u')');
  }
  const bool parenthese = c.Prends(u'(');
  if (c.PrendsChiffres(1, 3)) {
    // A period without digits behind it is given back, since the last line needs it as the closing
    // sign: in "2.3." the loop takes ".3" and leaves the final period.
    while (c.Essaie([&c] { return c.Prends(u'.') && c.PrendsChiffres(1, 2); })) {
    }
  } else if (!PrendsRangEnLettres(c, true)) {
    return false;
  }
  return c.PrendsUnDe(parenthese ? u")" : u".)");
}

}  // namespace

DetecteurFormesSpeciales::DetecteurFormesSpeciales(Vue texte, std::vector<int> frontieres) : texte_(texte) {
  frontieres_.reserve(frontieres.size());
  for (const int position : frontieres) {
    const char16_t c = CarA(texte, position);
    // Blanks and control characters get 0, which matches no mask in Parcours, so no scanner starts
    // on them.
    const unsigned amorce = c <= u' ' || EstBlanc(c) ? 0u : EstChiffre(c) ? kChiffre : EstLettre(c) ? kLettre : kSigne;
    frontieres_.push_back({position, amorce});
  }
}

DetecteurFormesSpeciales::~DetecteurFormesSpeciales() = default;

// Runs one scanner over the boundaries. The last boundary can end a form but not start one, and an
// empty list gives -1 and no pass at all. With reserve, a form found is closed to later scans,
// which jump from its first boundary to its end.
void DetecteurFormesSpeciales::Parcours(Scanner scanner, unsigned amorces, bool reserve) {
  const int derniere = static_cast<int>(frontieres_.size()) - 1;
  for (int i = 0; i < derniere;) {
    // This reference outlives the call to AjouteForme, which may therefore change an entry of
    // frontieres_ but must not add one.
    Frontiere& frontiere = frontieres_[i];
    // An index into frontieres_, not a position in the text. 0 can mean "not reserved" because a
    // form ends at a later boundary than its own.
    int suivante = frontiere.finReservee;
    if (suivante == 0 && (frontiere.amorce & amorces)) {
      const FormeSpeciale forme = scanner(texte_, frontiere.position);
      if (forme.longueur > 0) suivante = AjouteForme(forme, i);
      if (reserve && suivante > 0) frontiere.finReservee = suivante;
    }
    // A refused form gives -1, so the scan moves on by one boundary. An accepted one is jumped
    // over even when it is not reserved.
    i = std::max(suivante, i + 1);
  }
}

int DetecteurFormesSpeciales::AjouteForme(const FormeSpeciale& forme, int index) {
  // The binary search needs the boundaries in ascending order of position. A form that ends
  // between two of them is refused.
  const auto fin = std::partition_point(frontieres_.begin() + index, frontieres_.end(),
                                        [&forme](const Frontiere& f) { return f.position < forme.Fin(); });
  if (fin == frontieres_.end() || fin->position != forme.Fin()) return -1;
  if (FormeEstInvalide(texte_.substr(forme.debut, forme.longueur), forme)) return -1;

  // A stretch has one kind, that of the first scanner to find it: "12:30" is a time, not also a number.
  std::vector<int>& fins = frontieres_[index].finsTrouvees;
  // A second form with the same start and end is dropped, yet its end is still returned, so the
  // scan skips the stretch and can reserve it.
  if (std::find(fins.begin(), fins.end(), forme.Fin()) == fins.end()) {
    fins.push_back(forme.Fin());
    formes_.push_back(forme);
  }
  return static_cast<int>(fin - frontieres_.begin());
}

bool DetecteurFormesSpeciales::FractionOuIntervalleEstValide(Vue forme) {
  const auto lien = forme.find_first_of(u"/-–");
  if (lien == Vue::npos) return false;
  // Only digits are kept, so "1,000-2,000" is compared as 1000 and 2000.
  const ChaineN premier = CopieChiffres(forme.substr(0, lien));
  const ChaineN second = CopieChiffres(forme.substr(lien + 1));
  if (forme[lien] == u'/') return premier.size() < 4;  // "2019/20" is a season
  if (premier.size() > 1 && premier[0] == u'0') return false;
  // Two strings of two digits compare like numbers: "14" < "18" holds for "1914-18", while
  // "1998-02" fails on "98" < "02".
  if (premier.size() == 4 && second.size() == 2) return premier.substr(2) < second;  // "1914-18"
  return DonneEntier(premier) < DonneEntier(second);
}

// The answer is true for the faulty shapes: a hyphen at the end, a doubled sign, or two sentences
// stuck together. The form must not be empty, since back() reads its last character.
bool DetecteurFormesSpeciales::VerifierValiditayIdentificateur(Vue forme) {
  if (forme.back() == u'-' || Contient(forme, u"--") || Contient(forme, u"..")) return true;
  // "why?Because", "in 1999.The"
  const auto signe = forme.find_first_of(u"?.:");
  if (signe == Vue::npos) return false;
  const Vue avant = forme.substr(0, signe), apres = forme.substr(signe + 1);
  const bool motApres = chaineling::ContientJusteDesLettres(apres);
  if (forme[signe] == u'?') return motApres;
  // Stricter than after a question mark, because names hold periods too: "1999.The" gives true,
  // "notes.txt" and "3.A" give false. The size is tested before apres[0] is read.
  return motApres && chaineling::ContientJusteDesChiffres(avant) && apres.size() > 1 && !EstToutEnMajuscules(apres) &&
         EstMajuscule(apres[0]);
}

// "J." before a name or another initial.
FormeSpeciale DetecteurFormesSpeciales::ScanInitiales(Vue texte, int debut) {
  Curseur c(texte, debut);
  // The period before the start rules out the "S" of "U.S.", whose "U" fails below for want of a
  // blank.
  if (c.Car(1) != u'.' || c.CarAvantDebut() == u'.' || !c.PrendsSi(EstMajuscule(c.Car()), 2)) return {};
  c.PrendsSi(c.Car() == u'-' && EstMajuscule(c.Car(1)) && c.Car(2) == u'.', 3);  // J.-P.
  return c.Forme(GenreForme::Initiale, Curseur::EstEspace(c.Car()) && EstMajuscule(c.Car(1)));
}

FormeSpeciale DetecteurFormesSpeciales::ScanEnumerateurTermineAvecBlancs(Vue texte, int debut) {
  Curseur c(texte, debut);
  return c.Forme(GenreForme::Enumerateur, PrendsEnumerateur(c, EstEnTeteDeLigne(texte, debut)) && EstBlanc(c.Car()));
}

// "1.Wash", "a)dry"
FormeSpeciale DetecteurFormesSpeciales::ScanEnumerateurTermineSansBlancs(Vue texte, int debut) {
  Curseur c(texte, debut);
  if (!EstEnTeteDeLigne(texte, debut) || !PrendsEnumerateur(c, true)) return {};
  // A letter with a period, as in "A.Smith", looks like an initial or an abbreviation, so only
  // "a)" or a number may touch the next word.
  const bool sigle = c.Car(-1) == u'.' && !EstChiffre(c.Car(-2));
  return c.Forme(GenreForme::Enumerateur, !sigle && EstLettre(c.Car()) && EstLettre(c.Car(1)));
}

FormeSpeciale DetecteurFormesSpeciales::ScanCourriel(Vue texte, int debut) {
  Curseur c(texte, debut);
  c.PrendsTantQue([](char16_t car) { return Curseur::EstAlphanumerique(car) || Curseur::EstUnDe(car, u"._%+-"); });
  // The run above stops at the "@", which is not among its signs. "me@home" fails because
  // PrendsDomaine wants a period.
  return c.Forme(GenreForme::Courriel, c.Prends(u'@') && PrendsDomaine(c));
}

FormeSpeciale DetecteurFormesSpeciales::ScanURL(Vue texte, int debut) {
  Curseur c(texte, debut);
  if (c.Essaie([&c] { return c.PrendsTantQue(Curseur::EstLettre) > 0 && c.Car() == u':' && c.Prends(u"://"); })) {
    PrendsResteAdresse(c);
    return c.Forme(GenreForme::Url);
  }
  if (!PrendsDomaine(c)) return {};
  // The colon is given back when no port follows, as in "example.org: see below".
  c.Essaie([&c] { return c.Prends(u':') && c.PrendsChiffres(2, 5); });
  if (c.Car() == u'/') PrendsResteAdresse(c);
  return c.Forme(GenreForme::Url);
}

FormeSpeciale DetecteurFormesSpeciales::ScanHashtag(Vue texte, int debut) {
  Curseur c(texte, debut);
  if (EstAlphanumerique(c.CarAvantDebut()) || !c.Prends(u'#')) return {};
  c.PrendsTantQue([](char16_t car) { return EstAlphanumerique(car) || car == u'_'; });
  // "#5" has no letter and is no hashtag.
  return c.Forme(GenreForme::Hashtag, chaineling::ContientUneLettre(c.Lu()));
}

// "C:\Users\me", "\\server\share", and also "/usr/bin" and "~/notes".
FormeSpeciale DetecteurFormesSpeciales::ScanCheminWindows(Vue texte, int debut) {
  Curseur c(texte, debut);
  if (c.PrendsSi(c.Car(1) == u':' && c.Car(2) == u'\\' && Curseur::EstLettre(c.Car()), 3) ||
      c.PrendsSi(c.Car() == u'\\' && c.Car(1) == u'\\', 2)) {
    PrendsResteAdresse(c);
    return c.Forme(GenreForme::Chemin);
  }
  if (!Curseur::EstUnDe(c.Car(), u"~./") || (debut > 0 && !EstBlanc(c.CarAvantDebut()))) return {};
  // The two periods are tried first, or "../a" would stop after one and miss its slash.
  const bool relatif = c.Prends(u"..") || c.PrendsUnDe(u"~.");
  if (!c.Prends(u'/') || EstBlanc(c.Car())) return {};
  PrendsResteAdresse(c);
  // An absolute path needs a second slash, so "/usr/bin" passes and "/he" does not. "~/notes"
  // needs no other.
  return c.Forme(GenreForme::Chemin, relatif || Contient(c.Lu().substr(1), u'/'));
}

// A blank to fill in: "Name: ____".
FormeSpeciale DetecteurFormesSpeciales::ScanSuiteDeSoulignes(Vue texte, int debut) {
  Curseur c(texte, debut);
  return c.Forme(GenreForme::Symbole, c.PrendsTantQue([](char16_t car) { return car == u'_'; }) >= 2);
}

// Ordinary punctuation is the dictionary's.
FormeSpeciale DetecteurFormesSpeciales::ScanSymbole(Vue texte, int debut) {
  Curseur c(texte, debut);
  // The blank before and the end of word after keep "ID:P" from holding a smiley.
  const bool binette = (debut == 0 || EstBlanc(c.CarAvantDebut())) && c.Essaie([&c] {
    if (!c.PrendsUnDe(u":;")) return false;
    c.Prends(u'-');
    return c.PrendsUnDe(u")(DP") && c.EstEnFinDeMot();
  });
  if (binette) return c.Forme(GenreForme::Symbole);

  const char16_t signe = c.Car();
  if (EstApostrophe(signe) || EstGuillemet(signe) || EstTiret(signe) || EstTraitDUnion(signe) ||
      Curseur::EstUnDe(signe, u".,;:?!…()[]{}/")) {
    return {};
  }
  const bool fraction = (signe >= u'¼' && signe <= u'¾') || (signe >= u'⅐' && signe <= u'⅞');
  const std::vector<Etendue> jetons = DecoupeEnJetons(texte.substr(debut, 32));  // an emoji is several code units
  // The cut text starts at debut, so the end of its first token is also the length of the sign.
  c.Avance(jetons.empty() ? 1 : jetons[0].fin);
  return c.Forme(fraction ? GenreForme::Fraction : GenreForme::Symbole);
}

}  // namespace parlix
