// Tests and values of numbers, in figures or in words, and of years and decades.
#include <algorithm>
#include <cmath>

#include "platform/core/text/string_tests.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "sentence/number_words.h"
#include "sentence/predicates/queries.h"

namespace parlix {

constexpr int kLongueurNombreEnLettres = 5;  // how far the searches for a number in words widen

static bool DebutDeNombre(const NoeudEN* n) { return Est(n, DrapeauNoeud::DebutNombreEnLettres); }

static bool FinDeNombre(const NoeudEN* n) { return Est(n, DrapeauNoeud::FinNombreEnLettres); }

bool NoeudEN::EstCardinal() const {
  return Est(this, {Categorie::ArabicNumCard, Categorie::NumCard, Categorie::Fraction});
}

bool NoeudEN::EstOrdinal() const {
  return Est(this, {Categorie::ArabicNumOrd, Categorie::RomanNumOrd, Categorie::NumOrd});
}

bool NoeudEN::EstCardinalOuOrdinal() const { return EstCardinal() || EstOrdinal(); }

bool NoeudEN::EstNombreEnLettres() const {
  return Est(this, {Categorie::NumCard, Categorie::NumOrd}) || EstExactement(this, {u"half", u"quarter"});
}

bool NoeudEN::EstNombreEnLettresDeUnANeuf() const {
  return Est(this, {Categorie::NumCard, Categorie::NumOrd}) && DonneValeurNombre() >= 1 && DonneValeurNombre() <= 9;
}

bool NoeudEN::EstNombreDeJourDuMois() const {
  const std::int64_t valeur = EstCardinalOuOrdinal() ? DonneValeurEntiere() : 0;
  return valeur >= 1 && valeur <= 31;
}

bool NoeudEN::EstNombreArabeInferieurA(std::int64_t limite) const {
  const std::int64_t valeur = DonneEntier(DonneMot());
  return Est(this, {Categorie::ArabicNumCard, Categorie::ArabicNumOrd}) && valeur >= 0 && valeur < limite;
}

bool NoeudEN::EstCardinalArabeEntre(std::int64_t minimum, std::int64_t maximum) const {
  const std::int64_t valeur = DonneEntier(DonneMot());
  // Both bounds are included, unlike the upper one in EstNombreArabeInferieurA, and a figure with
  // a point such as "3.5" is refused.
  return Est(this, Categorie::ArabicNumCard) && !MotContient(this, u".") && valeur >= minimum && valeur <= maximum;
}

bool NoeudEN::EstNombreOuIdentifiant() const {
  return Est(this, {Categorie::ArabicNumCard, Categorie::Identifier, Categorie::Enumerator, Categorie::Number,
                    Categorie::Interval});
}

bool NoeudEN::EstNomNumeral() const { return APropriete(Propriete::XAine); }

bool NoeudEN::EstGrandNombre() const { return EstNomNumeral() && DonneValeurNombre() > 1000; }

// 0 also stands for a missing value, so the range tests built on it, from 1 to 9 or above 1000,
// turn away words without one.
int NoeudEN::DonneValeurNombre() const {
  return static_cast<int>(EntierPropriete(this, Propriete::ValNumerique).value_or(0));
}

std::int64_t NoeudEN::DonneValeurEntiere() const {
  const std::int64_t valeur = DonneEntier(DonneMot());
  // A zero is kept for a one-character word or one outside a number in words; otherwise the value
  // comes from the whole number the word belongs to, not from that word alone.
  if (valeur != 0 || DonneLongueur() < 2 || !ADrapeau(DrapeauNoeud::DansNombreEnLettres)) return valeur;
  return ValeurMotsNombres(DonneValeursMotsNombre());
}

// Called on a later word, it restarts from the first one and drops `fin`, so the values then run
// to the end of the number. Words without a value are skipped and `fin` itself is included: "a
// hundred and five" gives 1, 100, 5.
std::vector<int> NoeudEN::DonneValeursMotsNombre(const NoeudEN* fin) const {
  if (!DebutDeNombre(this)) {
    const NoeudEN* debut = DonneDebutNombreEnLettres();
    return DebutDeNombre(debut) ? debut->DonneValeursMotsNombre() : std::vector<int>();
  }
  std::vector<int> valeurs = {!APropriete(Propriete::ValNumerique) && EstMot(u"a") ? 1 : DonneValeurNombre()};
  if (FinDeNombre(this)) return valeurs;
  if (!fin) fin = ADroite(this, FinDeNombre);
  for (const NoeudEN* mot = Suivant(); mot && fin && !fin->EstAvant(mot); mot = mot->Suivant()) {
    if (mot->APropriete(Propriete::ValNumerique)) valeurs.push_back(mot->DonneValeurNombre());
  }
  return valeurs;
}

// "0.75" for the values of "three quarters"; empty when they make no fraction.
static ChaineN FractionEnChiffres(std::vector<int> valeurs) {
  if (valeurs.size() < 2) return {};
  // The last value is the denominator; the others make the numerator, which counts as at least 1.
  const auto denominateur = static_cast<double>(ValeurMotsNombres(std::span(valeurs).last(1)));
  valeurs.pop_back();
  if (denominateur <= 0) return {};
  const auto numerateur = static_cast<double>(std::max<std::int64_t>(1, ValeurMotsNombres(valeurs)));
  // Two decimals below ten, otherwise as many as the denominator's size calls for: 10 gives 1, 16
  // gives 2, 1000 gives 3.
  const int decimales = denominateur < 10 ? 2 : static_cast<int>(std::ceil(std::log10(denominateur)));
  const double echelle = std::pow(10.0, decimales);
  const double arrondi = std::round(numerateur / denominateur * echelle);
  // Far beyond this bound the value would no longer fit the 64-bit integer below.
  if (arrondi >= 1e18) return {};
  ChaineN chiffres = ChaineN::DepuisNombre(static_cast<std::int64_t>(arrondi));
  // Zeros in front guarantee a digit before the point: 3/4 gives 75, padded to 075, then 0.75.
  // Trailing zeros go only once the point is in, so 8/4 passes through 2.00 and "2." to end as 2,
  // and a whole 10 keeps its zero.
  chiffres.insert(0, std::max(0, decimales + 1 - chiffres.Longueur()), u'0');
  chiffres.insert(chiffres.size() - decimales, 1, u'.');
  chiffres.erase(chiffres.find_last_not_of(u'0') + 1);
  if (chiffres.back() == u'.') chiffres.pop_back();
  return chiffres;
}

// ".5" when "and a half" follows.
static ChaineN DecimalesApres(const NoeudEN* dernier) {
  if (!Est(Suivant(dernier), Mot::And)) return {};
  const bool une = Est(Suivant(dernier, 2), Mot::A);
  const NoeudEN* fraction = Suivant(dernier, une ? 3 : 2);
  if (une && Est(fraction, u"half")) return u".5";
  if (une && Est(fraction, u"quarter")) return u".25";
  const NoeudEN* finFraction = fraction ? fraction->DonneFinNombreEnLettres() : nullptr;
  if (!Ordinal(finFraction) && !Est(finFraction, {u"half", u"quarter"})) return {};
  // This calls back into the method that uses this function, but the fraction ends in an ordinal,
  // "half" or "quarter", which takes the other branch there, so the calls do not loop. "Two and
  // three fourths" gets 0.75 here and keeps .75; a result that does not begin with "0." is
  // dropped.
  const ChaineN chiffres = fraction->DonneNombreEnChiffres();
  return chiffres.CommencePar(u"0.") ? chiffres.SousChaine(1) : ChaineN();
}

ChaineN NoeudEN::DonneNombreEnChiffres(const NoeudEN* fin) const {
  if (EstMot(u"zero")) return u"0";
  const std::vector<int> valeurs = DonneValeursMotsNombre(fin);
  const NoeudEN* dernier = DonneFinNombreEnLettres();
  if (valeurs.empty() || !dernier) return {};
  if (!dernier->EstOrdinal() && !Est(dernier, {u"half", u"quarter"}))
    return DonneChiffresDepuisValeursMots(valeurs, true) + DecimalesApres(dernier);
  // "twenty-first" and "the third" are ranks; "three fourths" is a fraction.
  const bool rangCompose = valeurs.size() >= 2 && valeurs.back() < valeurs[valeurs.size() - 2];
  // The values 20, 1 of "twenty-first" fall at the end and make a rank; the values 3, 4 of "three
  // fourths" rise and become 0.75.
  return rangCompose || Est(Precedent(), Mot::The) ? DonneChiffresDepuisValeursMots(valeurs, false)
                                                   : FractionEnChiffres(valeurs);
}

const NoeudEN* NoeudEN::ChercheDebutNombreEnLettresADroite(bool elargi, bool plusUn) const {
  // The reach is 2, 3, 7 or 8 nodes.
  return ADroite(this, DebutDeNombre, 2 + (elargi ? kLongueurNombreEnLettres : 0) + (plusUn ? 1 : 0));
}

const NoeudEN* NoeudEN::ChercheFinNombreEnLettresAGauche(bool elargiA, bool elargiB) const {
  // Each flag that is set adds five nodes and an "a" just before adds one, so the reach runs from
  // 1 to 12.
  return AGauche(this, FinDeNombre,
                 (Est(Precedent(), Mot::A) ? 2 : 1) + (elargiA + elargiB) * kLongueurNombreEnLettres);
}

bool NoeudEN::EstAnnee() const {
  if (!Est(this, Categorie::ArabicNumCard) || Autour(this, SymboleMonetaire, 1)) return false;
  // After "year" the range of years is not consulted, so "year 476" passes.
  if (Est(Precedent(), Mot::Year) && DonneLongueur() < 5 && !DonneMot().ContientUnCarDe(u" .,")) return true;
  // "In 1990 200 people…" may have been read as one number.
  const std::vector<Vue> morceaux = Jetonise(DonneMot(), u' ');
  if (morceaux.size() != 2) return EstAnneeEntre1001Et2100(DonneMot());
  // One piece that is a year is enough, but the number must have a neighbour: "1990 200" alone is
  // refused.
  return (EstAnneeEntre1001Et2100(morceaux[0]) || EstAnneeEntre1001Et2100(morceaux[1])) && (Precedent() || Suivant());
}

bool NoeudEN::EstIdentificateurDecennie() const {
  if (!EstDecennieCourte() && !EstDecennieLongue()) return false;
  // Steps back over an apostrophe, for a short decade, then over one adjective: "the early 1990s"
  // reaches "the". After a conjunction the decade before it must qualify in turn, so in "the 1980s
  // and 1990s" the second passes through the first.
  const NoeudEN* avant = Precedent();
  if (EstDecennieCourte() && Apostrophe(avant)) avant = avant->Precedent();
  if (TagAdjectif(avant)) avant = avant->Precedent();
  return Est(avant, u"the") ||
         (ConjonctionCoordination(avant) && Est(avant->Precedent(), &NoeudEN::EstIdentificateurDecennie));
}

bool NoeudEN::EstDecennieAbregee() const { return EstDecennieCourte() && EstIdentificateurDecennie(); }

}  // namespace parlix
