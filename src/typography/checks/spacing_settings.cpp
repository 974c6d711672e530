// The spaces that are a matter of house style: before a unit, after a title, inside a date, before an ellipsis...
#include <algorithm>

#include "platform/core/text/string_tests.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"
#include "sentence/predicates/units.h"
#include "typography/checks/checks.h"

namespace parlix::typo {
namespace {

// Decides which house-style setting governs the gap between a node and the next one, and reports a
// gap that departs from it. VerifieEspaceContexte first diverts gaps before an ellipsis, then runs
// the node through the tests of kContextes; the row that fits supplies the setting, the wording
// and the error codes. A number written in one word with its symbol gets its row through
// VerifieNombreColleASonSymbole instead. Except when an ellipsis lacks a space it needs, these
// paths meet in VerifieEspaceSelonReglage, which compares the typed spaces with the wanted ones
// and returns a message; its callers then record the correction.
constexpr Vue kNoteInsecable = u" Note.- The typographical norm recommends a non-breaking space.";

// Each test looks at the space between a node and the next one.

bool EstJourEtMois(const NoeudEN* n) {
  const auto estJour = [](const NoeudEN* m) { return EstJourDuMoisEnChiffres(MotDe(m)); };
  // Both orders count: "May 5" and "5 May".
  return (Est(n, Propriete::Mois) && estJour(Suivant(n))) || (estJour(n) && Est(Suivant(n), Propriete::Mois));
}

bool EstAnneeEtEre(const NoeudEN* n) {
  // AD may stand on either side of the number, "AD 79" or "79 AD"; the other three marks are
  // accepted only after it.
  return (Est(n, Mot::AD) && CardinalArabe(Suivant(n))) ||
         (CardinalArabe(n) && Est(Suivant(n), {Mot::AD, Mot::BC, Mot::BCE, Mot::CE}));
}

bool EstNombreEtPourcentage(const NoeudEN* n) { return n->EstSuiviDePourcentage(Suivant(n)); }
bool EstNombreEtDegres(const NoeudEN* n) {
  // The degree sign and its letter may be two nodes, hence the look two nodes ahead, or a single
  // one such as "°C".
  return n->EstSuiviDeDegresCOuF(Suivant(n), Suivant(n, 2)) ||
         (CardinalArabe(n) && EstExactement(Suivant(n), {u"°C", u"°F"}));
}

// The signs of angles and of feet stay glued to their number.
bool EstNombreEtUnite(const NoeudEN* n) {
  // The test on the first letter is what keeps those signs out: "5 km" fits, a number followed by
  // a prime mark does not.
  return n->EstSuiviDeSymboleMesure(Suivant(n)) && UniCaractere::EstLettre(PremierCar(MotDe(Suivant(n))));
}

bool EstNombreEtNomNumeral(const NoeudEN* n) { return CardinalArabe(n) && Suivant(n)->EstNomNumeral(); }

// In "5$ 3 times" the symbol is that of the amount before it.
bool EstDeviseEtNombre(const NoeudEN* n) {
  return n->EstSymboleMonetaireAvantNombre(Suivant(n)) && !(CardinalArabe(Precedent(n)) && CollayAGaucheSlmt(n));
}

bool EstMoisEtAnnee(const NoeudEN* n) {
  const NoeudEN* annee = Suivant(n);
  // A two-digit number passes as a year only above 39: "May 45" fits, "May 39" does not by this
  // clause.
  return Est(n, Propriete::Mois) && CardinalArabe(annee) &&
         (annee->EstAnnee() || (annee->DonneLongueur() == 2 && DonneEntier(annee->DonneMot()) > 39));
}

bool EstNomOuSigneDeSection(const NoeudEN* n) {
  // A noun must begin with a letter and must not itself read as an Arabic number, so that two
  // numbers in a row are not taken for a noun and its number.
  return EstUnDesSignes(n, u"¶§") ||
         (n->EstNom() && UniCaractere::EstLettre(PremierCar(n->DonneMot())) && !CardinalArabe(n));
}

bool EstNomEtChiffreRomain(const NoeudEN* n) {
  const NoeudEN* numero = Suivant(n);
  const bool romain = CardinalRomain(numero) || EstExactement(numero, u"IV");  // which is also an abbreviation
  // The word before must be tagged as a proper noun or start with a capital. "chapter XII" fails
  // here and is left to EstNomEtNumero, further down the table.
  return romain && (n->EstTagNomPropre() || Est(n, ClasseCasse::Initiale));
}

// "page 5", but not "it took the team 5 hours" nor "a sphere 1 light-year across".
bool EstNomEtNumero(const NoeudEN* n) {
  const NoeudEN *numero = Suivant(n), *apres = Suivant(n, 2);
  if (!(CardinalArabe(numero) || CardinalRomain(numero)) || !EstNomOuSigneDeSection(n)) return false;
  // True when the number counts what follows instead of labelling the noun before it. In "it took
  // the team 5 hours", "5" is a numeral modifier standing before its head "hours", so it does not
  // number the team.
  const bool compte = (Est(apres, &NoeudEN::EstNom) && Est(apres, Propriete::MesurePhysique)) ||
                      (Est(numero, Relation::num) && numero->EstAvant(Mere(numero))) ||
                      Est(apres, &NoeudEN::EstNomNumeral) ||
                      Satisfait(apres, UnDe(&NoeudEN::EstPourcentage, &NoeudEN::EstTraitDUnion, u"percent"));
  // A number after the name of a day, or one that is an American postal code, is no label either.
  return !compte && !Est(n, Propriete::JourModerne) && !numero->EstCodePostalAmericain();
}

bool EstNumeralEtMot(const NoeudEN* n) {
  const NoeudEN* nom = Suivant(n);
  if (!CardinalArabe(n) || Mere(n) != nom || !Est(n, Relation::num)) return false;
  if (!nom->EstNom() || !ContientSeulementDesLettres(nom->DonneMot())) return false;
  // At the start of a title the number may only be numbering the heading, so a verb further right
  // is required before it is read as counting the next word.
  if (!Precedent(n)) return !DansTitre(n) || ADroite(n, &NoeudEN::EstVerbe);
  return !Est(Precedent(n), Propriete::Mois) && !EstNomEtNumero(Precedent(n));
}

bool EstNomEtIdentifiant(const NoeudEN* n) {
  const NoeudEN* code = Suivant(n);  // "table B-42", not "seven 8.4-meter mirrors"
  // The capitals test separates the two examples: "B-42" has no small letter, "8.4-meter" does. An
  // "@" also rules the string out.
  return Est(code, Categorie::Identifier) && EstNomOuSigneDeSection(n) && !MotContient(code, u"@") &&
         chaineling::ASlmtDesMajuscules(code->DonneMot());
}

bool EstTitreCivilite(const NoeudEN* n) {
  // The capital is required of each form below, so a title written in small letters never
  // qualifies.
  return n->DonneMot().CommenceParMajuscule() &&
         (Est(n, Propriete::TitreBesoinCompl) || (Est(n, Propriete::Monsieur) && Est(n, Propriete::AbrevDe)) ||
          Est(n, {Mot::Mrs, Mot::Ms, Mot::MsPoint}) || Est(n, u"Miss"));
}

bool EstTitreEtNom(const NoeudEN* n) {
  const NoeudEN* nom = Suivant(n);
  // A word known as a first or last name is enough by itself; one that is only possibly a name
  // must also be capitalized.
  return EstTitreCivilite(n) && (Est(nom, {Propriete::Prenom, Propriete::NomDeFamille}) ||
                                 (Est(nom, ClasseCasse::Initiale) &&
                                  (PeutEtre(nom, Propriete::Prenom) || PeutEtre(nom, Propriete::NomDeFamille))));
}

bool EstInitiale(const NoeudEN* n) {
  // Exactly one capital and its period, as in "J."; "Jr." is too long.
  return n->DonneLongueur() == 2 && n->FinitParPoint() && n->DonneMot().CommenceParMajuscule();
}

bool EstPrenomEtNom(const NoeudEN* n) {
  // An initial is accepted on either side, so "J. Smith", "Bob J." and "J. R." all fit.
  return Satisfait(n, UnDe(Propriete::Prenom, EstInitiale)) &&
         Satisfait(Suivant(n), UnDe(Propriete::NomDeFamille, EstInitiale));
}

// A double and a single mark that open together, or close together.
bool EstPaireGuillemets(const NoeudEN* n) {
  const eOuvertureGuillemet sens = DonneTypeOuvertureGuillemet(n);
  // Two marks of undetermined direction would compare equal, so that value is ruled out first.
  return sens != eOuvertureGuillemet::Indetermine && sens == DonneTypeOuvertureGuillemet(Suivant(n));
}

// One row of the table: a test, the setting it leads to, and what is needed to word and code the
// message. The test also serves as the key by which DonneContexte finds a row, so no two rows
// should share one.
struct ContexteEspacement {
  bool (*test)(const NoeudEN*);
  Cle reglage;
  // May be a pattern: VerifieEspaceContexte fills its %s marks.
  Vue objet;
  Guide article;
  // What typography itself recommends, whatever the setting says; empty when it has no preference.
  // It changes the wording of messages, not the verdict.
  std::optional<TypeEspace> norme;
  bool exigeUneEspace;  // even when the setting leaves its kind to the writer
  CodeErreur codeManquante;
};

constexpr std::optional<TypeEspace> kSansNorme;
// An offset added to codeManquante, so the codes of each context must stay consecutive and in this
// order in the enumeration. Inserting or moving one there would make other errors be reported
// under the wrong code.
constexpr int kRangParSecable = 3;  // the codes of a context: missing, too many, wrong kind, then one a kind

// The first one that fits decides.
// clang-format off
constexpr ContexteEspacement kContextes[] = {
    {EstJourEtMois, Cle::EspaceJourMois, u"the month and the day",
     Guide::Typo_Spacing, kSansNorme, true, CodeErreur::EN_DateDayMissingSpaceSettings},
    {EstAnneeEtEre, Cle::EspaceAnneeEre, u"the year and the era",
     Guide::Typo_Spacing, kSansNorme, true, CodeErreur::EN_YearEraMissingSpaceSettings},
    {EstNombreEtPourcentage, Cle::EspaceAvantPourcentage, u"the number and the percent symbol",
     Guide::Typo_SpacingSymbols, TypeEspace::Aucune, false, CodeErreur::EN_SymbolPerCentMissingSpaceSettings},
    {EstNombreEtDegres, Cle::EspaceAvantDegreCelsius, u"the number and the unit of temperature",
     Guide::Typo_SpacingSymbols, TypeEspace::Insecable, false, CodeErreur::EN_DegreeCelsiusMissingSpaceSettings},
    {EstNombreEtUnite, Cle::EspaceAvantUnitesDeMesure, u"the number and the unit of measurement",
     Guide::Typo_SpacingSymbols, TypeEspace::Insecable, true, CodeErreur::EN_SymbolMeasurementMissingSpaceSettings},
    {EstNombreEtNomNumeral, Cle::EspaceAvantNomNumeral, u"the number and the numeral noun",
     Guide::Typo_Spacing, TypeEspace::Insecable, true, CodeErreur::EN_NumberNumeralNounMissingSpaceSettings},
    {EstNumeralEtMot, Cle::EspaceNumSuiviDUnNom, u"the cardinal numeral and the following word",
     Guide::Typo_Spacing, kSansNorme, true, CodeErreur::EN_NumDeterMissingSpaceSettings},
    {EstDeviseEtNombre, Cle::EspaceApresSymboleDevise, u"the currency sign and the number",
     Guide::Typo_SpacingSymbols, TypeEspace::Aucune, false, CodeErreur::EN_SymbolCurrencyMissingSpaceSettings},
    {EstMoisEtAnnee, Cle::EspaceMoisAnnee, u"the month and the year",
     Guide::Typo_Spacing, kSansNorme, true, CodeErreur::EN_DateYearMissingSpaceSettings},
    {EstNomEtChiffreRomain, Cle::EspaceNPChiffreRomain, u"the noun and the Roman numeral",
     Guide::Typo_Spacing, TypeEspace::Insecable, true, CodeErreur::EN_NPRomanNumeralMissingSpaceSettings},
    {EstNomEtNumero, Cle::EspaceApposNum, u"the %s and the %snumber next to it",
     Guide::Typo_Spacing, TypeEspace::Insecable, true, CodeErreur::EN_ApposNumMissingSpaceSettings},
    {EstNomEtIdentifiant, Cle::EspaceApposIdent, u"the %s and the alphanumeric string next to it",
     Guide::Typo_Spacing, TypeEspace::Insecable, true, CodeErreur::EN_ApposIdentMissingSpaceSettings},
    {EstTitreEtNom, Cle::EspaceMmeNP, u"the title and the proper name",
     Guide::Typo_Spacing, TypeEspace::Insecable, true, CodeErreur::EN_NPMrSmithMissingSpaceSettings},
    {EstPrenomEtNom, Cle::EspacePrenomNom, u"the first and last names",
     Guide::Typo_Spacing, kSansNorme, true, CodeErreur::EN_NPBobSmithMissingSpaceSettings},
    // Most styles set ’” solid, so leaving the space to the writer does not ask for one.
    {EstPaireGuillemets, Cle::EspaceEntreGuillemets, u"single and double quotes",
     Guide::Typo_Spacing, TypeEspace::Aucune, false, CodeErreur::EN_SuccessiveQuotesMissingSpaceSettings},
};
// clang-format on

// The first context that the space after the node stands in; null when no setting rules it.
const ContexteEspacement* ClasseContexteEspacement(const NoeudEN* n) {
  // Order carries meaning, since several tests can accept the same pair. "5 km" must meet
  // EstNombreEtUnite, whose norm is a non-breaking space, before the broader EstNumeralEtMot,
  // which has no norm. A new row belongs above any broader one that would catch its cases.
  for (const ContexteEspacement& contexte : kContextes) {
    if (contexte.test(n)) return &contexte;
  }
  return nullptr;
}

// A space to check against a setting, and the words that name it: "between", "the month and the day".
struct EspaceAVerifier {
  // Already read from the settings, unlike the key held in ContexteEspacement, so that the
  // ellipsis, which has no row in the table, can be checked in the same way.
  TypeEspace reglage;
  Vue preposition;
  ChaineN objet;
  Guide article;
  std::optional<TypeEspace> norme;
  bool exigeUneEspace;
  CodeErreur codeManquante;
  CodeErreur codeEnTrop;
  CodeErreur codeParSecable;
};

// The spaces to put in place and the message that goes with them; the caller decides where both
// are attached.
struct EspaceFautive {
  Espaces voulues;
  Message message;
};

// Compares the spaces typed with the setting, in three cases: kind left to the writer, no space
// wanted, one space of a given kind wanted. An empty result means there is nothing to report.
// Nothing is corrected here.
std::optional<EspaceFautive> VerifieEspaceSelonReglage(const EspaceAVerifier& e, Espaces tapees) {
  const auto faute = [&e](Espaces voulues, ChaineN texte, CodeErreur code) {
    return EspaceFautive{voulues, Erreur(std::move(texte), code, e.article)};
  };
  // An empty norm compares unequal to any kind, so a context without a norm never gets the note.
  const bool normeInsecable = e.norme == TypeEspace::Insecable;

  if (e.reglage == TypeEspace::AuChoix) {
    // The kind is not looked at here, only the count, and only if a space is required. With the
    // requirement, one space passes, none is reported as missing and two as one too many; without
    // it, any count passes.
    if (!e.exigeUneEspace || tapees.nombre == 1) return {};
    return faute(kUneEspace,
                 Formate(u"A %sspace is needed %s %s.", tapees.nombre > 1 ? u"single " : u"", e.preposition, e.objet),
                 tapees.nombre > 0 ? e.codeEnTrop : e.codeManquante);
  }
  if (e.reglage == TypeEspace::Aucune) {
    if (tapees.nombre == 0) return {};
    // When the norm agrees with the setting, the message states a plain rule; otherwise it refers
    // to the user's settings. The ellipsis comes with "before", and its text becomes "between the
    // word and the ellipsis".
    return faute(kAucuneEspace,
                 e.norme == TypeEspace::Aucune
                     ? Formate(u"There should be no space between %s%s.",
                               e.preposition == u"before" ? u"the word and " : u"", e.objet)
                     : Formate(u"According to your settings, there should be no space %s %s.%s", e.preposition, e.objet,
                               normeInsecable ? kNoteInsecable : Vue()),
                 e.codeEnTrop);
  }

  const Espaces voulues = UneEspaceSelonReglage(e.reglage);
  // The note is added only when the user's own choice differs from the recommended non-breaking
  // space.
  const bool contreLaNorme = normeInsecable && voulues.type != eTypeEspace::Insecable;
  if (tapees.nombre == 0) {
    return faute(
        voulues,
        Formate(u"According to your settings, there should be a %s space %s %s.%s", DonneNomTypeEspace(voulues.type),
                e.preposition, e.objet, contreLaNorme ? kNoteInsecable : Vue()),
        e.codeManquante);
  }
  // From here on at least one space was typed, and only its kind is compared; the count merely
  // adds a remark to the message.
  if (tapees.type == voulues.type) return {};
  return faute(
      voulues,
      Formate(
          u"According to your settings, the current %s space %s %s should be replaced by a %s space.%s%s",
          DonneNomTypeEspace(tapees.type), e.preposition, e.objet, DonneNomTypeEspace(voulues.type),
          contreLaNorme ? u" Note.- The typographical norm recommends using a non-breaking space here instead." : u"",
          tapees.nombre > 1 ? kIlYEnAvaitDeux : Vue()),
      CodeEspaceARemplacer(e.codeParSecable, voulues.type));
}

// Here n is the node before the ellipsis, and the gap checked lies between the two. What follows
// the ellipsis decides whether that gap needs a space.
void VerifieEspaceAvantSuspension(EvaluationHypothese& evaluation, const NoeudEN* n, Espaces tapees) {
  const TypeEspace reglage = ReglagesCourants().EspaceAvantPointsSuspension();
  const NoeudEN* apres = Suivant(n, 2);
  // Glued to its word and followed by a capital, it ends a sentence.
  const bool finale = tapees.nombre == 0 && CommenceParMajuscule(MotDe(apres)) && !Est(apres, u"I");
  // An ellipsis stands for omitted words when something follows it other than a closing mark or
  // one of these signs, and it does not end a sentence. "He ... left" is one; "Wait... Then" is
  // not, because the ellipsis is glued and a capital follows.
  const bool omission = apres && !finale && !EstFermant(apres) && !EstUnDesSignes(apres, u",.;:?!");
  // Punctuation before the ellipsis asks for a space too, unless it is of the kind that comes in
  // pairs, such as brackets.
  const bool demandeEspace = omission || (n->EstPonctuation() && !PonctVenantParPaire(n));

  // A missing space that the context needs is reported whatever the setting, with a message of its
  // own, and the check against the setting is then skipped.
  if (demandeEspace && tapees.nombre == 0) {
    const Espaces voulues = UneEspaceSelonReglage(reglage);
    // The kind is named only when it is not the ordinary space, which reads simply as "a space".
    const ChaineN sorte = voulues == kUneEspace ? ChaineN() : Joins({DonneNomTypeEspace(voulues.type), u" "});
    const Vue format = omission ? u"The ellipsis used to indicate an omission should have a %sspace on either side."
                                : u"A %sspace to the right is needed in this context.";
    MetsEspaceADroite(evaluation, n, voulues);
    return AjouteMessageEspacement(
        evaluation, n, Erreur(Formate(format, sorte), CodeErreur::EN_MissingSpaceDiv, Guide::Typo_Ellipsis));
  }
  // The need for a space outweighs a setting of none. Without this return, the check below would
  // ask to delete the space in "He ... left".
  if (demandeEspace && reglage == TypeEspace::Aucune) return;

  const auto faute = VerifieEspaceSelonReglage(
      {reglage, u"before", u"the ellipsis", Guide::Typo_SpacingPunctuation,
       demandeEspace ? kSansNorme : TypeEspace::Aucune, false, CodeErreur::EN_PunctMissingSpaceSettings,
       CodeErreur::EN_PunctUnnecessarySpaceSettings, CodeErreur::EN_PunctBreakSpace},
      tapees);
  if (!faute) return;
  // Same gap as above, but attached to the left of the ellipsis, so the message falls on the
  // ellipsis and not on the word before it.
  MetsEspaceAGauche(evaluation, Suivant(n), faute->voulues);
  AjouteMessageEspacement(evaluation, Suivant(n), faute->message);
}

CodeErreur DonneCodeParSecable(const ContexteEspacement& contexte) {
  return static_cast<CodeErreur>(static_cast<int>(contexte.codeManquante) + kRangParSecable);
}

// The result of the search is dereferenced directly, so the test passed in must be one that
// appears in kContextes.
const ContexteEspacement& DonneContexte(bool (*test)(const NoeudEN*)) {
  return *std::find_if(std::begin(kContextes), std::end(kContextes),
                       [test](const ContexteEspacement& contexte) { return contexte.test == test; });
}

}  // namespace

// Handles a number and symbol typed as one word, such as "5km", where there is no gap between
// nodes for VerifieEspaceContexte to examine. Ordinals and times also begin with digits and are
// left out.
void VerifieNombreColleASonSymbole(EvaluationHypothese& evaluation, const NoeudEN* n) {
  if (Est(n, {Categorie::ArabicNumOrd, Categorie::Hour}) || !UniCaractere::EstChiffre(PremierCar(MotDe(n)))) return;
  const std::optional<NombreColle> colles = DecoupeNombreColle(n);
  if (!colles || !EstSymboleAEspaceReglee(colles->mot)) return;
  const bool nomNumeral = EstMotDicoAvecAttribut(colles->mot, Propriete::XAine);
  // The test is only a key here. It is not run, since it would look at the next node, while the
  // symbol is inside this one.
  const ContexteEspacement& contexte = DonneContexte(nomNumeral ? EstNombreEtNomNumeral : EstNombreEtUnite);
  const auto faute = VerifieEspaceSelonReglage(
      {ReglagesCourants().Lis<TypeEspace>(contexte.reglage), u"between", ChaineN(contexte.objet), contexte.article,
       contexte.norme, contexte.exigeUneEspace, contexte.codeManquante, CodeEspaceEnTrop(contexte.codeManquante),
       DonneCodeParSecable(contexte)},
      kAucuneEspace);
  if (!faute) return;
  const ChaineN espace = chaineling::ChainePourBlancs(faute->voulues.nombre, faute->voulues.type);
  // The whole word is replaced by number, space and symbol, because a space cannot be attached to
  // either side of a node to split it.
  AjouteCorrectionTypo(evaluation, n, n, n->DonneMot(), Joins({colles->nombre, espace, colles->mot}), faute->message);
}

// Returns true when a setting governs the gap, even if nothing was wrong or these corrections are
// switched off, and false when no context fits. The node must have a next one, which is read at
// once.
bool VerifieEspaceContexte(EvaluationHypothese& evaluation, const NoeudEN* n, Espaces tapees) {
  const ReglagesEN& reglages = ReglagesCourants();
  if (Suivant(n)->EstPointsDeSuspension() && !EstOuvrant(n)) {
    // A period and ellipsis in one node, glued to the word before, is left alone.
    if (reglages.CorrigerEspacesSignes() && !(EstPointEtPointsDeSuspension(Suivant(n)) && tapees.nombre == 0))
      VerifieEspaceAvantSuspension(evaluation, n, tapees);
    return true;
  }
  const ContexteEspacement* contexte = ClasseContexteEspacement(n);
  if (!contexte) return false;
  // Checked after the classification, so that the result does not depend on whether the
  // corrections are on.
  if (!reglages.CorrigerEspacesSignes()) return true;

  // Only the rows for numbers and identifiers have %s marks. For "chapter XII" the text becomes
  // "the noun and the Roman number next to it".
  const ChaineN objet = Formate(contexte->objet, Est(n, Categorie::Symbol) ? u"symbol" : u"noun",
                                CardinalRomain(Suivant(n)) ? u"Roman " : u"");
  const auto faute =
      VerifieEspaceSelonReglage({reglages.Lis<TypeEspace>(contexte->reglage), u"between", objet, contexte->article,
                                 contexte->norme, contexte->exigeUneEspace, contexte->codeManquante,
                                 CodeEspaceEnTrop(contexte->codeManquante), DonneCodeParSecable(*contexte)},
                                tapees);
  if (faute) {
    MetsEspaceADroite(evaluation, n, faute->voulues);
    AjouteMessageEspacement(evaluation, n, faute->message);
  }
  return true;
}

}  // namespace parlix::typo
