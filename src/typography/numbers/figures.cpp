/*
 * Compares spelled numbers with figures by bringing both to one normalised shape, plain digits
 * with "." as the decimal mark, and writes numbers back out in the style of the settings or of the
 * figure. The words supply the right number. When the figure disagrees, the right number is
 * dressed like the figure and left on the figure's node, so a caller should read that prepared
 * text only after a true result. The current settings take part in reading an ambiguous mark, so
 * the same text can compare differently under other settings.
 */
#include "typography/numbers/figures.h"

#include <algorithm>

#include "platform/core/preferences.h"
#include "platform/core/text/number_format.h"
#include "sentence/node.h"
#include "sentence/number_words.h"
#include "sentence/predicates/queries.h"
#include "settings/settings.h"

namespace parlix {
namespace {

// The spelled decimals are cents: "five" is ".05".
ChaineN JoinsPartieDecimale(Vue entier, Vue decimales) {
  // Without the added zero, "20" and "5" would join as 20.5, which is fifty cents. Two digits go
  // in unchanged: "1" and "25" give "1.25".
  return Joins({entier, decimales.size() == 1 ? u".0" : u".", decimales});
}

// The settings' mark when they rule, else the figure's own.
char16_t DonneMarquePour(const NoeudEN* figure) {
  const char16_t tapee = DetermineSeparateursNombre(figure->DonneMot()).marqueDecimale;
  // A mark of 0 falls back to the settings' mark, even when the settings do not rule, so that
  // corrected decimals still get one.
  return tapee && !ReglagesCourants().NombresSeparateurs() ? tapee : DonneMarqueDecimale();
}

// Gives normalised figures as many decimal places as the figure has: "20" against "21.00".
ChaineN AjusteDecimalesSelonNombre(ChaineN nombre, const NoeudEN* figure) {
  // Places are counted on the normalised form, so a figure typed with a decimal comma counts as
  // well.
  const std::size_t voulues = DonneChiffresApresCaractere(NormaliseNombre(figure->DonneMot()), u'.').size();
  const std::size_t presentes = DonneChiffresApresCaractere(nombre, u'.').size();
  // Pads but never cuts: "20.50" against "21" keeps its two decimals, and the comparison can still
  // see them.
  if (voulues <= presentes) return nombre;
  // "20" has no mark yet, so it becomes "20." and then takes two zeros. "20.5" against "21.00"
  // takes just one zero.
  if (presentes == 0) nombre += u'.';
  nombre.append(voulues - presentes, u'0');
  return nombre;
}

// 5.5 for "5500" in thousands.
ChaineN DonneNombreSelonMultiplicateur(Vue entier, int rang) {
  // Each rank stands for three digits, so rank 1 moves the mark three places to the left and rank
  // 2 six places.
  const std::size_t places = 3 * static_cast<std::size_t>(rang);
  ChaineN chiffres = entier;
  // Leaves at least one digit before the mark. "50" at rank 1 has two digits where four are
  // needed, becomes "0050", splits into "0" and "050", and ends as "0.05" once the final zero is
  // dropped.
  if (chiffres.size() <= places) chiffres.insert(0, places + 1 - chiffres.size(), u'0');
  // This view and the next point into chiffres, which must not change until Joins has built the
  // result.
  const Vue entiers = SansFin(chiffres, static_cast<int>(places));
  Vue decimales = Vue(chiffres).substr(entiers.size());
  decimales = decimales.substr(0, DonneLgSansZerosFinaux(decimales));
  return Joins({entiers, decimales.empty() ? u"" : u".", decimales});
}

// "twelve thousand (13.000)": a lone mark before three figures groups thousands when the words count thousands
// without decimals, whichever mark the settings prefer for decimals.
char16_t DonneSeparateurDeMilliersSeul(Vue ecrit, Vue nombre) {
  constexpr std::size_t kChiffresDUnGroupe = 3;
  constexpr Vue kMillier = u"1000";
  // Returns 0 when the mark cannot be a lone group separator. A number with decimals or with fewer
  // than four characters, such as "900", has no thousands to group.
  if (nombre.find(u'.') != Vue::npos || nombre.size() < kMillier.size()) return 0;
  const auto marque = ecrit.find_first_of(u".,");
  // A leading mark, as in ".500", has no group before it, and with a second mark the figure is no
  // longer the lone-mark case.
  if (marque == Vue::npos || marque == 0 || ecrit.find_first_of(u".,", marque + 1) != Vue::npos) return 0;
  const Vue avant = ecrit.substr(0, marque), apres = ecrit.substr(marque + 1);
  const bool chiffres =
      std::ranges::all_of(avant, UniCaractere::EstChiffre) && std::ranges::all_of(apres, UniCaractere::EstChiffre);
  // "13.000" has two digits before the mark and three after it, so "." is returned. "1234.500"
  // gives 0, since a first group holds at most three digits.
  return chiffres && apres.size() == kChiffresDUnGroupe && avant.size() <= kChiffresDUnGroupe ? ecrit[marque] : 0;
}

// The right number in the form that the figure has: its separator of thousands, if any, and its decimal mark.
ChaineN DansLaFormeDe(const NoeudEN* figure, Vue nombre, char16_t separateur) {
  const Vue ecrit = figure->DonneMot();
  const FormatNombre format = DetermineSeparateursNombre(ecrit);
  // The separator passed in wins over the one detected, because detection may have read that same
  // mark as decimal. If both are 0, the grouping flag below is false.
  if (!separateur) separateur = format.separateur;
  return FormateNombre(ecrit, DonneChiffresAvantCaractere(nombre, u'.'), DonneChiffresApresCaractere(nombre, u'.'),
                       separateur, DonneMarquePour(figure), separateur != 0, false);
}

// Leaves the right figures in the node, as the writer writes figures, when they are not those that it holds.
bool RetiensSiDifferent(const NoeudEN* figure, ChaineN nombre) {
  const char16_t milliers = DonneSeparateurDeMilliersSeul(figure->DonneMot(), nombre);
  if (milliers) {
    // All the digits are compared here, "13000" for "13.000", since normalising could take the
    // mark for a decimal one and leave 13.
    if (nombre == CopieChiffres(figure->DonneMot())) return false;
  } else {
    // Padding must come before the comparison, or "20" in words would differ from "20.00" in
    // figures.
    nombre = AjusteDecimalesSelonNombre(std::move(nombre), figure);
    if (nombre == NormaliseNombre(figure->DonneMot())) return false;
  }
  figure->MetsTextePrepare(DansLaFormeDe(figure, nombre, milliers));
  return true;
}

// Null gives an empty string too, so a caller that must tell absent cents from cents without
// digits has to look at the pointer as well.
ChaineN DonneChiffresDesMots(const NoeudEN* mots) { return mots ? mots->DonneNombreEnChiffres() : ChaineN(); }

}  // namespace

char16_t DonneMarqueDecimale(SeparateurDecimal reglage) { return reglage == SeparateurDecimal::Virgule ? u',' : u'.'; }

char16_t DonneSeparateurMilliers(SeparateurTriades reglage, TypeEspace espace) {
  if (reglage == SeparateurTriades::Point) return u'.';
  if (reglage == SeparateurTriades::Apostrophe) return u'\'';
  if (reglage == SeparateurTriades::Espace) {
    if (espace == TypeEspace::Secable) return u' ';
    if (espace == TypeEspace::Insecable) return u'\u00A0';
    // With the choice left open, one character must still be written, and it is the thin space.
    if (espace == TypeEspace::Fine || espace == TypeEspace::AuChoix) return gReglagesLing.CarEspaceFine();
  }
  // Also the answer for any setting that no branch above returns for.
  return u',';
}

char16_t DonneMarqueDecimale() { return DonneMarqueDecimale(ReglagesCourants().NombresDecimales()); }

char16_t DonneSeparateurMilliers() {
  return DonneSeparateurMilliers(ReglagesCourants().NombresTriades(), ReglagesCourants().NombresEspace());
}

ChaineN DonneChiffresAvantCaractere(Vue texte, char16_t caractere) {
  // When the character is absent, rfind gives npos, and npos as a length takes the whole text.
  return CopieChiffres(texte.substr(0, texte.rfind(caractere)));
}

ChaineN DonneChiffresApresCaractere(Vue texte, char16_t caractere) {
  const auto position = texte.rfind(caractere);
  // The piece starts at the mark itself, which CopieChiffres leaves out along with other
  // non-digits.
  return position == Vue::npos ? ChaineN() : CopieChiffres(texte.substr(position));
}

FormatNombre DetermineSeparateursNombre(Vue texte) { return DetermineFormatNombre(texte, DonneMarqueDecimale()); }

ChaineN NormaliseNombre(Vue texte) {
  const char16_t marque = DetermineSeparateursNombre(texte).marqueDecimale;
  // The separator 0 and the false flag leave the groups out: "1,234.50", read with "." as its
  // mark, has "1234" before it and "50" after it.
  return FormateNombre(texte, DonneChiffresAvantCaractere(texte, marque), DonneChiffresApresCaractere(texte, marque), 0,
                       u'.', false, false);
}

ChaineN FormateNombreSelonReglages(Vue nombre) {
  const ReglagesEN& reglages = ReglagesCourants();
  // The mark must already be ".". In "1234,5" it would not be found, and all five digits would go
  // before the decimal mark.
  return FormateNombre(nombre, DonneChiffresAvantCaractere(nombre, u'.'), DonneChiffresApresCaractere(nombre, u'.'),
                       DonneSeparateurMilliers(), DonneMarqueDecimale(), reglages.NombresSeparateurs(),
                       reglages.NombresTriadesFraction());
}

bool CompareDecimalesEnLettres(const NoeudEN* figure, const NoeudEN* decimales) {
  const ChaineN centiemes = DonneChiffresDesMots(decimales);
  // Cents alone are compared as a fraction of one unit: "fifty" becomes "0.50".
  return figure && !centiemes.empty() && RetiensSiDifferent(figure, JoinsPartieDecimale(u"0", centiemes));
}

bool CompareNombreEnLettresEtEnChiffres(const NoeudEN* mots, const NoeudEN* figure, const NoeudEN* decimales) {
  const ChaineN entier = DonneChiffresDesMots(mots), centiemes = DonneChiffresDesMots(decimales);
  // Cents that are there but give no digits stop the comparison. Going on with the whole part
  // alone would report a right "20.50" as wrong.
  if (!figure || entier.empty() || (decimales && centiemes.empty())) return false;
  return RetiensSiDifferent(figure, decimales ? JoinsPartieDecimale(entier, centiemes) : entier);
}

bool CompareNombreEnLettresAvecMultiplicateur(const NoeudEN* mots, const NoeudEN* figure) {
  const ChaineN entier = DonneChiffresDesMots(mots);
  // The split into thousands counts characters, so the suffix of something like "5000th" would
  // shift the mark.
  if (!figure || !ContientSeulementDesChiffres(entier)) return false;
  // The multiplier is read from the word after the figure. With rank 1 there, "5000" becomes "5",
  // which differs from a 4 and is prepared in its place.
  return RetiensSiDifferent(
      figure, DonneNombreSelonMultiplicateur(entier, DonneRangPrefixeMultiplicateur(MotDe(Suivant(figure)))));
}

}  // namespace parlix
