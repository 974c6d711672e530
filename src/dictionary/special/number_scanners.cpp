/*
 * Recognizes numbers in their many written shapes: integers, decimals, fractions, ranges, ordinals
 * and Roman numerals. A scanner tries one shape at one position and answers an empty form when the
 * text does not fit. The scanners share no state: a cursor is built from the text and the start,
 * and the helpers move it forward as they read. Decimals with an integer part go through
 * ScanDecimal; whole numbers end in EvalueSuffixeNombre, which tells cardinals from ordinals.
 */
#include "dictionary/special/number_scanners.h"

#include "platform/core/text/cursor.h"
#include "platform/core/text/number_format.h"
#include "platform/core/text/tokens.h"

namespace parlix::scanners {
namespace {

// DonneSuffixeOrdinal reads this by the last digit less one, so the first three must stay in the
// order 1, 2, 3.
constexpr Vue kSuffixesOrdinaux[] = {u"st", u"nd", u"rd", u"th"};

bool EstNonNul(char16_t c) { return c >= u'1' && c <= u'9'; }

// In "5 -3" and "x-3" the hyphen is a minus or joins a word: it is no sign.
bool EstChiffreAvantBlancs(const Curseur& c) {
  // Distances count back from the start of the cursor, not from where it stands, so the answer is
  // the same once the sign has been read.
  int distance = 1;
  while (UniCaractere::EstBlanc(c.CarAvantDebut(distance))) ++distance;
  return UniCaractere::EstChiffre(c.CarAvantDebut(distance));
}

// False when a sign is there but does not belong to the number.
bool PrendsSigne(Curseur& c) {
  if (!c.PrendsUnDe(u"-+±")) return true;
  // The space is taken without judging it, because SigneSuiviBlancEstPermis must see what follows
  // the number. On a false answer the cursor is already past the sign, so callers give up.
  c.PrendsEspace();
  const char16_t avant = c.CarAvantDebut();
  return !EstChiffreAvantBlancs(c) && !UniCaractere::EstLettre(avant) && !Curseur::EstUnDe(avant, u"-%)");
}

// A spaced hyphen is far more often a dash ("the total - 5 people"). It is a minus when the space is a no-break one,
// in "(- 5)", and in "- 5 °C".
bool SigneSuiviBlancEstPermis(const Curseur& c) {
  // Call this once the number is read: it needs a first character in Lu(), and Car() must be what
  // follows the number. "+" and "±" are not restricted.
  const Vue lu = c.Lu();
  if (lu[0] != u'-' || !Curseur::EstEspace(CarA(lu, 1))) return true;
  return DonneTypeEspace(lu[1]) != eTypeEspace::Secable || c.CarAvantDebut() == u'(' || c.Car() == u'°' ||
         c.Car(1) == u'°';
}

// "0", "07", "1200"
bool PrendsEntierSimple(Curseur& c) {
  if (c.Car() != u'0') return c.PrendsChiffres();
  // After a 0, one more digit is allowed if it is not 0: "07" may take 2 digits, "00" just 1.
  return c.PrendsChiffres(1, EstNonNul(c.Car(1)) ? 2 : 1);
}

char16_t DonneFamilleSeparateur(char16_t c) {
  // The various spaces count as one separator, and so do the two apostrophes, so "1 000 000" may
  // mix a plain space with a no-break one.
  if (Curseur::EstEspace(c)) return u' ';
  if (c == u'’') return u'\'';
  return Curseur::EstUnDe(c, u",.'") ? c : u'\0';
}

// Answers the separator, or 0 when the integer is not in groups of three.
char16_t PrendsEntierEnGroupes(Curseur& c) {
  char16_t separateur = 0;
  const bool groupes = c.Essaie([&] {
    const int depart = c.DonnePosition();
    // "1,234,567" reads 1, notes the comma, then takes ",234" and ",567". In "12,34" the group
    // after the comma is too short, so no group is counted and the integer is refused.
    if (!EstNonNul(c.Car()) || !c.PrendsChiffres(1, 4)) return false;
    separateur = DonneFamilleSeparateur(c.Car());
    if (!separateur || (separateur == u' ' && c.DonnePosition() - depart == 4)) return false;  // in 2019 300 people
    int nombre = 0;
    while (
        c.Essaie([&] { return c.PrendsSi(DonneFamilleSeparateur(c.Car()) == separateur) && c.PrendsChiffres(3, 3); })) {
      ++nombre;
    }
    return nombre > 0;
  });
  // `separateur` may be set although the groups failed, hence the test. After a failure the cursor
  // is back at the start, which lets ScanIntervalle try plain digits.
  return groupes ? separateur : u'\0';
}

// "141 592 65"
bool PrendsDecimalesEnGroupes(Curseur& c) {
  if (!c.PrendsChiffres(3, 3)) return false;
  int nombre = 0;
  while (c.Essaie([&c] { return c.PrendsEspace() && c.PrendsChiffres(3, 3); })) ++nombre;
  // A last group of 1 to 4 digits may close the run. "141" alone is refused, as at least one group
  // must follow the first.
  return c.Essaie([&c] { return c.PrendsEspace() && c.PrendsChiffres(1, 4); }) || nombre > 0;
}

// MoinsEtBlanc demands a hyphen and a space, as in "- 5"; Facultatif also accepts a number without
// a sign.
enum class Signe { Facultatif, MoinsEtBlanc };
enum class Chiffres { DeSuite, EnGroupes };

bool PrendsDebutDeNombre(Curseur& c, Signe signe) {
  if (signe == Signe::MoinsEtBlanc && (c.Car() != u'-' || !Curseur::EstEspace(c.Car(1)))) return false;
  // Prevents a start inside a longer number, such as at the 234 of "1,234.5".
  return PrendsSigne(c) && !c.SuitDesChiffres(u".,");
}

FormeSpeciale ScanDecimal(Curseur c, Signe signe, Chiffres entiers, Vue marques, Chiffres decimales) {
  if (!PrendsDebutDeNombre(c, signe)) return {};
  if (entiers == Chiffres::EnGroupes) {
    const char16_t separateur = PrendsEntierEnGroupes(c);
    // The decimal mark must differ from the separator of the groups: "1,234.5" passes, but
    // "1,234,5" stops here.
    if (!separateur || c.Car() == separateur) return {};
  } else if (!PrendsEntierSimple(c)) {
    return {};
  }
  if (!c.PrendsUnDe(marques)) return {};
  const bool lues = decimales == Chiffres::EnGroupes ? PrendsDecimalesEnGroupes(c) : c.PrendsChiffres();
  // "1.2.3" is refused because a period and digits follow "1.2".
  return c.Forme(GenreForme::Cardinal, lues && !c.PrecedeDesChiffres(u".,") && SigneSuiviBlancEstPermis(c));
}

Vue DonneSuffixeOrdinal(int valeur) {
  // 11 to 13 go first, or 112 would get "nd" from its last digit. Just the last two digits matter,
  // so callers may pass those alone.
  if (valeur % 100 >= 11 && valeur % 100 <= 13) return u"th";
  return valeur % 10 >= 1 && valeur % 10 <= 3 ? kSuffixesOrdinaux[valeur % 10 - 1] : u"th";
}

// Takes the suffix that suits the value, glued or not ("21st", "21 st", "21-st"). A wrong one that is glued leaves
// the number in the middle of a token, where no form can end; one that stands apart is another word ("22 St. Ann").
bool PrendsSuffixeOrdinal(Curseur& c, int valeur) {
  return c.Essaie([&] {
    // A suffix that stands apart must match in case too. The end of the word is needed, or "21
    // stones" would give "21 st".
    const bool separe = c.PrendsEspace() || c.Prends(u'-');
    return c.Prends(DonneSuffixeOrdinal(valeur), separe ? Malgray::Rien : Malgray::Casse) && c.EstEnFinDeMot();
  });
}

FormeSpeciale EvalueSuffixeNombre(Curseur& c) {
  if (!SigneSuiviBlancEstPermis(c)) return {};
  const ChaineN chiffres = CopieChiffres(c.Lu());
  // Two digits settle the suffix and cannot overflow, however long the number: "1,021" becomes
  // "1021", then 21, which takes "st".
  const int valeur = static_cast<int>(DonneEntier(SousVue(chiffres, std::max(0, Longueur(chiffres) - 2))));
  const bool ordinal = c.Lu()[0] != u'-' && PrendsSuffixeOrdinal(c, valeur);
  return c.Forme(ordinal ? GenreForme::Ordinal : GenreForme::Cardinal);
}

FormeSpeciale ScanEntierEnGroupes(Curseur c, Signe signe) {
  if (!PrendsDebutDeNombre(c, signe) || !PrendsEntierEnGroupes(c)) return {};
  return EvalueSuffixeNombre(c);
}

// Answers the value, 0 when no numeral starts here. The digits are those of 1, 5, 10... 1000.
int PrendsRomain(Curseur& c, Vue chiffres) {
  if (!Curseur::EstUnDe(c.Car(), chiffres)) return 0;
  int valeur = 0;
  while (valeur < 4 && c.Prends(chiffres[6])) ++valeur;
  // The passes read hundreds, tens and units, with the signs for 1, 5 and 10 of that rank. "XIV"
  // gives 0 hundreds, 1 ten, then 4 for "IV", so 14. The digit grows by ones up to 3 or 8, so
  // "IIII" stops after three and leaves the rest unread.
  for (int rang = 4; rang >= 0; rang -= 2) {
    const char16_t un = chiffres[rang], cinq = chiffres[rang + 1], dix = chiffres[rang + 2];
    int chiffre = 0;
    if (c.Car() == un && (c.Car(1) == dix || c.Car(1) == cinq)) {
      chiffre = c.Car(1) == dix ? 9 : 4;
      c.Avance(2);
    } else {
      chiffre = c.Prends(cinq) ? 5 : 0;
      while (chiffre % 5 < 3 && c.Prends(un)) ++chiffre;
    }
    valeur = 10 * valeur + chiffre;
  }
  return valeur;
}

}  // namespace

FormeSpeciale ScanFraction(Vue texte, int debut) {
  Curseur c(texte, debut);
  const auto prendsTerme = [&c] { return EstNonNul(c.Car()) && c.PrendsChiffres(); };
  // The tests move the cursor, so their order is that of the text. "0/5" fails on its first term,
  // and "1/2/3" on the slash that follows.
  return c.Forme(GenreForme::Fraction, !c.SuitDesChiffres(u"/.,") && prendsTerme() && c.Prends(u'/') && prendsTerme() &&
                                           !c.PrecedeDesChiffres(u"/.,"));
}

FormeSpeciale ScanIntervalle(Vue texte, int debut) {
  Curseur c(texte, debut);
  // Groups come first, or "1,000-2,000" would stop after the 1.
  const auto prendsBorne = [&c] { return PrendsEntierEnGroupes(c) || c.PrendsChiffres(); };
  return c.Forme(GenreForme::Intervalle, !c.SuitDesChiffres(u"-.,:") && prendsBorne() && c.PrendsUnDe(u"-–") &&
                                             prendsBorne() && c.Car() != u'-' && !c.PrecedeDesChiffres(u".:/"));
}

FormeSpeciale ScanNumero(Vue texte, int debut) {
  Curseur c(texte, debut);
  if (!c.PrendsChiffres()) return {};
  bool compose = false;
  while (c.PrendsSi(c.PrecedeDesChiffres(u"-."))) compose = c.PrendsChiffres();
  // "12:34" and "12 : 34" pass, with the same spacing on both sides of the colon.
  compose = compose || c.Essaie([&c] {
    // A space on one side only is punctuation: "in 2019: 20 cases".
    const bool espace = c.PrendsEspace();
    return c.Prends(u':') && c.PrendsEspace() == espace && c.PrendsChiffres();
  });
  // Plain digits are left to the other scanners, except a run such as "007", which starts with 0
  // and has at least three characters.
  return c.Forme(GenreForme::Numero, compose || (c.Lu()[0] == u'0' && c.Lu().size() >= 3));
}

FormeSpeciale ScanSommeTiret(Vue texte, int debut) {
  Curseur c(texte, debut);
  return c.Forme(GenreForme::Somme, c.PrendsChiffres() && c.Prends(u".-"));
}

// The five "Negatif" scanners read a hyphen set apart by a space. This one takes "- 1,234.567 89":
// groups, a mark, then decimals in groups.
FormeSpeciale ScanNegatifGroupesDecimalesGroupees(Vue texte, int debut) {
  return ScanDecimal({texte, debut}, Signe::MoinsEtBlanc, Chiffres::EnGroupes, u".,", Chiffres::EnGroupes);
}

FormeSpeciale ScanNegatifGroupesDecimales(Vue texte, int debut) {
  return ScanDecimal({texte, debut}, Signe::MoinsEtBlanc, Chiffres::EnGroupes, u".,", Chiffres::DeSuite);
}

FormeSpeciale ScanNegatifDecimalesGroupees(Vue texte, int debut) {
  return ScanDecimal({texte, debut}, Signe::MoinsEtBlanc, Chiffres::DeSuite, u".,", Chiffres::EnGroupes);
}

FormeSpeciale ScanNegatifGroupes(Vue texte, int debut) {
  return ScanEntierEnGroupes({texte, debut}, Signe::MoinsEtBlanc);
}

FormeSpeciale ScanNegatifDecimal(Vue texte, int debut) {
  return ScanDecimal({texte, debut}, Signe::MoinsEtBlanc, Chiffres::DeSuite, u".,", Chiffres::DeSuite);
}

FormeSpeciale ScanGroupesDecimalesGroupees(Vue texte, int debut) {
  return ScanDecimal({texte, debut}, Signe::Facultatif, Chiffres::EnGroupes, u".,", Chiffres::EnGroupes);
}

FormeSpeciale ScanGroupesDecimales(Vue texte, int debut) {
  return ScanDecimal({texte, debut}, Signe::Facultatif, Chiffres::EnGroupes, u".,", Chiffres::DeSuite);
}

// "3,141 592" fits, while "3,141" does not, for want of a second group of decimals.
FormeSpeciale ScanDecimalesGroupeesVirgule(Vue texte, int debut) {
  return ScanDecimal({texte, debut}, Signe::Facultatif, Chiffres::DeSuite, u",", Chiffres::EnGroupes);
}

FormeSpeciale ScanDecimalesGroupeesPoint(Vue texte, int debut) {
  return ScanDecimal({texte, debut}, Signe::Facultatif, Chiffres::DeSuite, u".", Chiffres::EnGroupes);
}

FormeSpeciale ScanGroupes(Vue texte, int debut) { return ScanEntierEnGroupes({texte, debut}, Signe::Facultatif); }

FormeSpeciale ScanDecimalVirgule(Vue texte, int debut) {
  return ScanDecimal({texte, debut}, Signe::Facultatif, Chiffres::DeSuite, u",", Chiffres::DeSuite);
}

FormeSpeciale ScanDecimalPoint(Vue texte, int debut) {
  Curseur c(texte, debut);
  if (!PrendsSigne(c)) return {};
  // Starts again from `debut`, since ScanDecimal reads the sign itself and the cursor is already
  // past it.
  if (!c.Prends(u'.'))
    return ScanDecimal({texte, debut}, Signe::Facultatif, Chiffres::DeSuite, u".", Chiffres::DeSuite);

  // Without an integer part, the period may be that of a sentence: "it ended .1999 was".
  const char16_t avant = c.CarAvantDebut();
  if (debut > 0 && !UniCaractere::EstBlanc(avant) && !Curseur::EstUnDe(avant, u"+-±<=>≈($")) return {};
  // Read before PrendsChiffres moves the cursor. ".1999" gives 1999 and is refused as a year; ".5"
  // and ".1000" fall outside the range and pass.
  const std::int64_t decimales = DonneEntier(SousVue(texte, c.DonnePosition(), 8));
  const bool annee = decimales > 1000 && decimales <= 2100;
  return c.Forme(GenreForme::Cardinal, c.PrendsChiffres() && !annee && !c.PrecedeDesChiffres(u"."));
}

FormeSpeciale ScanNombreEntier(Vue texte, int debut) {
  Curseur c(texte, debut);
  if (!PrendsSigne(c)) return {};
  const auto prendsZeros = [&c] { return c.PrendsNombre(1, 5, 0); };
  // Zeros are tried first because PrendsEntierSimple would take just one 0 of "00".
  if (!prendsZeros() && !PrendsEntierSimple(c)) return {};
  // "1980s" takes its "s" as part of the number. "85s" and a signed "-80s" do not, and since the
  // "s" is tested last, it stays unread for them.
  const bool decennie = c.Lu().size() >= 2 && c.Car(-1) == u'0' && Curseur::EstChiffre(c.Lu()[0]) && c.Prends(u's');
  return decennie ? c.Forme(GenreForme::Cardinal) : EvalueSuffixeNombre(c);
}

FormeSpeciale ScanRomainMajuscules(Vue texte, int debut) {
  Curseur c(texte, debut);
  const int valeur = PrendsRomain(c, u"IVXLCDM");
  if (valeur == 0) return {};
  const bool ordinal = PrendsSuffixeOrdinal(c, valeur);
  // An ordinal wholly in capitals is refused: "MIST" would read as MI, 1001, with the suffix "ST".
  // "XIVth" passes.
  return c.Forme(ordinal ? GenreForme::RomainOrdinal : GenreForme::RomainCardinal,
                 !ordinal || !EstToutEnMajuscules(c.Lu()));
}

FormeSpeciale ScanRomainMinuscules(Vue texte, int debut) {
  Curseur c(texte, debut);
  // No suffix is tried here, so a lowercase numeral is a cardinal or nothing.
  return c.Forme(GenreForme::RomainCardinal, PrendsRomain(c, u"ivxlcdm") > 0);
}

}  // namespace parlix::scanners
