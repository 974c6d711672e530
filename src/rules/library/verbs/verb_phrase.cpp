/*
 * Recognises auxiliaries, modals and verb forms in a sentence, rewrites some of them and builds
 * the messages that explain the corrections. Predicates take a node and judge it by its word, tag,
 * inflection and neighbours; actions write a replacement into a CorrectionCandidate; message
 * functions then read that candidate, quoting its words, its replacement or its labelled node.
 * Small static helpers carry the shared conditions on position and question, so a change there
 * reaches many predicates at once. EnregistreGroupeVerbal hands the functions and the table of
 * fixed messages to the registry, under the names by which they are known.
 */
#include "rules/library/verbs/verb_phrase.h"

#include "dictionary/form.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/subject_number.h"
#include "rules/library/shared/verb_forms.h"
#include "rules/library/verbs/verb_complements.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/word_forms.h"

namespace parlix {

// A null node has no previous word either, so without the first test it would pass for the start
// of a sentence.
static bool EnTete(const NoeudEN* n) { return n && !Precedent(n); }

// Not the same as !EnTete(n), which is true for a null node: here there must be a word before, and
// ModalPasDebutPhrasePasPrecedeDeVerbe goes on to examine it.
static bool PasEnTete(const NoeudEN* n) { return Precedent(n); }

// A question mark on the right is not enough, since an interrogative word may also open a
// subordinate clause. In "Do you know where he lives?" the conjugated "Do" stands to the left of
// "where", so it is refused; in "Where does he live?" nothing precedes it and it is accepted.
static bool OuvreUneQuestion(const NoeudEN* n) { return ADroite(n, u"?") && !AGauche(n, VerbeConjuguay); }

static bool HaveFini(const NoeudEN* n) { return HavePresent(n) || HavePastTense(n); }

// Keeps the be of "there is" and of "do be" from being read as a passive or progressive auxiliary:
// in "there is broken glass", "broken" describes the glass and does not form a passive with "is".
static bool PasApresDoNiThere(const NoeudEN* n) { return PasThere(Precedent(n)) && !VerbeDo(Precedent(n)); }

bool AdvInterrogatifDansQuestion(const NoeudEN* n) { return AdvInterro(n) && OuvreUneQuestion(n); }

bool DeterInterrogatifDansQuestion(const NoeudEN* n) { return Est(n, Categorie::DeterInterro) && OuvreUneQuestion(n); }

bool PronomInterrogatifDansQuestion(const NoeudEN* n) { return PronomInterrogatif(n) && OuvreUneQuestion(n); }

bool AuxContractionAposD(const NoeudEN* n) {
  return Est(n, u"'d") && PronomPersonnelSujetOuHereOuThereOuThatOuPronomInterroOuAdvInterro(Precedent(n));
}

// The possessive tag is accepted too, because the tagger can give it to a contracted "is" or
// "has". The previous word then settles the matter: "he" or "that" takes no possessive "'s",
// whereas after a noun, as in "the dog's", the reading stays open and the test fails.
bool AuxContractionAposS(const NoeudEN* n) {
  return Est(n, u"'s") && Est(n, {Tag::VBZ, Tag::POS}) &&
         PronomPersonnelSujet3eSingOuHereOuThereOuThatOuPronomInterroOuAdvInterro(Precedent(n));
}

bool AuxPerfectContractionPas3eSing(const NoeudEN* n) {
  return Est(n, u"'ve") && Est(n, {Tag::VB, Tag::VBP}) && (Modal(Precedent(n)) || PronomPersonnelSujet(Precedent(n)));
}

bool VerbeBeContractionPas3eSing(const NoeudEN* n) { return Est(n, Tag::VBP) && Est(n, {u"'m", u"'re"}); }

bool AuxDoDebutPhrase(const NoeudEN* n) { return EnTete(n) && AuxDo(n); }

bool AuxPerfectDebutPhraseInterro(const NoeudEN* n) { return EnTete(n) && HaveFini(n) && ADroite(n, u"?"); }

bool AuxPerfectPasDebutPhrase(const NoeudEN* n) { return PasEnTete(n) && HaveFini(n); }

bool AuxPerfectPasDebutPhraseDansPhraseInterro(const NoeudEN* n) {
  return AuxPerfectPasDebutPhrase(n) && DansPhraseInterrogative(n);
}

// Leaves out the second have of "have had", including when an adverb comes between, as in "have
// already had": there it is the participle governed by the first one.
bool AuxPerfectPasPrecedayDeHave(const NoeudEN* n) { return AuxPerfect(n) && !ApresAdvEventuel(n, VerbeHave); }

// At the start of a sentence only the base form counts, because a finite form there, as in "Is the
// door closed?", opens a question and has its subject between it and the participle. Elsewhere any
// form of be will do, unless "do" or "there" comes right before it.
bool AuxPassif(const NoeudEN* n) { return EnTete(n) ? BeBaseForm(n) : VerbeBe(n) && PasApresDoNiThere(n); }

// AuxPassif has to come first: it rules out unsuitable nodes before n is dereferenced to find the
// subject.
bool AuxPassifAvecSujetHumain(const NoeudEN* n) { return AuxPassif(n) && SujetHumain(n->TrouveSujet()); }

// Exact complement of AuxPassifAvecSujetHumain among passive auxiliaries, so a rule that treats
// both cases can use the pair without gap or overlap.
bool AuxPassifAvecSujetNonHumain(const NoeudEN* n) { return AuxPassif(n) && !SujetHumain(n->TrouveSujet()); }

// Differs from AuxPassif in refusing "being" and in having no special case for the start of a
// sentence. In "is being built", "being" can carry the passive but cannot introduce another
// present participle.
bool AuxProgressif(const NoeudEN* n) { return VerbeBePasProgressif(n) && PasApresDoNiThere(n); }

bool VerbeBePasParticipePassay(const NoeudEN* n) { return VerbeBe(n) && !BePastParticiple(n); }

bool VerbeBePasProgressif(const NoeudEN* n) { return VerbeBe(n) && !BeProgressive(n); }

bool VerbeBePasBasePasContraction(const NoeudEN* n) { return Est(n, Mot::Be) && !Est(n, Flexion::Base); }

bool BePresentOuPastTenseDebutPhrase(const NoeudEN* n) { return EnTete(n) && BePresentOuPastTense(n); }

bool BePresentOuPastTensePasDebutPhrase(const NoeudEN* n) { return PasEnTete(n) && BePresentOuPastTense(n); }

// Checks an inverted order, where the subject follows the verb. "I" allows am or was, a plural
// pronoun the plural forms, and the other accepted pronouns the third person singular or was: "are
// they" passes, "is they" does not. The first two cases return at once, so that the broader last
// test cannot accept "is I" or "is they".
bool BePresentOuPastTensePasDebutPhraseAccordayAvecProQuiSuit(const NoeudEN* n) {
  const NoeudEN* pronom = Suivant(n);
  if (!BePresentOuPastTensePasDebutPhrase(n)) return false;
  if (Est(pronom, Mot::I)) return Est(n, {Flexion::BeAm, Flexion::BeWas});
  if (PronomPersonnelSujetPlur(pronom)) return Est(n, {Flexion::Passe, Flexion::BeAre});
  return PronomPersonnelSujetOuPronIndefOuWP(pronom) && Est(n, {Flexion::TroisiemeSing, Flexion::BeWas});
}

// "must" and "can" are also nouns, so they are added by their spelling: at the start of a sentence
// they count even when Modal does not recognise them.
bool ModalDebutPhrase(const NoeudEN* n) { return EnTete(n) && (Modal(n) || Est(n, {u"must", u"can"})); }

bool ModalPasDebutPhrase(const NoeudEN* n) { return PasEnTete(n) && Modal(n); }

bool ModalPasDebutPhrasePasPrecedeDeVerbe(const NoeudEN* n) { return ModalPasDebutPhrase(n) && !Verbe(Precedent(n)); }

bool ModalPasAmbiguVerbe(const NoeudEN* n) { return ModalPasAmbigu(n) || ModalAmbiguNom(n); }

bool ModalPasAmbiguVerbeDebutPhrase(const NoeudEN* n) { return EnTete(n) && ModalPasAmbiguVerbe(n); }

bool ModalPasAmbiguVerbePasDebutPhrase(const NoeudEN* n) { return PasEnTete(n) && ModalPasAmbiguVerbe(n); }

// Finds places where a word that looks like a plural noun after the modal must really be a verb,
// as "cooks" in "she can cooks".
bool ModalDevantEtreSuiviDeVerbeBaseAuLieuDeNomPlur(const NoeudEN* n) {
  const NoeudEN* precedent = Precedent(n);
  // In these settings a noun may rightly follow the modal as its subject: "what can dogs eat?"
  // Without a previous word the modal opens the sentence, which again suggests inversion.
  if (!precedent || PronomInterrogatif(precedent) || SuiviDePointInterrogation(n)) return false;
  // "neither" inverts the subject as well ("neither can dogs"), so it blocks this branch, though
  // not the contraction of do or "had better" tested next.
  if ((ModalPasAmbigu(n) || ModalAmbiguNomDesambiguisay(n)) && !Est(precedent, u"neither")) return true;
  return n->EstContractionDeDo() || AuxHadBetter(n);
}

bool VerbePresentOuModal(const NoeudEN* n) { return VerbePresent(n) || Modal(n) || ModalAmbiguNom(n); }

// Frequencies are logarithms: 12 points are about ten times.
static bool VerbeAvecAvanceDe(const NoeudEN* n, unsigned avance) {
  // Without a verb reading there is no verb frequency to compare, and the loop below would be
  // measuring against nothing.
  if (!PeutEtre(n, Categorie::Verb)) return false;
  // The best verb reading is set against each other reading on its own; the frequencies of the
  // rivals are not added up.
  const unsigned verbe = n->DonneFrequenceMaxCateg(Categorie::Verb);
  for (const Lecture& lecture : n->DonneLectures()) {
    // With a verb at 40 and an advance of 10, a noun at 30 gives 40 and passes, while one at 31
    // gives 41 and fails, so an exact tie is enough. The advance is added on the left because
    // `verbe - avance` is unsigned and would wrap round: 5 - 10 would become a huge number and let
    // every rival pass.
    if (!lecture->EstVerbe() && static_cast<unsigned>(lecture->DonneFrequence()) + avance > verbe) return false;
  }
  // Also reached when the word has verb readings only: with no rival, no advance is too large.
  return true;
}

// With no advance required, a verb that is just as frequent as its strongest rival still passes.
bool PlutotVerbe(const NoeudEN* n) { return VerbeAvecAvanceDe(n, 0); }

// On the scale above, 10 points are 10 to the power 10/12, so the verb must be about 6.8 times as
// frequent as each other reading.
bool SurtoutVerbe(const NoeudEN* n) { return VerbeAvecAvanceDe(n, 10); }

bool Forward(const NoeudEN* n) { return Est(n, Mot::Forward); }

bool VerbeSuppose(const NoeudEN* n) { return Est(n, Mot::Suppose); }

// The noun "use" shares the same dictionary word, hence the separate check that the node is a
// verb. Both past values are listed because "used" can be read as either.
bool UsePastTense(const NoeudEN* n) {
  return Est(n, Mot::Use) && n->EstVerbe() && Est(n, {Flexion::Passe, Flexion::ParticipePasse});
}

// Defined by exclusion: every verb form of use passes except "using", so the past participle is
// accepted here too.
bool UsePresentOuPastTense(const NoeudEN* n) {
  return Est(n, Mot::Use) && n->EstVerbe() && !Est(n, Flexion::ParticipePresent);
}

// Decides whether a past form after "to" is a mistake for the infinitive ("want to worked") or a
// modifier after the preposition ("listen to recorded music"). Clear cases return early; the rest
// depend on the word before "to", then on the words after the verb.
bool VerbeNePouvantSuivreToInf(const NoeudEN* n) {
  // Leaves the past forms. Base forms are correct after "to", while -ing and third person forms
  // are outside this test; of be, only "been" goes on.
  if (!VerbePasBasePasPartPresent(n) || Est(n, Tag::VBZ) || (VerbeBe(n) && !BePastParticiple(n))) return false;
  // An irregular form that is not also an adjective, such as "went", cannot modify a noun, so no
  // context is needed.
  if (!Ambigu(n, Categorie::Verb, Categorie::Adj) && !FinitPar(n, u"ed")) return true;
  // With "to" directly before the verb, the second word back is the one that governs "to".
  const NoeudEN* recteur = Precedent(n, 2);
  const NoeudEN* suivant = Suivant(n);
  if (VerbeSelonCategOuTag(recteur)) {
    // After a verb, a following noun leaves the modifier reading open, except after have and need,
    // which take an infinitive: "need to finished work" is wrong even though a noun follows.
    if (!Nom(suivant) || Est(recteur, {Mot::Have, Mot::Need})) return true;
  } else if (recteur && !NomCommun(recteur) && !TagAdjectif(recteur)) {
    // A governing word that is neither a verb, a common noun nor an adjective, such as a pronoun,
    // gives no support to the modifier reading.
    return true;
  }
  // Reached when the governing word is a noun, an adjective or absent, or is a verb with a noun
  // after the form. A noun next means the form modifies it; an indefinite pronoun does not count
  // as such a noun.
  if (!suivant || (Nom(suivant) && !PronomIndefini(suivant))) return false;
  // In "to tired and hungry people" the conjunction joins two adjectives, so the form is a
  // modifier although no noun follows it directly.
  return !(ConjonctionCoordination(suivant) && Adj(Suivant(suivant)));
}

// The form of be agrees with the word before the candidate, not with the candidate, whose own text
// is kept after it. An empty candidate gives false before its neighbour is looked up.
bool AjouteDebutBePastTenseConjuguayAvecMotPrec(CorrectionCandidate& c) {
  return c.premier && c.Remplace(Joins({DonneFormeDeBe(Precedent(c.premier), true), u" ", c.DonneTexteNoeuds()}));
}

// Swaps a form of do for the form of be with the same tense, person and negation. The tests run
// from the most specific form to the least, and each later one relies on the earlier ones having
// returned.
bool ConjugueBeSelonDo(CorrectionCandidate& c) {
  const NoeudEN* verbe = c.premier;
  if (!Est(verbe, Mot::Do) && !Est(verbe, &NoeudEN::EstContractionDeDo)) return false;
  const bool negatif = FinitParNt(verbe);
  const NoeudEN* precedent = Precedent(verbe);
  // "I" is looked for both as the subject found and as the word just before, so either one is
  // enough to choose "am" or "was".
  const bool moi = Est(verbe->TrouveSujet(), Mot::I) || Est(precedent, Mot::I);
  if (Est(verbe, {u"does", u"doesn't"})) return c.Remplace(negatif ? u"isn't" : u"is");
  if (Est(verbe, {u"did", u"didn't"})) {
    // "did" is the same for all persons, whereas be must choose: "he did" gives "was", "they did"
    // gives "were".
    const bool singulier = moi || Sujet1reOu3eSing(verbe) || PronomPersonnelSujet3eSing(precedent);
    return c.Remplace(singulier ? (negatif ? u"wasn't" : u"was") : (negatif ? u"weren't" : u"were"));
  }
  // "doesn't" and "didn't" have already returned, which leaves "don't". "am" has no standard
  // contraction with "not", so after "I" two words are written.
  if (negatif) return c.Remplace(moi ? u"am not" : u"aren't");
  // "do" may be an infinitive or a present. A nearby "to" on the left makes it "be" and takes
  // priority over the subject; otherwise "I" gives "am" and the rest "are".
  if (Est(verbe, Flexion::Base)) return c.Remplace(AGauche(verbe, To, 2) ? u"be" : moi ? u"am" : u"are");
  return c.Remplace(Est(verbe, Flexion::ParticipePasse) ? u"been" : u"being");
}

// The reverse of ConjugueBeSelonDo, but a plain lookup by spelling: do makes fewer distinctions,
// so "be", "am" and "are" all give "do" and no subject is needed. "weren't" gives "didn't". A form
// with no row, such as "'re", returns false and leaves the candidate as it was.
bool ConjugueDoSelonBe(CorrectionCandidate& c) {
  constexpr std::pair<Vue, Vue> kFormes[] = {{u"be", u"do"},        {u"am", u"do"},         {u"are", u"do"},
                                             {u"is", u"does"},      {u"was", u"did"},       {u"were", u"did"},
                                             {u"been", u"done"},    {u"being", u"doing"},   {u"isn't", u"doesn't"},
                                             {u"aren't", u"don't"}, {u"wasn't", u"didn't"}, {u"weren't", u"didn't"}};
  for (const auto& [formeDeBe, formeDeDo] : kFormes) {
    if (Est(c.premier, formeDeBe)) return c.Remplace(formeDeDo);
  }
  return false;
}

// Prepares the replacement for quoting in mid-sentence. Blanks inside it must survive, since
// AuxiliairePropose splits the result on them to keep the first word: "Does he" becomes "does he",
// then "does".
static ChaineN MotPropose(const CorrectionCandidate& c) { return EnMinuscules(SansBlancs(c.remplacement)); }

// The replacement may go on with the words that follow the auxiliary.
static ChaineN AuxiliairePropose(const CorrectionCandidate& c) { return Jetonise(MotPropose(c), u' ').front(); }

// Shared wording for the perfect, passive and progressive messages. The verb is cited in its base
// form, whatever form was typed, since the sentence goes on to name the form it should take.
static Message MessageApresAuxiliaire(const CorrectionCandidate& c, Vue forme, Vue auxiliaire, CodeErreur code,
                                      Guide guide) {
  // The leading blank belongs to this optional part, so with no labelled node the sentence still
  // ends cleanly in "auxiliary."
  const ChaineN mot = c.DonneNoeud() ? Formate(u" \vI%s\vi", EnMinuscules(MotDe(c.DonneNoeud()))) : ChaineN();
  return {Formate(u"The verb \vG%s\vg should be in the %s form when it follows the %s auxiliary%s.",
                  DonneFormeDuVerbe(c.DonneMotPremierNoeud()), forme, auxiliaire, mot),
          Niveau::Certain, code, guide, Regroupement::FormeVerbe};
}

Message MsgHavePastPart(const CorrectionCandidate& c) {
  // "have" and "has" lead to the present perfect guide, anything else to the past perfect one.
  // "'d" is excluded by name because it can count as a base form, yet here it stands for "had".
  const bool present = (Est(c.DonneNoeud(), Flexion::Base) && !Est(c.DonneNoeud(), u"'d")) ||
                       Est(c.DonneNoeud(), Flexion::TroisiemeSing);
  return MessageApresAuxiliaire(c, u"past participle", u"perfect", CodeErreur::EN_PastParticiple,
                                present ? Guide::Gram_PresentPerfect : Guide::Gram_PastPerfect);
}

Message MsgPassivePastPart(const CorrectionCandidate& c) {
  return MessageApresAuxiliaire(c, u"past participle", u"passive", CodeErreur::EN_PastParticiple,
                                Guide::Gram_PassiveVoice);
}

Message MsgProgrPresentPart(const CorrectionCandidate& c) {
  return MessageApresAuxiliaire(c, u"present participle", u"progressive", CodeErreur::EN_PresentParticiple,
                                BePastTense(c.DonneNoeud()) ? Guide::Gram_Past : Guide::Gram_Present);
}

Message MsgModalBaseForm(const CorrectionCandidate& c) {
  const NoeudEN* modal = c.DonneNoeud();
  ChaineN mots = EnMinuscules(MotDe(modal));
  // "had better" works as a modal in two words. When the labelled word is have, "better" is
  // searched for between it and the verb so that the message quotes "had better" and not just
  // "had".
  if (const NoeudEN* better = Est(modal, Mot::Have) ? Entre(modal, c.premier, Better) : nullptr)
    mots += u" " + EnMinuscules(better->DonneMot());
  const ChaineN exemple = modal ? Formate(u" such as \vI%s\vi", mots) : ChaineN();
  return {Formate(u"The verb \vG%s\vg should be in the base form when it follows a modal auxiliary%s.",
                  DonneFormeDuVerbe(c.DonneMotPremierNoeud()), exemple),
          Niveau::Certain, CodeErreur::EN_BaseForm, Guide::Gram_AuxiliaryVerbs, Regroupement::FormeVerbe};
}

// Ignores the candidate, yet cannot join kMessagesFixes: its text includes formatted dictionary
// words, built when the function is called, while that table holds literals.
Message MsgAlerteConfusionBrokeBroken(const CorrectionCandidate&) {
  return {Formate(u"Do not confuse %s (“that has no money” or “out of business”) with %s (past participle of the verb "
                  u"\vIbreak\vi).",
                  FormateMotPredefini(Mot::Broke, true), FormateLienMot(DonneFormePredefinie(Mot::Break), u"broken")),
          Niveau::Possible, CodeErreur::EN_PastParticiple, Guide::Gram_PassiveVoice, Regroupement::AlerteFormeVerbe};
}

Message MsgToFoundOuFind(const CorrectionCandidate&) {
  return {
      Formate(u"Do not confuse %s (“to start something”) with the past tense of %s. If you mean the latter, you should "
              u"write \vGfind\vg, because the particle \vGto\vg should be followed by the base form of the verb.",
              FormateMotPredefini(Mot::Found, true), FormateMotPredefini(Mot::Find, true)),
      Niveau::Possible, CodeErreur::EN_ToFoundToFind, Guide::Gram_IrregularVerbs, Regroupement::AlerteFormeVerbe};
}

Message MsgAuxDsCtx(const CorrectionCandidate& c) {
  return {Formate(u"The auxiliary \vG%s\vg is needed in this context.", AuxiliairePropose(c)), Niveau::Certain,
          CodeErreur::EN_VerbForm, Guide::Gram_AuxiliaryVerbs, Regroupement::FormeVerbe};
}

// Quotes the last node as the conflicting auxiliary, so a rule using this message must end its
// match on that word: for "do can", on "can".
Message MsgDoAux(const CorrectionCandidate& c) {
  return {Formate(u"The auxiliary \vGdo\vg cannot combine with another auxiliary (\vG%s\vg in this instance).",
                  EnMinuscules(c.DonneMotDernierNoeud())),
          Niveau::Certain, CodeErreur::EN_VerbForm, Guide::Gram_AuxiliaryVerbs, Regroupement::FormeVerbe};
}

Message MsgFormeNonContractee(const CorrectionCandidate& c) {
  return {Formate(u"The verb form \vG%s\vg cannot be contracted when it's the last word of a sentence.", MotPropose(c)),
          Niveau::Certain, CodeErreur::EN_VerbForm, Guide::Gram_ContractionIntro, Regroupement::FormeVerbe};
}

Message MsgMissingAuxDoInQuestions(const CorrectionCandidate& c) {
  return {Formate(u"This interrogative sentence requires the auxiliary \vG%s\vg.", AuxiliairePropose(c)),
          Niveau::Certain, CodeErreur::EN_MissingAux, Guide::Gram_AuxiliaryVerbs, Regroupement::FormeVerbe};
}

Message MsgMissingParticleTo(const CorrectionCandidate& c) {
  const NoeudEN* noeud = Est(c.premier, Mot::For) ? c.dernier : c.premier;  // "for buy" becomes "to buy"
  // The blank after the verb is inside the optional part, so without a node the sentence reads
  // "the verb in this context" with a single space.
  const ChaineN verbe = noeud ? Formate(u"\vG%s \vg", EnMinuscules(noeud->DonneMot())) : ChaineN();
  return {Formate(u"The particle \vGto\vg should precede the verb %sin this context.", verbe), Niveau::Certain,
          CodeErreur::EN_ToParticle, Guide::Gram_Tense, Regroupement::FormeVerbe};
}

// Quotes the entire replacement, unlike MsgMissingProgrAux, which keeps its first word. It suits a
// correction that inserts the auxiliary alone: "has eaten" would be quoted in full as the
// auxiliary.
Message MsgMissingPerfectAux(const CorrectionCandidate& c) {
  return {Formate(u"The present perfect auxiliary \vG%s\vg is missing.", MotPropose(c)), Niveau::Certain,
          CodeErreur::EN_MissingAux, Guide::Gram_PresentPerfect, Regroupement::FormeVerbe};
}

Message MsgMissingProgrAux(const CorrectionCandidate& c) {
  return {Formate(u"The progressive auxiliary \vG%s\vg is missing.", AuxiliairePropose(c)), Niveau::Certain,
          CodeErreur::EN_MissingAux, Guide::Gram_Present, Regroupement::FormeVerbe};
}

// The sentence has no wording for an absent labelled word, unlike MessageApresAuxiliaire, which is
// why the registration below demands the label "#" for this message.
Message MsgPartPassayApresMot(const CorrectionCandidate& c) {
  return {Formate(u"The verb following \vG%s\vg should be a past participle.", MotDe(c.DonneNoeud())), Niveau::Certain,
          CodeErreur::EN_PastParticiple, Guide::Gram_ConjugationIntro, Regroupement::FormeVerbe};
}

Message MsgPartPassayDansCtx(const CorrectionCandidate& c) {
  return {Formate(u"The past participle \vG%s\vg should be used in this context.", c.remplacement), Niveau::Certain,
          CodeErreur::EN_PastParticiple, Guide::Gram_ConjugationIntro, Regroupement::FormeVerbe};
}

// The replacement is quoted as the verb, so it must hold the base form only; a replacement such as
// "to go" would appear whole after "the verb".
Message MsgToBaseForm(const CorrectionCandidate& c) {
  return {Formate(u"The particle \vGto\vg should be followed by the base form of the verb \vG%s\vg.", MotPropose(c)),
          Niveau::Certain, CodeErreur::EN_BaseForm, Guide::Gram_Tense, Regroupement::FormeVerbe};
}

// Messages whose text does not depend on the candidate. Their names are plain strings here, so the
// compiler will not notice a misspelt one, whereas a function listed in ENREGISTRE must exist.
constexpr MessageFixe kMessagesFixes[] = {
    {"MsgAlerteAposDFormeNonContractee",
     u"The contracted verb form \vG'd\vg cannot be placed at the end of a sentence. Depending on the verb it replaces, "
     u"correct it by \vGhad\vg or \vGwould\vg.",
     Niveau::Probable, CodeErreur::EN_VerbForm, Guide::Gram_ContractionIntro, Regroupement::AlerteFormeVerbe},
    {"MsgAlerteAposSFormeNonContractee",
     u"The contracted verb form \vG's\vg cannot be placed at the end of a sentence. Depending on the verb it replaces, "
     u"correct it by \vGhas\vg or \vGis\vg.",
     Niveau::Probable, CodeErreur::EN_VerbForm, Guide::Gram_ContractionIntro, Regroupement::AlerteFormeVerbe},
    {"MsgAlerteMaynt", u"The contracted verb form \vGmayn't\vg is archaic. Use \vGmay not\vg instead.",
     Niveau::Probable, CodeErreur::EN_NonContractedForm, Guide::Gram_ContractionIntro, Regroupement::AlerteGraphie},
    {"MsgBeBeing", u"The verb \vGbe\vg should be in the present participle form in this context.", Niveau::Certain,
     CodeErreur::EN_PresentParticiple, Guide::Gram_PassiveVoice, Regroupement::FormeVerbe},
    {"MsgBeenBeing", u"The verb \vGbeen\vg should be in the present participle form in this context.", Niveau::Certain,
     CodeErreur::EN_PresentParticiple, Guide::Gram_PassiveVoice, Regroupement::FormeVerbe},
    {"MsgInfinitivePasCan", u"The modal \vGcan\vg cannot be used instead of the infinitive.", Niveau::Certain,
     CodeErreur::EN_BareInfinitive, Guide::Gram_InfinitiveFormAfterVerb, Regroupement::AlerteFormeVerbe},
    {"MsgMissingBe", u"The passive auxiliary \vGbe\vg is missing.", Niveau::Certain, CodeErreur::EN_MissingAux,
     Guide::Gram_PassiveVoice, Regroupement::FormeVerbe},
    {"MsgMissingBeing", u"The passive auxiliary \vGbeing\vg is missing.", Niveau::Certain, CodeErreur::EN_MissingAux,
     Guide::Gram_PassiveVoice, Regroupement::FormeVerbe},
    {"MsgMissingProgrAuxBe", u"The progressive auxiliary \vGbe\vg is missing.", Niveau::Certain,
     CodeErreur::EN_MissingAux, Guide::Gram_Future, Regroupement::FormeVerbe},
    {"MsgModalAuxUse", u"A modal can't be followed by the aspectual auxiliary \vGuse\vg.", Niveau::Certain,
     CodeErreur::EN_VerbForm, Guide::Gram_VerbIntro, Regroupement::FormeVerbe},
    {"MsgNoPastPart", u"The past participle should not be used in this context.", Niveau::Certain,
     CodeErreur::EN_VerbForm, Guide::Gram_VerbParticiples, Regroupement::FormeVerbe},
    {"MsgOughtTo", u"The modal \vGought\vg takes a to–infinitive complement.", Niveau::Certain,
     CodeErreur::EN_ToInfinitive, Guide::Gram_AuxiliaryVerbs, Regroupement::FormeVerbe},
    {"MsgPassif", u"This expression requires the passive voice.", Niveau::Certain, CodeErreur::EN_VerbForm,
     Guide::Gram_PassiveVoice, Regroupement::FormeVerbe},
    {"MsgPresentSimple", u"In this sentence, the verb must be in the present simple tense.", Niveau::Certain,
     CodeErreur::EN_Present, Guide::Gram_PastSimpleVersusPresentPerfect, Regroupement::FormeVerbe},
    {"MsgTwoModals", u"There should be only one modal auxiliary in this sequence.", Niveau::Certain,
     CodeErreur::EN_VerbForm, Guide::Gram_AuxiliaryVerbs, Regroupement::FormeVerbe},
    {"MsgTwoPerfectAux", u"There should be only one perfect auxiliary in this sequence.", Niveau::Certain,
     CodeErreur::EN_VerbForm, Guide::Gram_PresentPerfect, Regroupement::FormeVerbe},
    {"MsgUnnecessaryAposS", u"The auxiliary \vG's\vg is unnecessary in this context.", Niveau::Certain,
     CodeErreur::EN_VerbForm, Guide::Gram_AuxiliaryVerbs, Regroupement::FormeVerbe},
    {"MsgUnnecessaryUsedTo", u"A modal can't be preceded by the aspectual auxiliary \vGuse\vg.", Niveau::Certain,
     CodeErreur::EN_VerbForm, Guide::Gram_VerbIntro, Regroupement::FormeVerbe},
    {"MsgWrongPerfectAux", u"The perfect auxiliary \vGhas\vg should be used in this context.", Niveau::Certain,
     CodeErreur::EN_PerfectAux, Guide::Gram_PresentPerfect, Regroupement::FormeVerbe},
};

// A function defined above becomes available to the registry only by being listed here. The static
// helpers are left out because they serve this code alone.
void EnregistreGroupeVerbal(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, PlutotVerbe, SurtoutVerbe);
  ENREGISTRE(registre, AdvInterrogatifDansQuestion, DeterInterrogatifDansQuestion, PronomInterrogatifDansQuestion,
             AuxContractionAposD, AuxContractionAposS, AuxPerfectContractionPas3eSing, VerbeBeContractionPas3eSing,
             AuxDoDebutPhrase, AuxPerfectDebutPhraseInterro, AuxPerfectPasDebutPhrase,
             AuxPerfectPasDebutPhraseDansPhraseInterro, AuxPerfectPasPrecedayDeHave, AuxPassif,
             AuxPassifAvecSujetHumain, AuxPassifAvecSujetNonHumain, AuxProgressif, VerbeBePasParticipePassay,
             VerbeBePasProgressif, VerbeBePasBasePasContraction, BePresentOuPastTenseDebutPhrase,
             BePresentOuPastTensePasDebutPhrase, BePresentOuPastTensePasDebutPhraseAccordayAvecProQuiSuit,
             ModalDebutPhrase, ModalPasDebutPhrase, ModalPasDebutPhrasePasPrecedeDeVerbe);
  ENREGISTRE(registre, ModalPasAmbiguVerbe, ModalPasAmbiguVerbeDebutPhrase, ModalPasAmbiguVerbePasDebutPhrase,
             ModalDevantEtreSuiviDeVerbeBaseAuLieuDeNomPlur, VerbePresentOuModal, Forward, VerbeSuppose, UsePastTense,
             UsePresentOuPastTense, VerbeNePouvantSuivreToInf, AjouteDebutBePastTenseConjuguayAvecMotPrec,
             ConjugueBeSelonDo, ConjugueDoSelonBe, MsgHavePastPart, MsgPassivePastPart, MsgProgrPresentPart,
             MsgModalBaseForm, MsgAlerteConfusionBrokeBroken, MsgToFoundOuFind, MsgAuxDsCtx, MsgDoAux,
             MsgFormeNonContractee, MsgMissingAuxDoInQuestions, MsgMissingParticleTo, MsgMissingPerfectAux,
             MsgMissingProgrAux, MsgPartPassayApresMot, MsgPartPassayDansCtx, MsgToBaseForm);
  registre.Ajoute(kMessagesFixes);
  // Must name the message exactly as it is listed in ENREGISTRE above, since this string is not
  // tied to the function by the compiler.
  registre.ExigeEtiquette("MsgPartPassayApresMot", u"#");
}

}  // namespace parlix
