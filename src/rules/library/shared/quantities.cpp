/*
 * Answers whether a node is a number, a date, a duration, a measure or a currency sign. Many
 * answers come straight from a category or property of the node. Others also look at neighbouring
 * nodes, at the decimal separator in the settings or at the current date, so they can change for
 * an unchanged word. The last function registers the conditions by name, adds two aliases and
 * declares traits, such as a case or a word list, that go with some of them.
 */
#include "rules/library/shared/quantities.h"

#include "platform/tools/calendar.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/punctuation_marks.h"
#include "sentence/predicates/queries.h"
#include "settings/settings.h"

namespace parlix {

bool CardinalArabe(const NoeudEN* n) { return Est(n, Categorie::ArabicNumCard); }

// The decimal mark comes from the current settings. With a point, "3.5" is refused and "1,000"
// passes; otherwise "3,5" is refused and "1.000" passes.
bool CardinalArabeEntier(const NoeudEN* n) {
  return CardinalArabe(n) &&
         !MotContient(n, ReglagesCourants().NombresDecimales() == SeparateurDecimal::Point ? u"." : u",");
}

bool CardinalArabeEntre1Et21(const NoeudEN* n) { return n && n->EstCardinalArabeEntre(1, 21); }

bool CardinalRomain(const NoeudEN* n) { return Est(n, Categorie::RomanNumCard); }

bool CardinalEnLettres(const NoeudEN* n) { return Est(n, Categorie::NumCard); }

bool CardinalEnLettresInferieurATreize(const NoeudEN* n) {
  // ValNumerique is tested before the value is read. "twelve" passes with 12 and "thirteen" fails
  // with 13.
  return CardinalEnLettres(n) && Est(n, Propriete::ValNumerique) && n->DonneValeurNombre() < 13;
}

bool CardinalEnChiffresOuEnLettres(const NoeudEN* n) { return Est(n, {Categorie::ArabicNumCard, Categorie::NumCard}); }

bool CardinalEnChiffresOuEnLettresOuCategFraction(const NoeudEN* n) { return n && n->EstCardinal(); }

bool CardinalEnChiffresOuIntervalle(const NoeudEN* n) { return CardinalArabe(n) || Intervalle(n); }

bool CardinalOneSing(const NoeudEN* n) { return EstForme(n, Mot::One, Flexion::Base) || EstExactement(n, u"1"); }

bool Ordinal(const NoeudEN* n) { return n && n->EstOrdinal(); }

bool OrdinalEnChiffres(const NoeudEN* n) { return Est(n, Categorie::ArabicNumOrd); }

bool OrdinalRomain(const NoeudEN* n) {
  return Est(n, Categorie::RomanNumOrd) && !n->DonneMot().CommencePar(u"I st", Malgray::Casse) &&
         n->DonneLectures().size() == 1;
}

bool Intervalle(const NoeudEN* n) { return Est(n, Categorie::Interval); }

bool Fraction(const NoeudEN* n) { return Est(n, Propriete::Fraction); }

bool Identificateur(const NoeudEN* n) {
  // A word the dictionary knows passes only with SansNoMot. HorsDicoPrincipal or a decade rules
  // the node out in either case.
  return Est(n, Categorie::Identifier) && (!Connu(n) || Est(n, DrapeauNoeud::SansNoMot)) &&
         !Est(n, DrapeauNoeud::HorsDicoPrincipal) && !n->EstIdentificateurDecennie();
}

bool PartieDUnNombre(const NoeudEN* n) {
  constexpr auto nombre = &NoeudEN::EstCardinalOuOrdinal;
  // Both neighbours are tested, so "and" passes in "hundred and five" but not in "salt and five".
  return Satisfait(n, nombre) ||
         ((Est(n, u"and") || TraitUnion(n)) && Satisfait(Precedent(n), nombre) && Satisfait(Suivant(n), nombre));
}

bool Mois(const NoeudEN* n) { return Est(n, Propriete::Mois); }

// A word given JourModerne must also be in the list declared at registration, or that declaration
// no longer covers what this accepts.
bool JourDeLaSemaine(const NoeudEN* n) { return Est(n, Propriete::JourModerne); }

bool AnneeEnChiffresEntre1001Et2100(const NoeudEN* n) { return n && EstAnneeEntre1001Et2100(n->DonneMot()); }

// A year written in four figures that is this year or one to come: a text tells of it as of what lies ahead.
bool AnneeAVenir(const NoeudEN* n) {
  if (!n) return false;
  const Vue mot = n->DonneMot();
  // Exactly four digits are required, which refuses "2030s" and keeps the sum below at 9999 at
  // most. For "2031" annee goes through 2, 20, 203 and 2031.
  if (mot.size() != 4 || !ContientSeulementDesChiffres(mot)) return false;
  int annee = 0;
  for (const char16_t chiffre : mot) annee = annee * 10 + (chiffre - u'0');
  // The clock decides here, so the same text can stop passing when the year turns; the current
  // year still counts.
  return annee >= sdd::DonneDate().annee;
}

bool Duree(const NoeudEN* n) { return Est(n, Propriete::LongueurTemporelle); }

bool LongueurTemporelleSing(const NoeudEN* n) { return Duree(n) && Est(n, Flexion::Base); }

bool Date(const NoeudEN* n) { return Est(n, &NoeudEN::EstCardinalOuOrdinal) && Autour(n, Mois, 3); }

bool Heure(const NoeudEN* n) { return Est(n, Categorie::Hour); }

bool OClock(const NoeudEN* n) { return Est(n, Mot::OClock); }

bool MesurePhysique(const NoeudEN* n) { return Est(n, Propriete::MesurePhysique); }

bool SymboleMesure(const NoeudEN* n) { return Est(n, Propriete::SymboleMesure); }

bool SymboleMonetaire(const NoeudEN* n) { return Est(n, Propriete::SymboleMonnaie); }

bool DureeOuMesurePhysiqueNonAbregee(const NoeudEN* n) { return (MesurePhysique(n) || Duree(n)) && !SymboleMesure(n); }

// Durations are refused here, unlike in the condition above, and so are words of three letters or
// fewer. "pound" passes only with a form of "weight" or "weigh" around it, or with "kilogram" or
// "kg" within four nodes.
bool MesurePhysiqueNonAbregee(const NoeudEN* n) {
  if (!MesurePhysique(n) || SymboleMesure(n) || Duree(n) || n->DonneMot().size() < 4 ||
      !Est(n, Propriete::ACommeSymboleMesure))
    return false;
  // "pound" is money unless the sentence speaks of weight.
  return !Est(n, Mot::Pound) || Autour(n, UnDe(Mot::Weight, Mot::Weigh)) || Autour(n, UnDe(Mot::Kilogram, u"kg"), 4);
}

bool Symbole(const NoeudEN* n) { return Est(n, Categorie::Symbol); }

bool SymboleFraction(const NoeudEN* n) { return EstExactement(n, {u"½", u"¼", u"¾"}); }

bool SymbolePrime(const NoeudEN* n) { return EstExactement(n, {u"′", u"″"}); }

bool XOuSigneMultiplication(const NoeudEN* n) { return Est(n, {u"x", u"×"}); }

bool OrdinalEnLettres(const NoeudEN* n) { return Est(n, Categorie::NumOrd); }
bool DansNombreEnLettres(const NoeudEN* n) { return Est(n, DrapeauNoeud::DansNombreEnLettres); }
// Refuses a word that merely continues a number: in "two hundred" the "two" before it stops
// "hundred".
bool DebutNombreEnLettres(const NoeudEN* n) {
  return Est(n, DrapeauNoeud::DebutNombreEnLettres) && !Est(n, {u"zero", u"zeros", u"zeroes"}) &&
         !CardinalEnLettres(Precedent(n));
}
// PeutEtre asks only for a possible reading, so the capitals do the sorting: the same letters in
// lower case are refused.
bool CodeMonetaire(const NoeudEN* n) { return Est(n, ClasseCasse::Majuscules) && PeutEtre(n, Propriete::CodeMonnaie); }
bool SymboleOuCodeMonetaire(const NoeudEN* n) { return SymboleMonetaire(n) || CodeMonetaire(n); }

void EnregistreQuantites(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, OrdinalEnLettres, DansNombreEnLettres, DebutNombreEnLettres, CodeMonetaire,
             SymboleOuCodeMonetaire, CardinalArabe, CardinalArabeEntier, CardinalArabeEntre1Et21, CardinalRomain,
             CardinalEnLettres, CardinalEnLettresInferieurATreize, CardinalEnChiffresOuEnLettres,
             CardinalEnChiffresOuEnLettresOuCategFraction, CardinalEnChiffresOuIntervalle, CardinalOneSing, Ordinal,
             OrdinalEnChiffres, OrdinalRomain, Intervalle, Fraction, Identificateur, PartieDUnNombre, Mois,
             JourDeLaSemaine, AnneeEnChiffresEntre1001Et2100, AnneeAVenir, Duree, MesurePhysique, SymboleMesure,
             SymboleMonetaire, DureeOuMesurePhysiqueNonAbregee, MesurePhysiqueNonAbregee, Symbole, SymboleFraction,
             SymbolePrime, XOuSigneMultiplication);
  ENREGISTRE(registre, LongueurTemporelleSing, Date, Heure, OClock);
  // The two aliases match the constexpr references in the header, so either name reaches the same
  // function.
  registre.Ajoute("NombreEnChiffres", CardinalArabe);
  registre.Ajoute("LongueurTemporelle", Duree);
  registre.Implique("Heure", u"cat=Hour");
  registre.Implique("OrdinalEnChiffres", u"cat=ArabicNumOrd");
  registre.Implique("CodeMonetaire", u"case=upper");
  registre.Implique("AnneeEnChiffresEntre1001Et2100", u"case=none");
  registre.Implique("AnneeAVenir", u"case=none");
  registre.Implique("Identificateur", u"cat=Identifier");
  // The days of the week and their abbreviations, which the lexicon lists.
  registre.Implique("JourDeLaSemaine",
                    u"word=monday,tuesday,wednesday,thursday,friday,saturday,sunday,mondays,tuesdays,wednesdays,"
                    u"thursdays,fridays,saturdays,sundays,mon,mon.,tue,tue.,tues,tues.,wed,wed.,thu,thu.,thurs,thurs.,"
                    u"fri,fri.");
}

}  // namespace parlix
