// Recognises written dates in their usual orders.
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "sentence/predicates/queries.h"

namespace parlix {

// `n`, or the node after it when `n` is the optional word.
static const NoeudEN* Saute(const NoeudEN* n, Vue facultatif) { return Est(n, facultatif) ? Suivant(n) : n; }

// Returns the last node of the day number, which is `n` itself except in a compound such as
// "twenty-five".
static const NoeudEN* FinDuJour(const NoeudEN* n) {
  if (!n) return nullptr;
  if (EstJourDuMoisEnChiffres(n->DonneMot()) || n->EstNombreEnLettresDeUnANeuf()) return n;
  const int valeur = n->EstNombreEnLettres() ? n->DonneValeurNombre() : 0;
  // One to nine have already returned above, so words must be worth 10 to 31 here.
  if (valeur < 10 || valeur > 31) return nullptr;
  // Only "twenty" and "thirty" can open a compound; without a hyphen after them they are complete
  // days.
  if ((valeur != 20 && valeur != 30) || !Est(Suivant(n), &NoeudEN::EstTraitDUnion)) return n;
  const NoeudEN* unites = Suivant(n, 2);
  const bool compose = CardinalEnLettres(n) && Est(unites, &NoeudEN::EstNombreEnLettresDeUnANeuf);
  // "thirty-one" adds up to 31 and passes. "thirty-two" gives null rather than a match on "thirty"
  // alone.
  return compose && valeur + unites->DonneValeurNombre() <= 31 ? unites : nullptr;
}

static const NoeudEN* MoisApresJour(const NoeudEN* n) {
  // Covers "5 May" and "5th of May". The result is the month, not the day.
  const NoeudEN* mois = Saute(Suivant(FinDuJour(n)), u"of");
  return Mois(mois) ? mois : nullptr;
}

static const NoeudEN* JourApresMois(const NoeudEN* n) {
  // Covers "May 5" and "May the 5th"; the result is the end of the day.
  return Mois(n) ? FinDuJour(Saute(Suivant(n), u"the")) : nullptr;
}

// The year after `n`, directly or after a comma, or after "of" when `n` is the month.
static const NoeudEN* AnneeApres(const NoeudEN* n) {
  const NoeudEN* annee = Suivant(n);
  // "of" is accepted after a month alone: "May of 1990", but not "May 5 of 1990".
  if (Virgule(annee) || (Mois(n) && Est(annee, u"of"))) annee = Suivant(annee);
  return AnneeEnChiffresEntre1001Et2100(annee) ? annee : nullptr;
}

static const NoeudEN* FinDeDate(const NoeudEN* n) {
  // A node of category Date is already a whole date.
  if (Est(n, Categorie::Date)) return n;
  const NoeudEN* fin = nullptr;
  if (JourDeLaSemaine(n)) {
    // After a weekday the comma is optional, then both orders are tried: "Monday, the 5th of May"
    // and "Monday, May 5". The article is skipped for the first order only.
    const NoeudEN* suite = Saute(Suivant(n), u",");
    fin = MoisApresJour(Saute(suite, u"the"));
    if (!fin) fin = JourApresMois(suite);
  }
  if (!fin) fin = MoisApresJour(n);
  if (!fin) fin = JourApresMois(n);
  // Without a day, a month needs a year: "May 1990" is a date, "May" is not.
  if (!fin) return Mois(n) ? AnneeApres(n) : nullptr;
  const NoeudEN* annee = AnneeApres(fin);
  // The year is optional and extends the match when it is there.
  return annee ? annee : fin;
}

bool NoeudEN::EstNumeroDeJour(const NoeudEN*& fin) const { return (fin = FinDuJour(this)) != nullptr; }

bool NoeudEN::EstJourSuiviDeMois(const NoeudEN*& mois) const { return (mois = MoisApresJour(this)) != nullptr; }

bool NoeudEN::EstMoisSuiviDeJour(const NoeudEN*& jour) const { return (jour = JourApresMois(this)) != nullptr; }

bool NoeudEN::EstDebutDeDate(const NoeudEN*& fin) const { return (fin = FinDeDate(this)) != nullptr; }

bool NoeudEN::EstTheSuiviDeDate(const NoeudEN*& fin) const {
  return (fin = EstMotPredefini(Mot::The) ? FinDeDate(Suivant()) : nullptr) != nullptr;
}

}  // namespace parlix
