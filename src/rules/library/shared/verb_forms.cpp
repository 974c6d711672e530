/*
 * Answers yes-or-no questions about one word of an English sentence: whether it is a verb, in
 * which form, and of which lexical class. The answers combine the tagger's tag, the word's
 * category and inflection, and the words around it; since these can disagree, similar tests differ
 * in which one they believe. Small tests feed larger ones, so a change to Verbe, VerbeBase or
 * VerbePeutEtreFlechi spreads to many others. No state is kept between calls.
 * EnregistreFormesVerbales enters the tests in the registry it is given.
 */
#include "rules/library/shared/verb_forms.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/context.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_group.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "sentence/predicates/queries.h"

namespace parlix {

bool VerbeSelonCategOuTag(const NoeudEN* n) { return n && n->EstVerbe(); }

// Connu must stay first, because n->EstVerbe() has no null test of its own. It also shuts out
// unknown words, which VerbeSelonCategOuTag can still accept. The hyphen test limits only the
// first alternative: an adjective that may be a participle passes inside a compound too.
bool Verbe(const NoeudEN* n) {
  return Connu(n) && ((n->EstVerbe() && !PrecedayOuSuiviDeTDU(n)) || AdjAmbiguVerbePartPassay(n));
}

bool VerbeSelonCateg(const NoeudEN* n) { return n && (Est(n, Categorie::Verb) || n->EstContractionVerbale()); }

// Not the plain negation of Verbe. Verbe refuses every unknown word, so an unknown word is judged
// here by its tag instead: one tagged VBD is not a "non-verb". A null node gives false.
bool PasVerbe(const NoeudEN* n) {
  return n && (Connu(n) ? !Verbe(n) : !Est(n, {Tag::VB, Tag::VBD, Tag::VBG, Tag::VBN, Tag::VBP, Tag::VBZ}));
}

bool VerbePasAux(const NoeudEN* n) { return Verbe(n) && !Auxiliaire(n); }

bool VerbePasBe(const NoeudEN* n) { return Verbe(n) && !VerbeBe(n); }

// True for "be" and for whatever Verbe refuses, unknown words included, but false for a null node.
bool PasVerbeOuBe(const NoeudEN* n) { return n && !VerbePasBe(n); }

bool VerbeNonPrecedayDeTo(const NoeudEN* n) { return Verbe(n) && !To(Precedent(n)); }

bool PasVerbePasPonctuationPasConjonctionCoordination(const NoeudEN* n) {
  return PasVerbe(n) && !Ponctuation(n) && !ConjonctionCoordination(n);
}

bool VerbePasGerondif(const NoeudEN* n) { return Verbe(n) && !Est(n, Tag::VBG); }

bool VerbeNonAmbiguNom(const NoeudEN* n) { return VerbePasGerondif(n) && !Ambigu(n, Categorie::Verb, Categorie::Noun); }

bool AdjOuVerbe(const NoeudEN* n) { return AdjConnu(n) || Verbe(n); }

// Tells only that nothing forbids inflection; it does not check that the word is a verb. The
// participle and non-base tests below use it as a gate, so a modal fails both VerbePartPassay and
// VerbePasPartPassay.
bool VerbePeutEtreFlechi(const NoeudEN* n) {
  return n && !ModalSelonTag(n) && !Est(n, u"gonna") && !Est(n, {Propriete::ModalNeg, Propriete::SansConjugaison});
}

// Works from tags without asking whether the word is known, so an unknown word tagged VBD passes.
bool VerbeConjuguay(const NoeudEN* n) {
  if (Est(n, {Tag::VBD, Tag::VBP, Tag::VBZ}) || ModalSelonTag(n)) return true;
  // The tagger cannot tell the past tense "read" from the base form and the participle.
  if (Est(n, u"read") && !To(Precedent(n)) && !ModalOuAuxiliaire(Precedent(n))) return true;
  return n && n->EstAuxiliaireParfait();
}

// VerbeConjuguay already takes VBP, so the second half adds only words tagged VB: "walk" with that
// tag passes, except right after "to".
bool VerbeOuMotInconnuAvecTagDeVerbe(const NoeudEN* n) {
  return VerbeConjuguay(n) || (VerbeBase(n) && !To(Precedent(n)));
}

// The tag VB counts as present unless "to" stands just before, so a base form after a modal passes
// as well.
bool VerbePresent(const NoeudEN* n) {
  return Est(n, {Tag::VBP, Tag::VBZ}) || (Est(n, Tag::VB) && !Est(Precedent(n), u"to"));
}

bool VerbePresentContractay3eSing(const NoeudEN* n) { return Est(n, {u"isn't", u"doesn't", u"hasn't"}); }

bool VerbePresentContractayPas3eSing(const NoeudEN* n) { return Est(n, {u"aren't", u"don't", u"haven't"}); }

bool Verbe3eSing(const NoeudEN* n) {
  if (VerbePresentContractay3eSing(n)) return true;
  return Verbe(n) &&
         (Est(n, Tag::VBZ) || (EstForme(n, Mot::Be, Flexion::BeWas) && !EstExactement(n->TrouveSujet(), u"I")));
}

bool Verbe3eSingNonAmbiguNomNonIs(const NoeudEN* n) { return Verbe3eSing(n) && !VerbeAmbiguNom(n) && !Est(n, u"is"); }

// "the run", "a long run is…", "his run ends"
static bool PlutotNomQueVerbe(const NoeudEN* n) {
  const NoeudEN* precedent = Precedent(n);
  if (!precedent || !AmbiguNomVerbe(n)) return false;
  if (AOuThe(precedent)) return true;
  // In "a long run", the article stands two words back. A sure adjective between is enough; a word
  // that is only possibly an adjective also needs a verb further right, otherwise n may itself be
  // the verb of the clause.
  if (AOuThe(Precedent(precedent)) &&
      (AdjSelonCateg(precedent) || (AmbiguAvec(precedent, Categorie::Adj) && ADroite(n, Verbe))))
    return true;
  // Determiners other than articles can be subjects themselves ("these run fast"), so they prove a
  // noun only when a VBZ verb follows, as "ends" does in "his run ends".
  return precedent->EstDeterminantSelonTagOuMot() && Est(Suivant(n), Tag::VBZ);
}

// The order matters: "were" is accepted before the next line refuses the other past forms, along
// with bare "be" and the modals. What remains is judged by inflection if its category is verb,
// otherwise by tag, which is how a contraction such as "don't" can pass. A likely noun is refused
// last.
bool VerbePas3eSing(const NoeudEN* n) {
  if (!Verbe(n) && !VerbePresentContractayPas3eSing(n)) return false;
  if (EstForme(n, Mot::Be, Flexion::Passe)) return true;
  if (Est(n, Flexion::Passe) || EstForme(n, Mot::Be, Flexion::Base) || Est(n, Propriete::Modal)) return false;
  const bool present = Est(n, Categorie::Verb) ? Est(n, {Flexion::Base, Flexion::BeAre}) : Est(n, {Tag::VB, Tag::VBP});
  return present && !PlutotNomQueVerbe(n);
}

bool VerbePastTense(const NoeudEN* n) { return Verbe(n) && Est(n, Tag::VBD); }

// Trusts the tag even for unknown words, unlike VerbePastTense. "could" and "couldn't" are listed
// by spelling because modals do not carry the VBD tag.
bool VerbeAuPassay(const NoeudEN* n) { return Est(n, Tag::VBD) || Est(n, {u"could", u"couldn't"}); }

// VBP is accepted because it is spelled like the base form ("walk"), except for "be", whose "am"
// and "are" differ from it. A word glued to a following hyphen, as in "follow-up", is refused as
// part of a compound.
bool VerbeBase(const NoeudEN* n) {
  if (!Est(n, Tag::VB) && !(Est(n, Tag::VBP) && !BePresent(n))) return false;
  return !Est(n, Propriete::ModalNeg) && !(n->EstCollayAuSuivant() && TraitUnion(Suivant(n)));
}

bool VerbeBaseConnu(const NoeudEN* n) { return Connu(n) && Est(n, Categorie::Verb) && VerbeBase(n); }

// Relies on category and inflection, not on the tag, and does not ask for "to": "go" in "let the
// dog go" can pass.
bool VerbeInfinitif(const NoeudEN* n) { return Est(n, Categorie::Verb) && Est(n, Flexion::Base); }

bool VerbeBaseOuPartPresentOuArticle(const NoeudEN* n) { return VerbeBase(n) || VerbePartPresent(n) || AOuThe(n); }

bool ToInfinitif(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (!To(n) || Est(Precedent(n), Mot::Forward) || EstForme(suivant, Mot::Be, Flexion::TroisiemeSing) ||
      Est(suivant, u"isn't"))
    return false;
  return SuiviDeVerbe(n) || (Nom(suivant) && AmbiguNomVerbe(suivant));
}

// Not the complement of VerbeBase: an unknown word tagged neither VB nor VBP fails both. Tag and
// inflection must each rule out the base form, except that an adjective that may be a participle
// needs only to be impossible as a base form.
bool VerbePasBase(const NoeudEN* n) {
  if (!Connu(n) || VerbeBase(n) || !VerbePeutEtreFlechi(n)) return false;
  return (n->EstVerbe() && !Est(n, Flexion::Base)) || (AdjAmbiguVerbePartPassay(n) && !PeutEtreVerbeBase(n));
}

bool VerbePasBasePasContraction(const NoeudEN* n) { return VerbePasBase(n) && !Est(n, Categorie::Contraction); }

bool VerbePasBasePasPartPresent(const NoeudEN* n) { return VerbePasBase(n) && VerbePasPartPresent(n); }

bool VerbePasBasePasPartPassay(const NoeudEN* n) { return VerbePasBase(n) && VerbePasPartPassay(n); }

// An -ing form is let back in before a noun, where it is taken as a modifier rather than a gerund:
// "running water".
bool VerbePasBasePasGerondif(const NoeudEN* n) {
  return VerbePasBasePasPartPresent(n) || (VerbePartPresent(n) && Nom(Suivant(n)));
}

// A past participle before an adjective or noun is taken as an adjective, so "broken" in "broken
// window" is refused.
bool VerbePasBasePasPartPresentPasPartPassayAdjectival(const NoeudEN* n) {
  return VerbePasBasePasPartPresent(n) && !(Est(n, Flexion::ParticipePasse) && AdjOuNom(Suivant(n)));
}

bool VerbePartPresent(const NoeudEN* n) { return Est(n, Tag::VBG); }

// The ending alone would admit "king"; the possible inflection is what keeps such words out.
bool Gerondif(const NoeudEN* n) {
  return VerbePartPresent(n) || (FinitPar(n, u"ing") && PeutEtre(n, Flexion::ParticipePresent));
}

// A word tagged VBD still passes when the verb's participle has the same spelling: "walked" does,
// "went" does not, since its participle is "gone". That comparison is final; the adjective test is
// not tried after it.
bool VerbePartPassay(const NoeudEN* n) {
  if (!Connu(n) || !VerbePeutEtreFlechi(n)) return false;
  if (Est(n, Categorie::Verb) && Est(n, Tag::VBN)) return true;
  if (Est(n, Categorie::Verb) && Est(n, Tag::VBD)) return Est(n, n->DonneVerbePartPassay());
  return AdjAmbiguVerbePartPassay(n);
}

bool VerbeParticipe(const NoeudEN* n) { return VerbePartPassay(n) || VerbePartPresent(n); }

bool ParticipePassay(const NoeudEN* n) {
  if (Est(n, Tag::VBN)) return true;
  // Known words tagged RB, VB or VBP are held back because "indeed" and "need" also end in "ed".
  // An unknown word with this ending passes whatever its tag.
  if (n && n->DonneMot().ends_with(u"ed") && (!Connu(n) || !Est(n, {Tag::RB, Tag::VB, Tag::VBP}))) return true;
  if (!PeutEtre(n, Flexion::ParticipePasse) || Nom(n)) return false;
  // Irregular participles get here. In "the window was broken", "was" is the finite verb found
  // nearby; a conjunction or relative pronoun between the two would put them in different clauses.
  const NoeudEN* verbe = Autour(n, VerbeConjuguay);
  return verbe && !Entre(n, verbe, ConjSubOuPronomRelOuConjCoord);
}

// The last alternative carries the expectation across a coordination: in "has eaten and drunk",
// "and" follows a participle and so announces "drunk". n is dereferenced untested, so call this
// only on an existing node, as the search below does.
static bool AnnonceParticipePassay(const NoeudEN* n) {
  return Est(n, {Mot::Be, Mot::Have}) || n->EstContractionDeBe() || n->EstContractionDeHave() ||
         (ConjonctionCoordination(n) && VerbePartPassay(Precedent(n)));
}

// Looks only at the position, not at the form of the word, so a caller needs a separate test to
// know that the word is a participle.
bool CandidatParticipePassay(const NoeudEN* n) {
  const NoeudEN* precedent = Precedent(n);
  if (DebutPhraseOuSegment(n)) return true;
  // In "they quickly walked", the pronoun before the adverb points to a past tense. This only
  // skips the adverb clue; the tests below may still accept the word.
  if (Adv(precedent) && !PronomPersonnelSujet(Precedent(precedent))) return true;
  if (TraitUnion(precedent) && Adv(Precedent(precedent))) return true;
  return AGauche(n, AnnonceParticipePassay, 3);
}

bool CandidatVerbePassay(const NoeudEN* n) { return n && !CandidatParticipePassay(n); }

// Stricter than the negation of VerbePartPassay: both category and tag must say verb. "went"
// passes, as it differs from "gone". "walked" fails because it equals its participle, and so does
// "come", even as a base form.
bool VerbePasPartPassay(const NoeudEN* n) {
  if (!Connu(n) || !Est(n, Categorie::Verb) || !n->EstVerbeSelonTag() || Est(n, Tag::VBN) || !VerbePeutEtreFlechi(n))
    return false;
  const ChaineN participe = n->DonneVerbePartPassay();
  return !Est(n, participe) && !(Est(n, Tag::VBD) && n->DonneVerbePastTense() == participe);
}

// Contractions count here, while VerbePasPartPassay requires the verb category. VerbePasParticipe
// joins the two and therefore refuses a word that is only a contraction.
bool VerbePasPartPresent(const NoeudEN* n) {
  if (!Connu(n) || VerbePartPresent(n) || !VerbePeutEtreFlechi(n)) return false;
  return (Est(n, {Categorie::Verb, Categorie::Contraction}) && n->EstVerbeSelonTag() && !PrecedayOuSuiviDeTDU(n)) ||
         AdjAmbiguVerbePartPassay(n) || Est(n, Mot::LetNoun);
}

bool VerbePasParticipe(const NoeudEN* n) { return VerbePasPartPresent(n) && VerbePasPartPassay(n); }

bool VerbePasParticipePasBePresentOuPastTense(const NoeudEN* n) {
  return VerbePasParticipe(n) && !BePresentOuPastTense(n);
}

bool VerbePasParticipeOuBePresentOuPastTensePasPassif(const NoeudEN* n) {
  return VerbePasParticipePasBePresentOuPastTense(n) || BePresentOuPastTensePasPassif(n);
}

// A present or past form of "be" is decided solely by the passive test. Other verbs must differ
// from their participle, and an -ing form before a noun is dropped as a modifier.
bool VerbePasPartPassayOuBePresentOuPastTensePasPassif(const NoeudEN* n) {
  if (!VerbePasPartPassay(n) || BePresentOuPastTense(n)) return BePresentOuPastTensePasPassif(n);
  return !(Est(n, Flexion::ParticipePresent) && Nom(Suivant(n)));
}

// Looks at the tag and not at the spelling: "walked" tagged VBD passes here but fails
// VerbePasPartPassay.
bool VerbePasVBN(const NoeudEN* n) { return Connu(n) && n->EstVerbeSelonTag() && !Est(n, Tag::VBN); }

bool VerbePartPresentPasSuiviDeNom(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (!VerbePartPresent(n) || Nom(suivant)) return false;
  // "a charming, quiet town"
  return !((Virgule(suivant) || ConjonctionCoordination(suivant)) && Adj(Suivant(n, 2)) && Nom(Suivant(n, 3)));
}

bool Let(const NoeudEN* n) { return Est(n, Mot::Let) && !Est(n, Flexion::ParticipePresent); }

// The noun "make" is accepted too, so a wrong choice between noun and verb does not hide the word.
bool VerbeMake(const NoeudEN* n) { return Est(n, {Mot::Make, Mot::MakeNoun}) && !DansMotAvecTDUPasDansDico(n); }

bool VerbeDevote(const NoeudEN* n) { return Est(n, Mot::Devote); }

bool VerbeKnock(const NoeudEN* n) { return Est(n, Mot::Knock); }

bool VerbeKnow(const NoeudEN* n) { return Est(n, Mot::Know); }

bool VerbePrefer(const NoeudEN* n) { return Est(n, Mot::Prefer); }

bool VerbeResign(const NoeudEN* n) { return Est(n, Mot::Resign); }

bool VerbeTake(const NoeudEN* n) { return Est(n, Mot::Take); }

bool VerbeAsk(const NoeudEN* n) { return Est(n, Mot::Ask); }

bool VerbeDecide(const NoeudEN* n) { return Est(n, Mot::Decide); }

bool VerbeGive(const NoeudEN* n) { return Est(n, Mot::Give); }

bool VerbeGo(const NoeudEN* n) { return Est(n, Mot::Go); }

bool VerbeDeMouvement(const NoeudEN* n) { return Est(n, Propriete::VerbeDeMouvement); }

bool PhrasalVerbWithOff(const NoeudEN* n) {
  return Est(n, Propriete::PhrasalVerbWithOff) && !ContractionAposS(Suivant(n));
}

// "look" alone takes no object, but "look after" does.
bool Intransitif(const NoeudEN* n) {
  return Est(n, Propriete::Intrans) && !(Est(n, Mot::Look) && Est(Suivant(n), u"after"));
}

bool VerbeDeParole(const NoeudEN* n) { return Est(n, Propriete::VerbeDeParole); }

bool VerbeDeParolePastTense(const NoeudEN* n) { return VerbeDeParole(n) && Est(n, Flexion::Passe); }

bool VerbeIncise(const NoeudEN* n) {
  return (PeutEtre(n, Propriete::InciseMonotransitif) && (!Est(n, Mot::Break) || Est(Suivant(n), u"in"))) ||
         PeutEtre(n, Propriete::InciseDitransitif);
}

// Only asks that the next word be a verb; whether it is finite is not tested.
bool EstVerbeAvecComplementInterneSuiviDeVerbeConjuguay(const NoeudEN* n) {
  return Est(n, Propriete::VerbeAvecComplementInterne) && VerbeSelonCategOuTag(Suivant(n));
}

bool EstComplexeIntransitifAvecADJ(const NoeudEN* n) {
  return n && n->EstComplexeIntransitifAvec(GenreComplement::Adjectif);
}

bool EstComplexeIntransitifAvecADJSaufBe(const NoeudEN* n) { return EstComplexeIntransitifAvecADJ(n) && !VerbeBe(n); }

bool EstComplexeIntransitifAvecSN(const NoeudEN* n) {
  return n && n->EstComplexeIntransitifAvec(GenreComplement::SyntagmeNominal);
}

bool EstComplexeTransitifAvecADJ(const NoeudEN* n) {
  return n && n->EstComplexeTransitifAvec(GenreComplement::Adjectif);
}

// A verb that has both patterns is left out, because its complement could then describe the
// subject instead of the object.
bool VerbeComplexeTransitif(const NoeudEN* n) {
  return Est(n, Propriete::ComplexTransVerbWithPredicativeCompl) &&
         !Est(n, Propriete::ComplexIntransVerbWithPredicativeCompl);
}

bool VerbeCatenatifPouvantPrendreUnComplementToInfinitifSimple(const NoeudEN* n) {
  return Est(n, {Propriete::VerbeCatenatifDeTypeDecide, Propriete::VerbeCatenatifDeTypeSeem,
                 Propriete::VerbeCatenatifDeTypePropose, Propriete::VerbeCatenatifDeTypeBegin,
                 Propriete::VerbeCatenatifDeTypeAsk, Propriete::VerbeCatenatifDeTypeExpect,
                 Propriete::VerbeCatenatifDeTypeLong, Propriete::VerbeCatenatifDeTypeSignal,
                 Propriete::VerbeCatenatifDeTypeHate, Propriete::VerbeCatenatifDeTypeNeed,
                 Propriete::VerbeCatenatifDeTypeIntend});
}

// Both conditions are needed: the verb takes a base form, and belongs to a type that allows an
// object in between.
bool VerbeCatenatifPrenantVerbeBaseEtDansConstrComplexe(const NoeudEN* n) {
  return Est(n, Propriete::VerbeCatenatifPrenantVerbeBase) &&
         Est(n, {Propriete::VerbeCatenatifDeTypeAdmit, Propriete::VerbeCatenatifDeTypeAsk,
                 Propriete::VerbeCatenatifDeTypeAssume, Propriete::VerbeCatenatifDeTypeExpect,
                 Propriete::VerbeCatenatifDeTypeGet, Propriete::VerbeCatenatifDeTypeHate,
                 Propriete::VerbeCatenatifDeTypeHear, Propriete::VerbeCatenatifDeTypeIntend,
                 Propriete::VerbeCatenatifDeTypeNeed, Propriete::VerbeCatenatifDeTypeRemember,
                 Propriete::VerbeCatenatifDeTypeUrge});
}

bool VerbeBaseComplementDeVerbeCatenatif(const NoeudEN* n) {
  const NoeudEN* objet = Precedent(n);
  if (!VerbeInfinitif(n) || PeutEtre(objet, Categorie::PronRel)) return false;
  // With a pronoun the governing verb must stand directly before it, as in "let him go".
  if (PronomPersonnelObjet(objet)) return VerbeCatenatifPrenantVerbeBaseEtDansConstrComplexe(Precedent(objet));
  if (!Nom(objet)) return false;
  const NoeudEN* verbe = AGauche(objet, VerbeSelonCateg);
  // "have" and "know" are refused only with a noun object; the pronoun case above has already
  // returned.
  if (!VerbeCatenatifPrenantVerbeBaseEtDansConstrComplexe(verbe) || Est(verbe, {Mot::Have, Mot::Know})) return false;
  // Each word between verb and object noun must belong to the object. In "let the owner of the dog
  // go", "of" is allowed because it follows "owner". A preposition right after the verb, a
  // coordinator or an interrogative breaks the link.
  return !Entre(verbe, objet, [verbe](const NoeudEN* mot) {
    const bool dansObjet = DansSN(mot) || (Prep(mot) && Precedent(mot) != verbe);
    return !dansObjet || Est(mot, {Categorie::ConjCoord, Categorie::PronInterro, Categorie::DeterInterro});
  });
}

// An -ing form counts only with a form of "be" close on its left, so "running" passes in "is
// running" but not in "running water".
bool VerbePasModalPasAuxiliaire(const NoeudEN* n) {
  return Verbe(n) && !ModalOuAuxiliaire(n) && (!Gerondif(n) || AGauche(n, VerbeBe, 3));
}
// The second search starts from the verb found by the first: from "seen" in "wants to be seen", it
// finds "be", then "wants". Only the further verb must be neither modal nor auxiliary.
bool PrecedeDeDeuxVerbes(const NoeudEN* n) { return AGauche(AGauche(n, Verbe), VerbePasModalPasAuxiliaire); }
// A word that also has a non-mandative use is refused, since a mandative clause is then not
// certain.
bool MotToujoursSuiviDeClauseMandative(const NoeudEN* n) {
  return (Verbe(n) || Adj(n) || Nom(n)) && Est(n, Propriete::Mandatif) && !Est(n, Propriete::NonMandatif);
}

void EnregistreFormesVerbales(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, VerbePasModalPasAuxiliaire, PrecedeDeDeuxVerbes, MotToujoursSuiviDeClauseMandative,
             VerbeSelonCategOuTag, Verbe, VerbeSelonCateg, PasVerbe, VerbePasAux, VerbePasBe, PasVerbeOuBe,
             VerbeNonPrecedayDeTo, VerbePeutEtreFlechi, VerbeConjuguay, VerbeOuMotInconnuAvecTagDeVerbe, VerbePresent,
             VerbePresentContractay3eSing, VerbePresentContractayPas3eSing, Verbe3eSing, Verbe3eSingNonAmbiguNomNonIs,
             VerbePas3eSing, VerbePastTense, VerbeAuPassay, VerbeBase, VerbeBaseConnu, VerbeInfinitif,
             VerbeBaseOuPartPresentOuArticle, ToInfinitif, VerbePasBase, VerbePasBasePasContraction,
             VerbePasBasePasPartPresent, VerbePasBasePasPartPassay, VerbePasBasePasGerondif,
             VerbePasBasePasPartPresentPasPartPassayAdjectival, VerbePartPresent, Gerondif, VerbePartPassay,
             VerbeParticipe, ParticipePassay, CandidatParticipePassay);
  ENREGISTRE(registre, CandidatVerbePassay, VerbePasPartPassay, VerbePasPartPresent, VerbePasParticipe,
             VerbePasParticipePasBePresentOuPastTense, VerbePasParticipeOuBePresentOuPastTensePasPassif,
             VerbePasPartPassayOuBePresentOuPastTensePasPassif, VerbePasVBN, VerbePartPresentPasSuiviDeNom, Let,
             VerbeMake, VerbeDevote, VerbeKnock, VerbeKnow, VerbePrefer, VerbeResign, VerbeTake, Intransitif,
             VerbeDeParole, VerbeDeParolePastTense, VerbeIncise, EstVerbeAvecComplementInterneSuiviDeVerbeConjuguay,
             EstComplexeIntransitifAvecADJ, EstComplexeIntransitifAvecADJSaufBe, EstComplexeIntransitifAvecSN,
             EstComplexeTransitifAvecADJ, VerbeComplexeTransitif,
             VerbeCatenatifPouvantPrendreUnComplementToInfinitifSimple,
             VerbeCatenatifPrenantVerbeBaseEtDansConstrComplexe);
  ENREGISTRE(registre, VerbeBaseComplementDeVerbeCatenatif);
  ENREGISTRE(registre, PasVerbePasPonctuationPasConjonctionCoordination, VerbePasGerondif, VerbeNonAmbiguNom,
             AdjOuVerbe, VerbeAsk, VerbeDecide, VerbeGive, VerbeGo, VerbeDeMouvement, PhrasalVerbWithOff);
  // These names are the aliases declared in the header. The same functions are also entered above
  // under their own names, so a change to either function affects rules that use either name.
  registre.Ajoute("VerbeComplexeIntransitifAvecAdj", EstComplexeIntransitifAvecADJ);
  registre.Ajoute("VerbeComplexeIntransitifAvecNom", EstComplexeIntransitifAvecSN);
}

}  // namespace parlix
