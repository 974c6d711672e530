/*
 * Decides whether a word is a form of be, have, do or a modal, and whether its place in the
 * sentence lets it act as an auxiliary. The narrow tests read the word, its inflection and
 * sometimes its tag; broader ones such as VerbeBe, Modal and Auxiliaire combine them and look at
 * neighbouring words. The negative tests build on those in turn. The functions keep no state, and
 * EnregistreAuxiliaires enters them in the registry at the end.
 */
#include "rules/library/shared/auxiliaries.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/context.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"

namespace parlix {

bool BePresent(const NoeudEN* n) {
  // The tag picks the forms allowed: "am" and "are" need VBP, "is" needs VBZ. A form of be under
  // another tag is refused, even if its spelling is a present one.
  if (Est(n, Tag::VBP))
    return (Est(n, Mot::Be) && Est(n, {Flexion::BeAm, Flexion::BeAre})) || Est(n, {u"'m", u"aren't", u"'re"});
  return Est(n, Tag::VBZ) && (EstForme(n, Mot::Be, Flexion::TroisiemeSing) || Est(n, u"isn't"));
}

bool BePastTense(const NoeudEN* n) {
  return Est(n, Tag::VBD) &&
         ((Est(n, Mot::Be) && Est(n, {Flexion::Passe, Flexion::BeWas})) || Est(n, {u"wasn't", u"weren't"}));
}

bool BePresentOuPastTense(const NoeudEN* n) { return BePresent(n) || BePastTense(n); }

bool BeBaseForm(const NoeudEN* n) { return Est(n, Tag::VB) && EstForme(n, Mot::Be, Flexion::Base); }

bool BePastParticiple(const NoeudEN* n) { return Est(n, Tag::VBN) && EstForme(n, Mot::Be, Flexion::ParticipePasse); }

bool BeProgressive(const NoeudEN* n) { return Est(n, Tag::VBG) && EstForme(n, Mot::Be, Flexion::ParticipePresent); }

bool VerbeBeContraction(const NoeudEN* n) {
  if (!n) return false;
  if (n->EstContractionDeBe()) return true;
  const NoeudEN* sujet = Precedent(n);
  // "'s" is accepted under the possessive tag POS too, since the tagger may confuse the two. The
  // preceding word then decides, and it must satisfy both conditions.
  return Est(n, {Tag::VBZ, Tag::POS}) && Est(n, u"'s") &&
         PronomPersonnelSujet3eSingOuHereOuThereOuThatOuPronomInterroOuAdvInterro(sujet) &&
         PronomPersonnelSujetOuHereOuThereOuThatOuPronomInterroOuAdvInterro(sujet);
}

bool VerbeBe(const NoeudEN* n) {
  return BeBaseForm(n) || BePastParticiple(n) || BePresentOuPastTense(n) || BeProgressive(n) || VerbeBeContraction(n);
}

bool VerbeBePasBase(const NoeudEN* n) { return (Est(n, Mot::Be) && !Est(n, Flexion::Base)) || VerbeBeContraction(n); }

// Reads the spelling and inflection but not the tag, so a "was" with a wrong tag still matches
// here while BePastTense, which requires VBD, refuses it.
bool VerbeBePresentOuPastTense(const NoeudEN* n) {
  return Est(n, {u"isn't", u"aren't", u"wasn't", u"weren't", u"'re"}) ||
         (Est(n, Mot::Be) &&
          Est(n, {Flexion::TroisiemeSing, Flexion::Passe, Flexion::BeWas, Flexion::BeAre, Flexion::BeAm}));
}

bool BePresentOuPastTensePasPassif(const NoeudEN* n) {
  return BePresentOuPastTense(n) && SuiviDeVerbePasPartPresent(n);
}

// In the dependency tree the adjective governs the copula: in "the sky is blue", the parent of
// "is" is "blue". That is why the test looks at the parent and not at the next word.
bool VerbeBeAvecAdj(const NoeudEN* n) { return VerbeBe(n) && AdjSelonCateg(Mere(n)); }

bool CopuleSelonAnalyseSyntaxique(const NoeudEN* n) { return Est(n, Relation::cop); }

bool CopuleAvecAncetreNomSing(const NoeudEN* n) {
  if (!CopuleSelonAnalyseSyntaxique(n)) return false;
  // In "the man who is tall", "is" hangs from "tall", which hangs from "man". The noun counts only
  // if it stands before the copula with no subordinating conjunction between them; otherwise a
  // singular passive subject among the left sisters is tried.
  const NoeudEN* ancetre = Ascendant(n, NomSing);
  if (ancetre && ancetre->EstAvant(n) && !Entre(ancetre, n, ConjonctionSubordination)) return true;
  return Soeur(n, Tous(NomSing, Relation::nsubjpass), SensRecherche::Gauche);
}

bool HavePresent(const NoeudEN* n) {
  return (Est(n, Mot::Have) && Est(n, {Flexion::Base, Flexion::TroisiemeSing})) ||
         Est(n, {u"hasn't", u"haven't", u"'ve"});
}

bool HavePastTense(const NoeudEN* n) {
  // "Had" is both past tense and participle, so either inflection is accepted.
  return (Est(n, Mot::Have) && Est(n, {Flexion::Passe, Flexion::ParticipePasse})) || Est(n, u"hadn't");
}

bool HaveProgressive(const NoeudEN* n) { return EstForme(n, Mot::Have, Flexion::ParticipePresent); }

bool VerbeHave(const NoeudEN* n) { return HavePresent(n) || HavePastTense(n) || HaveProgressive(n); }

bool ContractionAposS(const NoeudEN* n) { return Est(n, Mot::ApostropheSContraction); }

bool AuxPerfect(const NoeudEN* n) {
  // A form of have passes at once. "'s" must first be shown not to stand for "is" or "us": a
  // present participle within three words ("he's running") or a preceding "let" rules it out.
  if (!VerbeHave(n) && (!ContractionAposS(n) || ADroite(n, VerbePartPresent, 3) || Est(Precedent(n), u"let")))
    return false;
  // "Do you have a car?"
  const NoeudEN* premier = n->DonnePremierNoeudPhrase();
  // In a question opened by do, have is normally the main verb. A verb between the two changes
  // that: "Do you think he has left?" passes thanks to "think", while "Do you have a car?" has
  // none and fails.
  if (AuxDo(premier) && EstExactement(n->DonneDernierNoeudPhrase(), u"?")) return Entre(premier, n, VerbeSelonCateg);
  return true;
}

bool AuxHadBetter(const NoeudEN* n) {
  if (!(Est(n, Mot::Have) && Est(n, {Flexion::ParticipePasse, Flexion::Passe})) && !Est(n, u"'d")) return false;
  return Better(Suivant(n)) || (PronomPersonnelSujet(Suivant(n)) && Better(Suivant(n, 2)));
}

bool AuxNeedGoingHave(const NoeudEN* n) {
  return VerbeHave(n) || (Est(n, Mot::Need) && Est(n, {Flexion::Base, Flexion::TroisiemeSing})) ||
         EstForme(n, Mot::Go, Flexion::ParticipePresent) || Est(n, Mot::Going);
}

bool VerbeDo(const NoeudEN* n) {
  // "Do" may also have been resolved to its noun entry, so the base form of that entry is accepted
  // as well.
  return Est(n, Mot::Do) || Est(n, {u"don't", u"doesn't", u"didn't"}) || EstForme(n, Mot::DoNoun, Flexion::Base);
}

static bool PeutSuivreAuxDo(const NoeudEN* n) {
  return PronomPersonnelSujet(n) || EstForme(n, Mot::ThisPron, Flexion::Base) ||
         EstForme(n, Mot::This, Flexion::Base) || Adv(n);
}

// Calls Modal on the preceding word, and Modal can call AuxDo back through ModalAmbiguVerbe. The
// recursion ends because it moves one word left each time and the first word of a sentence returns
// without a further call.
bool AuxDo(const NoeudEN* n) {
  if (!VerbeDo(n) || Est(n, {Flexion::ParticipePresent, Flexion::ParticipePasse}) || VerbeBe(Suivant(n))) return false;
  const NoeudEN* precedent = Precedent(n);
  if (!precedent) return true;
  // "To do" and "let him do" hold the main verb, not the auxiliary.
  if (To(precedent) || Let(Precedent(n, 2))) return false;
  return (SuiviDeVerbePasProgressif(n) || PeutSuivreAuxDo(Suivant(n))) && !Modal(precedent);
}

bool AuxDoNegatif(const NoeudEN* n) { return AuxDo(n) && (FinitParNt(n) || Est(Suivant(n), Mot::Not)); }

bool ModalSelonTag(const NoeudEN* n) { return n && n->EstModalSelonTag(); }

bool Ought(const NoeudEN* n) { return Est(n, Mot::Ought); }

bool AuxNeedDareDared(const NoeudEN* n) {
  const bool needOuDare =
      (Est(n, {Mot::Need, Mot::Dare}) && !Est(n, Flexion::ParticipePresent)) || Est(n, {u"needn't", u"daren't"});
  if (!needOuDare || !n->EstVerbe()) return false;
  if (!Precedent(n)) return true;
  // After a modal, as in "you might need", the word is a main verb.
  if (ModalSelonTag(Precedent(n))) return false;
  const NoeudEN* sujet = Suivant(n);
  // Inside a sentence, a negation must follow ("he need not go"), or a subject pronoun that is
  // itself followed by a negation or a question mark ("dare he?").
  return SuiviDeAdvNeg(n) ||
         (PronomPersonnelSujet(sujet) && (SuiviDeAdvNeg(sujet) || SuiviDePointInterrogation(sujet)));
}

bool ModalAmbiguNom(const NoeudEN* n) {
  return ModalSelonTag(n) &&
         (EstForme(n, Mot::Will, Flexion::Base) || Est(n, Mot::Might) || EstForme(n, Mot::Can, Flexion::Base));
}

bool ModalAmbiguNomDesambiguisay(const NoeudEN* n) {
  // "Will", "might" and "can" are also nouns, so the modal tag is believed only at the start of a
  // sentence or after a word that can precede a verb.
  return ModalAmbiguNom(n) && (!Precedent(n) || PeutPrecederVerbe(Precedent(n)));
}

bool ModalAmbiguVerbe(const NoeudEN* n) { return AuxDo(n) || AuxNeedDareDared(n) || AuxHadBetter(n); }

bool ModalPasAmbigu(const NoeudEN* n) {
  if (!ModalSelonTag(n) || ModalAmbiguNom(n)) return false;
  const NoeudEN* suivant = Suivant(n);
  // "'d" can stand for "would" or "had". "He'd go" and "he'd rather" pass; "he'd gone" does not,
  // as a past participle points to "had".
  if (Est(n, u"'d")) return VerbePasPartPassay(suivant) || Est(suivant, Mot::Rather);
  // "Ought" normally takes "to", not a bare infinitive, so it passes only before an adverb.
  return !Ought(n) || Adv(suivant);
}

bool Modal(const NoeudEN* n) { return ModalPasAmbigu(n) || ModalAmbiguNomDesambiguisay(n) || ModalAmbiguVerbe(n); }

bool ModalNegOuAuxDoNeg(const NoeudEN* n) { return Est(n, Propriete::ModalNeg) || AuxDoNegatif(n); }

bool Auxiliaire(const NoeudEN* n) {
  if (VerbeDo(n) && !Est(n, Flexion::ParticipePasse)) return true;
  // "Has to" expresses obligation, so have before "to" is not counted as an auxiliary.
  if (VerbeHave(n)) return !To(Suivant(n));
  if (!VerbeBe(n)) return false;
  // Inflected forms and contractions of be pass directly. The bare "be" needs a modal among the
  // two words before it, which allows for "will not be".
  if (!EstForme(n, Mot::Be, Flexion::Base) || AGauche(n, ModalSelonTag, 2)) return true;
  // "to be (clearly) seen"
  const NoeudEN* suivant = Suivant(n);
  return Est(Precedent(n), u"to") && (VerbePartPassay(suivant) || (Adv(suivant) && VerbePartPassay(Suivant(suivant))));
}

bool AuxOuModal(const NoeudEN* n) { return Auxiliaire(n) || Modal(n); }

bool AuxPasBe(const NoeudEN* n) { return VerbeDo(n) || VerbeHave(n); }

bool AuxOuAuxPass(const NoeudEN* n) { return Est(n, {Relation::aux, Relation::auxpass}); }

bool ModalOuAuxiliaire(const NoeudEN* n) {
  if (ModalSelonTag(n)) return true;
  // Unlike Auxiliaire, this keeps have before "to"; it drops "do" after "to", and "doing" and
  // "having" through the final participle test.
  const bool toDo = EstForme(n, Mot::Do, Flexion::Base) && To(Precedent(n));
  return ((VerbeDo(n) && !toDo) || VerbeHave(n) || AuxBe(n)) && !Est(n, Flexion::ParticipePresent);
}

// Each search stops at a negation, a punctuation mark or a clause link, and counts only if what it
// found is the negation. In "nobody came", the left search from "came" reaches "nobody"; a comma
// in between would have hidden it. The right search covers three words. "Without" and "whether"
// are excluded because they do not negate the verb.
bool VerbeDePropositionNegative(const NoeudEN* n) {
  const auto negation = [](const NoeudEN* mot) {
    return Est(mot, Mot::Not) || (MotNegatif(mot) && !Est(mot, {u"without", u"whether"}));
  };
  return ModalOuAuxiliaireNegatif(n) ||
         Satisfait(AGauche(n, UnDe(negation, Ponctuation, ConjSubOuPronomRelOuConjCoord)), negation) ||
         Satisfait(ADroite(n, UnDe(negation, Ponctuation, ConjSubOuPronomRelOuConjCoord), 3), negation);
}

bool ModalOuAuxiliaireNegatif(const NoeudEN* n) {
  // "'s" is let in unless tagged as a possessive, so that "he's never" is recognised.
  if (!ModalOuAuxiliaire(n) && !(Est(n, u"'s") && !Est(n, Tag::POS))) return false;
  // The window of two words leaves room for an inverted subject, as in "has he not".
  return FinitParNt(n) || Est(n, u"cannot") || ADroite(n, UnDe(Mot::Not, Mot::Never), 2);
}

bool AuxNeg(const NoeudEN* n) { return Est(n, u"ain't") || Est(n, Propriete::FormeNegativeContracteeDe); }

bool ModalOuHaveOuBeNegatif(const NoeudEN* n) {
  // Only the very next word is checked for "not", so "has he not" fails here although
  // ModalOuAuxiliaireNegatif accepts it.
  return (Modal(n) || VerbeBe(n) || VerbeHave(n)) && (FinitParNt(n) || Est(Suivant(n), Mot::Not) || Est(n, u"cannot"));
}

void EnregistreAuxiliaires(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, BePresent, BePastTense, BePresentOuPastTense, BeBaseForm, BePastParticiple, BeProgressive,
             VerbeBeContraction, VerbeBe, VerbeBePasBase, VerbeBePresentOuPastTense, BePresentOuPastTensePasPassif,
             VerbeBeAvecAdj, CopuleSelonAnalyseSyntaxique, CopuleAvecAncetreNomSing, HavePresent, HavePastTense,
             HaveProgressive, VerbeHave, ContractionAposS, AuxPerfect, AuxHadBetter, AuxNeedGoingHave, VerbeDo, AuxDo,
             AuxDoNegatif, ModalSelonTag, Ought, AuxNeedDareDared, ModalAmbiguNom, ModalAmbiguNomDesambiguisay,
             ModalAmbiguVerbe, ModalPasAmbigu, Modal, ModalNegOuAuxDoNeg, Auxiliaire, AuxOuModal, AuxPasBe,
             AuxOuAuxPass, ModalOuAuxiliaire, VerbeDePropositionNegative, ModalOuAuxiliaireNegatif);
  ENREGISTRE(registre, AuxNeg, ModalOuHaveOuBeNegatif);
  // AuxBe is a reference to VerbeBePresentOuPastTense, so the registry holds that one function
  // under both names.
  registre.Ajoute("AuxBe", VerbeBePresentOuPastTense);
}

}  // namespace parlix
