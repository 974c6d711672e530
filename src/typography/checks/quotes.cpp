// Apostrophes and quotation marks: curly or straight, double or single by level, never another language's.
#include <algorithm>

#include "rules/library/shared/punctuation_marks.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "typography/checks/checks.h"

namespace parlix::typo {
namespace {

constexpr Vue kGuillemetsEtrangers = u"«»´`‚„‹›＂《》「」『』";

// Each double mark above the single one of the same shape and side.
constexpr Vue kDoubles = u"\"“”";
constexpr Vue kSimples = u"'‘’";

constexpr Vue kElisions[] = {u"em", u"tis", u"twas", u"til", u"till", u"cause", u"bout", u"n"};

bool EstDansPairePourGuillemet(const NoeudEN* n) {
  return DeuxVirgulesOuApostrophesPourGuillDouble(n) || DeuxVirgulesOuApostrophesPourGuillDouble(Precedent(n));
}

bool EstApostropheDroite(char16_t c) { return UniCaractere::EstApostrophe(c) && c != u'’'; }

// A lone mark may also be a foot (6'), or open a quotation that nothing closes.
bool EstApostropheSeule(const NoeudEN* n) {
  if (n->EstGuillemet() || DonneNiveauIntron(n) > 0) return false;
  if (n->EstCollayAuPrecedent()) return UniCaractere::EstLettre(DernierCar(MotDe(Precedent(n))));
  return n->EstCollayAuSuivant() &&
         (UniCaractere::EstChiffre(PremierCar(MotDe(Suivant(n)))) || Est(Suivant(n), kElisions));
}

bool EstGuillemetDoubleAuNiveau(eNiveauIntron niveau) {
  const bool commeLePremier = niveau == 1 || niveau == 3;
  return commeLePremier == (ReglagesCourants().TypeDeGuillemets1erNiv() == OrdreGuillemets::DoublesPuisSimples);
}

char16_t DonneGuillemetDoubleAdequat(const NoeudEN* n) {
  const NoeudEN* autre = AGauche(n, GuillemetDouble);
  if (!autre) autre = ADroite(Suivant(n), GuillemetDouble);
  // Plain text keeps straight marks: a pair of commas turns curly only beside a curly partner.
  if (!ReglagesCourants().GuillemetsCourbes() && !EstUnDesSignes(autre, u"“”")) return u'"';
  // The mark's own spacing says more than its neighbours when a sentence holds several quotations.
  const bool collayAGauche = n->EstCollayAuPrecedent() && !EstOuvrant(Precedent(n));
  if (collayAGauche != Suivant(n)->EstCollayAuSuivant()) return collayAGauche ? u'”' : u'“';
  return autre && autre->EstAvant(n) ? u'”' : u'“';
}

// The mark of the kind that its level calls for; the message is set when that is another mark.
char16_t CorrigeGuillemetSelonNiveau(const NoeudEN* n, char16_t signe, Vue qualificatif, ChaineN& message) {
  const eNiveauIntron niveau = DonneNiveauIntron(n);
  if (!ReglagesCourants().GuillemetsImbriquays() || EstGuillemetEtranger(n) || niveau > 3 ||
      Autour(n, DeuxVirgulesOuApostrophesPourGuillDouble)) {
    return signe;
  }
  const bool veutDouble = EstGuillemetDoubleAuNiveau(niveau);
  const auto forme = (veutDouble ? kSimples : kDoubles).find(signe);
  if (forme == Vue::npos) return signe;

  const Vue voulu = veutDouble ? u"double" : u"single", autre = veutDouble ? u"single" : u"double";
  message = niveau == 3
                ? Formate(
                      u"According to your settings, the nested quotation marks should alternate between \vG%s\vg and "
                      u"\vG%s\vg %squotes respectively.",
                      voulu, autre, qualificatif)
                : Formate(u"According to your settings, the %s-level quotation mark should be a %s\vG%s\vg quote.",
                          niveau == 1 ? u"first" : u"second", qualificatif, voulu);
  return (veutDouble ? kDoubles : kSimples)[forme];
}

void CorrigePairePourGuillemet(EvaluationHypothese& evaluation, const NoeudEN* n) {
  const char16_t guillemet = DonneGuillemetDoubleAdequat(n);
  if (n->EstVirgule() && !(guillemet != u'”' && Suivant(n)->EstCollayAuSuivant())) return;  // a doubled comma
  AjouteCorrectionTypo(evaluation, n, Suivant(n), n->DonneHypothese()->DonneTexteEntre(n, Suivant(n)),
                       Vue(&guillemet, 1),
                       Erreur(Formate(u"The proper sign for quotation marks is \vG%s\vg.", guillemet),
                              CodeErreur::EN_WrongQuotesSettings, Guide::Typo_QuotationMarks));
}

void AnnuleEspaceInterieurGuillemet(EvaluationHypothese& evaluation, const NoeudEN* n, bool ouvrant) {
  (ouvrant ? MetsEspaceADroite : MetsEspaceAGauche)(evaluation, n, kAucuneEspace);
}

}  // namespace

bool EstGuillemetEtranger(const NoeudEN* n) {
  return EstUnDesSignes(n, kGuillemetsEtrangers) ||
         (EstUnDesSignes(n, u"‘“") && DonneTypeOuvertureGuillemet(n) == eOuvertureGuillemet::Fermant);
}

void VerifieApostropheTypographique(EvaluationHypothese& evaluation, const NoeudEN* n) {
  const Vue mot = n->DonneMot();
  const auto premiere = std::find_if(mot.begin(), mot.end(), EstApostropheDroite);
  if (premiere == mot.end() || !ReglagesCourants().CorrigerApostrophe() || EstDansPairePourGuillemet(n)) return;
  if (Est(n, {Categorie::ArabicNumCard, Categorie::Position, Categorie::URL, Categorie::Path})) return;
  if (mot.size() == 1 && !EstApostropheSeule(n)) return;
  // An apostrophe that a correction brought ("dont" becoming "don't") takes the form the settings choose, so that the
  // corrected text needs no second pass; one that the writer did not type is otherwise none of this check's business.
  const ChaineN original = n->DonneTexteOriginal();
  if (!n->EstCorrige() && std::none_of(original.begin(), original.end(), EstApostropheDroite)) return;

  // All those of the word at once: "rock'n'roll".
  const Vue droites(premiere, std::find_if(mot.rbegin(), mot.rend(), EstApostropheDroite).base());
  AjouteCorrectionTypo(evaluation, n, n, droites, ChaineN(droites).NormaliseApostrophe(u'’'),
                       Erreur(u"According to your settings, a typographic apostrophe should be used.",
                              CodeErreur::EN_CurlyApostrophe, Guide::Typo_Apostrophe));
}

void VerifieAccentAigu(EvaluationHypothese& evaluation, const NoeudEN* n) {
  const Vue mot = n->DonneMot();
  if (!Contient(mot, u'´') || ReglagesCourants().CorrigerApostrophe() || EstDansPairePourGuillemet(n)) return;
  // "´tis" after a space opens a quotation; "rock´n´roll", "´n´" and "dogs´" hold apostrophes.
  const bool finit = mot.size() >= 2 && mot.back() == u'´';
  if (AUnJumeau(n) || (mot[0] == u'´' && !n->EstCollayAuPrecedent() && !finit)) return;
  AjouteCorrectionTypo(
      evaluation, n, n, u"´", u"’",
      Erreur(u"The apostrophe should be represented by the character \vG’\vg instead of the acute accent \vG´\vg.",
             CodeErreur::EN_CurlyApostrophe, Guide::Typo_Apostrophe));
}

void VerifieGuillemets(EvaluationHypothese& evaluation, const NoeudEN* n) {
  if (n->DonneLongueur() != 1) return;
  const ReglagesEN& reglages = ReglagesCourants();
  const bool etranger = EstGuillemetEtranger(n);
  if (!reglages.GuillemetsCourbes() && !reglages.GuillemetsImbriquays() && !etranger) return;
  if (DeuxVirgulesOuApostrophesPourGuillDouble(Precedent(n))) return;
  if (DeuxVirgulesOuApostrophesPourGuillDouble(n)) return CorrigePairePourGuillemet(evaluation, n);

  // The cell has told quotation marks from apostrophes and inches, and knows which way they face.
  const eOuvertureGuillemet sens = DonneTypeOuvertureGuillemet(n);
  if (sens == eOuvertureGuillemet::Indetermine) return;
  const bool ouvrant = sens == eOuvertureGuillemet::Ouvrant;
  const Vue mot = n->DonneMot();
  const auto courbe = [ouvrant](bool estDouble) { return (estDouble ? kDoubles : kSimples)[ouvrant ? 1 : 2]; };

  if (etranger) {
    const char16_t signe = courbe(mot == u"＂" || EstGuillemetDoubleAuNiveau(DonneNiveauIntron(n)));
    AjouteCorrectionTypo(
        evaluation, n, n, mot, Vue(&signe, 1),
        Erreur(u"The proper signs for quotation marks in English are \vG“\vg \vG”\vg or \vG‘\vg \vG’\vg.",
               CodeErreur::EN_WrongQuotes, Guide::Typo_QuotationMarks));
    return AnnuleEspaceInterieurGuillemet(evaluation, n, ouvrant);
  }

  const bool aCourber = reglages.GuillemetsCourbes() && EstUnDesSignes(n, u"\"'");
  const char16_t forme = aCourber ? courbe(mot == u"\"") : mot[0];
  ChaineN message;
  // Changing the kind of a mark whose partner is out of sight would break the pair.
  const char16_t signe =
      AUnJumeau(n) ? CorrigeGuillemetSelonNiveau(n, forme, aCourber ? u"typographic " : u"", message) : forme;
  if (signe != forme) {
    AjouteCorrectionTypo(evaluation, n, n, mot, Vue(&signe, 1),
                         Erreur(message, CodeErreur::EN_QuotesWithinQuotes, Guide::Typo_RunInQuotes));
  } else if (aCourber) {
    AjouteCorrectionTypo(evaluation, n, n, mot, Vue(&signe, 1),
                         Erreur(u"According to your settings, a \vGtypographic\vg quotation mark should be used.",
                                CodeErreur::EN_CurvedQuotes, Guide::Typo_QuotationMarks));
  }
}

}  // namespace parlix::typo
