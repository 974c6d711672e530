/*
 * Recognizes misused idioms, builds their corrected wording and explains it. Predicates first
 * narrow down the node; a replacement function then writes to the candidate, and messages such as
 * MsgAge quote that replacement, so they have to be built after it. DonneBePourHave is the common
 * step of the have-for-be corrections, and ConjugueCommeLePremier that of the corrections that
 * swap one verb for another in the same form. Texts that need nothing from the candidate sit in
 * kMessagesFixes. EnregistreLocutions hands functions and table to the registry.
 */
#include "rules/library/confusions/idioms.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/subject_number.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/word_forms.h"

namespace parlix {

// Adjectives that French and Spanish speakers put after "have": "I have hungry", "you have right".
constexpr Vue kAdjSouventMalEmployes[] = {u"hungry", u"thirsty", u"cold",    u"warm",  u"hot",     u"afraid",
                                          u"scared", u"sleepy",  u"seasick", u"lucky", u"unlucky", u"right",
                                          u"wrong",  u"fine",    u"ashamed", u"sick",  u"dead"};

// Not inside a noun phrase ("a cold drink"). The chunker often opens one at the adjective of "has afraid", so what
// counts is a noun that goes on with it.
bool AdjSouventMalEmploye(const NoeudEN* n) {
  // In “a cold drink”, “cold” is itself inside the noun phrase and fails; in “cold drinks” it may
  // open the phrase, but “drinks” goes on with it and fails it too. In “has afraid” nothing goes
  // on with the adjective, so it passes even if a phrase opens there.
  return Est(n, kAdjSouventMalEmployes) && !Est(n, Chunk::I_NP) && !Est(Suivant(n), Chunk::I_NP);
}

bool LotPasPrecedayDeA(const NoeudEN* n) {
  // The window of two nodes leaves room for one word between, so “a whole lot” is rejected as well
  // as “a lot”.
  return Est(n, u"lot") && !n->ChercheNoeudMotPredefini(2, Mot::A, SensRecherche::Gauche);
}
bool NomYear(const NoeudEN* n) { return Est(n, Mot::Year); }
bool NomYearPasSuiviDeOld(const NoeudEN* n) { return NomYear(n) && !Est(Suivant(n), Mot::Old); }

// In “he ran and jumped”, “jumped” is a conjunct of the verb “ran” and fails. A conjunct whose
// parent is not a verb still passes.
bool NonCoordonneAvecUnAutreVerbe(const NoeudEN* n) { return n && !(Est(n, Relation::conj) && Verbe(Mere(n))); }

bool PasDetPasAdj(const NoeudEN* n) { return n && !Det(n) && !Adj(n) && !Est(n, u"more"); }
bool PasPrecedayDeAt(const NoeudEN* n) { return n && !Est(Precedent(n), u"at"); }

bool VerbeHaveNonSuiviDeParticipePassay(const NoeudEN* n) {
  // A participle within four nodes marks a perfect tense, as in “have seen”, where have is only
  // the auxiliary. Punctuation right after the verb cuts that link, so the node then passes
  // without the search.
  return VerbeHave(n) && (Ponctuation(Suivant(n)) || !ADroite(n, VerbePartPassay, 4));
}

// Be in the place of a form of have, for the subject of that form; empty for a word that is no form of have.
static ChaineN DonneBePourHave(const NoeudEN* have) {
  if (!have) return {};
  const NoeudEN* sujet = have->TrouveSujet();
  const bool sujetI = Est(sujet, Mot::I);
  const bool singulier = Sujet1reOu3eSing(have);
  // “has” and “hasn't” already fix the person by their form, so the subject is not consulted.
  if (Est(have, u"has")) return u"is";
  if (Est(have, u"hasn't")) return u"isn't";
  // "I've twenty years" keeps its contraction: "I'm", "we're".
  if (Est(have, u"'ve")) return sujetI ? u"'m" : u"'re";
  if (Est(have, u"have")) return AGauche(have, Modal, 3) ? u"be" : sujetI ? u"am" : u"are";
  if (Est(have, u"haven't")) return sujetI ? u"am not" : u"aren't";
  // A form of have just before makes this “had” a participle, so “have had” becomes “have been”.
  // That test must precede the choice between “was” and “were”, which holds for a simple past
  // only.
  if (Est(have, u"had")) return AGauche(have, VerbeHave, 2) ? u"been" : singulier ? u"was" : u"were";
  if (Est(have, u"hadn't")) return singulier ? u"wasn't" : u"weren't";
  if (Est(have, u"having")) return u"being";
  // Forms not listed, such as “'d”, end here. The empty result tells the callers that add words
  // after be to give up.
  return {};
}

bool RemplaceHaveParBe(CorrectionCandidate& c) { return c.Remplace(DonneBePourHave(c.premier)); }

bool RemplaceHaveParBeEtAjouteOld(CorrectionCandidate& c) {
  const ChaineN be = DonneBePourHave(c.premier);
  const NoeudEN* debut = c.DonneDeuxiemeNoeud();
  // The second node is taken as the start of the age, and the first “year” to its right as its
  // end.
  const NoeudEN* annee =
      debut ? debut->ChercheNoeudMotPredefini(kSansLimite, Mot::Year, SensRecherche::Droite) : nullptr;
  // The start must not itself be “year”: there would be no number to copy, and the search could
  // have gone on to a later “year”. Past this check, the node before the year is the start or lies
  // after it.
  if (be.empty() || !debut || !annee || annee == debut || Est(debut, Mot::Year)) return false;
  const ChaineN age = c.DonneHypothese()->DonneTexteEntre(debut, annee->Precedent());
  // "one year old", "a year old"; "two years old".
  const bool un = Parmi(age, {u"one", u"1", u"a", u"an"});
  return c.Remplace(Joins({be, u" ", age, un ? u" year old" : u" years old"}));
}

bool RemplaceParBeRight(CorrectionCandidate& c) {
  const ChaineN be = DonneBePourHave(c.premier);
  if (be.empty()) return false;
  // A separate “not” is the second node and has to be put back: “have not right” gives “are not
  // right”. In “haven't right” the negation is already within “aren't”.
  return c.Remplace(Joins({be, Est(c.DonneDeuxiemeNoeud(), u"not") ? u" not" : u"", u" right"}));
}

// Puts the given verb in the form shown by the tag of the first node. The suffix is joined as it
// stands, so it must bring its own leading space: “dressed” in the past gives “got” and then “
// dressed”. A verb with no such form leaves the candidate alone.
static bool ConjugueCommeLePremier(CorrectionCandidate& c, Mot verbe, Vue suite = {}) {
  if (!c.premier) return false;
  const ChaineN forme = c.premier->ConjugueSelonTag(verbe);
  return !forme.empty() && c.Remplace(Joins({forme, suite}));
}

// "once by week" gives "once a week".
static bool RemplaceByParA(CorrectionCandidate& c) {
  // The first and last words are kept and whatever lies between them is dropped, so a candidate of
  // a single node is refused: its word would be doubled.
  if (!c.premier || !c.dernier || c.premier == c.dernier) return false;
  return c.Remplace(Joins({c.premier->DonneMot(), u" a ", c.dernier->DonneMot()}));
}

static bool ConjugueGetDressed(CorrectionCandidate& c) { return ConjugueCommeLePremier(c, Mot::Get, u" dressed"); }
static bool RemplaceParLookForwardTo(CorrectionCandidate& c) {
  // The verb is copied as written, so its ending survives: “looking” gives “looking forward to”.
  return c.premier && c.Remplace(Joins({c.premier->DonneMot(), u" forward to"}));
}
static bool RemplaceParVerbeBolster(CorrectionCandidate& c) { return ConjugueCommeLePremier(c, Mot::Bolster); }
static bool RemplaceParVerbeCourse(CorrectionCandidate& c) { return ConjugueCommeLePremier(c, Mot::CourseVerb); }
bool RemplaceParVerbeHave(CorrectionCandidate& c) { return ConjugueCommeLePremier(c, Mot::Have); }
// The modal has no tenses to conjugate: "knew to ski" gives "could ski".
static bool RemplaceParVerbeCan(CorrectionCandidate& c) {
  // A past participle tag counts as past along with the simple past; other tags give “can”.
  return c.premier && c.Remplace(Est(c.premier, Tag::VBD) || Est(c.premier, Tag::VBN) ? u"could" : u"can");
}
static bool RemplaceParVerbeDrop(CorrectionCandidate& c) { return ConjugueCommeLePremier(c, Mot::Drop); }

static Message MsgAge(const CorrectionCandidate& c) {
  return {Formate(u"This expression should be \vG%s\vg.", c.remplacement), Niveau::Certain, CodeErreur::EN_Idiom,
          Guide::Lex_Idioms, Regroupement::Locutions};
}

// Offers two readings and picks neither, hence the level Probable and the group for alerts, where
// the neighbouring messages are Certain.
static Message MsgAlerte12AMPM(const CorrectionCandidate&) {
  return {Formate(u"This expression is ambiguous. The words %s or %s are clearer.", FormateMotPredefini(Mot::Midnight),
                  FormateMotPredefini(Mot::Noon)),
          Niveau::Probable, CodeErreur::EN_Idiom, Guide::Lex_Idioms, Regroupement::AlerteLocutions};
}

static Message MsgConfusionHaveBe(const CorrectionCandidate& c) {
  return {Formate(u"The context suggests that you should use \vG%s\vg instead of \vG%s\vg.", c.remplacement,
                  c.DonneMotPremierNoeud()),
          Niveau::Certain, CodeErreur::EN_WrongVerb, Guide::Lex_DoMakeHaveTake, Regroupement::Locutions};
}

static Message MsgLocutionHaveAGoodTime(const CorrectionCandidate& c) {
  const NoeudEN* fin = c.DonneNoeud();
  const Hypothese* lecture = c.DonneHypothese();
  // The words are quoted only when both ends exist and stand in order; otherwise the sentence
  // without a quotation is used. For “pass a good time”, running from “a” to “time”, the text
  // quotes “a good time”.
  const ChaineN expression = lecture && c.DonneDeuxiemeNoeud() && fin && !fin->EstAvant(c.DonneDeuxiemeNoeud())
                                 ? lecture->DonneTexteEntre(c.DonneDeuxiemeNoeud(), fin)
                                 : ChaineN();
  return {expression.empty() ? ChaineN(u"The verb \vGhave\vg is used with this expression.")
                             : Formate(u"The verb \vGhave\vg is used with the expression \vG%s\vg.", expression),
          Niveau::Certain, CodeErreur::EN_Idiom, Guide::Lex_Idioms, Regroupement::Locutions};
}

// "the good time we passed": the words from the node labelled "the" to the one labelled "time".
static Message MsgLocutionTheGoodTimeIHave(const CorrectionCandidate& c) {
  const NoeudEN* debut = c.DonneNoeud(u"the");
  const NoeudEN* fin = c.DonneNoeud(u"time");
  const Hypothese* lecture = c.DonneHypothese();
  // Put in lower case because the expression may open the sentence: “The good time” is quoted as
  // “the good time”.
  const ChaineN expression =
      lecture && debut && fin && !fin->EstAvant(debut) ? EnMinuscules(lecture->DonneTexteEntre(debut, fin)) : ChaineN();
  return {expression.empty() ? ChaineN(u"The verb \vGhave\vg is used with this expression.")
                             : Formate(u"The verb \vGhave\vg is used with the expression \vG%s\vg.", expression),
          Niveau::Certain, CodeErreur::EN_Idiom, Guide::Lex_Idioms, Regroupement::Locutions};
}

static Message MsgLocutionsFigees(const CorrectionCandidate& c) {
  return {Formate(u"The expression is \vG%s\vg.", c.remplacement), Niveau::Certain, CodeErreur::EN_Idiom,
          Guide::LienDicoLoc, Regroupement::Locutions};
}

static Message MsgLocutionsFigeesUK(const CorrectionCandidate& c) {
  return {Formate(u"According to your settings (British English), the expression should be \vG%s\vg.", c.remplacement),
          Niveau::Certain, CodeErreur::EN_Idiom, Guide::LienDicoLoc, Regroupement::Locutions};
}

// Rows are name, text, level, error code, guide and group. A text that quotes the replacement or
// formats a dictionary word cannot be a constant row and needs a function, as MsgAge and
// MsgAlerte12AMPM do.
constexpr MessageFixe kMessagesFixes[] = {
    {"MsgAlerteByFarAndAway",
     u"The expression \vGby far and away\vg doesn't exist. Use either \vGby far\vg or \vGfar and away\vg instead.",
     Niveau::Certain, CodeErreur::EN_Idiom, Guide::LienDicoLoc, Regroupement::Locutions},
    {"MsgAlerteCaddyCorner",
     u"The expression \vGcaddy-corner\vg doesn't exist. Use \vGcater-corner\vg, \vGcatty-corner\vg or "
     u"\vGkitty-corner\vg instead.",
     Niveau::Certain, CodeErreur::EN_Idiom, Guide::LienDicoLoc, Regroupement::Locutions},
    {"MsgAsFollows",
     u"In this expression, the verb \vGfollows\vg is impersonal and is always singular, even if the subject of the "
     u"sentence is plural.",
     Niveau::Certain, CodeErreur::EN_Idiom, Guide::LienDicoLoc, Regroupement::Locutions},
    {"MsgDress",
     u"The expression \vGto dress oneself\vg is only used when emphasizing that the person is able to do it alone. "
     u"Normally \vGto dress\vg should be used.",
     Niveau::Certain, CodeErreur::EN_Dress, Guide::LienDicoDef, Regroupement::Locutions},
    {"MsgLocutionBolsterOnesConfidence", u"This expression should be \vGto bolster one's confidence\vg.",
     Niveau::Certain, CodeErreur::EN_Idiom, Guide::Lex_Idioms, Regroupement::Locutions},
    {"MsgLocutionCourseThroughOnesVeins", u"This expression should be \vGto course through one's veins\vg.",
     Niveau::Certain, CodeErreur::EN_Idiom, Guide::Lex_Idioms, Regroupement::Locutions},
    {"MsgLocutionNeverEver", u"This expression should be \vGnever ever\vg.", Niveau::Certain, CodeErreur::EN_NeverEver,
     Guide::Synt_AdverbOrder, Regroupement::Locutions},
    {"MsgLocutionNotKnowSomeoneFromAdam", u"The expression is \vGnot know someone from Adam\vg.", Niveau::Certain,
     CodeErreur::EN_Idiom, Guide::LienDicoLoc, Regroupement::Locutions},
};

void EnregistreLocutions(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, AdjSouventMalEmploye, LotPasPrecedayDeA, NomYear, NomYearPasSuiviDeOld,
             NonCoordonneAvecUnAutreVerbe, PasDetPasAdj, PasPrecedayDeAt, VerbeHaveNonSuiviDeParticipePassay,
             ConjugueGetDressed, RemplaceByParA, RemplaceHaveParBe, RemplaceHaveParBeEtAjouteOld, RemplaceParBeRight,
             RemplaceParLookForwardTo, RemplaceParVerbeBolster, RemplaceParVerbeCourse, RemplaceParVerbeHave, MsgAge,
             MsgAlerte12AMPM, MsgConfusionHaveBe, MsgLocutionHaveAGoodTime, MsgLocutionsFigees, MsgLocutionsFigeesUK,
             RemplaceParVerbeCan, RemplaceParVerbeDrop, MsgLocutionTheGoodTimeIHave);
  // Adds the rows of the table under the names they carry, so a new fixed text needs a row and no
  // change here.
  registre.Ajoute(kMessagesFixes);
  registre.Ajoute("VerbeBoast", [](const NoeudEN* n) { return Est(n, Mot::Boast); });
  registre.Ajoute("VerbeCurse", [](const NoeudEN* n) { return Est(n, Mot::Curse); });
  registre.Ajoute("VerbeLook", [](const NoeudEN* n) { return Est(n, Mot::Look); });
  registre.Ajoute("VerbeDress", [](const NoeudEN* n) { return Est(n, Mot::Dress); });
  registre.Ajoute("VerbeCut", [](const NoeudEN* n) { return Est(n, Mot::Cut); });
  registre.Ajoute("VerbePlay", [](const NoeudEN* n) { return Est(n, Mot::Play); });
  registre.Ajoute("VerbeSpend", [](const NoeudEN* n) { return Est(n, Mot::Spend); });
}

}  // namespace parlix
