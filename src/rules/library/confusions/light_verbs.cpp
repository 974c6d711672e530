/*
 * Supplies the tests, replacements and messages for verbs that do not suit their object, such as
 * "take" with a noun that goes with "make". The tests read one node and its neighbours in the
 * parse, and most of the light-verb ones compare the verb with properties carried by its object.
 * The actions then build a new text from the candidate's first node, giving the suggested verb the
 * same form as the verb used. The messages read that replacement or the labelled nodes, so they
 * need a candidate that has already been filled in. EnregistreVerbesLegers hands nearly all of it
 * to the registry, which is the only use made of many of the static functions.
 */
#include "rules/library/confusions/light_verbs.h"

#include "dictionary/form.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/casing.h"
#include "sentence/predicates/collocations.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/word_forms.h"

namespace parlix {

// A null verb gives an empty string, which RemplaceParBeOn takes as a refusal to replace.
ChaineN DonneBeSelonVerbeEtSujet(const NoeudEN* verbe) {
  if (!verbe) return {};
  switch (verbe->DonneNoTag()) {
    // In the past and the present, the form of be depends on the subject (was or were; am, are or
    // is), so the subject is looked up instead of relying on the verb's tag. The other tags settle
    // the form by themselves: a VBG gives "being" whatever the subject.
    case Tag::VBD:
      return ChaineN(DonneFormeDeBe(verbe->TrouveSujet(), true));
    case Tag::VBP:
    case Tag::VBZ:
      return ChaineN(DonneFormeDeBe(verbe->TrouveSujet(), false));
    default:
      return verbe->ConjugueSelonTag(Mot::Be);
  }
}

// ---- The verbs of other senses ----

// "at 8:30", and "at 8" as well.
bool HeureOuEntierInferieurA13(const NoeudEN* n) {
  if (Heure(n)) return true;
  // The digits-only test comes before the numeric one, so a word that mixes letters and digits is
  // never compared. "12" passes and "13" fails; there is no lower bound, so "0" passes as well.
  return n && ContientSeulementDesChiffres(n->DonneMot()) && n->DonneValeurEntiere() < 13;
}

bool SynonymeDeShow(const NoeudEN* n) { return n && n->EstMotConnu(Mot::ShowNoun); }
bool VerbeDepart(const NoeudEN* n) { return Est(n, Mot::Depart); }
bool VerbePass(const NoeudEN* n) { return Est(n, Mot::Pass); }

// These are the objects that make "dress" suspect. A word added here widens
// VerbeDressARemplacerParTrain and nothing else.
constexpr Mot kAnimaux[] = {Mot::Animal, Mot::Dog,    Mot::Monkey,  Mot::Colt, Mot::Elephant,
                            Mot::Chimp,  Mot::Falcon, Mot::Dolphin, Mot::Hawk, Mot::Horse};

// Both conditions bear on the same child: an animal attached to "dress" by another relation than
// dobj does not count.
bool VerbeDressARemplacerParTrain(const NoeudEN* n) {
  return Est(n, Mot::Dress) && Fille(n, Tous(Relation::dobj, [](const NoeudEN* o) { return Est(o, kAnimaux); }));
}

// "They turned a short film in Rome": the object is a film that one shoots.
bool VerbeTurnDansContexteDeVerbeShoot(const NoeudEN* n) {
  // The loop below tries each direct object in turn. A filter that fails moves on to the next
  // object instead of rejecting the verb, so one suitable object is enough.
  if (!Est(n, Mot::Turn)) return false;
  // The collocation is looked up with "shoot", not with the verb in the text: the question is
  // whether the object would go with the verb that replaces "turn".
  const std::uint32_t shoot = DonneNoMotPredefini(Mot::Shoot);
  for (const NoeudEN* objet : n->DonneFilles()) {
    if (!Est(objet, Relation::dobj)) continue;
    if (!EstCombinaisonAttestee(nullptr, objet, Relation::dobj, Categorie::Verb, shoot)) continue;
    // Being attested with "shoot" is not enough, since one also shoots arrows or birds; the object
    // must be a movie or belong to that lexical field.
    if (!Est(objet, Mot::Movie) && !objet->DansChampLexicalDe(Mot::Movie)) continue;
    // "Turn the film into a series" is a correct use of "turn", so an object followed by "into" is
    // left alone.
    if (Est(Suivant(objet), u"into")) continue;
    // A word that may also be an adjective is trusted as the object only when a determiner stands
    // between it and the verb.
    if (PeutEtre(objet, Categorie::Adj) && !Entre(objet, n, Det)) continue;
    return true;
  }
  return false;
}

// ---- Light verbs ----

bool MotPrecedeDeDo(const NoeudEN* n) { return Est(n, Propriete::PrecedeDeDo); }
// Like its neighbours, this reads a property carried by the node itself. The word that really
// stands before it in the text is not looked at.
bool MotPrecedeDeGive(const NoeudEN* n) { return Est(n, Propriete::PrecedeDeGive); }
bool MotPrecedeDeHave(const NoeudEN* n) { return Est(n, Propriete::PrecedeDeHave); }
bool MotPrecedeDeMake(const NoeudEN* n) { return Est(n, Propriete::PrecedeDeMake); }
bool MotPrecedeDeTake(const NoeudEN* n) { return Est(n, Propriete::PrecedeDeTake); }

// The words after the noun decide. Nothing after it accepts, as does any word other than the ones
// refused below, so "make homework" passes. In "make the work easier", the adjective phrase shows
// that "make" has its causative sense, and the test fails.
bool MotPrecedeDeDoNonSuiviDeAdj(const NoeudEN* n) {
  if (!MotPrecedeDeDo(n)) return false;
  const NoeudEN* suivant = Suivant(n);
  if (!suivant) return true;
  if (Est(suivant, Chunk::B_ADJP) || Est(suivant, Mot::More) || Est(suivant, Mot::Less)) return false;
  if (!Est(suivant, Mot::The)) return true;
  // "make the work the easiest part", but not "make the work the most": a superlative may follow.
  const NoeudEN* apres = Suivant(suivant);
  if (!apres || Est(apres, Mot::Most) || Est(apres, Mot::Least)) return false;
  // Once "the" follows the noun, any other word rejects too: only a JJS different from "most" and
  // "least" is accepted.
  return Est(apres, Tag::JJS);
}

// The category is needed as well as the ending: the pronoun "something" passes, while the noun
// "clothing" ends in the same letters and fails.
bool PronomTerminantParThing(const NoeudEN* n) {
  return Est(n, Categorie::PronIndef) && n->DonneMot().TerminePar(u"thing");
}

// The object of a verb: attached as dobj, or as the subject of its passive.
static const NoeudEN* ObjetDuVerbe(const NoeudEN* verbe) {
  if (!verbe) return nullptr;
  // The active object wins if both relations are present. In "a mistake was made" there is no
  // dobj, and the noun is reached through nsubjpass on the next line. The result is null when the
  // verb has neither.
  if (const NoeudEN* objet = verbe->ChercheFilleAvecRelation(Relation::dobj)) return objet;
  return verbe->ChercheFilleAvecRelation(Relation::nsubjpass);
}

// The noun must itself hold one of the two relations, so both "they took a decision" and "a
// decision was taken" match, but not a "decision" attached to the verb in some other way.
bool VerbeTakeAvecDecision(const NoeudEN* n) {
  return Est(n, Mot::Take) && Fille(n, Tous(Mot::Decision, UnDe(Relation::dobj, Relation::nsubjpass)));
}

// A base verb within three words to the right marks "do" as an auxiliary. In "do they often play",
// the verb "play" is the third word after "do", so the test fails; in "do the dishes" nothing of
// the kind follows and it passes.
bool VerbeDoNonAux(const NoeudEN* n) { return VerbeDo(n) && !ADroite(n, VerbeBase, 3); }
bool VerbeDoNonAuxOuVerbeMake(const NoeudEN* n) { return VerbeMake(n) || VerbeDoNonAux(n); }

// The noun is looked for in three places, any of which is enough: among the children of the verb,
// as its head, and as the next word. The head covers "the mistakes they did", where the verb hangs
// under its noun. The last place still finds an adjacent noun that the parser attached elsewhere.
// The relation is not checked, unlike in ObjetDuVerbe.
bool VerbeDoSuiviDeMotPrecedeDeMake(const NoeudEN* n) {
  if (!VerbeDoNonAux(n)) return false;
  if (Fille(n, MotPrecedeDeMake)) return true;
  return MotPrecedeDeMake(Mere(n)) || MotPrecedeDeMake(Suivant(n));
}

// The verb, then an object with the light verb `attendue` and without that of the verb used.
static bool ObjetDUnAutreVerbeLeger(const NoeudEN* verbe, Propriete attendue, Propriete utilisee) {
  const NoeudEN* objet = ObjetDuVerbe(verbe);
  // A noun that carries both properties is left alone, because the verb used is then acceptable.
  // If a noun goes with "make" and with "take", VerbeTakeSuiviDeMotPrecedeDeMake stays false for
  // it.
  return Est(objet, attendue) && !Est(objet, utilisee);
}

// In this function and its twins, the property of the suggested verb is passed first and that of
// the verb in the text second, while the function name gives them in the opposite order. Swapping
// the arguments would match the nouns that are already used correctly.
bool VerbeMakeSuiviDeMotPrecedeDeHave(const NoeudEN* n) {
  return VerbeMake(n) && ObjetDUnAutreVerbeLeger(n, Propriete::PrecedeDeHave, Propriete::PrecedeDeMake);
}
bool VerbeMakeSuiviDeMotPrecedeDeTake(const NoeudEN* n) {
  return VerbeMake(n) && ObjetDUnAutreVerbeLeger(n, Propriete::PrecedeDeTake, Propriete::PrecedeDeMake);
}
bool VerbeTakeSuiviDeMotPrecedeDeMake(const NoeudEN* n) {
  return Est(n, Mot::Take) && ObjetDUnAutreVerbeLeger(n, Propriete::PrecedeDeMake, Propriete::PrecedeDeTake);
}

// The object is fetched here instead of through ObjetDUnAutreVerbeLeger because its position is
// needed to look for punctuation between it and the verb. The two property tests are the same as
// in that helper.
static bool VerbeGiveSuiviDeMotPrecedeDeMake(const NoeudEN* n) {
  if (!VerbeGive(n)) return false;
  const NoeudEN* objet = ObjetDuVerbe(n);
  // "give, in short, a speech" keeps its object; a full stop between them does not.
  return objet && !Entre(n, objet, PonctuationSaufVirgule) && Est(objet, Propriete::PrecedeDeMake) &&
         !Est(objet, Propriete::PrecedeDeGive);
}
static bool VerbeGiveSuiviDeMotPrecedeDeHave(const NoeudEN* n) {
  return VerbeGive(n) && ObjetDUnAutreVerbeLeger(n, Propriete::PrecedeDeHave, Propriete::PrecedeDeGive);
}
static bool VerbeGiveSuiviDeMotPrecedeDeTake(const NoeudEN* n) {
  return VerbeGive(n) && ObjetDUnAutreVerbeLeger(n, Propriete::PrecedeDeTake, Propriete::PrecedeDeGive);
}
static bool VerbeHaveSuiviDeMotPrecedeDeGive(const NoeudEN* n) {
  return VerbeHave(n) && ObjetDUnAutreVerbeLeger(n, Propriete::PrecedeDeGive, Propriete::PrecedeDeHave);
}
// The verb "have" itself, where its twins take any form that passes for have.
static bool VerbeHaveSuiviDeMotPrecedeDeMake(const NoeudEN* n) {
  return Est(n, Mot::Have) && ObjetDUnAutreVerbeLeger(n, Propriete::PrecedeDeMake, Propriete::PrecedeDeHave);
}
static bool VerbeHaveSuiviDeMotPrecedeDeTake(const NoeudEN* n) {
  return VerbeHave(n) && ObjetDUnAutreVerbeLeger(n, Propriete::PrecedeDeTake, Propriete::PrecedeDeHave);
}
static bool VerbeMakeSuiviDeMotPrecedeDeGive(const NoeudEN* n) {
  return VerbeMake(n) && ObjetDUnAutreVerbeLeger(n, Propriete::PrecedeDeGive, Propriete::PrecedeDeMake);
}
static bool VerbeTakeSuiviDeMotPrecedeDeGive(const NoeudEN* n) {
  return Est(n, Mot::Take) && ObjetDUnAutreVerbeLeger(n, Propriete::PrecedeDeGive, Propriete::PrecedeDeTake);
}
static bool VerbeTakeSuiviDeMotPrecedeDeHave(const NoeudEN* n) {
  return Est(n, Mot::Take) && ObjetDUnAutreVerbeLeger(n, Propriete::PrecedeDeHave, Propriete::PrecedeDeTake);
}

static bool VerbeDoNonAuxDansPhrase(const NoeudEN* n) { return VerbeDoNonAux(n) && DansPhrase(n); }
static bool VerbeMakeDansPhrase(const NoeudEN* n) { return VerbeMake(n) && DansPhrase(n); }

// "He went swimming": a gerund that no adjective follows, even after an adverb ("going really fast" is not).
static bool GerondifNonSuiviDUnAdj(const NoeudEN* n) {
  if (!Gerondif(n)) return false;
  const NoeudEN* suivant = Suivant(n);
  if (!suivant) return true;
  if (Adj(suivant)) return false;
  // One adverb is looked through, and no more: the word after it must be the adjective for the
  // gerund to be refused.
  return !(Adv(suivant) && Adj(Suivant(suivant)));
}

// ---- Actions: the whole replacement, from the first node ----

static bool ConjugueCommeLePremier(CorrectionCandidate& c, Mot verbe, Vue suite = {}) {
  // Without a first node or a conjugated form, the function returns false and leaves the candidate
  // as it was. The suffix is glued on as it stands, so it must bring its own space: a first node
  // "departed" with Mot::Get and " rid" gives "got rid".
  if (!c.premier) return false;
  const ChaineN forme = c.premier->ConjugueSelonTag(verbe);
  return !forme.empty() && c.Remplace(Joins({forme, suite}));
}

// This does not go through ConjugueCommeLePremier because "be" must agree with the subject as well
// as follow the tag. "Passes" with a singular subject gives "is on", and "passed" gives "was on".
static bool RemplaceParBeOn(CorrectionCandidate& c) {
  const ChaineN be = DonneBeSelonVerbeEtSujet(c.premier);
  return !be.empty() && c.Remplace(Joins({be, u" on"}));
}
static bool RemplaceParGetRid(CorrectionCandidate& c) { return ConjugueCommeLePremier(c, Mot::Get, u" rid"); }
static bool RemplaceParVerbeHoover(CorrectionCandidate& c) { return ConjugueCommeLePremier(c, Mot::Hoover); }
static bool RemplaceParVerbeShoot(CorrectionCandidate& c) { return ConjugueCommeLePremier(c, Mot::Shoot); }
static bool RemplaceParVerbeSweep(CorrectionCandidate& c) { return ConjugueCommeLePremier(c, Mot::Sweep); }
static bool RemplaceParVerbeVacuum(CorrectionCandidate& c) { return ConjugueCommeLePremier(c, Mot::Vacuum); }
// The form of "do" comes from the tag alone, so the case of the first node is put back on it
// explicitly: "Made" at the start of a sentence gives "Did".
static bool RemplaceParVerbeDo(CorrectionCandidate& c) {
  return c.premier &&
         c.Remplace(AppliqueCasseDuNoeud(c.premier, DonneFormeDeDoSelonTag(c.premier->DonneNoTag(), false)));
}
static bool RemplaceParVerbeGive(CorrectionCandidate& c) { return ConjugueCommeLePremier(c, Mot::Give); }
static bool RemplaceParVerbeMake(CorrectionCandidate& c) { return ConjugueCommeLePremier(c, Mot::Make); }
static bool RemplaceParVerbeTake(CorrectionCandidate& c) { return ConjugueCommeLePremier(c, Mot::Take); }
static bool RemplaceParVerbeThrow(CorrectionCandidate& c) { return ConjugueCommeLePremier(c, Mot::Throw); }
static bool RemplaceParVerbePlay(CorrectionCandidate& c) { return ConjugueCommeLePremier(c, Mot::Play); }

// ---- Messages ----

static Message MsgConfusionPass(const CorrectionCandidate& c) {
  // The wording already contains "pass", so the quoted expression starts at the second node and
  // runs to the last one. It stays empty if the reading or either end is absent.
  const Hypothese* lecture = c.DonneHypothese();
  const ChaineN expression = lecture && c.DonneDeuxiemeNoeud() && c.dernier
                                 ? lecture->DonneTexteEntre(c.DonneDeuxiemeNoeud(), c.dernier)
                                 : ChaineN();
  // The message names the verb in its base form when the corrected first node is available, and
  // otherwise falls back on the replacement as written. For "passed the vacuum" corrected to
  // "vacuumed", it speaks of "pass the vacuum" and of the verb "vacuum".
  const ChaineN verbe = c.premierCorrige ? c.premierCorrige->DonneVerbeEnBase() : ChaineN(c.remplacement);
  return {Formate(u"The verb \vGpass\vg is a false friend in the expression \vI*pass %s\vi. Replace the whole "
                  u"expression with the verb \vG%s\vg.",
                  expression, verbe),
          Niveau::Certain, CodeErreur::EN_FalseFriend, Guide::LienDicoDef, Regroupement::Confusions};
}

// The text is the same as in MsgConfusionLightVerbs; only the error code differs, so a change of
// wording has to be made in both.
static Message MsgConfusionDoMake(const CorrectionCandidate& c) {
  return {Formate(u"The context suggests that you should use \vG%s\vg instead of \vG%s\vg.", c.remplacement,
                  c.DonneMotPremierNoeud()),
          Niveau::Certain, CodeErreur::EN_DoMake, Guide::Lex_DoMakeHaveTake, Regroupement::Confusions};
}

// The verb that the noun labelled "motPrecedeDe" usually takes, of the two that the message compares.
static Message DonneMsgConfusionVerbesLegers(const CorrectionCandidate& c, Vue x, Vue y) {
  ChaineN texte;
  // The label must be set by the rule. Without it, or without a first node, the message falls back
  // on comparing the replacement with the first word.
  if (const NoeudEN* nom = c.DonneNoeud(u"motPrecedeDe"); nom && c.premier) {
    // The base form in lower case lets "Made" be compared with u"make".
    const ChaineN utilise = EnMinuscules(c.premier->DonneVerbeEnBase());
    // The suggested verb is the one of the pair that was not used: with x "do" and y "make", a
    // text with "made" is told "usually do, not make". If the verb used is neither of them, x is
    // suggested, so the order of the pair matters then. The suggestion is not taken from
    // c.remplacement, so a rule has to choose the message that matches its action.
    texte = Formate(u"The light verb preceding the noun \vG%s\vg is usually \vG%s\vg, not \vG%s\vg.",
                    EnMinuscules(nom->DonneFormeCanonique()), utilise.Egal(x) ? y : x, utilise);
  } else {
    texte = Formate(u"The context suggests that you should use \vG%s\vg instead of \vG%s\vg.", c.remplacement,
                    c.DonneMotPremierNoeud());
  }
  return {texte, Niveau::Certain, CodeErreur::EN_LightVerbs, Guide::Lex_DoMakeHaveTake, Regroupement::Confusions};
}

static Message MsgConfusionLightVerbs(const CorrectionCandidate& c) {
  return {Formate(u"The context suggests that you should use \vG%s\vg instead of \vG%s\vg.", c.remplacement,
                  c.DonneMotPremierNoeud()),
          Niveau::Certain, CodeErreur::EN_LightVerbs, Guide::Lex_DoMakeHaveTake, Regroupement::Confusions};
}
static Message MsgConfusionLightVerbsDoMake(const CorrectionCandidate& c) {
  return DonneMsgConfusionVerbesLegers(c, u"do", u"make");
}
static Message MsgConfusionLightVerbsHaveMake(const CorrectionCandidate& c) {
  return DonneMsgConfusionVerbesLegers(c, u"have", u"make");
}
static Message MsgConfusionLightVerbsTakeMake(const CorrectionCandidate& c) {
  return DonneMsgConfusionVerbesLegers(c, u"take", u"make");
}

static Message MsgConfusionLightVerbsGiveHave(const CorrectionCandidate& c) {
  return DonneMsgConfusionVerbesLegers(c, u"give", u"have");
}
static Message MsgConfusionLightVerbsGiveMake(const CorrectionCandidate& c) {
  return DonneMsgConfusionVerbesLegers(c, u"give", u"make");
}
static Message MsgConfusionLightVerbsGiveTake(const CorrectionCandidate& c) {
  return DonneMsgConfusionVerbesLegers(c, u"give", u"take");
}
// This is the pair of MsgConfusionLightVerbsGiveTake in the other order. The two give the same
// text unless the first verb is neither "give" nor "take", when this one suggests "take".
static Message MsgConfusionLightVerbsTakeGive(const CorrectionCandidate& c) {
  return DonneMsgConfusionVerbesLegers(c, u"take", u"give");
}
static Message MsgConfusionLightVerbsTakeHave(const CorrectionCandidate& c) {
  return DonneMsgConfusionVerbesLegers(c, u"take", u"have");
}

// "Took a decision" gets "made" as its suggestion, in the form of the first node; without one, the
// plain "make" is shown. The level is Possible because the expression is accepted in British
// usage.
static Message MsgTakeADecision(const CorrectionCandidate& c) {
  return {Formate(u"In non-UK English, the noun \vGdecision\vg is usually used with the verb \vGmake\vg. In the UK, "
                  u"\vGmake a decision\vg is also used more frequently than \vGtake a decision\vg, which usually "
                  u"implies an “important or formal decision”. Consider using \vG%s\vg here.",
                  c.premier ? c.premier->ConjugueSelonTag(Mot::Make) : ChaineN(u"make")),
          Niveau::Possible, CodeErreur::EN_Make, Guide::Lex_DoMakeHaveTake, Regroupement::AlerteConfusions};
}

// These texts do not depend on the candidate, so they need no function. The string at the head of
// each entry is its name and should stay distinct from those of the message functions.
constexpr MessageFixe kMessagesFixes[] = {
    {"MsgAlerteDressTrain",
     u"Do not confuse the expression \vGdress an animal\vg (\vIput clothes on it\vi) and \vGtrain an animal\vg "
     u"(\vIteach it to do something\vi).",
     Niveau::Possible, CodeErreur::EN_FalseFriend, Guide::LienDicoDef, Regroupement::AlerteConfusions},
    {"MsgConfusionTurnShoot",
     u"The verb \vGturn\vg is a false friend if you use it in the sense of \vItake a video\vi. Replace it with the "
     u"verb \vGshoot\vg.",
     Niveau::Certain, CodeErreur::EN_TurnShoot, Guide::LienDicoDef, Regroupement::Confusions},
    {"MsgDepartOneself",
     u"The expression \vGdepart oneself of\vg is not a proper English expression. Replace it with the expression "
     u"\vGget rid of\vg.",
     Niveau::Certain, CodeErreur::EN_FalseFriend, Guide::LienDicoDef, Regroupement::Confusions},
    {"MsgPassAt",
     u"The expression \vGpass at\vg is not a proper English expression. Replace it with the expression \vGbe on "
     u"at\vg.",
     Niveau::Certain, CodeErreur::EN_FalseFriend, Guide::LienDicoDef, Regroupement::Confusions},
    {"MsgVerbeAvecParty", u"It is more common to say \vGhave\vg or \vGthrow a party\vg.", Niveau::Certain,
     CodeErreur::EN_WrongVerb, Guide::LienDicoDef, Regroupement::Confusions},
};

// A new static test, action or message has to be added to this list, since nothing else here
// refers to most of them. DonneBeSelonVerbeEtSujet is absent because it returns a string for other
// code to use and is called directly.
void EnregistreVerbesLegers(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, HeureOuEntierInferieurA13, SynonymeDeShow, VerbeDepart, VerbePass, VerbeDressARemplacerParTrain,
             VerbeTurnDansContexteDeVerbeShoot, MotPrecedeDeDo, MotPrecedeDeGive, MotPrecedeDeHave, MotPrecedeDeMake,
             MotPrecedeDeTake, MotPrecedeDeDoNonSuiviDeAdj, PronomTerminantParThing, VerbeTakeAvecDecision,
             VerbeDoNonAux, VerbeDoNonAuxOuVerbeMake, VerbeDoSuiviDeMotPrecedeDeMake, VerbeMakeSuiviDeMotPrecedeDeHave,
             VerbeMakeSuiviDeMotPrecedeDeTake, VerbeTakeSuiviDeMotPrecedeDeMake, RemplaceParBeOn, RemplaceParGetRid,
             RemplaceParVerbeHoover, RemplaceParVerbeShoot, RemplaceParVerbeSweep, RemplaceParVerbeVacuum,
             RemplaceParVerbeDo, RemplaceParVerbeGive, RemplaceParVerbeMake, RemplaceParVerbeTake,
             RemplaceParVerbeThrow, MsgConfusionPass, MsgConfusionDoMake, MsgConfusionLightVerbs,
             MsgConfusionLightVerbsDoMake, MsgConfusionLightVerbsHaveMake, MsgConfusionLightVerbsTakeMake,
             MsgTakeADecision, VerbeGiveSuiviDeMotPrecedeDeMake, VerbeGiveSuiviDeMotPrecedeDeHave,
             VerbeGiveSuiviDeMotPrecedeDeTake, VerbeHaveSuiviDeMotPrecedeDeGive, VerbeHaveSuiviDeMotPrecedeDeMake,
             VerbeHaveSuiviDeMotPrecedeDeTake, VerbeMakeSuiviDeMotPrecedeDeGive, VerbeTakeSuiviDeMotPrecedeDeGive,
             VerbeTakeSuiviDeMotPrecedeDeHave, VerbeDoNonAuxDansPhrase, VerbeMakeDansPhrase, GerondifNonSuiviDUnAdj,
             MsgConfusionLightVerbsGiveHave, MsgConfusionLightVerbsGiveMake, MsgConfusionLightVerbsGiveTake,
             MsgConfusionLightVerbsTakeGive, MsgConfusionLightVerbsTakeHave, RemplaceParVerbePlay);
  registre.Ajoute(kMessagesFixes);
}

}  // namespace parlix
