/*
 * Checks written dates, weekdays and clock times, and builds the corrections and messages for
 * them. Conditions look at one node and its neighbours; actions change a candidate or confirm it;
 * messages then read the same candidate again. For a weekday, the date after it is located, its
 * year read or assumed, its weekday computed from a day count and compared with the word in the
 * text. Two notes pass from the checks to the messages on the sentence nodes themselves: the
 * assumed year and the flag on the year of a doubtful date. Throughout, 0 stands for a month, day
 * or weekday that could not be determined.
 */
#include "rules/library/numbers/dates.h"

#include <algorithm>
#include <optional>
#include <string>

#include "dictionary/codes/property.h"
#include "platform/core/text/string_tests.h"
#include "platform/tools/calendar.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/noun_number.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "sentence/candidate.h"
#include "sentence/number_words.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "settings/settings.h"

namespace parlix {
namespace {

// Months are numbered from 1. February is in neither of the two lists below, which is how
// EstJourValide comes to treat it last.
constexpr int kFevrier = 2;
constexpr int kSeptembre = 9;
constexpr int kMoisDe30Jours[] = {4, 6, 9, 11};
constexpr int kMoisDe31Jours[] = {1, 3, 5, 7, 8, 10, 12};
// England went from the Julian calendar to the Gregorian: the day after 2 September 1752 was the 14th.
constexpr int kAnneeDeLaReforme = 1752;
constexpr int kPremierJourSaute = 3;
constexpr int kDernierJourSaute = 13;

constexpr int kDistanceAnnee = 4;  // "5th" "of" "March" "," "2012"
constexpr int kDistanceDate = 7;   // from the weekday to its month and day
// Without a year beside it, a number above this is taken for a quantity, not for a wrong day.
constexpr int kMaxJourSansAnnee = 31;

// The order fixes the weekday numbers used here: 1 is Sunday and 7 is Saturday, always the index
// plus one.
constexpr Vue kJours[] = {u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"};
constexpr Vue kNomsMois[] = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                             u"July",    u"August",   u"September", u"October", u"November", u"December"};
// The weekday of a day count whose remainder by 7 is 0, 1...: 2 September 1752 was a Wednesday.
constexpr int kJourSelonReste[] = {4, 5, 6, 7, 1, 2, 3};

// In the texts, \vG and \vg enclose a quoted word or form. These messages have no variable part,
// so they need no function, only the call to Ajoute at the end.
constexpr MessageFixe kMessages[] = {
    {"MsgFormat24hOClock", u"\vGO'clock\vg cannot be used with times in 24-hour format.", Niveau::Certain,
     CodeErreur::EN_TimeOfDay, Guide::Typo_Time, Regroupement::SyntaxeDivers},
    {"MsgFormatMoisAnnee", u"The year should be indicated at the end of the date, not at the beginning.",
     Niveau::Certain, CodeErreur::EN_Date, Guide::Typo_Date, Regroupement::SyntaxeDivers},
    {"MsgOClockNonNecessaire",
     u"When the time includes a quarter of an hour or a half hour, \vGo'clock\vg should not be used.", Niveau::Certain,
     CodeErreur::EN_TimeOfDay, Guide::Typo_Time, Regroupement::SyntaxeDivers},
};

// The month number 0, given for a word that is no month, is in neither month list, so it needs no
// separate test.
template <std::size_t N>
bool Parmi(int valeur, const int (&liste)[N]) {
  for (int element : liste) {
    if (element == valeur) return true;
  }
  return false;
}

// A missing property gives 0, which lies outside both 1 to 12 and 1 to 7, so the callers fall back
// on the spelling.
int DonneEntierPropriete(const NoeudEN* n, Propriete propriete) {
  const auto valeur = EntierPropriete(n, propriete);
  return valeur ? static_cast<int>(*valeur) : 0;
}

// 1 for the first name of the list that the word begins like, as "Feb." and "Tues" do; 0 for none.
template <std::size_t N>
int DonneRangSelonDebut(const NoeudEN* n, const Vue (&noms)[N]) {
  // Three letters are enough to tell all the months apart, and all the weekdays: "Jun" and "Jul",
  // "Tue" and "Thu". Only these letters are compared, so "Sept." gives 9; the callers must first
  // make sure that the word is a month or a weekday.
  constexpr int kLongueurAbreviation = 3;
  const Vue mot = MotDe(n);
  if (Longueur(mot) < kLongueurAbreviation) return 0;
  for (std::size_t i = 0; i < N; ++i) {
    if (CommencePar(noms[i], mot.substr(0, kLongueurAbreviation), Malgray::Casse)) return static_cast<int>(i) + 1;
  }
  return 0;
}

int DonneNoMois(const NoeudEN* n) {
  if (!Mois(n)) return 0;
  // The dictionary value comes first; the spelling serves only when that value is missing or out
  // of range.
  const int mois = DonneEntierPropriete(n, Propriete::ValDuMois);
  return mois >= 1 && mois <= 12 ? mois : DonneRangSelonDebut(n, kNomsMois);
}

// The dictionary counts from Monday; the week of this topic starts on Sunday.
int DonneNoJourSemaine(const NoeudEN* n) {
  if (!JourDeLaSemaine(n)) return 0;
  const int lundiDAbord = DonneEntierPropriete(n, Propriete::ValDuJour);
  // Shifts Monday-first numbers to Sunday-first ones: Monday 1 gives 1 % 7 + 1 = 2, Sunday 7 gives
  // 7 % 7 + 1 = 1.
  return lundiDAbord >= 1 && lundiDAbord <= 7 ? lundiDAbord % 7 + 1 : DonneRangSelonDebut(n, kJours);
}

// A day far beyond any month's stays beyond it: "March 1000001" is no day 0.
int DonneValeur(const NoeudEN* n) {
  constexpr std::int64_t kPlafond = 1000000;
  const std::int64_t valeur = n ? n->DonneValeurEntiere() : 0;
  // A null node and a negative number both end as 0, which EstJourValide refuses.
  if (valeur < 0) return 0;
  // The cap must come before the cast: with a 32-bit int, 4294967301 cast directly would become 5,
  // a valid day.
  return static_cast<int>(std::min(valeur, kPlafond + 1));
}

// Accepts digits and words, cardinals and ordinals, but no value outside 1 to 31. An impossible
// day such as 32 is therefore never found after a weekday.
bool EstNumeroDeJour(const NoeudEN* n) {
  constexpr Categorie kCategories[] = {Categorie::ArabicNumCard, Categorie::NumCard, Categorie::ArabicNumOrd,
                                       Categorie::RomanNumOrd,   Categorie::NumOrd,  Categorie::Fraction};
  if (!Est(n, kCategories)) return false;
  const int valeur = DonneValeur(n);
  return valeur >= 1 && valeur <= 31;
}

// The decimal mark follows the user's settings: "5.5" is a decimal when the point is chosen, "5,5"
// otherwise.
bool EstDecimal(const NoeudEN* n) {
  return CardinalArabe(n) &&
         MotContient(n, ReglagesCourants().NombresDecimales() == SeparateurDecimal::Point ? u"." : u",");
}

// A number in words can span several nodes. Neighbours and distances are taken from its last node,
// so that a long number does not use up the search distance.
const NoeudEN* FinDuNombre(const NoeudEN* n) { return n ? n->DonneFinNombreEnLettres() : nullptr; }

const NoeudEN* ChercheAnnee(const NoeudEN* depuis, int distance) {
  return ADroite(depuis, AnneeEnChiffresEntre1001Et2100, distance);
}

// No year gives 0, which can never equal the reform year in EstJourSaute.
int ValeurAnnee(const NoeudEN* annee) { return annee ? static_cast<int>(DonneEntier(MotDe(annee))) : 0; }

bool EstJourSaute(int jour, int mois, int annee) {
  return annee == kAnneeDeLaReforme && mois == kSeptembre && jour >= kPremierJourSaute && jour <= kDernierJourSaute;
}

// Without a year, February 29 is given the benefit of the doubt.
bool EstJourValide(int jour, int mois, const NoeudEN* annee) {
  if (jour < 1 || jour > 31) return false;
  if (Parmi(mois, kMoisDe31Jours)) return true;
  if (Parmi(mois, kMoisDe30Jours)) return jour <= 30;
  // Only February and the unknown month 0 come this far. The 29th then depends on the year:
  // refused for 2011, accepted for 2012 or when there is no year. Up to the 28th the year is not
  // consulted.
  if (jour >= 30) return false;
  return jour < 29 || !annee || sdd::EstUneAnneeBissextile(ValeurAnnee(annee));
}

// The day and its month stand together: "March 5", "5 March", "the 5th of March", "March the 5th".
bool VontEnsemble(const NoeudEN* jour, const NoeudEN* mois) {
  // Compares the nodes themselves, not their words, so another month further on does not match.
  // The month must not be null: it would equal the missing successor of a day that ends the
  // sentence.
  const NoeudEN* apresJour = Suivant(FinDuNombre(jour));
  if (apresJour == mois || (Est(apresJour, Mot::Of) && Suivant(apresJour) == mois)) return true;
  const NoeudEN* apresMois = Suivant(mois);
  return apresMois == jour || (Est(apresMois, u"the") && Suivant(apresMois) == jour);
}

// "on March 5 people", "5 March tickets": the number counts something.
bool CompteQuelqueChose(const NoeudEN* jour) {
  const NoeudEN* apres = Suivant(FinDuNombre(jour));
  // This test must come first, since a month name can itself count as a noun: in "5 March" the
  // number does not count anything.
  if (Mois(apres)) return false;
  return Est(apres, &NoeudEN::EstNom) || Est(apres, Tag::JJ) || Est(apres, Tag::CD);
}

// Either both nodes are set or both are null, so callers may test just one of them.
struct DateEnMots {
  const NoeudEN* mois = nullptr;
  const NoeudEN* jour = nullptr;
};

// The date that follows a weekday: "Tuesday, March 5", "Monday, the 5th of March".
DateEnMots DonneDateApresJourSemaine(const NoeudEN* jourSemaine) {
  const NoeudEN* mois = ADroite(jourSemaine, Mois, kDistanceDate);
  // A finite verb in between puts the month in another statement, as in "Monday he left for his
  // March holiday".
  if (!mois || Entre(jourSemaine, mois, &NoeudEN::EstVerbeFiniSelonTag)) return {};
  // A preposition also separates the two, as in "Monday in March", unless an "of" is there, as in
  // "Monday, the 5th of March".
  if (Entre(jourSemaine, mois, &NoeudEN::EstPrep) && !Entre(jourSemaine, mois, Mot::Of)) return {};
  const NoeudEN* jour = ADroite(jourSemaine, EstNumeroDeJour, kDistanceDate);
  if (!jour || !VontEnsemble(jour, mois) || CompteQuelqueChose(jour)) return {};
  // "On Sunday morning, April 6": the weekday names the date itself.
  const auto partieDeLaDate = [&](const NoeudEN* n) {
    return Virgule(n) || Est(n, u"the") || Est(n, Mot::Of) || n == jour || DansNombreEnLettres(n);
  };
  // The stretch checked stops at whichever comes first, month or day. "morning" is none of the
  // accepted parts, so such a phrase yields no date and its weekday is not compared.
  if (!TousEntre(jourSemaine, Precede(mois, jour) ? mois : jour, partieDeLaDate)) return {};
  return {mois, jour};
}

// The year of a date written without one: with "last" before it, this year's or last year's, and with "coming" or
// "next", this year's or next year's, as the month stands before or after today's; otherwise the date nearest to
// today, within six months. The message then says which year it assumed.
int DonneAnneeParDefaut(int noMois, const NoeudEN* mois) {
  constexpr int kDistanceDuMot = 4;
  constexpr int kSixMois = 6;
  const sdd::Date aujourdhui = sdd::DonneDate();
  // Negative when the month has already passed this year, 0 for the current month. Only months are
  // compared, not days, so "last March" said in March is this year's.
  const int ecart = noMois - aujourdhui.mois;
  if (AGauche(mois, u"last", kDistanceDuMot)) return ecart <= 0 ? aujourdhui.annee : aujourdhui.annee - 1;
  if (AGauche(mois, UnDe(u"coming", u"next"), kDistanceDuMot))
    return ecart >= 0 ? aujourdhui.annee : aujourdhui.annee + 1;
  // Said in November, "January" gives 1 - 11 = -10, so next year. Said in February, "December"
  // gives 12 - 2 = 10, so last year. A gap of exactly six months stays in this year.
  if (ecart < -kSixMois) return aujourdhui.annee + 1;
  if (ecart > kSixMois) return aujourdhui.annee - 1;
  return aujourdhui.annee;
}

// 0 when the weekday cannot be told. The year that is assumed for a date without one is noted on the weekday's node,
// for the message.
int DonneJourSemaineDeLaDate(const DateEnMots& date, const NoeudEN* jourSemaine) {
  if (!date.mois) return 0;
  const int mois = DonneNoMois(date.mois), jour = DonneValeur(date.jour);
  // Must look as far as JourDeLaSemaineAvecAnnee does, so that the two agree on whether the text
  // gives a year.
  const NoeudEN* annee = ChercheAnnee(FinDuNombre(date.jour), kDistanceAnnee);
  int valeurAnnee = ValeurAnnee(annee);
  if (!annee) {
    if (jour < 1 || jour > kMaxJourSansAnnee) return 0;
    valeurAnnee = DonneAnneeParDefaut(mois, date.mois);
    // MsgJourSemaineErronay reads this note back to word its message. It is set before the date is
    // validated, so it can remain on the node even when the result is 0.
    if (jourSemaine) jourSemaine->MetsAnneeSupposee(valeurAnnee);
  }
  // EstJourValide accepts February 29 when no year is written, but a weekday can be computed only
  // for a day that exists, so the assumed year must be a leap year.
  const bool sansLe29Fevrier = !annee && mois == kFevrier && jour == 29 && !sdd::EstUneAnneeBissextile(valeurAnnee);
  if (EstJourSaute(jour, mois, valeurAnnee) || !EstJourValide(jour, mois, annee) || sansLe29Fevrier) return 0;
  return CalculeJourDeLaSemaine(jour, mois, valeurAnnee);
}

constexpr Vue kEspaceInsecable = u"\u00A0";

// Keeps a date quoted in a message from being split at the end of a line.
ChaineN AvecInsecables(Vue texte) {
  ChaineN resultat(texte);
  for (char16_t& c : resultat) {
    if (c == u' ') c = kEspaceInsecable.front();
  }
  return resultat;
}

ChaineN TexteDuCandidat(const CorrectionCandidate& c) { return c.DonneTexteNoeuds(); }

// "the 5th of March", "THE 5TH OF MARCH" when the sentence is in capitals.
ChaineN LeQuantiemeDe(Vue ordinal, Vue mois) { return Formate(u"the %s of %s", ordinal, mois); }

bool EstCardinalArabeEntre40Et99(const NoeudEN* n) { return n && n->EstCardinalArabeEntre(40, 99); }

// A year begins here: "2012", "99", ", 2012", "'99".
bool EstDebutAnnee(const NoeudEN* n) {
  // Two digits count as a year only from 40 up: after a month, "99" begins a year and "12" does
  // not. After a comma, only the four-digit form is accepted.
  if (AnneeEnChiffresEntre1001Et2100(n) || EstCardinalArabeEntre40Et99(n)) return true;
  if (Virgule(n)) return AnneeEnChiffresEntre1001Et2100(Suivant(n));
  return Apostrophe(n) && EstCardinalArabeEntre40Et99(Suivant(n));
}

}  // namespace

// Gives 1 for Sunday to 7 for Saturday, or 0 for numbers out of range. It does not check the
// length of the month, so the caller must first rule out dates such as April 31, as
// DonneJourSemaineDeLaDate does.
int CalculeJourDeLaSemaine(int jour, int mois, int annee) {
  if (mois < 1 || mois > 12 || jour < 1 || jour > 31) return 0;
  int reste = sdd::CalculeEcartDepuis17520902(jour, mois, annee) % 7;
  // In C++ the remainder keeps the sign of the count, and a negative index would read outside the
  // table. One day before the reference, -1 becomes 6, whose entry is 3, Tuesday.
  if (reste < 0) reste += 7;
  return kJourSelonReste[reste];
}

// ---- Conditions ----

bool CardinalArabeEntre13Et23(const NoeudEN* n) { return n && n->EstCardinalArabeEntre(13, 23); }

// True for "05" and "007", false for "5" and for "0", whose value is too small. The digits-only
// test keeps out forms with a separator.
bool CardinalArabeInferieurA10CommencantParZero(const NoeudEN* n) {
  const int valeur = DonneValeur(n);
  return CardinalArabe(n) && valeur >= 1 && valeur <= 9 && MotDe(n).starts_with(u"0") &&
         chaineling::ContientJusteDesChiffres(MotDe(n));
}

bool MoisAvecJourValideADroite(const NoeudEN* n) {
  const NoeudEN* jour = Suivant(n);
  // The year matters only for February 29: "February 29, 2011" fails, while "February 29" alone
  // passes.
  return Mois(n) && jour && EstJourValide(DonneValeur(jour), DonneNoMois(n), ChercheAnnee(jour, 3));
}

bool MoisAvecJourValideAGauche(const NoeudEN* n) {
  // Steps over "of", so that "5 March" and "5th of March" are both read. Here the year counts only
  // when it directly follows the month.
  const NoeudEN* jour = Est(Precedent(n), Mot::Of) ? Precedent(n, 2) : Precedent(n);
  const NoeudEN* annee = AnneeEnChiffresEntre1001Et2100(Suivant(n)) ? Suivant(n) : nullptr;
  return Mois(n) && jour && EstJourValide(DonneValeur(jour), DonneNoMois(n), annee);
}

bool MoisDe30Jours(const NoeudEN* n) { return Parmi(DonneNoMois(n), kMoisDe30Jours); }
bool MoisDe31Jours(const NoeudEN* n) { return Parmi(DonneNoMois(n), kMoisDe31Jours); }

// Selects "5 March" and leaves out "5 March 2012", "5 March, 2012" and "5 March '99".
bool MoisNonSuiviDeAnneeAvecJourValideAGauche(const NoeudEN* n) {
  return n && !EstDebutAnnee(Suivant(n)) && MoisAvecJourValideAGauche(n);
}

bool MoisNonSuiviDeDate(const NoeudEN* n) {
  if (!Mois(n)) return false;
  const NoeudEN* suivant = Suivant(n);
  if (!suivant) return true;
  // "March the fifth" is a date, but "March the" before some other word is not.
  if (Est(suivant, u"the")) return !OrdinalEnLettres(Suivant(suivant));
  return !Est(suivant, Categorie::ArabicNumCard) && !Est(suivant, Categorie::ArabicNumOrd);
}

bool MauvaisJourDeLaSemaine(const NoeudEN* n) {
  if (!JourDeLaSemaine(n)) return false;
  const int ecrit = DonneNoJourSemaine(n);
  const int calcule = DonneJourSemaineDeLaDate(DonneDateApresJourSemaine(n), n);
  // If either number is unknown there is no error to report. For "Tuesday, March 5, 2012", the
  // word gives 3 and the date gives 2, Monday, so the weekday is wrong.
  return ecrit != 0 && calcule != 0 && ecrit != calcule;
}

// The date after the weekday gives its year: "Tuesday, March 5, 2012", not "Tuesday, March 5".
bool JourDeLaSemaineAvecAnnee(const NoeudEN* n) {
  const DateEnMots date = JourDeLaSemaine(n) ? DonneDateApresJourSemaine(n) : DateEnMots{};
  return date.jour && ChercheAnnee(FinDuNombre(date.jour), kDistanceAnnee);
}

// ---- Actions ----

bool CorrigeJourDeLaSemaine(CorrectionCandidate& c) {
  // Computes the date again instead of keeping the result of MauvaisJourDeLaSemaine. The full name
  // is written even when the text had an abbreviation.
  const int jour = DonneJourSemaineDeLaDate(DonneDateApresJourSemaine(c.premier), c.premier);
  return jour >= 1 && jour <= 7 && c.Remplace(kJours[jour - 1]);
}

// Changes no text: the result only says whether the candidate stands. The first node is the day,
// and the month is the node returned by DonneNoeud, before or after the day.
bool DateEstInvalide(CorrectionCandidate& c) {
  const NoeudEN* jour = c.premier;
  const NoeudEN* mois = c.DonneNoeud();
  if (!jour || !mois) return false;
  const NoeudEN* annee = ChercheAnnee(FinDuNombre(jour), kDistanceAnnee);
  if (annee) {
    // MsgAlerteDateErronay finds the year again by this flag, so it must be set before any of the
    // returns below.
    annee->MetsDrapeau(DrapeauNoeud::DateInvalide);
  } else if (CardinalArabe(jour) && DonneValeur(jour) > kMaxJourSansAnnee) {
    return false;  // "in May 45 people came"
  }
  if (AnneeEnChiffresEntre1001Et2100(jour)) return false;  // "from December 2007 to June 2009"
  if (EstDecimal(jour)) return true;
  const int valeur = DonneValeur(jour), noMois = DonneNoMois(mois);
  // Needs its own test, because September 5 is otherwise a perfectly valid day and EstJourValide
  // would accept it in 1752 too.
  if (EstJourSaute(valeur, noMois, ValeurAnnee(annee))) return true;
  if (Precede(mois, jour)) {
    if (CompteQuelqueChose(jour)) return false;  // "in April 31 people came"
    if (CardinalOuOrdinal(Precedent(mois)) && MoisAvecJourValideAGauche(mois)) return false;  // "12 March 32 people"
  } else if (CardinalOuOrdinal(Suivant(mois)) && MoisAvecJourValideADroite(mois)) {
    // In "room 31 April 5", the month goes with the valid day on its right, not with 31. In "31
    // April 2012", 2012 is no valid day, so the last test runs and finds the date invalid.
    return false;
  }
  return !EstJourValide(valeur, noMois, annee);
}

bool InsereTheEtMetsCardinalEnOrdinal(CorrectionCandidate& c) {
  const ChaineN ordinal = c.premier ? c.premier->DonneOrdinal() : ChaineN();
  // Turns "5" into "the 5th". MsgCardinalErroneDansDateEtTheManquant splits this text at its first
  // space, so the two must change together.
  return !ordinal.empty() && c.Remplace(Joins({u"the ", ordinal}));
}

bool PlaceAnneeALaFin(CorrectionCandidate& c) {
  const NoeudEN* annee = c.premier;
  const NoeudEN* debut = Suivant(annee);
  // Something must follow the year inside the candidate, otherwise there is nothing to move it
  // behind.
  if (!annee || !debut || !c.dernier || annee == c.dernier || !annee->DonneHypothese()) return false;
  // "2012 March 5" becomes "March 5, 2012".
  ChaineN date = Joins({annee->DonneHypothese()->DonneTexteEntre(debut, c.dernier), u", ", MotDe(annee)});
  // When the year opened the sentence, the word that takes its place needs the capital.
  if (!Precedent(annee)) date = AvecMajusculeInitiale(date);
  return c.Remplace(date);
}

bool SupprimePremierNoeudEtInverseJourEtMois(CorrectionCandidate& c) {
  const NoeudEN* jour = Suivant(c.premier);
  if (!jour || !c.dernier || jour == c.dernier) return false;
  // With "the 5 March" as the candidate, the first node is dropped and the result is "March 5".
  // The day comes out in digits even if it was written in words.
  return c.Remplace(Joins({MotDe(c.dernier), u" ", ChaineN::DepuisNombre(jour->DonneValeurEntiere())}));
}

bool AjouteLesMinutes(CorrectionCandidate& c) {
  if (!c.premier) return false;
  const Vue separateur = ReglagesCourants().SepHeures() == SeparateurHeures::Point ? u"." : u":";
  // "5" becomes "5:00" or "5.00", depending on the hour separator in the settings.
  return c.Remplace(Joins({MotDe(c.premier), separateur, u"00"}));
}

bool SupprimeLesZerosInitiaux(CorrectionCandidate& c) {
  return c.premier && c.Remplace(chaineling::SupprimeZerosInitiaux(MotDe(c.premier)));
}

bool RemplaceNombreArabeOrdinalParNombreArabeCardinalCorrespondant(CorrectionCandidate& c) {
  const Vue mot = MotDe(c.premier);
  // Removes the two-letter ending: "21st" gives "21". The length test ensures that something is
  // left.
  return Est(c.premier, Categorie::ArabicNumOrd) && Longueur(mot) > 2 && c.Remplace(SansFin(mot, 2));
}

bool Soustrais12(CorrectionCandidate& c) {
  // 13 gives 1 and 23 gives 11. Nothing here checks the range, so the rule must select the number
  // first, as CardinalArabeEntre13Et23 does.
  return c.premier && c.Remplace(ChaineN::DepuisNombre(DonneEntier(MotDe(c.premier)) - 12));
}

// ---- Messages ----

Message MsgAlerteDateErronay(const CorrectionCandidate& c) {
  const NoeudEN* jour = c.premier;
  const NoeudEN* mois = c.DonneNoeud();
  const int valeur = DonneValeur(jour), noMois = DonneNoMois(mois);
  // Looks for the flag left by DateEstInvalide rather than for any year, so the message speaks of
  // the year that was used in the check.
  const NoeudEN* annee = jour ? jour->ChercheNoeud(
                                    kDistanceDate, [](const NoeudEN* n) { return Est(n, DrapeauNoeud::DateInvalide); },
                                    SensRecherche::Droite)
                              : nullptr;
  // The order of the cases matters: September 5, 1752 must reach the text on the calendar before
  // the one on month length, which would say only that September has 30 days.
  ChaineN texte;
  if (valeur <= 0 || EstDecimal(jour)) {
    texte = u"This date is invalid. Only positive integers from 1 to 31 without decimals can be used in a date.";
  } else if (EstJourSaute(valeur, noMois, ValeurAnnee(annee))) {
    texte =
        u"This date has never existed. In England and dominions, the day after September 2, 1752, was September 14, "
        u"1752, because of the adoption of the Gregorian calendar instead of the Julian calendar.";
  } else if (noMois == kFevrier && annee) {
    const int an = ValeurAnnee(annee);
    // For February 29, 2011 the text gives 28 days; for February 30, 2012 it gives 29.
    texte = Formate(u"This date is invalid. The month \vG%s\vg has only \vG%d\vg days in \vG%d\vg.", MotDe(mois),
                    sdd::EstUneAnneeBissextile(an) ? 29 : 28, an);
  } else if (noMois == kFevrier) {
    texte = Formate(u"This date is invalid. The month \vG%s\vg cannot have more than 29 days.", MotDe(mois));
  } else if (mois) {
    texte = Formate(u"This date is invalid. The month \vG%s\vg has only %d days.", MotDe(mois),
                    Parmi(noMois, kMoisDe30Jours) ? 30 : 31);
  } else {
    texte = u"This date is invalid.";
  }
  return {texte, Niveau::Certain, CodeErreur::EN_Date, Guide{}, Regroupement::Confusions};
}

Message MsgAlerteFormatQuantieme(const CorrectionCandidate& c) {
  const NoeudEN* jour = c.premier;
  const bool anneeProche =
      jour && jour->ChercheNoeud(kDistanceAnnee, AnneeEnChiffresEntre1001Et2100, SensRecherche::DeuxCotes);
  // Only a number right after the designated node and with no full year near it is ambiguous: in
  // "March 05", 05 may be the day or the year 2005. In the other cases the zero is reported as
  // certain.
  if (anneeProche || Precedent(jour) != c.DonneNoeud())
    return {u"In dates, the day of the month should be written without a leading zero.", Niveau::Certain,
            CodeErreur::EN_Date, Guide::Typo_Date, Regroupement::SyntaxeDivers};
  const Vue mot = MotDe(jour);
  return {Formate(u"If \vG%s\vg is the number of the day, it should be written without leading zeros (\vG%s\vg) to "
                  u"avoid confusions with a year. If \vG%s\vg is the year, it is recommended to write it in the "
                  u"4-digit format (\vG%s\vg).",
                  mot, chaineling::SupprimeZerosInitiaux(mot), mot, Joins({u"20", mot})),
          Niveau::Possible, CodeErreur::EN_Date, Guide::Typo_Date, Regroupement::AlerteSyntaxeDivers};
}

Message MsgOrdinalErroneDansDate(const CorrectionCandidate& c) {
  // Quotes the replacement, so the action must already have run: "5th" in the text, "5" as the
  // replacement.
  return {Formate(u"In a date, the day should be written as a cardinal number (\vG%s\vg) instead of an ordinal number "
                  u"(\vG%s\vg) when the year is indicated (format \vIMonth Day, Year\vi or \vIDay Month Year\vi).",
                  c.remplacement, c.DonneTexteNoeuds()),
          Niveau::Certain, CodeErreur::EN_Date, Guide::Typo_Date, Regroupement::SyntaxeDivers};
}

Message MsgAlerteFormatDateNonRecommande(const CorrectionCandidate& c) {
  const NoeudEN* jour = c.premier;
  const Vue mois = MotDe(c.dernier);
  if (!jour || !c.dernier)
    return {u"When writing just the day and month, it is best to avoid this format.", Niveau::Probable,
            CodeErreur::EN_Date, Guide::Typo_Date, Regroupement::AlerteSyntaxeDivers};
  const ChaineN valeur = ChaineN::DepuisNombre(jour->DonneValeurEntiere());
  // For "5 March" the four proposals are "March 5", "March 5th", "the 5th of March" and "the fifth
  // of March".
  ChaineN ordinal = jour->DonneOrdinal();
  ChaineN quantieme = LeQuantiemeDe(ordinal, mois);
  ChaineN enLettres = LeQuantiemeDe(DonneOrdinalEnLettres(valeur), mois);
  ChaineN ordinalApresMois = Joins({mois, kEspaceInsecable, ordinal});
  // In a sentence in capitals, the proposals with added letters are put in capitals as well. The
  // plain "MARCH 5" needs nothing, as its month is copied from the text.
  if (Est(c.dernier, ClasseCasse::MajusculesPhrase)) {
    ordinalApresMois = EnMajuscules(ordinalApresMois);
    quantieme = EnMajuscules(quantieme);
    enLettres = EnMajuscules(enLettres);
  }
  return {Formate(u"When writing just the day and month, it is best to avoid the format \vG%s\vg. Better options "
                  u"include: \vG%s\vg, \vG%s\vg, \vG%s\vg or \vG%s\vg.",
                  AvecInsecables(TexteDuCandidat(c)), Joins({mois, kEspaceInsecable, valeur}), ordinalApresMois,
                  quantieme, enLettres),
          Niveau::Probable, CodeErreur::EN_Date, Guide::Typo_Date, Regroupement::AlerteSyntaxeDivers};
}

Message MsgCardinalErroneDansDate(const CorrectionCandidate& c) {
  return {Formate(u"When using this date format (\vG%s\vg), the day should be written as an ordinal number (\vG%s\vg) "
                  u"instead of a cardinal number (\vG%s\vg).",
                  Joins({u"the ", c.remplacement, u" of ", MotDe(c.DonneNoeud())}), c.remplacement, MotDe(c.premier)),
          Niveau::Certain, CodeErreur::EN_Date, Guide::Typo_Date, Regroupement::SyntaxeDivers};
}

Message MsgCardinalErroneDansDateEtTheManquant(const CorrectionCandidate& c) {
  // The replacement is "the 5th": the ordinal is its second word.
  const Vue remplacement = c.remplacement;
  const auto espace = remplacement.find(u' ');
  // Without a space the whole replacement is quoted, so the message still has an ordinal to show.
  const Vue ordinal = espace == Vue::npos ? remplacement : remplacement.substr(espace + 1);
  return {Formate(u"When using this date format, the day should be preceded by \vGthe\vg and should be written as an "
                  u"ordinal number (\vG%s\vg) instead of a cardinal number (\vG%s\vg).",
                  ordinal, MotDe(c.premier)),
          Niveau::Certain, CodeErreur::EN_Date, Guide::Typo_Date, Regroupement::SyntaxeDivers};
}

Message MsgHalfPast(const CorrectionCandidate& c) {
  // The candidate's first node must be the hour, not the word "half", as it is placed after "half"
  // in both quoted forms.
  const Vue heure = MotDe(c.premier);
  return {
      Formate(u"Although it's possible to say \vGhalf %s\vg, it is better to write \vGhalf past %s\vg.", heure, heure),
      Niveau::Certain, CodeErreur::EN_TimeOfDay, Guide::Typo_Time, Regroupement::SyntaxeDivers};
}

Message MsgMauvaisFormatDate(const CorrectionCandidate& c) {
  // Expects the same layout as SupprimePremierNoeudEtInverseJourEtMois: a word to drop, then the
  // day, with the month last.
  const NoeudEN* jour = Suivant(c.premier);
  const Vue mois = MotDe(c.dernier);
  if (!jour || !c.dernier)
    return {u"This is an incorrect date format.", Niveau::Certain, CodeErreur::EN_Date, Guide::Typo_Date,
            Regroupement::SyntaxeDivers};
  const ChaineN valeur = ChaineN::DepuisNombre(jour->DonneValeurEntiere());
  ChaineN quantieme = LeQuantiemeDe(jour->DonneOrdinal(), mois);
  ChaineN enLettres = LeQuantiemeDe(DonneOrdinalEnLettres(valeur), mois);
  if (Est(c.dernier, ClasseCasse::MajusculesPhrase)) {
    quantieme = EnMajuscules(quantieme);
    enLettres = EnMajuscules(enLettres);
  }
  // The quoted text opens the message, hence its initial capital.
  return {Formate(u"\vG%s\vg is an incorrect date format. You should instead write \vG%s\vg, \vG%s\vg or \vG%s\vg.",
                  AvecInsecables(AvecMajusculeInitiale(TexteDuCandidat(c))), Joins({mois, kEspaceInsecable, valeur}),
                  quantieme, enLettres),
          Niveau::Certain, CodeErreur::EN_Date, Guide::Typo_Date, Regroupement::SyntaxeDivers};
}

// With a year that the text does not give, the weekday may be the right one of another year: the other weekday is
// proposed, not applied.
Message MsgJourSemaineErronay(const CorrectionCandidate& c) {
  const int annee = c.premier ? c.premier->DonneAnneeSupposee() : 0;
  // 0 means that no year was noted on the weekday, because the date gives its own; the correction
  // is then certain.
  if (annee == 0)
    return {Formate(u"The day of the week of this date is a \vG%s\vg.", c.remplacement), Niveau::Certain,
            CodeErreur::EN_Weekday, Guide{}, Regroupement::Confusions};
  return {Formate(u"If the year is really %s, the day of the week of this date is a \vG%s\vg.",
                  DepuisUtf8(std::to_string(annee)), c.remplacement),
          Niveau::Possible, CodeErreur::EN_Weekday, Guide{}, Regroupement::Confusions};
}

void EnregistreDates(RegistreFonctionsRegles& registre) {
  // The calls further down refer to some of these functions by name in a string, so renaming a
  // function means changing its string too.
  ENREGISTRE(registre, CardinalArabeEntre13Et23, CardinalArabeInferieurA10CommencantParZero, MoisAvecJourValideADroite,
             MoisAvecJourValideAGauche, MauvaisJourDeLaSemaine, CorrigeJourDeLaSemaine, DateEstInvalide,
             SupprimeLesZerosInitiaux, RemplaceNombreArabeOrdinalParNombreArabeCardinalCorrespondant, Soustrais12,
             MsgAlerteDateErronay, MsgAlerteFormatQuantieme, MsgOrdinalErroneDansDate, MsgJourSemaineErronay);
  ENREGISTRE(registre, JourDeLaSemaineAvecAnnee);
  ENREGISTRE(registre, MoisDe30Jours, MoisDe31Jours, MoisNonSuiviDeAnneeAvecJourValideAGauche, MoisNonSuiviDeDate,
             InsereTheEtMetsCardinalEnOrdinal, PlaceAnneeALaFin, SupprimePremierNoeudEtInverseJourEtMois,
             AjouteLesMinutes, MsgAlerteFormatDateNonRecommande, MsgCardinalErroneDansDate,
             MsgCardinalErroneDansDateEtTheManquant, MsgHalfPast, MsgMauvaisFormatDate);
  // This message takes the month from DonneNoeud, so its rules must carry the label; the same
  // holds for the two functions on invalid dates below.
  registre.ExigeEtiquette("MsgCardinalErroneDansDate", u"#");
  registre.Ajoute(kMessages);
  registre.ExigeEtiquette("DateEstInvalide", u"#");
  registre.ExigeEtiquette("MsgAlerteDateErronay", u"#");
  // The condition accepts only words made of digits, which have no upper or lower case.
  registre.Implique("CardinalArabeInferieurA10CommencantParZero", u"case=none");
}

}  // namespace parlix
