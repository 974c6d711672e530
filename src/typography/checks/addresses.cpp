// The punctuation of postal addresses, the spaces of telephone numbers, and abbreviated decades.
#include <algorithm>

#include "platform/core/text/number_format.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "typography/checks/checks.h"

namespace parlix::typo {
namespace {

// Not a year: "In 1929, Wall Street crashed".
bool PeutEtreNumeroDImmeuble(const NoeudEN* n) {
  // Only the first four characters are tested, so a range such as "1929-1931" is refused like
  // "1929". After a month the number belongs to a date.
  return Est(n, {Categorie::ArabicNumCard, Categorie::Identifier, Categorie::Enumerator, Categorie::Number,
                 Categorie::Interval}) &&
         !EstAnneeEntre1001Et2100(SousVue(MotDe(n), 0, 4)) && !Est(Precedent(n), Propriete::Mois);
}

// debut and fin are the ends of the street name, as set by TrouveNomDeRue in VerifieAdresse.
void VerifieVirgulesDeRue(EvaluationHypothese& evaluation, const NoeudEN* debut, const NoeudEN* fin) {
  const auto supprime = [&](const NoeudEN* virgule, Vue texte, CodeErreur code) {
    AjouteCorrectionTypo(evaluation, virgule, virgule, u",", u"", Erreur(texte, code, DonneGuideAdresses()));
  };
  // This check depends on no setting, unlike the comma before the municipality. In "12, Main
  // Street" the comma is replaced by nothing.
  if (Virgule(Precedent(debut)) && PeutEtreNumeroDImmeuble(Precedent(debut, 2))) {
    supprime(Precedent(debut), u"There should be no comma between the building number and the street name.",
             CodeErreur::EN_UnnecessaryCommaBetweenNrAndStreet);
  }

  // A name of several words is found again from each of them.
  const NoeudEN* finDejaVue = nullptr;
  // In "Old Mill Road", starting from "Mill", the search from "Old" reaches the same fin, so the
  // municipality comma is reported once, from the first word. A previous name that ends elsewhere
  // does not stop the check.
  if (Precedent(debut) && Precedent(debut)->TrouveNomDeRue(finDejaVue) && finDejaVue == fin) return;
  const Exigence reglage = ReglagesCourants().VirgRueVille();
  // Any setting other than Refuser and Exiger leaves both spellings alone.
  if (reglage == Exigence::Refuser && Virgule(Suivant(fin)) && Cite(Suivant(fin, 2))) {
    supprime(Suivant(fin),
             u"According to your settings, there should be no comma between the street name and the municipality.",
             CodeErreur::EN_UnnecessaryCommaBetweenStreetAndCity);
  } else if (reglage == Exigence::Exiger && Cite(Suivant(fin))) {
    // The comma is added by replacing the last word of the street: "Street" becomes "Street,".
    AjouteCorrectionTypo(evaluation, fin, fin, fin->DonneMot(), Joins({fin->DonneMot(), u","}),
                         Erreur(u"According to your settings, a \vGcomma\vg should be inserted between the street name "
                                u"and the municipality.",
                                CodeErreur::EN_MissingCommaBetweenStreetAndCity, DonneGuideAdresses()));
  }
}

// "12-345 Main Street": unit 12 of building 345.
void VerifieSeparateurUnite(EvaluationHypothese& evaluation, const NoeudEN* n) {
  const SeparateurUnite reglage = ReglagesCourants().SeparateurNoUnitay();
  if (reglage == SeparateurUnite::AuChoix) return;
  const bool veutVirgule = reglage == SeparateurUnite::Virgule;
  // tape is only the separator as typed, although the correction is attached to the nodes from n
  // to dernier.
  const auto remplace = [&](const NoeudEN* dernier, Vue tape) {
    AjouteCorrectionTypo(
        evaluation, n, dernier, tape, veutVirgule ? u", " : u"–",
        Erreur(
            Formate(
                u"According to your settings, %s should be used to separate the unit number from the building number.",
                veutVirgule ? u"a \vGcomma\vg" : u"an \vGen dash\vg"),
            veutVirgule ? CodeErreur::EN_SeparatorUnitNumberComma : CodeErreur::EN_SeparatorUnitNumberDash,
            Guide::Addr_Unit));
  };
  const Vue mot = n->DonneMot();
  const NoeudEN *lien = Suivant(n), *immeuble = Suivant(n, 2);
  // The wanted mark decides which ones are wrong. When a comma is wanted the en dash is searched
  // for too; when the en dash is wanted it is left out of the set, or a correct "12–345" would be
  // reported.
  if (const auto tiret = mot.find_first_of(veutVirgule ? u"-–—" : u"-—"); tiret != Vue::npos) {
    // An Identifier may contain a hyphen of its own, so it is left unchanged, and the test on
    // separate nodes below is not tried either.
    if (!Est(n, Categorie::Identifier)) remplace(n, mot.substr(tiret, 1));
  } else if (!veutVirgule && CardinalArabe(immeuble) && PeutEtreNumeroDImmeuble(n) &&
             Satisfait(lien, UnDe(Virgule, &NoeudEN::EstTraitDUnion, u"—"))) {
    // Takes the text from the end of the unit to the start of the building number, spaces
    // included: in "12, 345 Main Street" the typed text is ", " and the result reads "12–345".
    remplace(immeuble,
             n->DonneHypothese()->DonneTexte().SousChaine(n->DonneFin(), immeuble->DonneDebut() - n->DonneFin()));
  }
}

void VerifieNumeroDImmeuble(EvaluationHypothese& evaluation, const NoeudEN* n) {
  const ChaineN chiffres = CopieChiffres(n->DonneMot());
  // In "1,200 Wall Street traders" the number counts something.
  const NoeudEN* fin = nullptr;
  // A difference from the bare digits shows that there is a separator: "1,200" against "1200". A
  // number with a decimal mark is left alone. TrouveAdresse must run before the last test, because
  // it sets fin.
  if (CardinalArabe(n) && chiffres != n->DonneMot() && !DetermineFormatNombre(n->DonneMot()).marqueDecimale &&
      n->TrouveAdresse(fin) && !Est(Suivant(fin), &NoeudEN::EstNomCommun)) {
    AjouteCorrectionTypo(evaluation, n, n, n->DonneMot(), chiffres,
                         Erreur(u"Numbers should not be separated in a building number.",
                                CodeErreur::EN_SeparatorBuildingNumber, DonneGuideAdresses()));
  }
  // Runs whether or not a correction was added above.
  VerifieSeparateurUnite(evaluation, n);
}

void VerifiePlaceCodePostal(EvaluationHypothese& evaluation, const NoeudEN* n) {
  // Punctuation is skipped on both sides, so "Canada, " before the code still gives the country.
  const NoeudEN *avant = AGauche(n, PasPonct), *apres = ADroite(n, PasPonct);
  Vue texte;
  if (Est(avant, &NoeudEN::EstPays)) {
    // The country is tested first, so a code with a country before it and a province after it gets
    // this message alone.
    texte = u"In addresses, the country should follow the postal code.";
  } else if (Est(apres, &NoeudEN::EstEtatOuProvince) ||
             (Cite(avant) && !avant->EstEtatOuProvince() && !ReglagesCourants().EstVarieteBritannique())) {
    // Two cases: the state stands after the code, or a municipality stands right before it. A name
    // that is also a state, such as New York, is accepted, and British usage puts the postcode
    // after the town, so the second case is skipped there.
    texte = u"In addresses, the postal code should be preceded by the state or province.";
  } else {
    return;
  }
  // A remark without a replacement text, since the parts would have to be moved.
  AjouteConstatTypo(evaluation, n, n, Erreur(texte, CodeErreur::EN_AddressOrder, DonneGuideAdresses()));
}

const NoeudEN* DonneApostropheDevant(const NoeudEN* n) {
  // The order of the tests matters: Precedent(n) is dereferenced only once the node is known to
  // touch the one before it.
  return n->EstCollayAuPrecedent() && Precedent(n)->EstApostrophe() ? Precedent(n) : nullptr;
}

// "scores in the 90s", "she averaged in the 80s", "temperatures rose into the 70s": what the preposition tells of is
// a value on a scale.
bool EstValeurSurEchelle(const NoeudEN* n) {
  const NoeudEN* premier = Est(n, Relation::conj) ? Mere(n) : n;  // "the 80s and 90s"
  const NoeudEN* preposition = Mere(premier);
  if (!Est(premier, Relation::pobj) || !Est(preposition, Categorie::Prep)) return false;
  // The parser often hangs "in the 90s" on the verb of "reach scores in the 90s".
  const NoeudEN* tete = Mere(preposition);
  // The measured quantity is sought in three places: the head of the preposition, the word just
  // before it, which makes up for a wrong attachment, and the subject when the head is a verb.
  return Est(tete, Propriete::Grandeur) || Est(Precedent(preposition), Propriete::Grandeur) ||
         (Est(tete, &NoeudEN::EstVerbe) && Est(tete->TrouveSujet(), Propriete::Grandeur));
}

// "the upper 90s" and "the low 60s" are values on a scale, and "the 50s BCE" are no decade of a century.
bool EstDecennieAbregeeDUnSiecle(const NoeudEN* n) {
  if (!n->EstDecennieAbregee()) return false;
  // An apostrophe is stepped over, so that "the upper '90s" is still compared with "upper".
  const NoeudEN* avant = Precedent(n, DonneApostropheDevant(n) ? 2 : 1);
  return !Est(avant, {u"upper", u"lower", u"high", u"low"}) && !Est(Suivant(n), {Mot::BC, Mot::BCE}) &&
         !EstValeurSurEchelle(n);
}

}  // namespace

void VerifieAdresse(EvaluationHypothese& evaluation, const NoeudEN* n) {
  const NoeudEN* fin = nullptr;
  // At most one branch runs for a node, and fin holds the end found by the call that succeeded. A
  // node that starts a street name is therefore not tested as the start of an address.
  if (n->TrouveNomDeRue(fin)) {
    VerifieVirgulesDeRue(evaluation, n, fin);
  } else if (n->TrouveAdresse(fin)) {
    VerifieNumeroDImmeuble(evaluation, n);
  } else if (n->EstCodePostal()) {
    VerifiePlaceCodePostal(evaluation, n);
  } else if (n->TrouveEtatEntreParentheses(fin)) {
    AjouteConstatTypo(evaluation, n, fin,
                      Erreur(u"In addresses, a comma is generally used to set off the municipality from the state or "
                             u"province, instead of parentheses.",
                             CodeErreur::EN_CommaProvince, DonneGuideAdresses()));
  }
}

void VerifieEspacesTelephone(EvaluationHypothese& evaluation, const NoeudEN* n) {
  // No setting is read here although the message cites one, so the caller must make the call only
  // when non-breaking spaces are required.
  if (!Est(n, Categorie::TelNum) || !MotContient(n, u" ")) return;
  // One correction replaces all the spaces of the number: "555 123 4567" has both changed.
  AjouteCorrectionTypo(evaluation, n, n, n->DonneMot(), ChaineN(n->DonneMot()).Remplace(u' ', u'\u00A0'),
                       Erreur(u"This telephone number contains one or more breaking spaces; however, your settings "
                              u"require non-breaking spaces.",
                              CodeErreur::EN_NonBreakingSpaceInTelNum, Guide::Aucun));
}

void VerifieApostropheDecennie(EvaluationHypothese& evaluation, const NoeudEN* n) {
  if (!EstDecennieAbregeeDUnSiecle(n)) return;
  const Exigence reglage = ReglagesCourants().ApostrDevantDecennie();
  const NoeudEN* apostrophe = DonneApostropheDevant(n);
  // An apostrophe that is present matters only under Refuser, and a missing one only under Exiger;
  // any other combination ends here.
  if (reglage != (apostrophe ? Exigence::Refuser : Exigence::Exiger)) return;

  // The range includes the apostrophe if there is one, so that "'90s" can become "90s"; otherwise
  // "90s" becomes "’90s".
  const NoeudEN* debut = apostrophe ? apostrophe : n;
  const ChaineN corrige = apostrophe ? n->DonneMot() : Joins({u"’", n->DonneMot()});
  const Vue format = apostrophe ? u"According to your settings, no apostrophe should be used before the two-digit "
                                  u"designation of a decade (\vG%s\vg)."
                                : u"According to your settings, there should be an apostrophe before the two-digit "
                                  u"designation of a decade (\vG%s\vg).";
  // An apostrophe that must go need not be curled first.
  std::erase_if(evaluation.typographie,
                [apostrophe](const CorrectionCandidate& constat) { return constat.premier == apostrophe; });
  // Must come after the removal above: this correction also starts at the apostrophe and would be
  // erased with the others.
  AjouteCorrectionTypo(evaluation, debut, n, n->DonneHypothese()->DonneTexteEntre(debut, n), corrige,
                       Erreur(Formate(format, corrige), CodeErreur::EN_ApostrDecade, Guide::Typo_Decades));
}

void VerifieDecennieAbregee(EvaluationHypothese& evaluation, const NoeudEN* n) {
  if (!EstDecennieAbregeeDUnSiecle(n)) return;
  const NoeudEN* apostrophe = DonneApostropheDevant(n);
  // Offers no replacement, as the century is not worked out. The "19" is a fixed part of the
  // example: "90s" is shown as "1990s". The setting named in the message is not read here, so the
  // caller must check it.
  AjouteConstatTypo(
      evaluation, apostrophe ? apostrophe : n, n,
      {Formate(u"According to your settings, decades should not be abbreviated (e.g. \vG19%s\vg).", n->DonneMot()),
       Niveau::Probable, CodeErreur::EN_Decade, Guide::Typo_Decades});
}

}  // namespace parlix::typo
