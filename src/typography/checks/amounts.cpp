// The separators of numbers in figures, and the place of the currency symbol.
#include <algorithm>

#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/quantities.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "typography/checks/checks.h"
#include "typography/numbers/figures.h"

namespace parlix::typo {
namespace {

using UniCaractere::EstApostrophe;
using UniCaractere::EstBlanc;

// The phrase carries its article, so it fits both messages of VerifieFormatNombre, after
// "separated by" and before "should be used as a decimal mark".
Vue DonneNomSeparateur(char16_t separateur) {
  switch (separateur) {
    case u' ':
      return u"a breaking space";
    case u'\'':
      return u"an apostrophe";
    case u',':
      return u"a comma";
    case u'.':
      return u"a period";
    case u'\u00A0':
      return u"a non-breaking space";
    default:
      return u"a thin space";
  }
}

// Blanks of different kinds count as one sort, so a breaking space typed where a thin one is
// wanted is no wrong separator here. VerifieFormatNombre reports the kind of space apart, with
// blancFautif.
bool SontDeMemeSorte(char16_t a, char16_t b) {
  return a == b || (EstBlanc(a) && EstBlanc(b)) || (EstApostrophe(a) && EstApostrophe(b));
}

// These readings are digits that count nothing, so their grouping must stay as typed.
// TrouveAdresse needs somewhere to put its result, and fin is dropped here.
bool NEstPasUneQuantite(const NoeudEN* n) {
  const NoeudEN* fin = nullptr;
  return n->EstAnnee() || n->EstIdentificateurDecennie() || n->EstCodePostalAmericain() || n->TrouveAdresse(fin);
}

// Bare digits are as often a code or a reference ("extension 35620", "ISO 14001"): they must count something, or be
// round.
bool EstUnCompte(const NoeudEN* n) {
  // The order of the tests matters. A currency symbol or code settles the question first, so
  // "$3562" is an amount whatever else surrounds it.
  const NoeudEN *precedent = Precedent(n), *suivant = Suivant(n);
  if (SymboleMonetaire(precedent) || Est(precedent, Propriete::CodeMonnaie) || SymboleMonetaire(suivant)) return true;
  // A label before the digits wins over their roundness: "no. 3500" is refused here, though it
  // would pass the next test with its final "00".
  if (Satisfait(precedent, UnDe(&NoeudEN::EstTagNomPropre, u"#", u"no.", u"number", u"ext."))) return false;
  // Adjectives are stepped over to reach what is counted, so "35620 small parts" is accepted
  // through the plural "parts".
  return FinitPar(n, u"00") || Est(suivant, u"of") ||
         Satisfait(ADroite(n, Non(&NoeudEN::EstTagAdjectif)), UnDe(Tag::NNS, SymboleMesure));
}

// A comma that only lacks its space: "May 5,2019", "pages 1,2 and 3".
bool EstVirguleDeListe(const NoeudEN* n, Vue decimales) {
  // A group has three digits, so a longer run after the comma starts another number: "5,2019"
  // gives the decimals "2019", four digits.
  return decimales.size() > 3 || Est(Precedent(n), u"[") || Est(Precedent(n), Propriete::Mois) ||
         Est(Suivant(n), {u"and", u"or"});
}

}  // namespace

// The text is normalised before it is converted, so that the checks of ranges, here and in
// dashes.cpp, compare values and not spellings.
double DonneValeurCardinal(const NoeudEN* n) { return DonneDouble(NormaliseNombre(n->DonneMot())); }

// Cuts the typed number into whole digits and decimals, compares its signs with the settings in
// four separate tests, then builds one corrected text that serves each message.
void VerifieFormatNombre(EvaluationHypothese& evaluation, const NoeudEN* n) {
  // Three characters are the least that can hold a sign between two digits, as in "1,5".
  if (!CardinalArabe(n) || n->DonneLongueur() < 3 || NEstPasUneQuantite(n)) return;
  const ChaineN texte = n->DonneTexteJetons();
  const FormatNombre tape = DetermineSeparateursNombre(texte);
  const ChaineN entiers = DonneChiffresAvantCaractere(texte, tape.marqueDecimale);
  const ChaineN decimales = DonneChiffresApresCaractere(texte, tape.marqueDecimale);
  // A leading zero marks a code, as in "0123", while "0.5" goes on because its whole part is that
  // single digit.
  if (DonneNbJeton(texte, u'.') > 2 || !tape.groupesValides || (entiers.size() > 1 && entiers[0] == u'0')) return;
  if (!tape.separateur && !tape.marqueDecimale && !EstUnCompte(n)) return;

  const ReglagesEN& reglages = ReglagesCourants();
  const bool actif = reglages.NombresSeparateurs();
  // The first blank typed in the number, from the whole part if it has one, else from the
  // decimals; zero stands for none.
  const char16_t blancTape = EstBlanc(tape.separateur)            ? tape.separateur
                             : EstBlanc(tape.separateurDecimales) ? tape.separateurDecimales
                                                                  : u'\0';
  // With the check of separators switched off, a number typed with blanks is still measured
  // against a blank, so that the kind of space can be judged without imposing another separator.
  const char16_t separateur = DonneSeparateurMilliers(
      !actif && blancTape ? SeparateurTriades::Espace : reglages.NombresTriades(), reglages.NombresEspace());
  // With that check off, the wanted mark is the typed one, so marqueFautive cannot become true.
  const char16_t marque = actif ? DonneMarqueDecimale() : tape.marqueDecimale;
  if (tape.marqueDecimale == u',' && marque != u',' && !tape.separateur && EstVirguleDeListe(n, decimales)) return;

  // Five digits or more call for groups. Four do so only if the writer already grouped them or the
  // settings ask for it: "1 234" is examined, "1234" may stay.
  const bool aGrouper =
      entiers.size() > 4 || (entiers.size() == 4 && (tape.separateur || reglages.NombresTriades4Chiffres()));
  // An absent separator is zero, which differs from a wanted comma, so "12345" is at fault just as
  // a number grouped with the wrong sign is.
  const bool entiersFautifs = actif && aGrouper && !SontDeMemeSorte(tape.separateur, separateur);
  const bool decimalesFautives = actif && reglages.NombresTriadesFraction() && decimales.size() > 3 &&
                                 !SontDeMemeSorte(tape.separateurDecimales, separateur);
  const bool marqueFautive = !decimales.empty() && tape.marqueDecimale != marque;
  // Catches what SontDeMemeSorte lets through: two blanks, but not the same one. A setting that
  // leaves the choice open accepts either.
  const bool blancFautif =
      reglages.NombresEspace() != TypeEspace::AuChoix && EstBlanc(separateur) && blancTape && blancTape != separateur;
  if (!entiersFautifs && !decimalesFautives && !marqueFautive && !blancFautif) return;

  // The whole part is also grouped when it was typed so, even without fault. Otherwise correcting
  // only the decimal mark would lose the writer's groups.
  const ChaineN corrige =
      FormateNombre(texte, entiers, decimales, separateur, marque, entiersFautifs || tape.separateur,
                    decimalesFautives || SontDeMemeSorte(tape.separateurDecimales, separateur));
  if (corrige == texte) return;
  const auto signale = [&](ChaineN message, CodeErreur code) {
    // Each message proposes the whole corrected number, so a number with a wrong separator and a
    // wrong mark gets two messages with the same replacement.
    AjouteCorrectionTypo(evaluation, n, n, texte, corrige, Erreur(std::move(message), code, Guide::Typo_Numbers));
  };
  if (entiersFautifs || decimalesFautives) {
    const Vue ou = !decimalesFautives ? u"before the decimal mark"
                   : entiersFautifs   ? u"on both sides of the decimal mark"
                                      : u"in the decimal part";
    signale(Formate(u"According to your settings, groups of three digits %s should be separated by %s.", ou,
                    DonneNomSeparateur(separateur)),
            CodeErreur::EN_NumberTriadSep);
  }
  if (marqueFautive) {
    signale(Formate(u"According to your settings, %s should be used as a decimal mark.", DonneNomSeparateur(marque)),
            CodeErreur::EN_NumberDecimalSep);
  }
  if (blancFautif) {
    signale(Formate(u"According to your settings, %s should be used to separate triads. However, the original space "
                    u"was a %s space.",
                    DonneNomSeparateur(separateur), DonneNomTypeEspace(DonneTypeEspace(blancTape))),
            CodeEspaceARemplacer(CodeErreur::EN_NumberBreakSpace, DonneTypeEspace(separateur)));
  }
}

void VerifiePositionSymboleMonetaire(EvaluationHypothese& evaluation, const NoeudEN* n) {
  const NoeudEN* symbole = Suivant(n);
  // A symbol already standing before the number is taken as its own, so the one after it is not
  // moved.
  if (!CardinalArabe(n) || !SymboleMonetaire(symbole) || SymboleMonetaire(Precedent(n))) return;
  const Vue signe = symbole->DonneMot();
  // The cent sign keeps its place after the figures, and a currency written without any symbol
  // character, such as a word, is left where it is.
  if (signe == u"¢" || Contient(signe, u' ') || std::none_of(signe.begin(), signe.end(), UniCaractere::EstSymbole))
    return;
  // "In 2019 $5 million": the symbol is that of the next amount.
  const Vue apres = MotDe(Suivant(symbole));
  // A leading period is skipped to find the digit, so "$.50" counts as an amount.
  const bool avantUnMontant = UniCaractere::EstChiffre(CarA(apres, PremierCar(apres) == u'.' ? 1 : 0));
  // "5$ 10" goes on, because the symbol is glued to the first number alone. "5 $ 10" and "5$10"
  // stop here, since the symbol may belong to the second.
  if (avantUnMontant && (symbole->EstCollayAuSuivant() || !n->EstCollayAuSuivant())) return;

  const TypeEspace reglage = ReglagesCourants().EspaceApresSymboleDevise();
  const Vue precision = reglage == TypeEspace::Aucune      ? u" with no intervening space"
                        : reglage == TypeEspace::Secable   ? u", and they should be separated by a space"
                        : reglage == TypeEspace::Insecable ? u", and they should be separated by a non-breaking space"
                        : reglage == TypeEspace::Fine      ? u", and they should be separated by a thin space"
                                                           : u"";
  // The figures go with the corrections of their own format, which this one would otherwise hide.
  const auto& constats = evaluation.typographie;
  // Only the latest finding is looked at, so VerifieFormatNombre must have run on this node just
  // before. If it turned "12345" into "12,345", the result here is "$12,345".
  const Vue montant = !constats.empty() && constats.back().premier == n ? constats.back().remplacement : n->DonneMot();
  // This text must be built before the erasure below, because montant may be a view into the
  // replacement of a finding about to be removed.
  const ChaineN corrige = Joins({signe, DonneEspaceSelonReglage(reglage), montant});
  std::erase_if(evaluation.typographie, [n](const CorrectionCandidate& constat) { return constat.premier == n; });
  AjouteCorrectionTypo(evaluation, n, symbole, n->DonneHypothese()->DonneTexteEntre(n, symbole), corrige,
                       Erreur(Formate(u"The currency symbol should go before the amount%s.", precision),
                              CodeErreur::EN_CurrencyPosition, Guide::Typo_Money),
                       true);
}

// "$5 to 500": the second amount of a range takes the symbol too, "$5 to $500"; "$5 to 20 people" counts something
// else, and "$5 to 10 million" may share its word.
void VerifieSymboleDeLIntervalle(EvaluationHypothese& evaluation, const NoeudEN* n) {
  // The range is read backwards from its second amount: "500", then "to", "5" and "$".
  const NoeudEN* lien = Precedent(n);
  const NoeudEN* premier = Precedent(lien);
  const NoeudEN* symbole = Precedent(premier);
  if (!CardinalArabe(n) || !CardinalArabe(premier) || !SymboleMonetaire(symbole) || !symbole->EstCollayAuSuivant() ||
      !Est(lien, u"to"))
    return;
  const Vue signe = symbole->DonneMot();
  if (signe == u"¢" || Contient(signe, u' ') || std::none_of(signe.begin(), signe.end(), UniCaractere::EstSymbole))
    return;
  const NoeudEN* apres = Suivant(n);
  // The amount must end here, at the end of the sentence or before punctuation, a coordinating
  // conjunction or a preposition. A noun such as "people" or a word such as "million" stops the
  // check.
  if (apres && !apres->EstPonctuation() && !Est(apres, &NoeudEN::EstConjCoord) && !PrepSelonCateg(apres)) return;
  // A range climbs, and not by more than a hundredfold: "$10 to 5" and "$5 to 900" count something else.
  constexpr double kMaxRapport = 100;
  const double bas = DonneValeurCardinal(premier), haut = DonneValeurCardinal(n);
  // For "$5 to 500" the limit is 100 times 5, so 500 just passes and 900 does not. Equal bounds
  // pass too, and a lower bound of zero admits only zero.
  if (!(bas <= haut && haut <= kMaxRapport * bas)) return;
  const ChaineN corrige = Joins({signe, n->DonneMot()});
  AjouteCorrectionTypo(evaluation, n, n, n->DonneMot(), corrige,
                       Erreur(u"Each amount of the range should have its currency symbol.",
                              CodeErreur::EN_CurrencyPosition, Guide::Typo_Money));
}

}  // namespace parlix::typo
