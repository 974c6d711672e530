#include "rules/library/punctuation/end_punctuation.h"

#include "platform/core/text/sentence_cell.h"
#include "platform/core/text/string_tests.h"
#include "platform/tools/character.h"
#include "rules/engine/registry.h"
#include "rules/library/punctuation/questions.h"
#include "rules/library/shared/clause_commas.h"
#include "rules/library/shared/context.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/labels.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/token_reference.h"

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
// "Springfield, Ill.,", "Salem, Mass.,": after a place and its comma, a capitalised word is the abbreviation of a
// state, whatever common word it spells.
bool EstEtatAbrege(const NoeudEN* mot) {
  const NoeudEN* virgule = Precedent(mot);
  return Est(mot, ClasseCasse::Initiale) && Longueur(MotDe(mot)) <= 5 && Virgule(virgule) &&
         Est(Precedent(virgule), {ClasseCasse::Initiale, ClasseCasse::InitialePhrase});
}

bool PasAbreviatif(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* precedent = Precedent(n);
  if (!precedent || CardinalArabe(precedent)) return !precedent;
  if (EstEtatAbrege(precedent)) return false;
  if (Connu(precedent)) return true;
  const int longueur = Longueur(MotDe(precedent));
  if (CommenceParMaj(precedent)) return longueur > 3;
  return longueur < 2 || longueur > 6 || !UniCaractere::EstConsonne(DernierCar(MotDe(precedent)));
}

bool NeFinitPasParPoint(const NoeudEN* n) {
  if (!n) return false;
  const char16_t fin = DernierCar(MotDe(n));
  return fin != u'.' && fin != u'?' && fin != u'!';
}

bool NeFinitPasParPointPasGuillemetPasVirgule(const NoeudEN* n) {
  return NeFinitPasParPoint(n) && !GuillemetDouble(n) && !Virgule(n) && !Est(n, Categorie::URL);
}

bool NeFinitPasParPointPasPonctNeVenantPasDansPaire(const NoeudEN* n) {
  return NeFinitPasParPoint(n) && (!Ponctuation(n) || PonctVenantParPaire(n));
}

bool MotInconnuFinissantParPoint(const NoeudEN* n) { return n && !Connu(n) && DernierCar(MotDe(n)) == u'.'; }

bool TermineParPoint(const NoeudEN* n) { return n && !Ponctuation(n) && DernierCar(MotDe(n)) == u'.'; }

bool PointInterroEnFinPhrase(const NoeudEN* n) { return EstExactement(n, u"?") && FinPhrase(n); }

bool PointInterroOuExclamSimpleOuMultiple(const NoeudEN* n) {
  return n && chaineling::ContientJusteDesPointsExclamationEtInterrogation(MotDe(n));
}

bool PointOuPointInterroOuExclamFinPhrase(const NoeudEN* n) { return PointOuPointInterroOuExclam(n) && FinPhrase(n); }

bool PonctFinalePasDansPaireDiffDePrec(const NoeudEN* n) {
  return Precedent(n) && !Suivant(n) && MotDe(n) != MotDe(Precedent(n)) && PonctFinalePasDansPaire(n);
}

bool PonctFinalePasDansPaireEnFinDePhrase(const NoeudEN* n) { return PonctFinalePasDansPaire(n) && FinPhrase(n); }

bool PonctFinalePasPointPasDansPaireEnFinDePhrase(const NoeudEN* n) {
  return !EstExactement(n, u".") && PonctFinalePasDansPaireEnFinDePhrase(n);
}

bool DeuxPointsOuPointVirgFinPhrase(const NoeudEN* n) { return DeuxPointsOuPointVirg(n) && FinPhrase(n); }

bool PonctNeVenantPasParPaire(const NoeudEN* n) { return Ponctuation(n) && !PonctVenantParPaire(n); }

bool VirguleOuTDUOuTiret(const NoeudEN* n) { return Virgule(n) || TraitUnionOuTiret(n); }

// "one,two": a comma, or a low single quotation mark or a grave accent typed for one, against the next word.
bool VirguleSansBlancSuiv(const NoeudEN* n) {
  if (!n || !n->EstCollayAuSuivant() || !Suivant(n)) return false;
  if (Virgule(n)) return true;
  const char16_t premier = PremierCar(MotDe(n));
  if (premier != u'\u201A' && premier != u'`') return false;
  const JetonsNoeud* jetons = n->DonneRefJetonsDebut();
  return !jetons || jetons->DonneTypeOuverture() == eOuvertureGuillemet::Indetermine;
}

bool ApostropheSansBlancPrec(const NoeudEN* n) {
  return Apostrophe(n) && (n->EstCollayAuPrecedent() || DebutPhraseOuSegment(n));
}

bool DansDicoLgAuMoins3(const NoeudEN* n) { return DansDico(n) && n->DonneLongueur() >= 3; }

bool PasPonctPasAdjSuiviDeSNDansSN(const NoeudEN* n) { return PasPonctPasAdjSuiviDeSN(n) && DansSN(n); }

namespace {

bool EstLettreRomaine(char16_t c) { return sdd::Contient(u"ivxlIVXL", c); }

// Short sentences: a label, a heading or a caption passes unchecked ("Chapter One", "Photo by the author").
bool CourteSansPhrase(const NoeudEN* n, const NoeudEN* premier) {
  if (n->DonneIndice() > 5) return false;
  if (!AGauche(n, VerbePasBase) || AGauche(n, ClasseCasse::Initiale) || ParticipePassay(premier)) return true;
  return Det(premier) && ParticipePassay(Suivant(premier));
}

// A sentence has a verb of its own between its first and its last word: "We must trust ourselves".
bool AUnVerbe(const NoeudEN* premier, const NoeudEN* n) {
  if (VerbeSelonCateg(premier)) return true;
  const auto verbe = [](const NoeudEN* mot) {
    return Verbe(mot) && !Est(mot, Tag::VBN) && !(Est(mot, Tag::VB) && To(Precedent(mot)));
  };
  return Entre(premier, n, verbe) != nullptr;
}

// A title asks for no period, unless it speaks as a sentence: "I Knew Him Well".
bool TitreSansPoint(const NoeudEN* n) {
  const Hypothese* hypothese = n->DonneHypothese();
  if (!DansTitre(n)) return false;
  if (hypothese->EstEnCasseDeTitre()) return true;
  const int nbNoeuds = hypothese->DonneDernierNoeud() ? hypothese->DonneDernierNoeud()->DonneIndice() + 1 : 0;
  if (nbNoeuds <= 10 && !PronomPremierePersonneSing(n) && !Autour(n, PronomPremierePersonneSing)) return true;
  if (nbNoeuds > 10 && nbNoeuds < 25 && !PronomPremiereOuDeuxiemePersonne(n) &&
      !Autour(n, PronomPremiereOuDeuxiemePersonne))
    return true;
  // "Photos – A Week in Rome", "Part two: The Voyage"
  const auto introduit = [](const NoeudEN* mot) {
    return (TraitUnionOuTiret(mot) || EstExactement(mot, u":")) && CommenceParMaj(Suivant(mot));
  };
  return AGauche(n, introduit) != nullptr;
}

// The last node is a closing sign: the period may belong before it.
bool SigneFinalSansPoint(const NoeudEN* n, const NoeudEN* premier) {
  if (!PonctVenantParPaire(n)) return false;
  const NoeudEN* precedent = Precedent(n);
  const auto clot = [](const NoeudEN* mot) { return PonctFinalePasDansPaire(mot) || Virgule(mot); };
  if (clot(precedent) || TraitUnionOuTiret(precedent)) return false;
  if (PonctVenantParPaire(precedent) && clot(Precedent(precedent))) return false;
  if (FinitPar(precedent, u".")) return false;  // "(see Appendix K.)"
  // "(see p. 12)" at the end of a sentence that went on around the parenthesis.
  if (EstExactement(n, u")")) {
    const auto ouvrante = [](const NoeudEN* mot) {
      if (!EstExactement(mot, u"(") || mot->DonneIndice() == 0) return false;
      const NoeudEN* apres = Suivant(mot);
      return (Est(apres, ClasseCasse::Initiale) && !EstExactement(apres, u"I")) ||
             Est(Precedent(mot), Categorie::URL) || Est(Precedent(mot), &NoeudEN::EstPonctuation);
    };
    if (AGauche(n, ouvrante)) return false;
  }
  return premier != nullptr;
}

}  // namespace

// The last word of a real sentence that ends without its period: "We went home. It was late"
namespace {

// ":)", ";-)", "🎉": a face or a picture that ends a sentence stands where its final sign would.
bool EstEmoticoneOuEmoji(const NoeudEN* n) {
  constexpr char16_t kDebutDesPictogrammes = 0x2600;
  if (!Est(n, Categorie::Symbol)) return false;
  const Vue mot = MotDe(n);
  if (mot.empty()) return false;
  const char16_t premier = PremierCar(mot);
  return (Longueur(mot) >= 2 && sdd::Contient(u":;=", premier)) || premier >= kDebutDesPictogrammes;
}

}  // namespace

bool DernierMotPhraseSansPointFinal(const NoeudEN* n) {
  if (!n || !FinPhrase(n) || EstEmoticoneOuEmoji(n)) return false;
  // A label (a heading, a list item, a caption), or a sentence that goes on across the block after its
  // paragraph, as the markup of the document shows them, takes no period.
  const CellulePhrase* cellule = n->DonneHypothese()->DonneCellulePhrase();
  if (cellule && !cellule->DemandePointFinal()) return false;
  // Nor does a note that the structure of its line sets apart, such as the description of a code term.
  if (cellule && cellule->EstEnFinDeParagr() && n->DonneHypothese()->EstElementTelegraphique()) return false;
  const Vue mot = MotDe(n);
  if (mot.empty() || DernierCar(mot) == u'.') return false;  // a period, an ellipsis, or "etc." already ends it
  if (sdd::Contient(u"?!;:,-–—<>/]…", DernierCar(mot))) return false;
  // "version 3.5" may end a sentence; "rev1.2" is a code.
  if (mot.find(u'.') != Vue::npos && (UniCaractere::EstChiffre(DernierCar(mot)) || EstLettreRomaine(DernierCar(mot))) &&
      !chaineling::ContientJusteDesChiffresEtDesPoints(mot))
    return false;
  const auto guillemetFinal = [](const NoeudEN* g) {
    return GuillemetDouble(g) && (PonctFinale(Precedent(g)) || PonctFinale(Suivant(g)));
  };
  if (CardinalArabe(n) && AGauche(n, guillemetFinal, 2)) return false;  // a footnote number
  if (n->EstCollayAuPrecedent() && EstExactement(Precedent(n), u".") &&
      (CardinalRomain(n) || (Longueur(mot) == 1 && EstLettreRomaine(PremierCar(mot)))))
    return false;
  const NoeudEN* premier = n->DonnePremierNoeudPhrase();
  if (CourteSansPhrase(n, premier)) return false;
  if (Virgule(n) || Est(n, Categorie::URL) || Est(n, Categorie::Identifier) || Est(n, Propriete::SymboleMesure) ||
      PonctFinalePasDansPaire(n) || (Est(n, ClasseCasse::Majuscules) && Longueur(mot) > 3))
    return false;
  if (!AGauche(n, VerbePasGerondif) || AGauche(n, [](const NoeudEN* m) { return EstExactement(m, u"."); }))
    return false;
  if (Est(premier, u"dear") || Est(premier, Categorie::Enumerator) || Est(premier, Categorie::ArabicNumCard) ||
      EstExactement(premier, u"-"))
    return false;
  if (!AUnVerbe(premier, n)) return false;
  // Memo headers: "To: all staff", "Subject: the budget".
  if ((To(premier) || Est(premier, Mot::From) || Est(premier, u"subject")) && EstExactement(Suivant(premier), u":"))
    return false;
  if (PonctOuvrante(premier) && !ADroite(premier, PonctFermante)) return false;
  if (TitreSansPoint(n)) return false;
  if (Ponctuation(n)) return SigneFinalSansPoint(n, premier);
  return true;
}

bool AvantDernierMotPhraseSansPointFinal(const NoeudEN* n) { return DernierMotPhraseSansPointFinal(Suivant(n)); }

// The sentence had others before it on its line, so it is no heading or label cut from a text.
bool DernierMotParagrapheSansPointFinal(const NoeudEN* n) {
  if (!DernierMotPhraseSansPointFinal(n)) return false;
  const CellulePhrase* cellule = n->DonneHypothese()->DonneCellulePhrase();
  const CellulePhrase* avant = cellule ? cellule->DonneCellulePrecedente() : nullptr;
  return cellule && !cellule->EstEnDebutDeParagr() && cellule->EstEnFinDeParagr() && avant &&
         avant->FinitParPonctuationFinale();
}

// The main clause has a finite verb, or an imperative one: "It was late", "Call me". A line whose head is a noun is a
// heading or a caption, whatever verb its modifiers hold: "Life on a farm seen through the years", "The day that
// changed my life".
bool PrincipaleConjuguee(const NoeudEN* n) {
  const NoeudEN* racine = n ? n->DonneHypothese()->DonneRacine() : nullptr;
  if (!racine) return false;
  const auto fini = [](const NoeudEN* v) { return VerbeConjuguay(v) || (VerbeBase(v) && !To(Precedent(v))); };
  if (fini(racine) || Fille(racine, Tous(fini, UnDe(Relation::aux, Relation::auxpass, Relation::cop)))) return true;
  // A verb that the parser hung below the noun may still be the main one, unless it opens a relative clause.
  if (!Fille(racine, Relation::rcmod) && TrouveVerbePrincipalMalAnalyse(racine)) return true;
  // The parser may have taken the main verb of a learner's line for a modifier: only one that a relative clause
  // holds is left out.
  const auto horsRelative = [](const NoeudEN* v) {
    return VerbeConjuguay(v) && !Est(v, Relation::rcmod) && !Ascendant(v, Relation::rcmod);
  };
  return horsRelative(n->DonnePremierNoeudPhrase()) || ADroite(n->DonnePremierNoeudPhrase(), horsRelative);
}

// "?" for a question, "." for a sentence that starts as one; nothing for a fragment in small letters.
bool InserePointOuPointInterro(CorrectionCandidate& c) {
  const NoeudEN* dernier = c.premier;
  if (DansPhraseInterrogativeSansPointInterro(dernier)) return c.Remplace(u"?");
  const NoeudEN* debut = dernier ? dernier->DonnePremierNoeudPhrase() : nullptr;
  if (!debut || DernierCar(MotDe(dernier)) == u'.' || DansSousSegment(debut)) return false;
  if (Est(debut, ClasseCasse::InitialePhrase) || Est(debut, ClasseCasse::Majuscules) ||
      Est(debut, &NoeudEN::EstGuillemetOuvrant) || EstExactement(debut, u"("))
    return c.Remplace(u".");
  const bool majusculeApresMot =
      CommenceParMaj(dernier) && Precedent(dernier) && Suivant(dernier) &&
      (chaineling::ContientUneLettre(MotDe(Precedent(dernier))) || Est(Precedent(dernier), &NoeudEN::EstGuillemet));
  const bool guillemetAvantMajuscule = Est(dernier, &NoeudEN::EstGuillemet) && CommenceParMaj(Suivant(dernier));
  return (majusculeApresMot || guillemetAvantMajuscule) && c.Remplace(u".");
}

bool RemplaceParPointOuPointInterro(CorrectionCandidate& c) {
  return c.Remplace(DansPhraseInterrogativeSansPointInterro(c.premier) ? u"?" : u".");
}

Message MsgFinPhrasePoint(const CorrectionCandidate& c) {
  if (c.remplacement == u".") {
    return {u"A sentence should end with a period.", Niveau::Certain, CodeErreur::EN_EndPunctuation,
            Guide::Punct_Period, Regroupement::Point};
  }
  return {u"An interrogative sentence should end with a question mark.", Niveau::Certain, CodeErreur::EN_EndPunctuation,
          Guide::Punct_QuestionMark, Regroupement::Point};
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
    {"MsgPointExclamDansPhraseExclam", u"An exclamatory sentence should end with an exclamation mark.", Niveau::Certain,
     CodeErreur::EN_EndPunctuation, Guide::Punct_ExclamationPoint, Regroupement::Point},
    {"MsgPointSuperflu", u"The period is unnecessary in this context.", Niveau::Certain,
     CodeErreur::EN_UnnecessaryPeriod, Guide::Punct_MultipleFinalPunctuation, Regroupement::Point},
    {"MsgPonctMultiple", u"Using multiple final punctuation marks is inappropriate in formal contexts.",
     Niveau::Probable, CodeErreur::EN_MultiplePunct, Guide::Punct_MultipleFinalPunctuation,
     Regroupement::AlertePonctuationDivers},
};

void EnregistreFinDePhrase(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, TraitUnionOuTiret, DeuxPointsOuPointVirg, PointOuPointInterroOuExclam, PointInterroOuExclam,
             MotFinissantParPoint, PonctFinaleAvecDeuxSignesDiff, SupprimePointOuCaractereFinal,
             MsgPasDeuxPonctEnFinDePhrase, MsgPasPointApresMotFinissantParPoint,
             EnFinDePhraseEtPrecedayDeParentheseGauchePasEnDebPhr, DansPhraseCommencantParParenthese, PasAbreviatif,
             MsgPasPointSuiviDeVirgule, NeFinitPasParPoint, NeFinitPasParPointPasGuillemetPasVirgule,
             NeFinitPasParPointPasPonctNeVenantPasDansPaire, MotInconnuFinissantParPoint, TermineParPoint,
             PointInterroEnFinPhrase, PointInterroOuExclamSimpleOuMultiple, PointOuPointInterroOuExclamFinPhrase,
             PonctFinalePasDansPaireDiffDePrec, PonctFinalePasDansPaireEnFinDePhrase,
             PonctFinalePasPointPasDansPaireEnFinDePhrase, DeuxPointsOuPointVirgFinPhrase, PonctNeVenantPasParPaire,
             VirguleOuTDUOuTiret, VirguleSansBlancSuiv, ApostropheSansBlancPrec, DansDicoLgAuMoins3,
             PasPonctPasAdjSuiviDeSNDansSN, DernierMotPhraseSansPointFinal, AvantDernierMotPhraseSansPointFinal,
             DernierMotParagrapheSansPointFinal, PrincipaleConjuguee, InserePointOuPointInterro,
             RemplaceParPointOuPointInterro, MsgFinPhrasePoint);
  registre.Ajoute(kMessages);
  registre.Implique("PonctFinaleAvecDeuxSignesDiff", u"cat=Punct");
}

}  // namespace parlix
