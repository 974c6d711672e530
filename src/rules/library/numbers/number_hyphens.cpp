/*
 * Tells apart the words of a number by their value and their place, so that rules can decide where
 * hyphens belong in it. The functions read the nodes around the one they are given and change
 * nothing. Two kinds of value are used: ValeurDuMot takes the code of a single word, while
 * NombreNonUniteOrdreDeGrandeurDifferent compares whole values by their logarithms.
 * EnregistreTraitsUnionNombres makes the conditions known to the registry under their own names.
 */
#include "rules/library/numbers/number_hyphens.h"

#include <cmath>

#include "dictionary/codes/property.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/determiner_agreement.h"
#include "rules/library/shared/noun_group.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "sentence/predicates/queries.h"

namespace parlix {
namespace {

constexpr int kPremiereEchelle = 1000;  // a scale word above a thousand is coded 1000 plus its power of ten
// Measured as a difference of base-10 logarithms, where 1 means ten times as much.
constexpr double kUnOrdreDeGrandeur = 1.0;

// The value of the word alone: "hundred" 100, "million" 10^6.
double ValeurDuMot(const NoeudEN* n) {
  const int code = n ? n->DonneValeurNombre() : 0;
  // The code 1006 gives 10^6. The comparison is strict, so the code 1000 is the number 1000 itself
  // and not 10^0.
  return code > kPremiereEchelle ? std::pow(10.0, code - kPremiereEchelle) : static_cast<double>(code);
}

bool EstTraitDUnionColle(const NoeudEN* n) { return Est(n, &NoeudEN::EstTraitDUnion); }

}  // namespace

bool CardinalEnLettresNonPrecedayDeTDU(const NoeudEN* n) {
  return CardinalEnLettres(n) && !EstTraitDUnionColle(Precedent(n));
}

bool CardinalEnLettresPasDansCompose(const NoeudEN* n) {
  if (!CardinalEnLettres(n)) return false;
  // True just after a hyphen, while the word that it links is awaited. In "twenty-five people" the
  // hyphen sets it, "five" clears it, and "people" ends the walk with true.
  bool lienOuvert = false;
  for (const NoeudEN* suivant = Suivant(n); suivant; suivant = Suivant(suivant)) {
    if (lienOuvert) {
      // "and" may follow a hyphen too, as in "hundred-and-five".
      if (!CardinalEnLettres(suivant) && !Est(suivant, u"and")) return false;  // "five-year"
      lienOuvert = false;
    } else if (EstExactement(suivant, u"-")) {
      lienOuvert = true;
    } else {
      return true;
    }
  }
  // The text ended before a foreign word was linked to the number.
  return true;
}

bool CardinalEnLettresPasDansComposeOrdreDeGrandeurDifferent(const NoeudEN* n) {
  if (!CardinalEnLettresPasDansCompose(n)) return false;
  // "fifteen-hundred" may make one number of the two words: the word before the hyphen then ends no number.
  const NoeudEN* fin = AGauche(n, FinNombreEnLettres, 2);
  if (!fin && EstTraitDUnionColle(Precedent(n)) && CardinalEnLettres(Precedent(n, 2))) fin = Precedent(n, 2);
  // Without a number on the left there is nothing to compare.
  if (!fin) return false;
  const double a = ValeurDuMot(n), b = ValeurDuMot(fin);
  constexpr double kDix = 10.0, kCent = 100.0;
  // "five-hundred" gives 100 / 5 = 20, so it is accepted; "twenty-five" gives 0.25 and 4, so it is
  // not. The last test adds "hundred-fifty", where 100 / 50 is only 2. The tests against zero
  // protect the divisions.
  return (b != 0 && a / b >= kDix) || (a != 0 && b / a >= kDix) || (b == kCent && a < kCent);
}

bool DansNombreEnLettresSingulier(const NoeudEN* n) { return DansNombreEnLettres(n) && Est(n, Flexion::Base); }

bool DenominateurEnLettres(const NoeudEN* n) {
  // The ordinal reading of "third" may lack the property that its noun reading has.
  if (!PeutEtre(n, Propriete::Fraction) || Est(n, Categorie::Symbol)) return false;
  // A fraction word that is no ordinal, or that is plural, needs no number before it.
  if (!Est(n, Categorie::NumOrd) || Est(n, Flexion::Pluriel)) return true;
  const NoeudEN* avant = Precedent(n);
  // The number is sought right before the word or across one hyphen, and must not itself follow a
  // hyphen.
  const NoeudEN* cardinal = CardinalEnLettresNonPrecedayDeTDU(avant) ? avant
                            : EstTraitDUnionColle(avant) && CardinalEnLettresNonPrecedayDeTDU(Precedent(avant))
                                ? Precedent(avant)
                                : nullptr;
  // "one third", "one-third"; "twenty third" is a rank.
  return cardinal && cardinal->DonneValeurNombre() < n->DonneValeurNombre();
}

bool NombreDesUnites(const NoeudEN* n) { return Est(n, Propriete::ChiffreDesUnites); }
bool NombreMultipleDe10(const NoeudEN* n) { return Est(n, Propriete::MultipleDeDix); }

bool NombreNonMultipleDe10(const NoeudEN* n) {
  return n && n->EstNombreEnLettres() && !Est(n, Propriete::MultipleDeDix);
}

bool NombreNonMultipleDe10NonUnite(const NoeudEN* n) { return NombreNonMultipleDe10(n) && !NombreDesUnites(n); }

bool NombreNonUnite(const NoeudEN* n) { return n && n->EstNombreEnLettres() && !NombreDesUnites(n); }

bool NombreNonUniteOrdreDeGrandeurDifferent(const NoeudEN* n) {
  if (!n || !n->EstCardinal() || NombreDesUnites(n) || Est(n, Flexion::Pluriel)) return false;
  // Two nodes back, because the hyphen stands between the two numbers.
  const NoeudEN* avant = Precedent(n, 2);
  if (!avant) return false;
  const auto valeur = [](const NoeudEN* x) { return static_cast<double>(x->DonneValeurEntiere()); };
  // A value of 0 on the left has a logarithm of minus infinity: any number is far above it.
  return std::log10(valeur(n)) - std::log10(valeur(avant)) >= kUnOrdreDeGrandeur;
}

// Besides Arabic and Roman numerals, one or two capitals count as an enumerator: "B" or "AB", but
// not a longer group of letters.
bool NumeralOuEnumerateur(const NoeudEN* n) {
  constexpr int kLongueurEnumerateur = 3;
  return Est(n, Categorie::ArabicNumCard) || Est(n, Categorie::RomanNumCard) ||
         (n && Longueur(MotDe(n)) < kLongueurEnumerateur && Est(n, ClasseCasse::Majuscules));
}

bool PartieDUnNombreSaufOne(const NoeudEN* n) {
  if (!PartieDUnNombre(n)) return false;
  // "one" alone is often a pronoun, so it needs another part of a number beside it, as in "one
  // hundred".
  return !Est(n, u"one") || PartieDUnNombre(Precedent(n)) || PartieDUnNombre(Suivant(n));
}

bool PasDansNombreEtDansGroupeNominal(const NoeudEN* n) {
  // A cardinal in words up to three nodes to the left means that the node may still belong to a
  // number.
  return n && !AGauche(n, CardinalEnLettres, 3) && DansGroupeNominal(n);
}

void EnregistreTraitsUnionNombres(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, CardinalEnLettresNonPrecedayDeTDU, CardinalEnLettresPasDansCompose,
             CardinalEnLettresPasDansComposeOrdreDeGrandeurDifferent, DansNombreEnLettresSingulier,
             DenominateurEnLettres, NombreDesUnites, NombreMultipleDe10, NombreNonMultipleDe10,
             NombreNonMultipleDe10NonUnite, NombreNonUnite, NombreNonUniteOrdreDeGrandeurDifferent,
             NumeralOuEnumerateur, PartieDUnNombreSaufOne, PasDansNombreEtDansGroupeNominal);
}

}  // namespace parlix
