#include "rules/library/punctuation/paired_signs.h"

#include <algorithm>

#include "platform/core/text/sentence_cell.h"
#include "rules/engine/registry.h"
#include "rules/library/punctuation/end_punctuation.h"
#include "rules/library/punctuation/questions.h"
#include "rules/library/punctuation/run_on_sentences.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/possessives.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/labels.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/token_reference.h"
#include "settings/settings.h"

namespace parlix {
namespace {

constexpr Vue kGuillemetDroit = u"\"";
constexpr Vue kApostropheDroite = u"'";

const JetonsNoeud* Jetons(const NoeudEN* n) { return n ? n->DonneRefJetonsDebut() : nullptr; }

int NiveauDe(const NoeudEN* n) {
  const JetonsNoeud* jetons = Jetons(n);
  return jetons ? jetons->DonneNiveauIntron() : 0;
}

eTypeJumeau TypeJumeau(const NoeudEN* n) {
  const JetonsNoeud* jetons = Jetons(n);
  return jetons ? jetons->DonneTypeJumeau() : eTypeJumeau::Aucun;
}

bool PositionCorrigee() { return ReglagesCourants().PositionGuillemet(); }
bool PointAvantGuillemet() { return ReglagesCourants().OrdreGuillemetPoint() == PlacePoint::AvantGuillemet; }

// The quotation that the closing mark ends is a sentence of its own: it opens the sentence, or a capital follows the
// opening mark after a colon or a speech verb and the quotation has a verb, or it holds a dash and a verb.
bool CitationComplete(const NoeudEN* fermant, const NoeudEN* signe) {
  const NoeudEN* ouvrant = AGauche(fermant, GuilOuvrant);
  // Whether a quotation that opened in an earlier sentence is whole cannot be seen from here.
  if (!ouvrant) return false;
  bool complete = DebutPhraseOuSegment(ouvrant);
  // "“Grit: Perseverance and passion for long-term goals”.": a title or a name set alone between its marks, which
  // holds no verb, is no sentence that could take the period.
  if (complete && EstExactement(signe, u".") && !Entre(ouvrant, fermant, VerbePasInfinitif)) complete = false;
  const NoeudEN* avant = Precedent(ouvrant);
  if (!complete && avant && CommenceParMaj(Suivant(ouvrant))) {
    const bool introduit =
        EstExactement(avant, u":") || VerbeDeParole(avant) || (Virgule(avant) && AGauche(avant, VerbeDeParole, 7));
    // "the button that says “Run”, which": a single word after the verb is a label that the text names.
    constexpr int kMotUnique = 2;
    const bool label = Distance(ouvrant, fermant) <= kMotUnique;
    if (introduit) complete = (!label && Entre(ouvrant, fermant, VerbePasInfinitif)) || PointInterroOuExclam(signe);
  }
  if (!complete) complete = Entre(ouvrant, fermant, Tiret) && Entre(ouvrant, fermant, Verbe);
  // "“Title”, 1999": a citation, whose comma stays outside.
  if (complete && AnneeEnChiffresEntre1001Et2100(Suivant(signe))) return false;
  return complete;
}

bool CitationQuiQuestionne(const NoeudEN* fermant) {
  const NoeudEN* premier = Suivant(AGauche(fermant, GuilOuvrant));
  return MotQuestion(premier) || (ModalOuAuxiliaire(premier) && PronomPersonnelSujet(Suivant(premier)));
}

// With the position left alone, only a quotation that ends the sentence and whose partner stands in an earlier
// sentence, or that opens the text, is checked.
bool FinDeCitationSansReglage(const NoeudEN* fermant, const NoeudEN* signe) {
  if (Suivant(signe)) return false;
  const NoeudEN* ouvrant = AGauche(fermant, GuilOuvrant);
  switch (TypeJumeau(fermant)) {
    case eTypeJumeau::AvantLaPhrase:
      return true;
    case eTypeJumeau::DansLaPhrase:
      return ouvrant && ouvrant->DonneIndice() == 0;
    case eTypeJumeau::Aucun:
      return Jetons(fermant) && !ouvrant;
    case eTypeJumeau::ApresLaPhrase:
      return false;
  }
  return false;
}

// A sign inside the closing mark: "said “stop,” and", "“wait;”".
bool SigneAvantGuillemetMalPlace(const NoeudEN* signe, const NoeudEN* fermant) {
  if (Ponctuation(Suivant(fermant))) return false;
  const bool point =
      EstExactement(signe, u".") && !EstExactement(Precedent(signe), u".") && !EstExactement(fermant, u".");
  if ((Virgule(signe) || point) && !PointAvantGuillemet()) {
    // Most writers who leave the order unset put the sign inside; only a British text is held to the logical order.
    const VarieteNationale variete = VarieteNationaleEnVigueur();
    if (variete != VarieteNationale::Britannique && variete != VarieteNationale::Oxford) return false;
    const int niveau = NiveauDe(fermant);
    const NoeudEN* ouvrant =
        AGauche(signe, [niveau](const NoeudEN* mot) { return GuilOuvrant(mot) && NiveauDe(mot) == niveau; });
    if (!ouvrant || DebutPhraseOuSegment(ouvrant) || CommenceParMaj(Suivant(ouvrant))) return false;
    if (Entre(ouvrant, signe, Tiret) && Entre(ouvrant, signe, Verbe)) return false;
    return !GuilOuvrant(signe->DonnePremierNoeudPhrase());
  }
  return DeuxPointsOuPointVirg(signe);
}

// "…quick in action”. … “…an existence in the soul”.": a text that puts the period after the closing mark in another
// sentence close by, and never before it, follows the logical order, which the default setting should not undo mark
// by mark.
bool LeTexteSuitLOrdreLogique(const NoeudEN* fermant) {
  constexpr int kPhrasesVoisines = 6, kOccurrences = 2;
  int logiques = 0, americains = 0;
  const auto compte = [&](const CellulePhrase& cellule) {
    const Vue texte = cellule.DonneTexteOrigAnalyse();
    for (std::size_t i = 0; i + 1 < texte.size(); ++i) {
      logiques += Contient(u"”\"", texte[i]) && texte[i + 1] == u'.';
      americains += texte[i] == u'.' && Contient(u"”\"", texte[i + 1]);
    }
  };
  PourLesCellulesAlentour(fermant->DonneHypothese()->DonneCellulePhrase(), kPhrasesVoisines, compte);
  return logiques >= kOccurrences && americains == 0;
}

// The straight mark becomes the curly closing one that the settings give its level.
ChaineN Courbe(Vue mot, const NoeudEN* noeud) {
  const ReglagesEN& reglages = ReglagesCourants();
  const bool simplesDAbord = reglages.TypeDeGuillemets1erNiv() == OrdreGuillemets::SimplesPuisDoubles;
  const int niveau = NiveauDe(noeud);
  const bool niveauImpair = niveau == 1 || niveau == 3;
  const bool niveauDesSimples =
      reglages.GuillemetsImbriquays() && ((niveauImpair && simplesDAbord) || (niveau == 2 && !simplesDAbord));
  if (mot == kGuillemetDroit) return niveauDesSimples ? u"’" : u"”";
  const bool niveauDesDoubles =
      reglages.GuillemetsImbriquays() && ((niveauImpair && !simplesDAbord) || (niveau == 2 && simplesDAbord));
  return niveauDesDoubles ? u"”" : u"’";
}

bool EstGuillemetDroit(Vue mot) { return mot == kGuillemetDroit || mot == kApostropheDroite; }

ChaineN CourbeSiDemande(Vue mot, const NoeudEN* noeud) {
  return ReglagesCourants().GuillemetsCourbes() && EstGuillemetDroit(mot) ? Courbe(mot, noeud) : ChaineN(mot);
}

}  // namespace

bool GuilFermantEtPonctDansMauvaisOrdre(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (!suivant || !n->EstCollayAuSuivant()) return false;
  if (Ponctuation(n) && GuilFermant(suivant) && PositionCorrigee()) return SigneAvantGuillemetMalPlace(n, suivant);

  // The mark before the sign: "said “stop”." or "“Stop”, he said."
  if (!Ponctuation(suivant) || !GuilFermant(n)) return false;
  const NoeudEN* precedent = Precedent(n);
  if (Ponctuation(precedent) ||
      (Est(precedent, &NoeudEN::EstExclu) && UniCaractere::EstPonctuation(DernierCar(MotDe(precedent)))))
    return false;
  if (!Virgule(suivant) && !PointOuPointInterroOuExclam(suivant)) return false;
  // The American order puts commas and periods inside; a question mark goes inside only when the quotation asks.
  const bool virguleOuPoint = Virgule(suivant) || EstExactement(suivant, u".");
  if (EstExactement(suivant, u".") && LeTexteSuitLOrdreLogique(n)) return false;
  if (virguleOuPoint && PositionCorrigee() && PointAvantGuillemet()) return true;
  if (!CitationComplete(n, suivant)) return false;
  // "Kant writes, “Act only on that maxim”.": in the logical order, a quotation that ends a sentence the writer opened
  // may leave the final period to that sentence; only one that is the whole sentence takes it inside.
  if (EstExactement(suivant, u".") && !PointAvantGuillemet() && !DebutPhraseOuSegment(AGauche(n, GuilOuvrant)))
    return false;
  // "He asked, “Why not”?" but not "Did she say, “I saw it”?": the mark goes inside when the quotation asks.
  if (EstExactement(suivant, u"!")) return false;
  if (EstExactement(suivant, u"?") && !CitationQuiQuestionne(n)) return false;
  return PositionCorrigee() || FinDeCitationSansReglage(n, suivant);
}

// A passage in brackets or quotation marks may run over several sentences, or be cut from a longer text: an opening
// sign before a capital at the head of the sentence, or a closing one after its final sign, may have its partner
// there. "[. . .]" marks a cut.
// A quotation may run on into the next paragraph, which opens with a quotation mark again, and a sentence alone on
// its line may be cut from a longer text: a quotation mark is held unpaired only inside a paragraph of several
// sentences, and an opening one only before the last of them and before a small letter.
static bool GuillemetDansUnParagrapheQuiLeFermerait(const NoeudEN* n) {
  const CellulePhrase* cellule = n->DonneHypothese()->DonneCellulePhrase();
  if (!cellule) return false;
  const bool ouvrant = GuilOuvrant(n) || (!GuilFermant(n) && !n->EstCollayAuPrecedent());
  // A quoted sentence, which starts with a capital, is the kind that runs on.
  if (ouvrant) return !cellule->EstEnFinDeParagr() && !CommenceParMaj(Suivant(n));
  return !cellule->EstSeuleSurSaLigne();
}

static bool PartenairePossibleHorsDeLaPhrase(const NoeudEN* n) {
  const NoeudEN* precedent = Precedent(n);
  const NoeudEN* suivant = Suivant(n);
  if (Est(suivant, &NoeudEN::EstPointsDeSuspension) || Est(precedent, &NoeudEN::EstPointsDeSuspension) ||
      EstExactement(suivant, u".") || EstExactement(suivant, u"…"))
    return true;
  const bool enTete = !precedent || TousEntre(n->DonnePremierNoeudPhrase(), n, Ponctuation) ||
                      n == n->DonnePremierNoeudPhrase() || PonctFinalePasDansPaire(precedent);
  if (enTete && CommenceParMaj(suivant)) return true;
  const bool enFin =
      !suivant || TousEntre(n, n->DonneDernierNoeudPhrase(), Ponctuation) || n == n->DonneDernierNoeudPhrase();
  if (enFin && (PonctFinalePasDansPaire(precedent) || GuilFermant(precedent))) return true;
  // "…described in Appendix D.) There are", "Where did you get that?”) or": a bracket that closes after a final sign
  // ends a passage of whole sentences, which opened before this one.
  const NoeudEN* avantGuillemet = GuilFermant(precedent) ? Precedent(precedent) : precedent;
  if (EstExactement(n, u")") && PonctFinalePasDansPaire(avantGuillemet)) return true;
  // "(Throughout this text, we use the kelvin", "(“Great hoodie!": a sentence alone on its line may be cut from a
  // longer text, and a bracket that opens on a capital may hold sentences that go on after it.
  const CellulePhrase* cellule = n->DonneHypothese()->DonneCellulePhrase();
  const NoeudEN* premierMot = GuilOuvrant(suivant) ? Suivant(suivant) : suivant;
  return EstExactement(n, u"(") && cellule && cellule->EstSeuleSurSaLigne() && CommenceParMaj(premierMot);
}

// "in the range (0, 100]", "[0, 1)": an interval of numbers, open at one end, pairs a parenthesis with a bracket.
static bool BorneDIntervalle(const NoeudEN* n) {
  constexpr int kPorteeIntervalle = 4;
  constexpr Vue kBornes[][2] = {{u"(", u"]"}, {u"[", u")"}};
  const auto intervalle = [](const NoeudEN* debut, const NoeudEN* fin) {
    return debut && fin && CardinalArabe(Suivant(debut)) && Virgule(Suivant(debut, 2)) && CardinalArabe(Precedent(fin));
  };
  for (const auto& [ouvrant, fermant] : kBornes) {
    const auto est = [](Vue signe) { return [signe](const NoeudEN* m) { return EstExactement(m, signe); }; };
    if (EstExactement(n, ouvrant)) return intervalle(n, ADroite(n, est(fermant), kPorteeIntervalle));
    if (EstExactement(n, fermant)) return intervalle(AGauche(n, est(ouvrant), kPorteeIntervalle), n);
  }
  return false;
}

bool SigneNonJumelay(const NoeudEN* n) {
  if (!n || n->EstCorrige() || TypeJumeau(n) != eTypeJumeau::Aucun || NiveauDe(n) == 0) return false;
  if (PartenairePossibleHorsDeLaPhrase(n) || BorneDIntervalle(n)) return false;
  if (EstUnDesSignes(n, u"{}[]")) return true;
  const NoeudEN* precedent = Precedent(n);
  const bool apresDeuxPoints = EstExactement(precedent, {u":", u";"});
  if (EstExactement(n, u")")) {
    if (!precedent) return true;
    // ":)", ";)", "1)", "a)" and "iii)" are faces and list markers.
    constexpr int kPlusLongRomain = 4;
    const Vue avant = MotDe(precedent);
    const bool romain = !avant.empty() && Longueur(avant) <= kPlusLongRomain &&
                        std::ranges::all_of(avant, [](char16_t c) { return Contient(u"ivx", c); });
    const bool marqueDeListe =
        CardinalArabe(precedent) || romain || (Longueur(avant) == 1 && UniCaractere::EstLettre(PremierCar(avant)));
    // ":))" repeats the face's mouth.
    const bool bouche = n->EstCollayAuPrecedent() && DernierCar(MotDe(precedent)) == u')' &&
                        TypeJumeau(precedent) == eTypeJumeau::Aucun;
    return !apresDeuxPoints && !bouche && (!n->EstCollayAuPrecedent() || !marqueDeListe);
  }
  if (EstExactement(n, u"(")) return !apresDeuxPoints;
  if (!GuillemetDouble(n) || !GuillemetDansUnParagrapheQuiLeFermerait(n)) return false;
  // "…for us," Napier said: a closing mark against a sign ends a turn of dialogue that opened before the line.
  if (GuilFermant(n) && (Ponctuation(precedent) || Ponctuation(Suivant(n)))) return false;
  const ChaineN& texte = n->DonneHypothese()->DonneTexte();
  if (texte.Contient(u",,") || texte.Contient(u"''")) return false;
  const bool colleAUnNombre = n->EstCollayAuPrecedent() && CardinalArabe(precedent);  // 12" and 12”: inches
  if (EstExactement(n, kGuillemetDroit)) {
    if (colleAUnNombre || Autour(n, GuillemetDouble)) return false;
  }
  return !(EstExactement(n, u"”") && colleAUnNombre);
}

bool ParenthesesVides(const NoeudEN* n) {
  const NoeudEN* precedent = Precedent(n);
  if (!precedent || precedent->EstCollayAuPrecedent()) return false;  // "f()"
  constexpr Vue kPaires[][2] = {{u")", u"("}, {u"]", u"["}, {u"}", u"{"}, {u">", u"<"}};
  for (const auto& paire : kPaires) {
    if (EstExactement(n, paire[0]) && EstExactement(precedent, paire[1])) return true;
  }
  return false;
}

// The final period belongs before this closing sign: a whole sentence in parentheses, or a quotation whose period
// goes inside by the settings or because it is a sentence of its own.
bool GuilFermantOuParentFermanteDevantEtrePrecedayDePoint(const NoeudEN* n) {
  const NoeudEN* precedent = Precedent(n);
  if (!n || PonctFinalePasDansPaire(precedent) || FinitPar(precedent, u".") || FinitPar(precedent, u"?") ||
      FinitPar(precedent, u"!"))
    return false;
  const NoeudEN* premier = n->DonnePremierNoeudPhrase();
  if (EstExactement(n, u")") && EstExactement(premier, u"(")) return true;
  if (!GuilFermant(n)) return false;
  if (PointAvantGuillemet() || GuilOuvrant(premier)) return true;
  const auto ouvrantDePhrase = [](const NoeudEN* mot) { return GuilOuvrant(mot) && CommenceParMaj(Suivant(mot)); };
  return AGauche(n, ouvrantDePhrase) || !AGauche(n, GuilOuvrant);
}

bool GuilFermantOuParentFermanteDevantEtrePrecedayDePointEtSuiviDeVerbe(const NoeudEN* n) {
  return GuilFermantOuParentFermanteDevantEtrePrecedayDePoint(n) &&
         MotConnuPasConjCoordNiSubordCommenceParMinEtSuiviDeVerbe(n);
}

bool GuilFermantOuParentFermantePrecedayDeAutreLangueEtDevantEtrePrecedayDePoint(const NoeudEN* n) {
  const NoeudEN* precedent = Precedent(n);
  if (!precedent || !precedent->EstExclu() || UniCaractere::EstPonctuation(DernierCar(MotDe(precedent)))) return false;
  return DernierMotPhraseSansPointFinal(n) && GuilFermantOuParentFermanteDevantEtrePrecedayDePoint(n);
}

bool DernierMotPhraseSansPointFinalPasGuilFermantOuParentFermanteDevantEtrePrecedayDePoint(const NoeudEN* n) {
  if (!DernierMotPhraseSansPointFinal(n) || GuilFermantOuParentFermanteDevantEtrePrecedayDePoint(n)) return false;
  const NoeudEN* precedent = Precedent(n);
  if (!Est(n, &NoeudEN::EstGuillemetFermant) || !precedent || NeFinitPasParPoint(precedent)) return true;
  // "He said “stop.”" ends as it should, unless the settings want the period outside.
  return PositionCorrigee() && !PointAvantGuillemet();
}

bool GuillemetDoubleColleAGaucheEtADroite(const NoeudEN* n) {
  return GuillemetDouble(n) && n->EstCollayAuPrecedent() && n->EstCollayAuSuivant() && Suivant(n);
}

bool InverseGuilFermantEtPonct(CorrectionCandidate& c) {
  ChaineN dernier = CourbeSiDemande(c.DonneMotDernierNoeud(), c.dernier);
  ChaineN premier = c.DonneMotPremierNoeud();
  if (EstGuillemetDroit(premier) && !EstGuillemetDroit(c.DonneMotDernierNoeud())) {
    premier = CourbeSiDemande(premier, c.premier);
  }
  // "etc.”." would end with two periods.
  if (dernier == u"." && FinitPar(Precedent(c.premier), u".")) return false;
  return c.Remplace(Joins({dernier, premier}));
}

bool SupprimePointSuperfluDansPointGuilFermantPoint(CorrectionCandidate& c) {
  const NoeudEN* fermant = c.DonneDeuxiemeNoeud();
  const ChaineN guillemet = CourbeSiDemande(MotDe(fermant), fermant);
  const NoeudEN* ouvrant = AGauche(c.premier, GuilOuvrant);
  const bool citationPartielle = ouvrant && ReglagesCourants().Variete() != VarieteNationale::Americaine &&
                                 !CommenceParMaj(Suivant(ouvrant)) && ouvrant->DonneIndice() != 0;
  return c.Remplace(citationPartielle ? Joins({guillemet, c.DonneMotDernierNoeud()})
                                      : Joins({c.DonneMotPremierNoeud(), guillemet}));
}

Message MsgMauvaisOrdreGuilFermantPonct(const CorrectionCandidate& c) {
  const ChaineN& correction = c.remplacement;
  const bool avant = PointAvantGuillemet();
  Vue texte;
  if (correction.Contient(u",")) {
    texte = avant ? u"According to your settings, commas should be placed before the closing quotation mark; this "
                    u"corresponds to the North American norm."
            : DernierCar(correction) == u','
                ? u"According to your settings, commas should be placed outside the closing quotation mark if they "
                  u"are not part of the original quote. This corresponds to the so-called logical punctuation style "
                  u"and the British norm."
                : u"In the so-called logical punctuation style and the British norm, if the original quote forms a "
                  u"complete sentence or the comma is part of the original quote, the comma should be placed before "
                  u"the closing quotation mark.";
  } else if (correction.ContientUnCarDe(u".?!") || correction.empty()) {
    texte = avant ? u"According to your settings, periods should be placed before the closing quotation mark; this "
                    u"corresponds to the North American norm."
            : DernierCar(correction) == u'.'
                ? u"According to your settings, periods should be placed outside the closing quotation mark if they "
                  u"are not part of the original quote. This corresponds to the so-called logical punctuation style "
                  u"and the British norm."
            : PositionCorrigee()
                ? u"In the so-called logical punctuation style and the British norm, if the period is part of the "
                  u"original quote, it should be placed before the closing quotation mark."
                : u"If the period is part of the original quote, it should be placed before the closing quotation "
                  u"mark.";
  } else if (correction.Contient(u";")) {
    texte =
        u"The semicolon should be placed outside the closing quotation mark if it is not part of the original "
        u"quote.";
  } else if (correction.Contient(u":")) {
    texte = u"The colon should be placed outside the closing quotation mark if it is not part of the original quote.";
  }
  return {ChaineN(texte), Niveau::Certain, CodeErreur::EN_QuotationMarks, Guide::Punct_QuotationMarksAndPunctuation,
          Regroupement::Guillemets};
}

// "This opening parenthesis does not seem to have a corresponding closing parenthesis."
Message MsgSigneNonJumelay(const CorrectionCandidate& c) {
  const NoeudEN* signe = c.premier;
  const Vue mot = MotDe(signe);
  ChaineN nom = DonneNomSignePonctuation(mot);
  nom.RemplaceTout(u"quotation marks", u"quotation mark");
  const bool ouvrant = EstExactement(signe, kGuillemetDroit)
                           ? Suivant(signe) && !signe->EstCollayAuPrecedent() && !Ponctuation(Suivant(signe))
                           : PonctOuvrante(signe);
  CodeErreur code = CodeErreur::EN_QuotationMarks;
  if (EstUnDesSignes(signe, u"()")) code = CodeErreur::EN_Parenthesis;
  if (EstUnDesSignes(signe, u"{}")) code = CodeErreur::EN_CurlyBracket;
  if (EstUnDesSignes(signe, u"[]")) code = CodeErreur::EN_SquareBracket;
  if (EstUnDesSignes(signe, u"<>")) code = CodeErreur::EN_AngleBracket;
  const Guide guide = code == CodeErreur::EN_QuotationMarks ? Guide::Punct_QuotationMarks : Guide::Punct_Brackets;
  return {Formate(u"This %s %s does not seem to have a corresponding %s %s.", ouvrant ? u"opening" : u"closing", nom,
                  ouvrant ? u"closing" : u"opening", nom),
          Niveau::Possible, code, guide, Regroupement::AlertePaires};
}

Message MsgParenthesesVides(const CorrectionCandidate& c) {
  return {Formate(u"These %s are empty.", EstExactement(c.premier, u")") ? u"parentheses" : u"brackets"),
          Niveau::Possible, CodeErreur::EN_EmptyParentheses, Guide::Punct_Brackets, Regroupement::AlertePaires};
}

Message MsgPasPointDevantGuilSuiviDePointInterroOuExclam(const CorrectionCandidate& c) {
  const NoeudEN* signe = Suivant(c.premier, 2);
  const Vue genre = EstExactement(signe, u"?")   ? u"a question"
                    : EstExactement(signe, u"!") ? u"an exclamation"
                                                 : u"a question mark or an exclamation";
  return {Formate(u"The period is unnecessary because the quoted text is followed by %s mark.", genre), Niveau::Certain,
          CodeErreur::EN_EndPunctuation, Guide::Punct_MultipleFinalPunctuation, Regroupement::Point};
}

constexpr MessageFixe kMessages[] = {
    {"MsgPointOuVirguleAutourDeGuilFermant",
     u"There should be either a comma or a period around this quotation mark, but not both.", Niveau::Certain,
     CodeErreur::EN_QuotationMarks, Guide::Punct_QuotationMarksAndPunctuation, Regroupement::Guillemets},
    {"MsgSeulementUnPointAutourDeGuilFermant", u"Only a single period should appear around quotation marks.",
     Niveau::Certain, CodeErreur::EN_QuotationMarks, Guide::Punct_QuotationMarksAndPunctuation,
     Regroupement::Guillemets},
    {"MsgPasPointFinalApresPointInterroOuExclamEntreGuil",
     u"When quoted text ends with a question mark or an exclamation mark, no other mark should be added outside the "
     u"quotation mark.",
     Niveau::Certain, CodeErreur::EN_EndPunctuation, Guide::Punct_MultipleFinalPunctuation, Regroupement::Point},
};

void EnregistreSignesJumelays(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, GuilFermantEtPonctDansMauvaisOrdre, SigneNonJumelay, ParenthesesVides, InverseGuilFermantEtPonct,
             SupprimePointSuperfluDansPointGuilFermantPoint, MsgMauvaisOrdreGuilFermantPonct, MsgSigneNonJumelay,
             MsgParenthesesVides, MsgPasPointDevantGuilSuiviDePointInterroOuExclam,
             GuilFermantOuParentFermanteDevantEtrePrecedayDePoint,
             GuilFermantOuParentFermanteDevantEtrePrecedayDePointEtSuiviDeVerbe,
             GuilFermantOuParentFermantePrecedayDeAutreLangueEtDevantEtrePrecedayDePoint,
             DernierMotPhraseSansPointFinalPasGuilFermantOuParentFermanteDevantEtrePrecedayDePoint,
             GuillemetDoubleColleAGaucheEtADroite);
  registre.Ajoute(kMessages);
  registre.Implique("GuilFermantEtPonctDansMauvaisOrdre",
                    uR"t(next.("”"|"»"|"’"|"』"|"》"|"」"|"›"|"´"|"\u0022"|"'"|"＂"|","|"."|"?"|"!"))t");
  registre.Implique("SigneNonJumelay",
                    uR"t("{"|"}"|"["|"]"|"("|")"|"\u0022"|"”"|"“"|"«"|"»"|"„"|"』"|"『"|"》"|"《"|"＂"|","|"'")t");
}

}  // namespace parlix
