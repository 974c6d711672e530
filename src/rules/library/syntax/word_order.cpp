/*
 * Detects and repairs words in the wrong order: adjectives, adverbs, "not", coordinated pronouns,
 * and subject and auxiliary in indirect questions or after a negative opening. The conditions read
 * one node with its neighbours and its syntactic links. The actions take a candidate, a span from
 * c.premier to c.dernier, write the new text with c.Remplace and return false to refuse when the
 * span lacks the shape they need. The messages then explain the change; several read
 * c.remplacement, so the action has to run before them. EnregistreOrdreDesMots registers these
 * functions and the fixed messages under their names.
 */
#include "rules/library/syntax/word_order.h"

#include "analysis/analyser.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/break_conditions.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_group.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/subject_agreement.h"
#include "rules/library/shared/verb_forms.h"
#include "rules/library/syntax/missing_words.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/word_forms.h"

namespace parlix {
namespace {

// The word as it reads once it no longer starts the sentence: only a capital that the position explains goes, and a
// name or "I" keeps its own ("Paris", "NASA", "I").
ChaineN HorsDebutDePhrase(const NoeudEN* n) {
  ChaineN mot(MotDe(n));
  // A common word at the start loses its capital: "The" gives "the". The casing class comes first,
  // so a capital met elsewhere in the sentence is never touched.
  if (!Est(n, ClasseCasse::InitialePhrase) || Est(n, Mot::I) || n->EstTagNomPropre() ||
      n->FormesCanoniquesCommencentParMajuscule()) {
    return mot;
  }
  return mot.MinusculisePremiereLettre();
}

// The text of the reading from `de` to `a`, both included; empty when either is missing or they are out of order.
ChaineN TexteDe(const NoeudEN* de, const NoeudEN* a) {
  // With de equal to a, the text is that single word. InverseSujetAuxiliaire relies on the empty
  // result to refuse a span without a subject.
  if (!de || !a || a->EstAvant(de)) return {};
  return de->DonneHypothese()->DonneTexteEntre(de, a);
}

// A contraction spelt out, by what follows it: "'d" is "had" before a participle and "would" before a verb,
// "'s" is "has" before a participle and "is" elsewhere.
ChaineN FormePleine(const NoeudEN* verbe) {
  const NoeudEN* apres = Suivant(verbe);
  // Just the word right after the contraction decides. "been" and "got" are accepted by spelling,
  // besides whatever VerbePartPassay recognises: "'d been" gives "had", "'d go" gives "would".
  const bool participe = VerbePartPassay(apres) || Est(apres, {u"been", u"got"});
  if (Est(verbe, u"'d")) return participe ? u"had" : u"would";
  if (Est(verbe, u"'s")) return participe ? u"has" : u"is";
  if (Est(verbe, u"'m")) return u"am";
  if (Est(verbe, u"'re")) return u"are";
  if (Est(verbe, u"'ve")) return u"have";
  if (Est(verbe, u"'ll")) return u"will";
  // A verb that is not one of these contractions comes back as written, which lets
  // InverseSujetAuxiliaire call this for full forms too.
  return ChaineN(MotDe(verbe));
}

// "which" and "whose" are refused as determiners but still count when read as interrogative
// pronouns. "when" counts by its spelling, whatever its category.
bool EstInterrogatif(const NoeudEN* n) {
  if (Est(n, Categorie::PronInterro) || Est(n, Categorie::AdvInterro)) return true;
  if (Est(n, Categorie::DeterInterro) && !Est(n, {u"which", u"whose"})) return true;
  return Est(n, u"when");
}

}  // namespace

// "have" is an auxiliary here if a past participle follows within 4: "have often seen" qualifies,
// "have a car" does not. InverseSujetAuxiliaire then builds the second with a form of "do".
bool EstAuxiliaireInversable(const NoeudEN* n) {
  if (VerbeBe(n) || VerbeDo(n) || Modal(n)) return true;
  return VerbeHave(n) && ADroite(n, VerbePartPassay, 4);
}

// "I wonder where he is": a question word inside a sentence that is not itself a question.
bool InterrogatifEnMilieuDePhrase(const NoeudEN* n) {
  if (!EstInterrogatif(n) || DebutPhraseOuSegment(n) || SuiviDePointInterrogation(n)) return false;
  // A quotation mark to the left suggests that the question word opens quoted speech, where the
  // order of a direct question is normal.
  if (AGauche(n, &NoeudEN::EstGuillemet)) return false;
  // "what can I say", "how shall I say": a question of its own
  if (Est(Suivant(n), {u"can", u"shall", u"should", u"do"}) && Est(Suivant(n, 2), Mot::I) &&
      Est(Suivant(n, 3), u"say")) {
    return false;
  }
  // A sentence that opens with a question word or an auxiliary is taken as a direct question even
  // without its question mark: "Do you know where he is" is left alone.
  const NoeudEN* premier = n->DonnePremierNoeudPhrase();
  return premier && !EstInterrogatif(premier) && !AuxOuModal(premier);
}

// Leaves out "who" and "whom", which can also be relative pronouns, and the determiners, which
// DeterInterroEnMilieuDePhrasePasAmbiguProRel handles.
bool InterrogatifEnMilieuDePhrasePasDetPasAmbiguProRel(const NoeudEN* n) {
  return !Est(n, Categorie::DeterInterro) && InterrogatifEnMilieuDePhrase(n) && !Est(n, Mot::Who) && !Est(n, Mot::Whom);
}

// ---- Conditions: adjectives and their order ----

bool AdjAPlacerApresLePronomIndef(const NoeudEN* n) {
  // Strict on purpose about the reading: a word that may also be a verb, such as "open" in "open
  // something", could be an imperative or a main verb, and moving it would break the sentence.
  return Adj(n) && !Ambigu(n, Categorie::Adj, Categorie::Verb) && !Est(n, Categorie::Verb) && Connu(n) &&
         !Est(n, ClasseCasse::InitialePhrase);
}
bool AdjModifiantNomPrecedent(const NoeudEN* n) {
  // Precedent(n) is tested before the comparison because a first word without a mother would
  // otherwise compare null with null and match.
  return Adj(n) && Precedent(n) && Mere(n) == Precedent(n) && Est(n, Relation::amod);
}
bool AdjNonGeneralOrdinal(const NoeudEN* n) { return Adj(n) && !Est(n, Propriete::AdjGeneralOrdinal); }
// What can stand between an adjective and its noun, or be that noun. TjrsEpitheteEnPosAttr uses it
// to see that the adjective is still in front of something it can modify.
bool AdjOuNomOuTDU(const NoeudEN* n) {
  return AdjOuNom(n) || Est(n, &NoeudEN::EstTraitDUnion) || Est(n, Flexion::ParticipePresent);
}
bool AdjPasParticipePresent(const NoeudEN* n) { return !Est(n, Tag::VBG) && Adj(n); }
bool AdjPrimacy(const NoeudEN* n) {
  return Est(n,
             {u"chief", u"main", u"premier", u"prime", u"principal", u"ultimate", u"key", u"certain", u"particular"});
}
// The word is read as a noun here, but one of its other possible readings is an adjective that
// goes before a noun.
bool NomAmbiguTjrsEpithete(const NoeudEN* n) { return Est(n, Categorie::Noun) && PeutEtre(n, Propriete::TjrsEpit); }
bool PostpositiveAdj(const NoeudEN* n) {
  return Est(n, {Mot::Aplenty, Mot::Galore, Mot::DesignateAdj, Mot::ElectAdj, Mot::Laureate});
}
// "most" is left out because it builds the superlative of the adjective after it ("most useful")
// and does not move as an adjective of its own.
bool SuperlatifSaufMost(const NoeudEN* n) { return Superlatif(n) && !Est(n, u"most"); }

// "afraid", "asleep": never before the noun. "a done deal" and "well-done" are fixed.
bool TjrsAttribut(const NoeudEN* n) {
  if (!Est(n, Propriete::TjrsAttr)) return false;
  const NoeudEN* apres = Suivant(n);
  // "thing" has to be in its base form, and "deal" is compared as spelt, so the plurals are not
  // covered by this exception.
  if (Est(n, Mot::Done) && apres && (EstForme(apres, Mot::Thing, Flexion::Base) || Est(apres, u"deal"))) return false;
  // After a hyphen the word is the end of a compound, as in "well-done", and the compound may go
  // before a noun.
  return !Est(Precedent(n), &NoeudEN::EstTraitDUnion);
}
bool TjrsEpithete(const NoeudEN* n) { return Est(n, Propriete::TjrsEpit); }

// "The house is main": an adjective that only goes before a noun, after a verb.
bool TjrsEpitheteEnPosAttr(const NoeudEN* n) {
  // A word that may be a past participle is refused, since after a verb it can belong to that
  // verb, as in a passive.
  if (!Est(n, Propriete::TjrsEpit) || PeutEtre(n, Flexion::ParticipePasse)) return false;
  const NoeudEN* apres = Suivant(n);
  if (AdjOuNomOuTDU(apres)) return false;
  // Before a third person form, a word that is noun or adjective is more likely the subject: in
  // "he said principal wants", "principal" is a noun, not a misplaced adjective.
  if (Ambigu(n, Categorie::Noun, Categorie::Adj) &&
      (Est(apres, Flexion::TroisiemeSing) || PeutEtre(apres, Flexion::TroisiemeSing))) {
    return false;
  }
  // The verb may be right before the adjective or one adverb away: both "is main" and "is very
  // main" are caught. Two adverbs in between are not.
  const NoeudEN* avant = Precedent(n);
  return Est(avant, &NoeudEN::EstVerbe) ||
         (Est(avant, &NoeudEN::EstAdverbe) && Est(Precedent(avant), &NoeudEN::EstVerbe));
}

// ---- Conditions: adverbs ----

bool AdvEnDebutDePhrase(const NoeudEN* n) { return Adv(n) && DebutPhraseOuSegment(n); }
// "not" is skipped when looking back: in "has not always", the word tested is "has", so the adverb
// counts as already well placed after its auxiliary.
bool AdvFrequenceNonPrecedayDeModalNiAuxiliaire(const NoeudEN* n) {
  if (!Est(n, Propriete::AdvFrequence)) return false;
  const NoeudEN* avant = Est(Precedent(n), Mot::Not) ? Precedent(n, 2) : Precedent(n);
  return !ModalOuAuxiliaire(avant);
}
// An adverb at the very end has no verb after it and therefore passes.
bool AdvFrequenceNonSuiviDeVerbe(const NoeudEN* n) {
  if (!Est(n, Propriete::AdvFrequence)) return false;
  return !Suivant(n) || PasVerbe(Suivant(n));
}
bool AdvManiere(const NoeudEN* n) { return Est(n, Propriete::AdvManiere); }
// Looks at the casing class of the word, while AdvEnDebutDePhrase looks at its position in the
// sentence or segment.
bool AdvManiereEnDebutDePhrase(const NoeudEN* n) { return AdvManiere(n) && Est(n, ClasseCasse::InitialePhrase); }
// "have more to do" and "have a lot to do" are correct: the word is the object of "have" there,
// not an adverb inserted into "have to".
bool AdvNonAdmisEntreHaveEtTo(const NoeudEN* n) { return Adv(n) && !Est(n, {u"more", u"less", u"a lot", u"not only"}); }
// The search goes back 2 at most, so a verb further to the left does not prevent the match.
bool AdvNonPrecedayDUnVerbe(const NoeudEN* n) { return Adv(n) && !AGauche(n, Verbe, 2); }
bool AdvProbabilite(const NoeudEN* n) { return Est(n, Propriete::AdvProbabilite); }
bool AdvSeComportantCommeNegationEnDebutPhrase(const NoeudEN* n) {
  return DebutPhraseOuSegment(n) && AdvSeComportantCommeNegation(n);
}
bool JustOuOnlyOuTo(const NoeudEN* n) { return Est(n, {u"just", u"only"}) || To(n); }
// Works on "not only" held in a single node, and asks for no node at all before it; the start of a
// later segment does not count.
bool NotOnlyEnDebutDePhrase(const NoeudEN* n) { return Est(n, u"not only") && !Precedent(n); }
// "now he knows": a conjugated verb within 3 on the right suggests that "now" opens a clause.
bool NowConjSub(const NoeudEN* n) { return Est(n, u"now") && ADroite(n, VerbeConjuguay, 3); }
bool ToOuSoOuHereOuThere(const NoeudEN* n) { return Est(n, {u"to", u"so", u"here", u"there"}); }

// ---- Conditions: auxiliaries, modals and verbs ----

bool AuxOuModalNeg(const NoeudEN* n) { return Est(n, Propriete::FormeNegativeContracteeDe) && AuxOuModal(n); }
// Only the contracted negative excludes: "can't" is refused, but "can" followed by a separate
// "not" is accepted.
bool AuxOuModalNonNeg(const NoeudEN* n) { return AuxOuModal(n) && !Est(n, Propriete::FormeNegativeContracteeDe); }
// The modal is judged by its tag here, where most tests in this group call Modal.
bool ModalOuAuxiliairePasBe(const NoeudEN* n) { return ModalSelonTag(n) || VerbeDo(n) || VerbeHave(n); }
// The verb must be a base form or participle within 2, so "does not go" passes. Punctuation right
// before that verb cuts the link: in "does, go" the two do not belong together.
bool ModalOuAuxiliairePasBeSuiviDeVerbe(const NoeudEN* n) {
  return ModalOuAuxiliairePasBe(n) &&
         ADroite(
             n, [](const NoeudEN* m) { return (VerbeBase(m) || VerbeParticipe(m)) && !Ponctuation(Precedent(m)); }, 2);
}
// Contractions such as "'s" and present participles such as "having" are left out.
bool ModalOuAuxiliairePasPartPresentPasContraction(const NoeudEN* n) {
  return ModalOuAuxiliaire(n) && !VerbePartPresent(n) && !Est(n, Categorie::Contraction);
}
bool ModalPasAmbiguVerbeSaufShould(const NoeudEN* n) { return ModalPasAmbigu(n) && !Est(n, u"should"); }
bool ModalSaufCan(const NoeudEN* n) { return Modal(n) && !Est(n, u"can"); }
// Modal alone can let these four through; they are removed because they take "to" before their
// verb, unlike "must" or "can".
bool ModalSaufLikeHaveOughtNeed(const NoeudEN* n) {
  return Modal(n) && !Est(n, {Mot::LikeVerb, Mot::Have, Mot::Ought, Mot::Need});
}
// "be" is looked for within 2, so "must not be" is refused as well as "must be".
bool ModalSaufLikeHaveOughtNeedNonSuiviDeBe(const NoeudEN* n) {
  return ModalSaufLikeHaveOughtNeed(n) && !ADroite(n, VerbeBe, 2);
}
// A noun that could be the verb of the clause, such as "work". In "food and drink", "drink" hangs
// from the noun "food" by a conj link, which confirms it as a noun, so it is refused.
bool NomAmbiguVerbePasModalPasBePasHavePasAmbiguPrepNonCoordonnayANom(const NoeudEN* n) {
  return Nom(n) && PeutEtre(n, Categorie::Verb) && !Est(n, {u"can", u"will", u"is", u"have"}) &&
         !PeutEtre(n, Categorie::Prep) && !(Est(n, Relation::conj) && Nom(Mere(n)));
}
// In "often goes", "often" is refused because the verb comes right after it. "not" is the
// exception and passes even directly before a verb.
bool PasVerbeNiAdvSuiviDeVerbe(const NoeudEN* n) {
  return PasVerbe(n) && !(Adv(n) && !Est(n, Mot::Not) && Verbe(Suivant(n)));
}
// A verb with another verb within 2 on its right is refused, so in "has eaten an apple" the test
// holds at "eaten", not at "has".
bool VerbeAvecComplementObjetDerriere(const NoeudEN* n) {
  return Verbe(n) && !ADroite(n, Verbe, 2) && Fille(n, Relation::dobj, SensRecherche::Droite);
}
// Not the plain negation of VerbeAvecComplementObjetDerriere: both are false at a verb that has
// another verb close on its right.
bool VerbeSansComplementObjetDerriere(const NoeudEN* n) {
  return Verbe(n) && !ADroite(n, Verbe, 2) && !Fille(n, Relation::dobj, SensRecherche::Droite);
}
bool VerbeBaseOuParticipe(const NoeudEN* n) { return VerbeBase(n) || VerbeParticipe(n); }
// Whether "be" is a copula comes from the parse, so the answer can differ between two sentences
// with the same form.
bool VerbeBePasCopule(const NoeudEN* n) { return VerbeBe(n) && !CopuleSelonAnalyseSyntaxique(n); }
bool VerbeBePasParticipePasGerondif(const NoeudEN* n) { return VerbeBe(n) && !Est(n, {u"being", u"been"}); }
bool VerbeBePasParticipePasGerondifTerminantParNAposT(const NoeudEN* n) {
  return VerbeBePasParticipePasGerondif(n) && FinitParNt(n);
}
bool VerbeConjuguaySuiviDeBut(const NoeudEN* n) { return VerbeConjuguay(n) && ADroite(n, u"but", 10); }
// Relies on the aux link of the parse and not on a participle to the right, unlike
// EstAuxiliaireInversable.
bool VerbeHaveNonAux(const NoeudEN* n) { return VerbeHave(n) && !Est(n, Relation::aux); }
// Refuses contracted verbs such as "'s" or "'ll", which are attached to the word before and cannot
// be moved on their own.
bool VerbeNeCommencantPasParApostrophe(const NoeudEN* n) {
  return Verbe(n) && !UniCaractere::EstApostrophe(PremierCar(MotDe(n)));
}

// "how tired", "what does": not the verb to move.
bool VerbePasGerondifADeplacer(const NoeudEN* n) {
  if (!Verbe(n) || Est(n, Tag::VBG)) return false;
  if (Est(Precedent(n), u"how") && ParticipePassay(n)) return false;
  // In "what changes he made", "changes" may be a noun, and the conjugated "made" within 5 shows
  // that it is: the answer is no. Without such a verb it is taken as the verb of the clause.
  if (PeutEtre(n, Categorie::Noun) && Est(Precedent(n), u"what")) return !ADroite(n, VerbeConjuguay, 5);
  return true;
}

bool VerbePasModalPasBePasHavePasAmbiguPrep(const NoeudEN* n) {
  if (!Verbe(n) || Modal(n) || VerbeBe(n) || VerbeHave(n)) return false;
  // A word that may be a preposition is too uncertain to count as a verb; "like" is accepted all
  // the same.
  if (Ambigu(n, Categorie::Prep, Categorie::Verb) && !Est(n, u"like")) return false;
  // A verb without a subject passes; one that comes before its subject is already in an inversion
  // and is refused.
  const NoeudEN* sujet = n->TrouveSujet();
  return !sujet || !n->EstAvant(sujet);
}

// ---- Conditions: conjunctions, punctuation and noun phrases ----

bool CardinalNonPrecedayDeCardinal(const NoeudEN* n) {
  // Refusing a number that follows part of a number makes the test hold once, at the first word of
  // a group. "One" at the start is left out because it is often a pronoun there, as in "One can
  // see".
  return CardinalEnChiffresOuEnLettres(n) && !Est(n, Categorie::Enumerator) &&
         !(Est(n, u"one") && DebutPhraseOuSegment(n)) && !PartieDUnNombre(Precedent(n));
}
bool ComplementObjetDirect(const NoeudEN* n) { return Est(n, Relation::dobj); }
// Holds when nothing follows or when the next word is outside a noun phrase. A subordinating
// conjunction passes whatever comes next, since it opens a clause and not a second noun phrase.
bool ConjonctionOuPonctuationPasSuiviDeSN(const NoeudEN* n) {
  return ConjonctionOuPonctuation(n) && (!Suivant(n) || !DansSN(Suivant(n)) || ConjonctionSubordination(n));
}
// A word inside a chunk passes by its I_NP mark, but the first word of a noun phrase passes only
// right after "and". The node before must exist in both cases.
bool DansSNDevantPrecederMe(const NoeudEN* n) {
  return Precedent(n) && DansSN(n) && !Est(n, &NoeudEN::EstConjCoord) &&
         (Est(Precedent(n), Mot::And) || Est(n, Chunk::I_NP));
}
// "you" is both subject and object. With a word after it that is not a verb, it is taken as an
// object and accepted.
bool DansSNPasPronomSujet(const NoeudEN* n) {
  if (!DansSN(n)) return false;
  return !PronomPersonnelSujetPasAmbiguObjet(n) || (Est(n, u"you") && Suivant(n) && !Verbe(Suivant(n)));
}
// After punctuation, a coordinating conjunction, a possessive clitic or a word attached to it, the
// phrase carries on something larger, and placing a pronoun against it would cut that in two. At
// the start of the sentence nothing stands in the way.
bool DebutSNDevantSuivrePronomPersoPas1rePers(const NoeudEN* n) {
  if (!DebutSNPasThere(n) || PronomPersonnel(n) || ClitiquePoss(n)) return false;
  const NoeudEN* avant = Precedent(n);
  return !avant ||
         !(Ponctuation(avant) || avant->EstCollayAuSuivant() || ClitiquePoss(avant) || ConjonctionCoordination(avant));
}
// Adds what a subject needs: after a verb or preposition the phrase is more likely an object, and
// after an adverb or noun its role is too uncertain.
bool DebutSNDevantSuivrePronomPersoSujetPas1rePers(const NoeudEN* n) {
  if (!DebutSNDevantSuivrePronomPersoPas1rePers(n)) return false;
  const NoeudEN* avant = Precedent(n);
  return !avant || !(Verbe(avant) || Prep(avant) || Adv(avant) || Nom(avant));
}
bool DetOuPonct(const NoeudEN* n) { return Det(n) || PonctuationSaufGuillemet(n); }
// The phrase ends at n if nothing follows. It goes on if the next word is inside the same chunk,
// or is a preposition attached to n, as "of" in "friend of mine". An adverb or verb next also
// gives no.
bool FinSNDevantPrecederMe(const NoeudEN* n) {
  if (!DansSN(n)) return false;
  const NoeudEN* apres = Suivant(n);
  if (!apres) return true;
  if (Est(apres, Chunk::I_NP) || AdvOuVerbe(apres)) return false;
  return !(Mere(apres) == n && Prep(apres));
}
bool MeOuMyself(const NoeudEN* n) { return Est(n, Mot::Me) || Est(n, u"myself"); }
// "since" is named by its spelling, so it counts as a preposition here whatever category it was
// given.
bool NonPrecedayDePreposition(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  return n && (!avant || !(Est(avant, Categorie::Prep) || Est(avant, u"since")));
}
bool NonPrecedayDePrepositionEtPasCasseToutEnMajuscules(const NoeudEN* n) {
  return NonPrecedayDePreposition(n) && PasCasseToutEnMajuscules(n);
}
bool NonPrecedayDeUsed(const NoeudEN* n) { return n && !Est(Precedent(n), u"used"); }
// The last word of the sentence passes: with nothing after it, none of the excluded words can
// follow.
bool NonSuiviDeToDeThatOuDePrepOuDeJust(const NoeudEN* n) {
  const NoeudEN* apres = Suivant(n);
  return n && (!apres || !(Est(apres, {u"to", u"that", u"when", u"just"}) || Prep(apres)));
}
// The hyphen is not counted as punctuation here, so a search built on this test can run through a
// compound word.
bool PasConjonctionNiPonctuation(const NoeudEN* n) {
  return n && !ConjonctionSubordination(n) && !ConjonctionCoordination(n) && !n->EstPonctSaufTDU();
}
// B_NP marks the first word of a noun phrase, so what remains is the inside of a phrase already
// begun.
bool PasPonctMilieuSN(const NoeudEN* n) { return PasPonctDansSN(n) && !Est(n, Chunk::B_NP); }
bool PasPonctPasVerbeConjuguay(const NoeudEN* n) { return n && !Ponctuation(n) && !VerbeConjuguay(n); }
bool PasPonctPasVerbeConjuguayPasAs(const NoeudEN* n) { return PasPonctPasVerbeConjuguay(n) && !Est(n, u"as"); }
bool PasPonctPasVerbeConjuguayPasButPasConjSub(const NoeudEN* n) {
  return PasPonctPasVerbeConjuguay(n) && !Est(n, u"but") && !Est(n, Categorie::ConjSubord);
}
// Two tests are needed: the inflection given by the tag, and the tag RBR for comparative adverbs.
bool PasPonctPasVerbeConjuguayPasComparatif(const NoeudEN* n) {
  return PasPonctPasVerbeConjuguay(n) && n->DonneNoFlexionSelonTag() != Flexion::Comparatif && !Est(n, Tag::RBR);
}
// Also refuses a word that could be a present participle in another reading, even if it is not
// read as a verb here.
bool PasPrepositionNiConjonctionNiPonctuationNiVerbe(const NoeudEN* n) {
  return n && !Prep(n) && !Verbe(n) && !ConjonctionSubordination(n) && !ConjonctionCoordination(n) &&
         !n->EstPonctSaufTDU() && !PeutEtre(n, Flexion::ParticipePresent);
}
bool PonctSaufTDU(const NoeudEN* n) { return Est(n, &NoeudEN::EstPonctSaufTDU); }
bool PrecedayDUnGuillemet(const NoeudEN* n) { return AGauche(n, &NoeudEN::EstGuillemet) != nullptr; }
bool PrecedayDeNom(const NoeudEN* n) { return Nom(Precedent(n)); }
// Words that are also determiners or adverbs are refused, because an adjective after them is
// normal when they are determiners: "some old" may simply wait for its noun.
bool PronomIndefiniSaufOne(const NoeudEN* n) {
  return PronomIndefini(n) && !Est(n, {u"one", u"ones"}) && !Ambigu(n, Categorie::PronIndef, Categorie::Deter) &&
         !Ambigu(n, Categorie::PronIndef, Categorie::Adv);
}
// "her" is accepted through its pronoun entry and not by spelling, since the same spelling is also
// the possessive determiner.
bool PronomPersonnelObjetPas1rePers(const NoeudEN* n) {
  return Est(n, {u"you", u"him", u"himself", u"herself", u"yourself", u"yourselves"}) || Est(n, Mot::HerPron);
}
bool PronomPersonnelSujetPas1rePers(const NoeudEN* n) { return Est(n, Mot::He) || Est(n, {u"she", u"you"}); }

// ---- Conditions: interrogatives and ordinals ----

bool DeterInterroEnMilieuDePhrasePasAmbiguProRel(const NoeudEN* n) {
  // "which" and "whose" as determiners drop out through EstInterrogatif; both can also open a
  // relative clause. "what" in "what time" remains.
  return Est(n, Categorie::DeterInterro) && InterrogatifEnMilieuDePhrase(n);
}
// 99 is the highest value accepted. "second" is excluded as a word, not by its value, since it is
// also a unit of time.
bool OrdinalInferieurA100SaufSecond(const NoeudEN* n) {
  return Ordinal(n) && !Est(n, Mot::Second) && n->DonneValeurEntiere() <= 99;
}

// "the big first house": the ordinal goes first, unless the model much prefers the adjective before the noun.
bool OrdinalADeplacer(const NoeudEN* n) {
  if (!Ordinal(n)) return false;
  const NoeudEN* avant = Precedent(n);
  const NoeudEN* apres = Suivant(n);
  // The model is consulted just for adjective, ordinal, noun in a row. In other surroundings the
  // ordinal is taken as movable at once.
  if (!Nom(apres) || !Adj(avant)) return true;
  AnalyseurEN* analyseur = n->DonneHypothese()->DonneAnalyseur();
  // Without an analyser there are no scores to compare, so the order of the sentence is kept.
  if (!analyseur) return false;
  constexpr unsigned kBigramme = 2;
  constexpr double kMarge = 2.0;
  // The two words that would touch the noun are compared: for "the big first house", the adjective
  // gives "big house" and the ordinal gives "first house".
  const double adjectifNom =
      analyseur->DonneLogProbTexte(Joins({MotDe(avant), u" ", MotDe(apres)}), false, kBigramme, false);
  const double ordinalNom =
      analyseur->DonneLogProbTexte(Joins({MotDe(n), u" ", MotDe(apres)}), false, kBigramme, false);
  // The ordinal moves when the adjective fits the noun better by more than 2.0. With -8 for "big
  // house", a score of -11 for "first house" moves it (-8 > -9), and -9 leaves it in place (-8 is
  // not above -7).
  return adjectifNom > ordinalNom + kMarge;
}

// Writes the two ends in reverse order and nothing else: words between them would disappear, so
// the candidate should hold just the two nodes. A candidate of one node is refused.
bool InverseLesNoeuds(CorrectionCandidate& c) {
  if (!c.premier || !c.dernier || c.premier == c.dernier) return false;
  // Two nodes written without a space stay so once swapped.
  const Vue blanc = c.premier->EstCollayAuSuivant() ? u"" : u" ";
  ChaineN deplace(MotDe(c.dernier));
  // The capital follows the position: "Always is" at the start gives "Is always", where "Is" gains
  // its capital and HorsDebutDePhrase takes it from "Always".
  if (DebutPhraseOuSegment(c.premier)) deplace.MajusculisePremiereLettre();
  return c.Remplace(Joins({deplace, blanc, HorsDebutDePhrase(c.premier)}));
}

// The candidate runs from the auxiliary through the subject, with "not" and a verb after them when the rule takes
// them: "did he say" gives "he said", "can't she come" gives "she can't come", "'s he" gives "he's". A subject of
// several words ("is the station") runs to the end of the candidate when no verb follows it.
bool CorrigeOrdreDesMotsDansInterInd(CorrectionCandidate& c) {
  const NoeudEN* aux = c.premier;
  const NoeudEN* sujet = c.DonneDeuxiemeNoeud();
  if (!aux || !sujet || !c.dernier || !Precede(aux, c.dernier)) return false;
  // "not" is looked for right after the second node, and only while the candidate goes on beyond
  // that node, so a "not" outside the span is not taken in.
  const NoeudEN* negation = Est(Suivant(sujet), Mot::Not) && Precede(sujet, c.dernier) ? Suivant(sujet) : nullptr;
  // After do and a noun, the tagger often reads the verb as a noun ("where does the bus stop"): the do of the
  // question tells it is the verb.
  const bool dernierVerbe = Verbe(c.dernier) || (VerbeDo(aux) && PeutEtre(c.dernier, Categorie::Verb));
  // The last node is the verb only if it comes after the subject. In "is the station" the last
  // node is a noun, so verbe stays null and the subject runs to "station".
  const NoeudEN* verbe = Precede(sujet, c.dernier) && dernierVerbe ? c.dernier : nullptr;
  // The subject ends before "not", before the verb, or with the candidate.
  const NoeudEN* finSujet = negation ? sujet : verbe ? Precedent(verbe) : c.dernier;
  // In "did he say" the subject stops before "say" and the text starts as "he"; in "is the
  // station" it is "the station", and "is" follows.
  ChaineN texte = TexteDe(sujet, finSujet);
  // An auxiliary that starts with an apostrophe is attached to the subject, which gives "he's" and
  // not "he 's".
  if (!UniCaractere::EstApostrophe(PremierCar(MotDe(aux)))) texte += u" ";
  // The auxiliary stays in four cases: it is not a form of "do", there is no verb to carry the
  // tense, "not" needs it, or it holds the negation itself. "does he not go" gives "he does not
  // go", and "doesn't he go" gives "he doesn't go".
  if (!VerbeDo(aux) || !verbe || negation || FinitParNt(aux)) {
    texte += MotDe(aux);
    if (negation) texte += Joins({u" ", MotDe(negation)});
    if (verbe) texte += Joins({u" ", MotDe(verbe)});
    return c.Remplace(texte);
  }
  // The positive do goes, and the verb takes its tense and person.
  const ChaineN forme = Est(aux, Tag::VBD)   ? verbe->DonneVerbePastTense()
                        : Est(aux, Tag::VBZ) ? verbe->DonneVerbe3eSingPresent()
                                             : verbe->DonneVerbeEnBase();
  // Without a known form for the verb, the replacement would be a subject with no verb, so the
  // correction is dropped.
  if (forme.empty()) return false;
  return c.Remplace(texte + forme);
}

// The candidate runs from the subject to its verb, after a negative adverb: "I have" gives "have I", "I went" gives
// "did I go".
bool InverseSujetAuxiliaire(CorrectionCandidate& c) {
  const NoeudEN* verbe = c.dernier;
  if (!c.premier || !verbe || verbe == c.premier) return false;
  // The verb must be the last node, since all that precedes it is copied as the subject.
  const ChaineN sujet = TexteDe(c.premier, Precedent(verbe));
  if (sujet.empty()) return false;
  // A contraction cannot stand before the subject, so FormePleine spells it out: for "he's" the
  // span gives "is he", and "'d" before a participle gives "had".
  // MsgInversionSujetAuxiliaireAvecNegation and MessageInversion repeat this condition and must
  // keep the same list.
  if (EstAuxiliaireInversable(verbe) || Est(verbe, {u"'d", u"'s", u"'ll", u"'ve"})) {
    return c.Remplace(Joins({FormePleine(verbe), u" ", sujet}));
  }
  const ChaineN base = verbe->DonneVerbeEnBase();
  if (base.empty()) return false;
  // "do" takes the tense and person from the tag of the verb, which goes back to its base form:
  // "went" gives "did" and "go".
  return c.Remplace(Joins({DonneFormeDeDoSelonTag(verbe->DonneNoTag(), false), u" ", sujet, u" ", base}));
}

// The candidate runs from "I" through the end of what it is coordinated with.
// The object "me" goes last too: "invited me and my brother" gives "invited my brother and me".
bool PlaceLeIALaFinDuSujet(CorrectionCandidate& c) {
  const NoeudEN* et = c.DonneDeuxiemeNoeud();
  // The pronoun must be alone before "and", with at least one word after it inside the candidate;
  // otherwise there would be nothing to put first.
  if (!(Est(c.premier, Mot::I) || MeOuMyself(c.premier)) || !Est(et, Mot::And) || !Precede(et, c.dernier)) {
    return false;
  }
  // HorsDebutDePhrase keeps "I" as it is but lowers an opening "Me": "Me and my brother" gives "my
  // brother and me".
  return c.Remplace(Joins({TexteDe(Suivant(et), c.dernier), u" and ", HorsDebutDePhrase(c.premier)}));
}

// The candidate is "very much" and the object after it.
bool PlaceVeryMuchApresComplement(CorrectionCandidate& c) {
  const NoeudEN* objet = c.DonneTroisiemeNoeud();
  // The last test refuses a candidate that ends before its third node, where no object would be
  // left to place. "very much the film" gives "the film very much".
  if (!Est(c.premier, u"very") || !Est(c.DonneDeuxiemeNoeud(), u"much") || !objet || !c.dernier ||
      c.dernier->EstAvant(objet)) {
    return false;
  }
  return c.Remplace(Joins({TexteDe(objet, c.dernier), u" very much"}));
}

// Picks the wording by the last word, the one the correction brings forward: a cardinal ("big
// three" quotes "big"), then "last" or "next", and the general sentence for the rest.
Message MsgInvCardOrd(const CorrectionCandidate& c) {
  ChaineN texte = u"Cardinal numbers must be placed after ordinal numbers.";
  if (CardinalEnChiffresOuEnLettres(c.dernier)) {
    texte = Formate(u"The adjective \vG%s\vg must always be placed after cardinal numbers.", MotDe(c.premier));
  } else if (Est(c.dernier, {u"last", u"next"})) {
    // Lowering everything before raising the first letter gives "Last" at the head of the message
    // even for "LAST" or "last".
    ChaineN mot = EnMinuscules(MotDe(c.dernier));
    mot.MajusculisePremiereLettre();
    texte = Est(c.premier, u"few") ? Formate(u"\vG%s\vg must always be placed before \vGfew\vg.", mot)
                                   : Formate(u"\vG%s\vg must always be placed before cardinal numbers.", mot);
  }
  return {texte, Niveau::Certain, CodeErreur::EN_WordOrder, Guide::Synt_NounPhraseOther, Regroupement::SyntaxeDivers};
}

// The same adverb gets one of two explanations by its casing class: at the start of the sentence
// the place itself is wrong, elsewhere it separates the verb from its object.
Message MsgOrdreAdvManner(const CorrectionCandidate& c) {
  const ChaineN adverbe = EnMinuscules(MotDe(c.premier));
  return {Formate(Est(c.premier, ClasseCasse::InitialePhrase)
                      ? u"The adverb of manner \vG%s\vg cannot be placed at the beginning of a sentence. It is best to "
                        u"place it immediately after the verb or after the direct object if there is one."
                      : u"When a verb has a direct object, it is best to place the adverb of manner \vG%s\vg "
                        u"immediately after the direct object.",
                  adverbe),
          Niveau::Certain, CodeErreur::EN_AdvPosition, Guide::Synt_AdverbOrder, Regroupement::SyntaxeDivers};
}

// The auxiliary is quoted if the candidate holds the node asked for; if not, the general wording
// needs no slot.
Message MsgPlaceNotAuxiliary(const CorrectionCandidate& c) {
  const NoeudEN* aux = c.DonneNoeud();
  return {aux ? Formate(u"\vGNot\vg should come after the auxiliary verb \vI%s\vi.", EnMinuscules(MotDe(aux)))
              : ChaineN(u"\vGNot\vg should come after the verb."),
          Niveau::Certain, CodeErreur::EN_Negation, Guide::Synt_NegativeAdverbs, Regroupement::Verbe};
}

Message MsgPlaceNotModal(const CorrectionCandidate& c) {
  // The rule has to label its node "modal" for the right word to be quoted; without the label, the
  // message falls back on "can".
  const NoeudEN* modal = c.DonneNoeud(u"modal");
  return {Formate(u"\vGNot\vg should come after the modal verb \vI%s\vi.",
                  modal ? EnMinuscules(MotDe(modal)) : ChaineN(u"can")),
          Niveau::Certain, CodeErreur::EN_Negation, Guide::Synt_NegativeAdverbs, Regroupement::Verbe};
}

Message MsgOrdreMotsDansInterInd(const CorrectionCandidate& c) {
  const Vue aux = MotDe(c.premier);
  // The replacement tells which action was taken. "did he say" became "he said" without "did", so
  // the auxiliary is called unnecessary; "she can't come" still has "can't", so it is called
  // misplaced.
  const bool garde = Contient(c.remplacement, aux);
  return {Formate(garde ? u"The auxiliary \vG%s\vg must be placed after the subject in this clause because it is a "
                          u"subordinate clause and not an interrogative sentence ending with a question mark."
                        : u"You do not need the auxiliary \vG%s\vg in this clause because it is a subordinate clause "
                          u"and not an interrogative sentence ending with a question mark.",
                  aux),
          Niveau::Certain, garde ? CodeErreur::EN_AuxPosition : CodeErreur::EN_UnnecessaryAux,
          Guide::Synt_ContentClause, Regroupement::Verbe};
}

Message MsgInversionSujetAuxiliaireAvecNegation(const CorrectionCandidate& c) {
  const std::vector<Vue> mots = Jetonise(c.remplacement, u' ', false);
  const Vue aux = mots.empty() ? Vue() : mots.front();
  const ChaineN sujet = TexteDe(c.premier, c.DonneAvantDernierNoeud());
  // The same test as in InverseSujetAuxiliaire, so that the text says "placed before" for an
  // auxiliary that was moved and "needed" for a form of "do" that was added.
  const bool inversable = EstAuxiliaireInversable(c.dernier) || Est(c.dernier, {u"'d", u"'s", u"'ll", u"'ve"});
  return {Formate(inversable ? u"In sentences beginning with a negative element, the auxiliary (\vG%s\vg) must be "
                               u"placed before the subject (\vG%s\vg)."
                             : u"Because this sentence begins with a negative element, the auxiliary \vG%s\vg is "
                               u"needed before the subject (\vG%s\vg).",
                  aux, sujet),
          Niveau::Certain, inversable ? CodeErreur::EN_AuxPosition : CodeErreur::EN_MissingAux,
          Guide::Synt_SubjectAuxiliaryOrder, Regroupement::Verbe};
}

// Expects the determiner first and the quantifier last: "the all" gives "All must always be placed
// before the determiner (here the)".
Message MsgOrdreAllBoth(const CorrectionCandidate& c) {
  ChaineN quantifieur(MotDe(c.dernier));
  return {Formate(u"\vG%s\vg must always be placed before the determiner (here \vG%s\vg).",
                  quantifieur.MajusculisePremiereLettre(), EnMinuscules(MotDe(c.premier))),
          Niveau::Certain, CodeErreur::EN_WordOrder, Guide::Synt_NounPhraseOther, Regroupement::SyntaxeDivers};
}

// Serves two opposite errors, told apart by the first word: "enough big", where "enough" has to
// move back, and "money enough to", where it has to move forward.
Message MsgPlaceEnough(const CorrectionCandidate& c) {
  const ChaineN texte =
      Est(c.premier, u"enough")
          ? Formate(u"\vGEnough\vg should come after %s.",
                    c.DonneDeuxiemeNoeud() ? c.DonneDeuxiemeNoeud()->DecrisMot(true) : ChaineN(u"the adjective"))
          : Formate(u"\vGEnough\vg should come before \vG%s\vg when it is followed by \vIto\vi.", MotDe(c.premier));
  return {texte, Niveau::Certain, CodeErreur::EN_WordOrder, Guide::Aucun, Regroupement::SyntaxeDivers};
}

Message MsgPlaceI(const CorrectionCandidate& c) {
  ChaineN mot(MotDe(c.premier));
  return {Formate(u"\vG%s\vg should be the second element of the coordination.", mot.MajusculisePremiereLettre()),
          Niveau::Certain, CodeErreur::EN_WordOrder, Guide::Gram_PronounCaseCoordination, Regroupement::SyntaxeDivers};
}

// The last node gives the word quoted twice: "a such" gives "such a" instead of "a such".
Message MsgSuchA(const CorrectionCandidate& c) {
  const ChaineN mot = EnMinuscules(MotDe(c.dernier));
  return {Formate(u"You should always write \vG%s a\vg instead of \vGa %s\vg.", mot, mot), Niveau::Certain,
          CodeErreur::EN_WordOrder, Guide::Aucun, Regroupement::SyntaxeDivers};
}

// ---- Actions that swap or move a few words ----

namespace {

// The second word comes first, with the casing of the start of the sentence carried over to it.
ChaineN EnTete(Vue mot, const NoeudEN* premier) {
  ChaineN texte(mot);
  if (Est(premier, ClasseCasse::InitialePhrase)) texte.MajusculisePremiereLettre();
  return texte;
}

// "big, red" and "red, big": two adjectives swapped, with or without the comma between them.
bool InverseLesAdjectifs(CorrectionCandidate& c, bool garderVirgule) {
  // Without a comma in second place this is the plain swap of InverseLesNoeuds. With one, the
  // comma is a node of its own between the adjectives, and the text has to be rebuilt around it.
  if (!Virgule(c.DonneDeuxiemeNoeud())) return InverseLesNoeuds(c);
  if (!c.premier || !c.dernier || c.premier == c.dernier) return false;
  // "Big, red" at the start gives "Red, big", or "Red big" when the comma goes.
  return c.Remplace(
      Joins({EnTete(MotDe(c.dernier), c.premier), garderVirgule ? u", " : u" ", HorsDebutDePhrase(c.premier)}));
}

}  // namespace

bool InverseLesAdjectifsEnGardantLaVirgule(CorrectionCandidate& c) { return InverseLesAdjectifs(c, true); }
bool InverseLesAdjectifsEnSupprimantLaVirgule(CorrectionCandidate& c) { return InverseLesAdjectifs(c, false); }

// "Can you it do?" is refused unless a verb is really missing after the modal; then the last word comes first.
bool InverseModalEtNom(CorrectionCandidate& c) {
  // Writes the last word and then the first, each with its own casing; words between them would be
  // lost, so the span should hold two nodes.
  if (!c.premier || !c.dernier || c.premier == c.dernier || !VerbeManquantApresModal(c)) return false;
  return c.Remplace(Joins({MotDe(c.dernier), u" ", MotDe(c.premier)}));
}

// The same action under a second name for the rules. Both names are tied to the "#" label at
// registration, and they must stay alike there.
bool InverseNomEtVerbe(CorrectionCandidate& c) { return InverseModalEtNom(c); }

// "a too big house" gives "too big a house": the candidate runs from "a" to the adjective.
bool MetsAApresAdjectif(CorrectionCandidate& c) {
  const NoeudEN* deuxieme = c.DonneDeuxiemeNoeud();
  if (!deuxieme || !Precede(c.premier, c.dernier)) return false;
  // The first node is dropped and a new " a" is written at the end. MsgOrdreTooAdj recognises this
  // action by that ending.
  return c.Remplace(Joins({TexteDe(deuxieme, c.dernier), u" a"}));
}

// "a too much big house" gives "much too big a house".
bool MetsAApresAdjectifEtMuchDevantToo(CorrectionCandidate& c) {
  if (!Precede(c.premier, c.dernier)) return false;
  // Only the last word is copied from the sentence; "much too" and "a" are fixed text.
  // MsgOrdreTooAdj looks for "much" at the start of this result.
  return c.Remplace(Joins({u"much too ", MotDe(c.dernier), u" a"}));
}

// "He always isn't" gives "He isn't always": the candidate runs from the adverb to the contracted negative, which
// keeps its "n't" ("is always not" would say something else).
bool MetsAdvFrequenceEntreBeEtNot(CorrectionCandidate& c) {
  if (!Precede(c.premier, c.dernier) || !FinitParNt(c.dernier)) return false;
  ChaineN adverbe(MotDe(c.premier));
  if (Est(c.premier, ClasseCasse::InitialePhrase)) adverbe.MinusculisePremiereLettre();
  // At the start of a sentence the capital changes hands: "Always isn't" gives "Isn't always".
  return c.Remplace(Joins({EnTete(MotDe(c.dernier), c.premier), u" ", adverbe}));
}

// "the below table" gives "the table below": the candidate runs from the determiner to the noun.
bool MetsBelowApresLeNom(CorrectionCandidate& c) {
  // The result is exactly three words, so the noun must come right after "below"; a word between
  // them would not be copied.
  const NoeudEN* below = c.DonneDeuxiemeNoeud();
  if (!Est(below, u"below") || !Precede(below, c.dernier)) return false;
  return c.Remplace(Joins({MotDe(c.premier), u" ", MotDe(c.dernier), u" ", MotDe(below)}));
}

// "Quickly he ate the soup" gives "He ate the soup quickly".
bool MetsLAdverbeALaFin(CorrectionCandidate& c) {
  const NoeudEN* deuxieme = c.DonneDeuxiemeNoeud();
  if (!deuxieme || !Precede(c.premier, c.dernier)) return false;
  // All that follows the adverb is put before it, so the candidate has to stop before the final
  // punctuation, or the adverb would land after it.
  ChaineN reste = TexteDe(deuxieme, c.dernier);
  if (Est(c.premier, ClasseCasse::InitialePhrase)) reste.MajusculisePremiereLettre();
  return c.Remplace(Joins({reste, u" ", HorsDebutDePhrase(c.premier)}));
}

// The last word of the span goes first: "yesterday I went" from "I went yesterday"; only the first letter of what
// moves loses its capital, and not for a name or "I".
bool MetsLeDernierNoeudAuDebut(CorrectionCandidate& c) {
  if (!Precede(c.premier, c.dernier)) return false;
  ChaineN reste = TexteDe(c.premier, Precedent(c.dernier));
  if (Est(c.premier, ClasseCasse::InitialePhrase) && HorsDebutDePhrase(c.premier) != MotDe(c.premier)) {
    reste.MinusculisePremiereLettre();
  }
  return c.Remplace(Joins({EnTete(MotDe(c.dernier), c.premier), u" ", reste}));
}

// "I have to really go": the adverb and what follows it come before the rest of the span.
bool PlaceLesAdverbesAvantLeReste(CorrectionCandidate& c) {
  if (!Precede(c.premier, c.dernier)) return false;
  const NoeudEN* adverbe = nullptr;
  // Starts at the second node, since an adverb already in first place has nothing to pass over,
  // and stops after the last node so that an adverb beyond the span is not found.
  for (const NoeudEN* n = c.DonneDeuxiemeNoeud(); n && !c.dernier->EstAvant(n); n = n->Suivant()) {
    if (Adv(n)) {
      adverbe = n;
      break;
    }
  }
  if (!adverbe) return false;
  // With the span "have to really", the adverb is "really" and the result is "really have to".
  // Words of the span after the adverb move along with it.
  return c.Remplace(Joins({TexteDe(adverbe, c.dernier), u" ", TexteDe(c.premier, Precedent(adverbe))}));
}

// "can not probably come": the span runs from "can" through the verb; the adverb comes before "cannot".
bool PlaceLesAdverbesAvantLeResteAvecCan(CorrectionCandidate& c) {
  const NoeudEN* troisieme = c.DonneTroisiemeNoeud();
  if (!troisieme || !c.dernier || c.dernier->EstAvant(troisieme)) return false;
  ChaineN texte(u"cannot");
  // Adds the single word that follows the third node, if the span goes on beyond it; anything
  // after that word is not copied.
  if (troisieme != c.dernier && Suivant(troisieme)) texte += Joins({u" ", MotDe(Suivant(troisieme))});
  // The third node is not copied, because "cannot" stands for it and the first: "can probably not
  // come" gives "probably cannot come".
  return c.Remplace(Joins({MotDe(c.DonneDeuxiemeNoeud()), u" ", texte}));
}

// "my brother and you" gives "you and my brother": the pronoun is the last node, "and" the one before it.
bool PlacePronomPersoAuDebutDuSujet(CorrectionCandidate& c) {
  const NoeudEN* et = c.DonneAvantDernierNoeud();
  const NoeudEN* finAutre = Precedent(et);
  // Needs a phrase that ends inside the span, before the "and". If that phrase ends in a pronoun,
  // as in "he and you", the pair is refused.
  if (!et || !finAutre || finAutre->EstAvant(c.premier) || Pronom(finAutre)) return false;
  ChaineN autre = finAutre == c.premier ? ChaineN(MotDe(c.premier)) : TexteDe(c.premier, finAutre);
  // The same exceptions as in HorsDebutDePhrase, applied to a whole phrase: "My brother and you"
  // gives "You and my brother", while a phrase opening on a proper noun keeps its capital.
  if (DebutPhraseOuSegment(c.premier) && Est(c.premier, ClasseCasse::InitialePhrase) && !c.premier->EstTagNomPropre() &&
      !c.premier->FormesCanoniquesCommencentParMajuscule()) {
    autre.MinusculisePremiereLettre();
  }
  return c.Remplace(Joins({EnTete(MotDe(c.dernier), c.premier), u" and ", autre}));
}

// ---- Messages with slots ----

namespace {

// Sets the usual group and level of the word order messages, so callers name them only when they
// differ. The text is taken by value and moved into the message.
Message MessageOrdre(ChaineN texte, CodeErreur code, Guide guide,
                     Regroupement regroupement = Regroupement::SyntaxeDivers, Niveau niveau = Niveau::Certain) {
  return {std::move(texte), niveau, code, guide, regroupement};
}

// "In sentences beginning with ...": the auxiliary is the first word of the replacement, the subject what the span
// holds before its verb.
Message MessageInversion(const CorrectionCandidate& c, Vue deplace, Vue manquant) {
  // Works like MsgInversionSujetAuxiliaireAvecNegation with the two wordings supplied by the
  // caller. Each wording must hold two %s, the auxiliary first and the subject second, and the
  // action must have written its replacement.
  const std::vector<Vue> mots = Jetonise(c.remplacement, u' ', false);
  const Vue aux = mots.empty() ? Vue() : mots.front();
  const ChaineN sujet = TexteDe(c.premier, c.DonneAvantDernierNoeud());
  const bool inversable = EstAuxiliaireInversable(c.dernier) || Est(c.dernier, {u"'d", u"'s", u"'ll", u"'ve"});
  return {Formate(inversable ? deplace : manquant, aux, sujet), Niveau::Certain,
          inversable ? CodeErreur::EN_AuxPosition : CodeErreur::EN_MissingAux, Guide::Synt_SubjectAuxiliaryOrder,
          Regroupement::Verbe};
}

}  // namespace

// The first node tells the two errors apart: if it is the auxiliary, the adverb comes too late or
// too early after it; otherwise the adverb stands outside the auxiliary and verb.
Message MsgAdvCertaintyApresAux(const CorrectionCandidate& c) {
  return MessageOrdre(Auxiliaire(c.premier)
                          ? ChaineN(u"\vGAdverbs of certainty\vg should come after the first auxiliary.")
                          : ChaineN(u"\vGAdverbs of certainty\vg should come between the auxiliary and the verb."),
                      CodeErreur::EN_AdvPosition, Guide::Synt_AdverbOrder);
}

// Level Probable and an alert group: the text asks the user to reword the sentence instead of
// explaining a replacement.
Message MsgAlerteAdjTjrsAttr(const CorrectionCandidate& c) {
  return MessageOrdre(
      Formate(u"The predicative adjective %s must always follow \vIto be\vi or another verb, and cannot "
              u"be placed before the noun it modifies. You should reword this sentence.",
              c.DecrisNoeuds(false)),
      CodeErreur::EN_WordOrder, Guide::Gram_AdjectiveIntro, Regroupement::AlerteSyntaxeDivers, Niveau::Probable);
}

Message MsgAlerteAdjTjrsEpit(const CorrectionCandidate& c) {
  return MessageOrdre(Formate(u"The attributive adjective %s must precede the noun it modifies. You should reword this "
                              u"sentence.",
                              c.DecrisNoeuds(false)),
                      CodeErreur::EN_WordOrder, Guide::Gram_AdjectiveIntro, Regroupement::AlerteSyntaxeDivers,
                      Niveau::Probable);
}

// Decides by the first word alone and never reads the replacement, unlike
// MsgOrdreMotsDansInterInd, so it works for a rule that proposes no correction. The second %s
// takes a piece of the sentence, not a word.
Message MsgAlerteOrdreMotsDansInterInd(const CorrectionCandidate& c) {
  const bool faire = Est(c.premier, Mot::Do);
  return {
      Formate(u"The verb \vG%s\vg %s in this clause, because it is not a direct question. If you intended to write a "
              u"direct question, then the sentence should end with a question mark (\vG?\vg).",
              MotDe(c.premier), faire ? u"is unnecessary" : u"should be placed after the subject"),
      Niveau::Certain, faire ? CodeErreur::EN_UnnecessaryAux : CodeErreur::EN_UnnecessaryInversion,
      Guide::Synt_ContentClause, Regroupement::Verbe};
}

// Names the last node as the modal. The level is Possible because the text speaks of a general
// habit and not of a fixed rule.
Message MsgAlertePlaceAlso(const CorrectionCandidate& c) {
  return MessageOrdre(Formate(u"The adverb \vGalso\vg is generally placed after the modal \vG%s\vg.", MotDe(c.dernier)),
                      CodeErreur::EN_AdvPosition, Guide::Synt_AdverbOrder, Regroupement::AlerteSyntaxeDivers,
                      Niveau::Possible);
}

Message MsgInversionSujetAuxiliaireAvecSoSuch(const CorrectionCandidate& c) {
  return MessageInversion(c,
                          u"In sentences beginning with \vGSo + Adjective\vg or \vGSuch\vg, the auxiliary (\vG%s\vg) "
                          u"must be placed before the subject (\vG%s\vg).",
                          u"Because this sentence begins with \vGSo + Adjective\vg or \vGSuch\vg, the auxiliary "
                          u"\vG%s\vg is needed before the subject (\vG%s\vg).");
}

Message MsgInversionSujetNonNecessaire(const CorrectionCandidate& c) {
  return {
      Formate(u"The verb \vG%s\vg should be placed after the subject in this declarative sentence.", MotDe(c.premier)),
      Niveau::Certain, CodeErreur::EN_UnnecessaryInversion, Guide::Synt_ContentClause, Regroupement::Verbe};
}

Message MsgOrdreAdvTemps(const CorrectionCandidate& c) {
  return MessageOrdre(Formate(u"The adverb of time \vG%s\vg should be placed either at the beginning or at the end of "
                              u"the sentence.",
                              MotDe(c.premier)),
                      CodeErreur::EN_AdvPosition, Guide::Synt_AdverbOrder);
}

Message MsgOrdreBelow(const CorrectionCandidate& c) {
  // The noun is quoted when the candidate provides the node; the shorter sentence covers the other
  // case.
  const NoeudEN* nom = c.DonneNoeud();
  return MessageOrdre(
      nom ? Formate(u"\vGBelow\vg must be placed after the noun (\vG%s\vg in this sentence).", MotDe(nom))
          : ChaineN(u"\vGBelow\vg must be placed after the noun."),
      CodeErreur::EN_WordOrder, Guide::Synt_AdjPhrase);
}

// Quotes the nodes in reverse order: for "big first", the last node "first" is the ordinal and the
// first node "big" is the adjective. MsgOrdreSuperlativeAdj does the same with the superlative.
Message MsgOrdreOrdinalAdj(const CorrectionCandidate& c) {
  return MessageOrdre(Formate(u"The ordinal number \vG%s\vg must be placed before the adjective in the base form "
                              u"\vG%s\vg.",
                              MotDe(c.dernier), MotDe(c.premier)),
                      CodeErreur::EN_WordOrder, Guide::Synt_NounPhraseOther);
}

// Here the misplaced adjective is the first node and the noun the last, the reverse of
// MsgOrdreOrdinalAdj; MsgOrdrePronomIndefAdj follows the same order.
Message MsgOrdrePostpositiveAdj(const CorrectionCandidate& c) {
  return MessageOrdre(Formate(u"The postpositive adjective \vG%s\vg must be placed after the noun \vG%s\vg.",
                              MotDe(c.premier), MotDe(c.dernier)),
                      CodeErreur::EN_WordOrder, Guide::Synt_NounPhraseAdj);
}

Message MsgOrdrePronomIndefAdj(const CorrectionCandidate& c) {
  return MessageOrdre(Formate(u"The adjective \vG%s\vg must be placed after the indefinite pronoun \vG%s\vg.",
                              MotDe(c.premier), MotDe(c.dernier)),
                      CodeErreur::EN_WordOrder, Guide::Synt_NounPhrase);
}

Message MsgOrdreSuperlativeAdj(const CorrectionCandidate& c) {
  return MessageOrdre(
      Formate(u"The superlative adjective \vG%s\vg must be placed before the adjective in the base form "
              u"\vG%s\vg.",
              MotDe(c.dernier), MotDe(c.premier)),
      CodeErreur::EN_WordOrder, Guide::Synt_NounPhraseAdj);
}

// Either or both of two remarks, by what the action wrote.
Message MsgOrdreTooAdj(const CorrectionCandidate& c) {
  ChaineN texte;
  // "a too much big" rewritten as "much too big a" gets both remarks, separated by a space; "too
  // big a" gets the second one alone. The second node must be "too" as well, so a replacement that
  // merely starts with "much" is not enough.
  if (c.remplacement.CommencePar(u"much") && Est(c.DonneDeuxiemeNoeud(), u"too")) {
    texte += u"\vGMuch\vg should come before \vGtoo\vg when it is followed by an adjective.";
  }
  if (c.remplacement.TerminePar(u" a")) {
    if (!texte.empty()) texte += u" ";
    texte += u"When \vGtoo + adjective\vg is in a noun phrase, it must be placed before the article \vGa\vg.";
  }
  // Neither: the action did not write the replacement, and the plain wording stands.
  if (texte.empty()) texte = u"The word order seems incorrect.";
  return MessageOrdre(std::move(texte), CodeErreur::EN_WordOrder, Guide::Synt_AdjPhrase);
}

Message MsgOrdreWell(const CorrectionCandidate& c) {
  return MessageOrdre(Formate(u"The adverb \vG%s\vg should come after the verb.", MotDe(c.premier)),
                      CodeErreur::EN_AdvPosition, Guide::Synt_AdverbOrder);
}

// The pronoun is the last node of the candidate, as PlacePronomPersoAuDebutDuSujet expects; it is
// quoted in lower case because it is shown in the middle of the message.
Message MsgPlacePronomPersoPas1rePers(const CorrectionCandidate& c) {
  return MessageOrdre(Formate(u"When \vG%s\vg is coordinated with a noun phrase, it usually comes before the noun "
                              u"phrase.",
                              EnMinuscules(MotDe(c.dernier))),
                      CodeErreur::EN_WordOrder, Guide::Gram_PronounCaseCoordination);
}

namespace {

// Messages whose wording does not depend on the candidate. The text of MsgOrdreTooMuch also
// appears in MsgOrdreTooAdj, and the two should change together.
constexpr MessageFixe kMessagesFixes[] = {
    {"MsgAdvFrequencyApresBe", u"\vGAdverbs of frequency\vg should come after the verb \vIbe\vi.", Niveau::Certain,
     CodeErreur::EN_AdvPosition, Guide::Synt_AdverbOrder, Regroupement::SyntaxeDivers},
    {"MsgAdvFrequencyAvantVerbe", u"\vGAdverbs of frequency\vg should come directly before the verb.", Niveau::Certain,
     CodeErreur::EN_AdvPosition, Guide::Synt_AdverbOrder, Regroupement::SyntaxeDivers},
    {"MsgOrdreVeryMuch", u"\vGVery much\vg is always placed after the direct object of the verb.", Niveau::Certain,
     CodeErreur::EN_WordOrder, Guide::Synt_AdverbPhrases, Regroupement::SyntaxeDivers},
    {"MsgOrdreTooMuch", u"\vGMuch\vg should come before \vGtoo\vg when it is followed by an adjective.",
     Niveau::Certain, CodeErreur::EN_WordOrder, Guide::Synt_AdverbPhrases, Regroupement::SyntaxeDivers},
    {"MsgPlaceAlso", u"\vGAlso\vg must be placed before the main verb.", Niveau::Certain, CodeErreur::EN_AdvPosition,
     Guide::Synt_AdverbOrder, Regroupement::SyntaxeDivers},
    {"MsgAdvCertaintyAvantAuxNeg", u"\vGAdverbs of certainty\vg should come before contracted negative auxiliaries.",
     Niveau::Certain, CodeErreur::EN_AdvPosition, Guide::Synt_AdverbOrder, Regroupement::SyntaxeDivers},
    {"MsgAdvCertaintyAvantVerbe", u"\vGAdverbs of certainty\vg should come before the verb.", Niveau::Certain,
     CodeErreur::EN_AdvPosition, Guide::Synt_AdverbOrder, Regroupement::SyntaxeDivers},
    {"MsgAdvFrequencyApresAux", u"\vGAdverbs of frequency\vg should come between the auxiliary and the verb.",
     Niveau::Certain, CodeErreur::EN_AdvPosition, Guide::Synt_AdverbOrder, Regroupement::SyntaxeDivers},
    {"MsgOrdreAdj", u"The order of the adjectives in this noun phrase is unusual.", Niveau::Certain,
     CodeErreur::EN_WordOrder, Guide::Synt_NounPhraseAdj, Regroupement::SyntaxeDivers},
    {"MsgOrdreAdvHaveTo", u"Generally, no adverb should come between \vGhave\vg and \vGto\vg.", Niveau::Certain,
     CodeErreur::EN_AdvPosition, Guide::Synt_AdverbOrder, Regroupement::SyntaxeDivers},
    {"MsgPlaceNotTo", u"\vGNot\vg must be placed before \vGto\vg.", Niveau::Certain, CodeErreur::EN_WordOrder,
     Guide::Synt_NegativeAdverbs, Regroupement::SyntaxeDivers},
    {"MsgPlaceNow",
     u"\vGNow\vg cannot come between the verb and its direct object. It should be at the beginning of the sentence or "
     u"the end of the sentence or just before the verb.",
     Niveau::Certain, CodeErreur::EN_AdvPosition, Guide::Synt_AdverbOrder, Regroupement::SyntaxeDivers},
    {"MsgOrdreDesMots", u"The word order seems incorrect.", Niveau::Certain, CodeErreur::EN_WordOrder,
     Guide::Synt_ContentClause, Regroupement::Verbe},
};

}  // namespace

// The first list holds conditions. The second holds the two remaining conditions, then actions and
// message functions. A new function has to join one of them to be registered.
void EnregistreOrdreDesMots(RegistreFonctionsRegles& registre) {
  ENREGISTRE(
      registre, AdjAPlacerApresLePronomIndef, AdjModifiantNomPrecedent, AdjNonGeneralOrdinal, AdjOuNomOuTDU,
      AdjPasParticipePresent, AdjPrimacy, NomAmbiguTjrsEpithete, PostpositiveAdj, SuperlatifSaufMost, TjrsAttribut,
      TjrsEpithete, TjrsEpitheteEnPosAttr, AdvEnDebutDePhrase, AdvFrequenceNonPrecedayDeModalNiAuxiliaire,
      AdvFrequenceNonSuiviDeVerbe, AdvManiere, AdvManiereEnDebutDePhrase, AdvNonAdmisEntreHaveEtTo,
      AdvNonPrecedayDUnVerbe, AdvProbabilite, AdvSeComportantCommeNegationEnDebutPhrase, JustOuOnlyOuTo,
      NotOnlyEnDebutDePhrase, NowConjSub, ToOuSoOuHereOuThere, AuxOuModalNeg, AuxOuModalNonNeg, ModalOuAuxiliairePasBe,
      ModalOuAuxiliairePasBeSuiviDeVerbe, ModalOuAuxiliairePasPartPresentPasContraction, ModalPasAmbiguVerbeSaufShould,
      ModalSaufCan, ModalSaufLikeHaveOughtNeed, ModalSaufLikeHaveOughtNeedNonSuiviDeBe,
      NomAmbiguVerbePasModalPasBePasHavePasAmbiguPrepNonCoordonnayANom, PasVerbeNiAdvSuiviDeVerbe,
      VerbeAvecComplementObjetDerriere, VerbeSansComplementObjetDerriere, VerbeBaseOuParticipe, VerbeBePasCopule,
      VerbeBePasParticipePasGerondif, VerbeBePasParticipePasGerondifTerminantParNAposT, VerbeConjuguaySuiviDeBut,
      VerbeHaveNonAux, VerbeNeCommencantPasParApostrophe, VerbePasGerondifADeplacer,
      VerbePasModalPasBePasHavePasAmbiguPrep, CardinalNonPrecedayDeCardinal, ComplementObjetDirect,
      ConjonctionOuPonctuationPasSuiviDeSN, DansSNDevantPrecederMe, DansSNPasPronomSujet,
      DebutSNDevantSuivrePronomPersoPas1rePers, DebutSNDevantSuivrePronomPersoSujetPas1rePers, DetOuPonct,
      FinSNDevantPrecederMe, MeOuMyself, NonPrecedayDePreposition, NonPrecedayDePrepositionEtPasCasseToutEnMajuscules,
      NonPrecedayDeUsed, NonSuiviDeToDeThatOuDePrepOuDeJust, PasConjonctionNiPonctuation, PasPonctMilieuSN,
      PasPonctPasVerbeConjuguay, PasPonctPasVerbeConjuguayPasAs, PasPonctPasVerbeConjuguayPasButPasConjSub,
      PasPonctPasVerbeConjuguayPasComparatif, PasPrepositionNiConjonctionNiPonctuationNiVerbe, PonctSaufTDU,
      PrecedayDUnGuillemet, PrecedayDeNom, PronomIndefiniSaufOne, PronomPersonnelObjetPas1rePers,
      PronomPersonnelSujetPas1rePers, DeterInterroEnMilieuDePhrasePasAmbiguProRel, OrdinalInferieurA100SaufSecond,
      OrdinalADeplacer);
  ENREGISTRE(registre, InterrogatifEnMilieuDePhrase, InterrogatifEnMilieuDePhrasePasDetPasAmbiguProRel,
             InverseLesNoeuds, CorrigeOrdreDesMotsDansInterInd, InverseSujetAuxiliaire, PlaceLeIALaFinDuSujet,
             PlaceVeryMuchApresComplement, MsgOrdreMotsDansInterInd, MsgInversionSujetAuxiliaireAvecNegation,
             MsgInvCardOrd, MsgOrdreAdvManner, MsgPlaceNotAuxiliary, MsgPlaceNotModal, MsgOrdreAllBoth, MsgPlaceEnough,
             MsgPlaceI, MsgSuchA, InverseLesAdjectifsEnGardantLaVirgule, InverseLesAdjectifsEnSupprimantLaVirgule,
             InverseModalEtNom, InverseNomEtVerbe, MetsAApresAdjectif, MetsAApresAdjectifEtMuchDevantToo,
             MetsAdvFrequenceEntreBeEtNot, MetsBelowApresLeNom, MetsLAdverbeALaFin, MetsLeDernierNoeudAuDebut,
             PlaceLesAdverbesAvantLeReste, PlaceLesAdverbesAvantLeResteAvecCan, PlacePronomPersoAuDebutDuSujet,
             MsgAdvCertaintyApresAux, MsgAlerteAdjTjrsAttr, MsgAlerteAdjTjrsEpit, MsgAlerteOrdreMotsDansInterInd,
             MsgAlertePlaceAlso, MsgInversionSujetAuxiliaireAvecSoSuch, MsgInversionSujetNonNecessaire,
             MsgOrdreAdvTemps, MsgOrdreBelow, MsgOrdreOrdinalAdj, MsgOrdrePostpositiveAdj, MsgOrdrePronomIndefAdj,
             MsgOrdreSuperlativeAdj, MsgOrdreTooAdj, MsgOrdreWell, MsgPlacePronomPersoPas1rePers);
  registre.Ajoute(kMessagesFixes);
  // InverseNomEtVerbe merely calls InverseModalEtNom, so a label required for one is required for
  // the other.
  registre.ExigeEtiquette("InverseModalEtNom", u"#");
  registre.ExigeEtiquette("InverseNomEtVerbe", u"#");
}

}  // namespace parlix
