// Shared conditions on words that the tagger may have put in the wrong class or form.
#pragma once

#include "sentence/node.h"

namespace parlix {

// These conditions all take a read-only node and return a bool. That shared shape lets such a
// function be passed by name to a search, as auxiliaries.cpp does with Ascendant(n, NomSing), so
// an extra parameter on one of them would stop it being used that way.
bool AmbiguNomVerbe(const NoeudEN* n);  // has a noun and a verb reading
bool PeutEtreVerbeBase(const NoeudEN* n);

// ---- Adjectives and adverbs ----

bool AdjAmbiguNom(const NoeudEN* n);
bool AdjPasAmbiguNom(const NoeudEN* n);
bool AdjAmbiguVerbeBase(const NoeudEN* n);
// "Broken" shows the overlap: a participle in "has broken", an adjective in "a broken window". The
// spelling alone cannot settle it.
bool AdjAmbiguVerbePartPassay(const NoeudEN* n);
bool AdjPasAmbiguAdvAmbiguVerbeBase(const NoeudEN* n);
bool AdvAmbiguAdj(const NoeudEN* n);
bool AdvPasAmbiguAdj(const NoeudEN* n);
// "Still" is such a word: an adverb in "he still waits", a base verb in "to still the crowd".
bool AdvAmbiguVerbeBase(const NoeudEN* n);
bool AdvPasAmbiguVerbe(const NoeudEN* n);

// ---- Nouns that could be verbs ----

bool NomPasAmbiguVerbe(const NoeudEN* n);
bool NomAmbiguVerbePresent(const NoeudEN* n);
// Base and present are separate questions although they often share a spelling. "Walk" is a noun,
// a base form and a present form at once, while "walks" is a noun and a present form but not a
// base.
bool NomAmbiguVerbeBase(const NoeudEN* n);
bool NomAmbiguVerbeBasePasAmbiguAdj(const NoeudEN* n);
bool NomAmbiguVerbeBasePasIntransPasSuiviDeProObj(const NoeudEN* n);
bool NomAmbiguVerbeBasePasIntransPasSuiviDeProObjAmbiguAdj(const NoeudEN* n);
bool NomAmbiguVerbeBasePasIntransPasSuiviDeProObjPasAmbiguAdj(const NoeudEN* n);
bool NomAmbiguVerbeBasePasSuiviDeVerbePasPartPresentNiCardEnChiffres(const NoeudEN* n);
bool NomAmbiguVerbeBaseNonSuiviDeVerbe(const NoeudEN* n);
bool NomAmbiguVerbePasBase(const NoeudEN* n);
bool NomAmbiguVerbePresent3eSing(const NoeudEN* n);
// "Building" is the typical case: a noun in "a tall building", a participle in "is building".
bool NomAmbiguVerbePartPresent(const NoeudEN* n);
// "Saw" is a noun and the past tense of "see", whose participle is "seen". "Cut" is a noun, a past
// tense and a participle together, so a rule that depends on the tense must also ask about the
// participle.
bool NomAmbiguVerbePastTense(const NoeudEN* n);
bool NomAmbiguVerbePastTensePasIntransPasSuiviDeProObjPasAmbiguParticipePassayAmbiguAdj(const NoeudEN* n);
bool NomAmbiguVerbePastTensePasIntransPasSuiviDeProObjPasAmbiguParticipePassayNiAdj(const NoeudEN* n);
bool NomAmbiguPhrasalVerbWithOff(const NoeudEN* n);
bool NomNonAmbiguAdjNonAmbiguVerbe(const NoeudEN* n);
bool NomPasAmbiguVerbeNiAdv(const NoeudEN* n);
bool NomOuVerbeAmbiguNom(const NoeudEN* n);

// ---- Participles ----

bool ParticipePassayAmbiguNom(const NoeudEN* n);
bool ParticipePassayPasAmbiguNom(const NoeudEN* n);
// Regular verbs give past tense and participle one spelling: "walked" in "he walked" and in "he
// has walked". Only irregular verbs such as "see", with "saw" and "seen", keep the two apart.
bool ParticipePassayAmbiguVerbeAuPassay(const NoeudEN* n);
bool ParticipePassayPasAmbiguVerbePastTense(const NoeudEN* n);
bool ParticipePassayPasAmbiguVerbePastTenseOuPresent(const NoeudEN* n);
bool VerbePastTenseAmbiguParticipePassay(const NoeudEN* n);
// "Seen" qualifies because the past tense is "saw" and the base is "see". "Put" would not, being
// all three forms at once.
bool VerbePartPassayPasAmbiguPastTenseNiBase(const NoeudEN* n);  // "seen", "gone"
bool VerbePartPassayPasAmbiguPastTenseNiBasePasBe(const NoeudEN* n);
bool VerbePartPassayPasAmbiguPastTenseNiBasePasBeSansAux(const NoeudEN* n);
bool VerbePartPassayPasIntransPasSuiviDeProObjNiNom(const NoeudEN* n);
bool VerbePartPresentOuNomAmbiguVerbePartPresent(const NoeudEN* n);

// ---- Verbs that could be something else ----

bool VerbeAmbiguNom(const NoeudEN* n);
bool VerbePasAmbiguNom(const NoeudEN* n);
bool VerbeAmbiguNomNonAmbiguAdj(const NoeudEN* n);
bool VerbeAmbiguAdjSuiviDeNom(const NoeudEN* n);
bool VerbeBasePasAmbiguAdv(const NoeudEN* n);
bool VerbeBasePasAmbiguNom(const NoeudEN* n);
// "found", "lay": the base form of one verb and an inflected form of another.
bool VerbeBaseAmbiguVerbePasBase(const NoeudEN* n);
bool VerbePasBaseAmbiguNom(const NoeudEN* n);
bool VerbePasBasePasAmbiguNom(const NoeudEN* n);
bool VerbePasPartPassayPasAmbiguNomOuBePresentOuPastTensePasPassif(const NoeudEN* n);
bool VerbePasParticipeAmbiguAdv(const NoeudEN* n);
// "Leaves" is a finite form of "leave" and also the plural of "leaf".
bool VerbePasParticipeAmbiguNom(const NoeudEN* n);
bool VerbePasParticipePasAmbiguNom(const NoeudEN* n);
bool VerbePasParticipePasAmbiguNomPasAmbiguAdvAmbiguAdj(const NoeudEN* n);
bool VerbePasParticipePasAmbiguNomPasAmbiguAdvPasAmbiguAdj(const NoeudEN* n);
bool VerbePasParticipePasIntransPasSuiviDeProObj(const NoeudEN* n);
bool VerbePasParticipePasIntransPasSuiviDeProObjAmbiguNom(const NoeudEN* n);
bool VerbePasParticipePasIntransPasSuiviDeProObjPasAmbiguNom(const NoeudEN* n);
// "Broke" is the past tense of "break" and also an adjective, as in "he is broke".
bool VerbePasParticipePasIntransPasSuiviDeProObjPasAmbiguNomPasAmbiguAdvAmbiguAdjSaufBroke(const NoeudEN* n);
bool VerbePasParticipePasIntransPasSuiviDeProObjPasAmbiguNomPasAmbiguAdvPasAmbiguAdjPasAuxPerfect(const NoeudEN* n);

// ---- Words that may be the subject of such a verb ----

bool NomOuPronomPersoSujetPasPrecedayDeBe(const NoeudEN* n);
bool NomPasPrecedeDeHave(const NoeudEN* n);
bool PasPronomPersonnelSujetPasNom(const NoeudEN* n);
bool PasPronomPersonnelSujetPasNomPasAdvPrecedayDePronomOuNom(const NoeudEN* n);
bool PasPronomPersonnelSujetPasNomPropre(const NoeudEN* n);
bool PasPronomPersonnelSujetPasNomProprePasDo(const NoeudEN* n);
bool PronomPersonnelOuPossessifPasPrecedeDeHave(const NoeudEN* n);
bool PronomPersonnelOuPossessifPasPrecedeDeHaveNiBe(const NoeudEN* n);
bool PronomPossessifPasPrecedeDeHave(const NoeudEN* n);
bool PronomPossessifPasPrecedeDeHaveNiBe(const NoeudEN* n);
bool PronomPersonnelSujetDebutPhrase(const NoeudEN* n);
bool PronomPersonnelSujetOuNomPropreDebutPhrase(const NoeudEN* n);
bool PronomPersonnelSujetOuNomProprePasDebutPhrase(const NoeudEN* n);
bool PronomPersonnelSujetOuPronIndefOuWP(const NoeudEN* n);
bool PronomPersonnelSujetPasPrecedeDeHaveNiBeNiComplexeTransitifAvecAdj(const NoeudEN* n);

}  // namespace parlix
