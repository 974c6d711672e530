/*
 * Decides when units, degrees, coordinates and currency amounts are badly written, and builds the
 * corrections and messages for them. The conditions look at one node and its neighbours. The
 * actions hand a text to the candidate's Remplace and answer false to refuse the candidate. The
 * messages read the candidate again, and MsgSymboleAEcrireEnToutesLettres quotes its replacement,
 * so that message needs an action to have run first. EnregistreMesures gives these functions to
 * the registry by name and declares the labels that some of them look up in the candidate.
 */
#include "rules/library/numbers/measures.h"

#include <algorithm>

#include "dictionary/form.h"
#include "dictionary/senses.h"
#include "platform/core/text/string_tests.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

constexpr int kLatitudeMaximale = 90;
constexpr int kLongitudeMaximale = 180;
// Bounds the seconds as well as the minutes.
constexpr int kMaxMinutes = 59;

// The text depends on no candidate, so this message is registered as data and not as a function.
constexpr MessageFixe kAbrevFluidOunce = {
    "MsgAbrevFluidOunce", u"The proper abbreviation of \vGfluid ounce\vg is \vGfl oz\vg.",
    Niveau::Certain,      CodeErreur::EN_Abbreviation,
    Guide::LienDicoDef,   Regroupement::Graphie};

bool EstNordOuSud(const NoeudEN* n) { return Est(n, {u"n", u"s", u"north", u"south"}); }

// The symbol is also another word as written: "in", "am", "min".
bool AUnHomographe(const NoeudEN* n) {
  // At the start of a sentence or in a sentence in capitals, the case comes from the position and
  // says nothing of the word, so "Min" is looked up there as "min". Elsewhere the case is kept,
  // because it can tell a symbol from a word.
  const ChaineN mot =
      Est(n, {ClasseCasse::InitialePhrase, ClasseCasse::MajusculesPhrase}) ? EnMinuscules(MotDe(n)) : n->DonneMot();
  return std::any_of(n->DonneLectures().begin(), n->DonneLectures().end(), [&](const Lecture& lecture) {
    // The chosen reading is skipped, since it would match itself; another reading with the same
    // spelling makes the symbol ambiguous.
    return lecture != n->DonneInfoFormeChoisie() && lecture->DonneForme() == mot;
  });
}

// "mm" is only a unit; "min" may be a minimum.
bool APlusieursSens(const NoeudEN* n) {
  // The test on the main dictionary comes first because the senses are looked up by the word
  // number of that form. Without a chosen reading the answer is false.
  const Lecture& forme = n->DonneInfoFormeChoisie();
  return forme && forme->EstDuDicoPrincipal() &&
         PreteDonneesMotNoSensAnglais().DonneMotNoSens(forme->DonneNoMot()).size() > 1;
}

// Gives an empty text when the node is no unit, or when it only repeats in parentheses the unit
// just before it: in "kilograms (kg)" the long name already stands two nodes to the left.
ChaineN DonneNomLongUnite(const NoeudEN* symbole) {
  constexpr auto kUnite = &NoeudEN::EstUniteOuSymbole;
  const bool rappel = ParentheseOuvrante(Precedent(symbole)) && Est(Precedent(symbole, 2), kUnite);  // "kilograms (kg)"
  return Est(symbole, kUnite) && !rappel ? symbole->DonneTextePropriete(Propriete::SymboleMesure) : ChaineN();
}

// Goes from the special cases to the general one: a single node has its own symbol, "miles per
// gallon" is irregular, degrees keep only the sign and the letter, and the rest is put together
// from its first and last nodes.
ChaineN DonneAbreviation(const CorrectionCandidate& c) {
  if (!c.premier || !c.dernier) return {};
  if (c.premier == c.dernier) return c.premier->DonneSymboleUniteMesurePourMessage();
  if (c.DonneTexteNoeuds().Egal(u"miles per gallon", Malgray::Casse)) return u"mpg";
  // The first two letters of "square" and "cubic" are their abbreviations, "sq" and "cu". The
  // space is part of this piece, so that "square meters" gives "sq m" when the last node's symbol
  // is "m".
  const ChaineN debut = Est(c.premier, {u"square", u"cubic"}) ? Joins({MotDe(c.premier).substr(0, 2), u" "})
                                                              : c.premier->DonneSymboleUniteMesure();
  // Must come before the general case, which would also put the first node's symbol in front:
  // "degrees Celsius" gives "°C".
  if (CelsiusOuFahrenheit(c.dernier)) return Joins({u"°", EnMajuscules(MotDe(c.dernier).substr(0, 1))});
  // The slash appears only when the second node is "per": with the symbols "km" and "h",
  // "kilometers per hour" gives "km/h".
  return Joins({debut, Est(c.DonneDeuxiemeNoeud(), u"per") ? u"/" : u"", c.dernier->DonneSymboleUniteMesure()});
}

// Commas are taken as thousands separators and removed before the conversion: "1,200" is read as
// 1200.
double DonneMontant(const NoeudEN* n) { return DonneDouble(ChaineN(MotDe(n)).RemplaceTout(u",", u"")); }

}  // namespace

// ---- Conditions ----

bool CardinalEnChiffresOuEnLettresOuIntervalleOuSymbole(const NoeudEN* n) {
  // An identifier counts as a number too when it is tagged CD.
  return CardinalEnChiffresOuEnLettres(n) || Intervalle(n) || Symbole(n) ||
         (Est(n, Categorie::Identifier) && Est(n, Tag::CD));
}

// The scale's name counts only right after "degree": "degrees Celsius" is accepted, "the Celsius
// scale" is not.
bool CelsiusOuFahrenheit(const NoeudEN* n) {
  return Est(n, {u"Celsius", u"Fahrenheit"}) && Est(Precedent(n), Mot::Degree);
}

// Taking "per" along with the units lets a run of such nodes cover "miles per hour".
bool DureeOuMesurePhysiqueNonAbregeeOuPer(const NoeudEN* n) {
  return DureeOuMesurePhysiqueNonAbregee(n) || Est(n, u"per");
}

bool MesurePhysiqueNonAbregeeSaufDegree(const NoeudEN* n) {
  return MesurePhysiqueNonAbregee(n) && !Est(n, Mot::Degree);
}

bool SymboleMesureDansPhrase(const NoeudEN* n) {
  constexpr int kMaxNoeudsSansVerbe = 15;
  // SymboleMesure has to be tested first, since the tests after it dereference the node. A node
  // already corrected is left alone, as are one-letter symbols.
  if (!SymboleMesure(n) || n->DonneLongueur() < 2 || n->EstCorrige() || Est(n, {u"cc", u"vs", u"gal"}) ||
      FinitPar(n, u"'s"))
    return false;
  // Each of these tests points to something other than a unit used as a plain word: a part of a
  // hyphenated word, a quotation, an inflected form, or a spelling that has another reading or
  // sense.
  if (PrecedayOuSuiviDeTDU(n) || EntreGuillemets(n) || !n->EstFormeCanonique() || AUnHomographe(n) || APlusieursSens(n))
    return false;
  if (EstExactement(n, {u"st", u"Da"}) && Est(Suivant(n), ClasseCasse::Initiale)) return false;  // "Da Vinci"
  // Short text must have a conjugated verb around the symbol to count as a sentence, which leaves
  // labels and table cells alone. From 16 nodes on, the length is proof enough.
  return n->DonneHypothese()->DonneNbNoeuds() > kMaxNoeudsSansVerbe || Autour(n, VerbeConjuguay);
}

bool SymboleMesureNonPrecedeDeCardinalDansPhrase(const NoeudEN* n) {
  const bool apresNationalite = Habitant(Precedent(n)) || Est(Precedent(n), Propriete::Pays);  // "2 US pt"
  // After a country or the name of its people, the number is sought one node further left. In "2
  // US pt" the second node before "pt" is "2", so the symbol does have its number.
  return SymboleMesureDansPhrase(n) &&
         !CardinalEnChiffresOuEnLettresOuIntervalleOuSymbole(Precedent(n, apresNationalite ? 2 : 1));
}

// Judges degrees, minutes and seconds together. With "N" next, 95°10′ is invalid (95 > 90),
// 90°0′5″ is invalid (something beyond the maximum), 45°75′ is invalid (75 > 59), and 90°0′0″ is
// valid.
bool PositionInvalide(const NoeudEN* n) {
  if (!Est(n, Categorie::Position)) return false;
  const auto valeurs = chaineling::DonneValeursPosGeo(MotDe(n));
  const auto degres = valeurs[0], minutes = valeurs[1], secondes = valeurs[2];
  // Without a north or south after it, the wider limit of 180 applies, so an angle of 120° with no
  // direction is not reported.
  const int maximum = EstNordOuSud(Suivant(n)) ? kLatitudeMaximale : kLongitudeMaximale;
  // A negative number of minutes stands for minutes that were not written.
  if (degres > maximum) return minutes >= 0;  // without minutes it is just an angle
  if (degres == maximum) return minutes > 0 || secondes > 0;
  return degres >= 0 && (minutes > kMaxMinutes || secondes > kMaxMinutes);
}

// ---- Actions ----

bool InsereSymboleMonetaire(CorrectionCandidate& c) {
  constexpr double kMaxRapport = 100;
  const NoeudEN* montant = c.DonneNoeud(u"montant");
  const NoeudEN* monnaie = c.DonneNoeud(u"monnaie");
  if (!montant || !monnaie || !c.premier) return false;
  // The two numbers are put in the order of the text, whichever of them carries the symbol, so
  // that the range is read from left to right.
  const double bas = DonneMontant(Precede(montant, c.premier) ? montant : c.premier);
  const double haut = DonneMontant(Precede(montant, c.premier) ? c.premier : montant);
  // In "$5 to 10" the span "10" becomes "$10", as 5 <= 10 and 10 <= 500. "$5 to 1000" is refused,
  // as 1000 > 500: the second number is probably no amount. The space after the symbol is copied
  // from the first amount, so "USD 5" leads to "USD 10".
  return bas <= haut && haut <= kMaxRapport * bas &&
         c.Remplace(Joins({MotDe(monnaie), monnaie->EstCollayAuSuivant() ? u"" : u" ", c.DonneTexteNoeuds()}));
}

bool RemplaceParUniteLongueAuSingulier(CorrectionCandidate& c) { return c.Remplace(DonneNomLongUnite(c.premier)); }

bool RemplaceParUniteLongueAuPluriel(CorrectionCandidate& c) {
  ChaineN nom = DonneNomLongUnite(c.premier);
  // "miles per hour", but "square meters".
  const int per = Position(nom, u" per ");
  // Only the last word before " per " takes the plural. In "mile per hour" that part is "mile",
  // and the plural goes in at 4 - 4 = 0; in "square meter" it goes in at 12 - 5 = 7, which gives
  // "square meters".
  const Vue unite = SousVue(nom, 0, per);
  const Vue dernierMot = Jetonise(unite, u' ').back();
  const ChaineN pluriel = DonneFormeFlechieDuMot(dernierMot, Categorie::Noun, Flexion::Pluriel, true);
  // If no plural is found, the singular name is kept. "unite" and "dernierMot" are views of "nom",
  // so they must not be read once this call has changed it.
  if (!pluriel.empty()) nom.Remplace(Longueur(unite) - Longueur(dernierMot), Longueur(dernierMot), pluriel);
  return c.Remplace(nom);
}

// ---- Messages ----

Message MsgAlerteIdentificateur(const CorrectionCandidate& c) {
  return {Formate(u"\vG%s\vg is not in the dictionary. If it is the intended word, add it to your personal dictionary.",
                  c.DonneTexteNoeuds()),
          Niveau::Probable, CodeErreur::EN_IdentificateurPresumay, Guide::Lex_AddingWords, Regroupement::AlerteGraphie};
}

// The abbreviation is worked out here from the nodes, so the message does not rely on a
// replacement.
Message MsgAlerteMesurePhysiqueAAbreger(const CorrectionCandidate& c) {
  return {Formate(u"Some style guides recommend abbreviating the unit of measurement accompanying a decimal number. In "
                  u"this sentence, you could replace \vG%s\vg with \vG%s\vg.",
                  c.DonneTexteNoeuds(), DonneAbreviation(c)),
          Niveau::Probable, CodeErreur::EN_Abbreviation, Guide::Typo_OtherNumerical, Regroupement::AlerteGraphie};
}

// Explains what PositionInvalide has found, with the same limits. The direction is read in the
// second node of the span, so the span has to include it for the text to name the right limit.
Message MsgAlertePositionInvalide(const CorrectionCandidate& c) {
  const bool latitude = EstNordOuSud(c.DonneDeuxiemeNoeud());
  const bool longitude = Est(c.DonneDeuxiemeNoeud(), {u"e", u"w", u"east", u"west"});
  const int maximum = latitude ? kLatitudeMaximale : kLongitudeMaximale;
  const auto degres = chaineling::DonneValeursPosGeo(MotDe(c.premier))[0];
  ChaineN texte = Joins({u"These geographic coordinates are invalid. In the sexagesimal notation of a ",
                         latitude ? u"latitude" : u"longitude"});
  // With an angle below the maximum, only the minutes or seconds can be at fault.
  if (degres < maximum) {
    // The sentence begins with "longitude" when no direction is given, so the other possibility is
    // added here.
    if (!latitude && !longitude) texte += u" or a latitude";
    texte += u", the number of minutes and seconds must not exceed 59.";
  } else {
    texte += Formate(u", the angle must not exceed %d°.", maximum);
    if (!latitude && !longitude) texte += u" As for the latitude, it must not exceed 90°.";
    // For 180°10′ the angle itself is allowed; this sentence gives the real reason.
    if (degres == maximum) texte += u" If the angle is maximal, the number of minutes and seconds must be zero.";
  }
  return {texte, Niveau::Certain, CodeErreur::EN_GeographicCoordinates, Guide{}, Regroupement::AlerteConfusions};
}

Message MsgRepetitionSymboleMonetaire(const CorrectionCandidate& c) {
  const NoeudEN* monnaie = c.DonneNoeud(u"monnaie");
  // The wording follows the node: "$" is called a symbol, and what is no symbol a code.
  return {Formate(u"When amounts of money are coordinated, it is recommended to repeat the monetary %s (\vG%s\vg) "
                  u"before each of them.",
                  Vue(SymboleMonetaire(monnaie) ? u"symbol" : u"code"), MotDe(monnaie)),
          Niveau::Certain, CodeErreur::EN_CurrencyRepetition, Guide::Typo_Money, Regroupement::SyntaxeDivers};
}

Message MsgRepetitionUnite(const CorrectionCandidate& c) {
  return {Formate(u"When a range is written out, it is recommended to repeat the unit of measurement (\vG%s\vg) after "
                  u"each quantity.",
                  MotDe(c.DonneNoeud(u"unite"))),
          Niveau::Certain, CodeErreur::EN_UnitRepetition, Guide::Typo_Units, Regroupement::SyntaxeDivers};
}

Message MsgRepetitionUniteDimensions(const CorrectionCandidate& c) {
  return {Formate(u"In dimensions, it is recommended to repeat the unit of measurement (\vG%s\vg) after each quantity.",
                  MotDe(c.DonneNoeud(u"unite"))),
          Niveau::Certain, CodeErreur::EN_UnitRepetitionDimensions, Guide::Typo_Units, Regroupement::SyntaxeDivers};
}

// Quotes the replacement, so the action that writes the unit in full has to come before.
Message MsgSymboleAEcrireEnToutesLettres(const CorrectionCandidate& c) {
  return {Formate(u"Units of measurement, such as \vG%s\vg, are preferably written in full when they are not "
                  u"accompanied by a value.",
                  c.remplacement),
          Niveau::Possible, CodeErreur::EN_NonAbbreviatedForm, Guide::Typo_Numbers, Regroupement::AlerteGraphie};
}

void EnregistreMesures(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, CardinalEnChiffresOuEnLettresOuIntervalleOuSymbole, CelsiusOuFahrenheit,
             DureeOuMesurePhysiqueNonAbregeeOuPer, MesurePhysiqueNonAbregeeSaufDegree, SymboleMesureDansPhrase,
             SymboleMesureNonPrecedeDeCardinalDansPhrase, PositionInvalide, InsereSymboleMonetaire,
             RemplaceParUniteLongueAuSingulier, RemplaceParUniteLongueAuPluriel, MsgAlerteIdentificateur,
             MsgAlerteMesurePhysiqueAAbreger, MsgAlertePositionInvalide, MsgRepetitionSymboleMonetaire,
             MsgRepetitionUnite, MsgRepetitionUniteDimensions, MsgSymboleAEcrireEnToutesLettres);
  registre.Ajoute(kAbrevFluidOunce);
  // These functions look up nodes by label. A rule that uses one of them must therefore set that
  // label, and the list has to follow the labels read in their code.
  registre.ExigeEtiquette("InsereSymboleMonetaire", u"montant");
  registre.ExigeEtiquette("InsereSymboleMonetaire", u"monnaie");
  registre.ExigeEtiquette("MsgRepetitionSymboleMonetaire", u"monnaie");
  registre.ExigeEtiquette("MsgRepetitionUnite", u"unite");
  registre.ExigeEtiquette("MsgRepetitionUniteDimensions", u"unite");
  // Holds because PositionInvalide rejects other categories in its first test; the two must change
  // together.
  registre.Implique("PositionInvalide", u"cat=Position");
}

}  // namespace parlix
