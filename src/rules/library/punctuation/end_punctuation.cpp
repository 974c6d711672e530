#include "rules/library/punctuation/end_punctuation.h"

#include "platform/core/text/sentence_cell.h"
#include "platform/core/text/string_tests.h"
#include "platform/tools/character.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "sentence/candidate.h"
#include "sentence/labels.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {

bool TraitUnionOuTiret(const NoeudEN* n) {
  if (EstExactement(n, {u"–", u"—"})) return true;
  if (!TraitUnion(n)) return false;
  // A hyphen glued on both sides, or glued to the next word at the start, joins words: "well-known", "-ish".
  return !n->EstCollayAuSuivant() || Ponctuation(Suivant(n)) || (Precedent(n) && !n->EstCollayAuPrecedent());
}

bool DeuxPointsOuPointVirg(const NoeudEN* n) { return EstExactement(n, {u":", u";"}); }

bool PointOuPointInterroOuExclam(const NoeudEN* n) { return EstExactement(n, {u".", u"?", u"!"}); }

bool PointInterroOuExclam(const NoeudEN* n) { return EstExactement(n, {u"?", u"!"}); }

bool MotFinissantParPoint(const NoeudEN* n) {
  const Vue mot = MotDe(n);
  return Longueur(mot) >= 3 && DernierCar(mot) == u'.' && !chaineling::ContientJusteDesPonctuations(mot) &&
         !sdd::TerminePar(mot, u"...");
}

// One node of two different signs at the end: ".,", "?.", "::" counts too, but "..", "!!", "?!" and "!?" do not.
bool PonctFinaleAvecDeuxSignesDiff(const NoeudEN* n) {
  if (!Est(n, Categorie::Punct) || (Suivant(n) && !PonctFermante(Suivant(n)))) return false;
  const Vue mot = MotDe(n);
  if (Longueur(mot) != 2 || PremierCar(mot) == u'…' || DernierCar(mot) == u'…' || EstExactement(n, {u"?!", u"!?"}))
    return false;
  return mot[0] != mot[1] || mot[0] == u':' || mot[0] == u';';
}

// "…as the table shows (see below.)": the parenthesis is only part of the sentence.
bool EnFinDePhraseEtPrecedayDeParentheseGauchePasEnDebPhr(const NoeudEN* n) {
  if (!FinPhrase(n)) return false;
  const NoeudEN* ouvrante = AGauche(n, ParentheseOuvrante);
  // "(Pluto has five moons.)" holds a sentence of its own, which keeps its period.
  return ouvrante && !DebutPhraseOuSegment(ouvrante) && !EstExactement(Precedent(ouvrante), u".") &&
         !CommenceParMaj(Suivant(ouvrante));
}

// "(It rained all day)." is a sentence of its own, unless a quotation before it runs on.
bool DansPhraseCommencantParParenthese(const NoeudEN* n) {
  const NoeudEN* premier = n ? n->DonnePremierNoeudPhrase() : nullptr;
  if (!ParentheseOuvrante(premier) || premier == n || Entre(premier, n, ParentheseFermante)) return false;
  if (!CommenceParMaj(Suivant(premier))) return false;
  const CellulePhrase* avant = n->DonneHypothese()->DonneCellulePrecedente();
  return !avant || !sdd::Contient(u"\"'»’”", DernierCar(avant->DonneTexteTexteur()));
}

// The word before may be an abbreviation the dictionary does not know: short, in small letters, ending with a
// consonant ("approx", "dept").
// consonant ("approx", "dept"), or a short one with a capital ("Va", "Jan"). A figure may be written so too: "6.".
bool PasAbreviatif(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* precedent = Precedent(n);
  if (!precedent || CardinalArabe(precedent)) return !precedent;
  if (Connu(precedent)) return true;
  const int longueur = Longueur(MotDe(precedent));
  if (CommenceParMaj(precedent)) return longueur > 3;
  return longueur < 2 || longueur > 6 || !UniCaractere::EstConsonne(DernierCar(MotDe(precedent)));
}

// "etc.." gives "etc.", ".," gives ",", "?." gives "?".
bool SupprimePointOuCaractereFinal(CorrectionCandidate& c) {
  const Vue mot = MotDe(c.premier);
  if (Longueur(mot) <= 1) {
    c.remplacement.clear();  // the sign goes
    return true;
  }
  return c.Remplace(PremierCar(mot) == u'.' ? SousVue(mot, 1) : SansFin(mot, 1));
}

// "a period (.)", "a question mark (?)", "an ellipsis (…)"
static ChaineN NommeSigne(Vue signe) {
  ChaineN nom = DonneNomSignePonctuationAvecArticle(signe);
  if (UniCaractere::EstMinuscule(DernierCar(nom)) && signe != u"(" && signe != u")") {
    nom += Formate(u" (%s)", signe);
  }
  return nom;
}

Message MsgPasDeuxPonctEnFinDePhrase(const CorrectionCandidate& c) {
  const Vue mot = c.DonneMotPremierNoeud();
  Vue second = SousVue(mot, 1);
  if (second.empty() && c.DonneDeuxiemeNoeud() && c.dernier != c.premier)
    second = SousVue(MotDe(c.DonneDeuxiemeNoeud()), 0, 1);
  ChaineN premier = NommeSigne(SousVue(mot, 0, 1));
  premier.MajusculisePremiereLettre();
  return {Formate(u"%s should not be followed by %s.", premier, NommeSigne(second)), Niveau::Certain,
          CodeErreur::EN_EndPunctuation, Guide::Punct_MultipleFinalPunctuation, Regroupement::Point};
}

Message MsgPasPointSuiviDeVirgule(const CorrectionCandidate& c) {
  if (EstExactement(c.premier, u",")) {
    return {u"Commas should not follow periods.", Niveau::Certain, CodeErreur::EN_VirguleSuperflue, Guide::Punct_Period,
            Regroupement::Point};
  }
  return {Formate(u"A period should not be followed by a comma; unless \vG%s\vg is an abbreviation, the period should "
                  u"be removed.",
                  Joins({MotDe(Precedent(c.premier)), u"."})),
          Niveau::Certain, CodeErreur::EN_EndPunctuation, Guide::Punct_Period, Regroupement::Point};
}

Message MsgPasPointApresMotFinissantParPoint(const CorrectionCandidate& c) {
  return {Formate(u"When a word ending with a period, such as \vG%s\vg, appears at the end of a sentence, it is not "
                  u"necessary to add another period to indicate the end of the sentence.",
                  MotDe(Precedent(c.premier))),
          Niveau::Certain, CodeErreur::EN_EndPunctuation, Guide::Punct_Period, Regroupement::Point};
}

constexpr MessageFixe kMessages[] = {
    {"MsgPonctApresParenthese",
     u"If text within a set of parentheses forms only a partial sentence, the period should be placed outside the "
     u"parentheses.",
     Niveau::Certain, CodeErreur::EN_EndPunctuationPosition, Guide::Punct_Parentheses, Regroupement::Point},
    {"MsgPonctAvantParenthese",
     u"Final punctuation that applies to the text in parentheses should be included within the parentheses.",
     Niveau::Certain, CodeErreur::EN_EndPunctuationPosition, Guide::Punct_Parentheses, Regroupement::Point},
    {"MsgPonctMultiple", u"Using multiple final punctuation marks is inappropriate in formal contexts.",
     Niveau::Probable, CodeErreur::EN_MultiplePunct, Guide::Punct_MultipleFinalPunctuation,
     Regroupement::AlertePonctuationDivers},
};

void EnregistreFinDePhrase(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, TraitUnionOuTiret, DeuxPointsOuPointVirg, PointOuPointInterroOuExclam, PointInterroOuExclam,
             MotFinissantParPoint, PonctFinaleAvecDeuxSignesDiff, SupprimePointOuCaractereFinal,
             MsgPasDeuxPonctEnFinDePhrase, MsgPasPointApresMotFinissantParPoint,
             EnFinDePhraseEtPrecedayDeParentheseGauchePasEnDebPhr, DansPhraseCommencantParParenthese, PasAbreviatif,
             MsgPasPointSuiviDeVirgule);
  registre.Ajoute(kMessages);
}

}  // namespace parlix
