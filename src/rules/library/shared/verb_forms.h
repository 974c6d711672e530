// Shared conditions on verbs: their forms and their lexical classes.
#pragma once

#include "sentence/node.h"

namespace parlix {

// ---- Verbs ----

bool VerbeSelonCategOuTag(const NoeudEN* n);
// A known verb outside a hyphenated compound, or an adjective that may be a past participle.
bool Verbe(const NoeudEN* n);
bool VerbeSelonCateg(const NoeudEN* n);
bool PasVerbe(const NoeudEN* n);
// Neither a verb, nor a mark, nor "and", "or", "but": what may stand inside a group of words.
bool PasVerbePasPonctuationPasConjonctionCoordination(const NoeudEN* n);
bool VerbePasAux(const NoeudEN* n);
bool VerbePasBe(const NoeudEN* n);
bool PasVerbeOuBe(const NoeudEN* n);
bool VerbeNonPrecedayDeTo(const NoeudEN* n);
bool VerbePeutEtreFlechi(const NoeudEN* n);
bool VerbePasGerondif(const NoeudEN* n);   // by its tag: "left" but not "leaving"
bool VerbeNonAmbiguNom(const NoeudEN* n);  // "arrived", but neither "arriving" nor "walk"
bool AdjOuVerbe(const NoeudEN* n);

// ---- Finite forms ----

bool VerbeConjuguay(const NoeudEN* n);
bool VerbeOuMotInconnuAvecTagDeVerbe(const NoeudEN* n);
bool VerbePresent(const NoeudEN* n);
bool VerbePresentContractay3eSing(const NoeudEN* n);
bool VerbePresentContractayPas3eSing(const NoeudEN* n);
bool Verbe3eSing(const NoeudEN* n);
bool Verbe3eSingNonAmbiguNomNonIs(const NoeudEN* n);
bool VerbePas3eSing(const NoeudEN* n);  // a present form other than the third person singular, or "were"
bool VerbePastTense(const NoeudEN* n);
bool VerbeAuPassay(const NoeudEN* n);

// ---- Base form and infinitive ----

bool VerbeBase(const NoeudEN* n);
bool VerbeBaseConnu(const NoeudEN* n);
bool VerbeInfinitif(const NoeudEN* n);
bool VerbeBaseOuPartPresentOuArticle(const NoeudEN* n);
bool ToInfinitif(const NoeudEN* n);
bool VerbePasBase(const NoeudEN* n);
bool VerbePasBasePasContraction(const NoeudEN* n);
bool VerbePasBasePasPartPresent(const NoeudEN* n);
bool VerbePasBasePasPartPassay(const NoeudEN* n);
bool VerbePasBasePasGerondif(const NoeudEN* n);
bool VerbePasBasePasPartPresentPasPartPassayAdjectival(const NoeudEN* n);

// ---- Participles ----

bool VerbePartPresent(const NoeudEN* n);
bool Gerondif(const NoeudEN* n);  // an -ing form, whatever its tag
bool VerbePartPassay(const NoeudEN* n);
bool VerbeParticipe(const NoeudEN* n);
// Looser than VerbePartPassay: any "-ed" word, and a possible participle in the clause of a finite verb.
bool ParticipePassay(const NoeudEN* n);
bool CandidatParticipePassay(const NoeudEN* n);  // stands where a past participle may be expected
bool CandidatVerbePassay(const NoeudEN* n);
bool VerbePasPartPassay(const NoeudEN* n);
bool VerbePasPartPresent(const NoeudEN* n);
bool VerbePasParticipe(const NoeudEN* n);
bool VerbePasParticipePasBePresentOuPastTense(const NoeudEN* n);
bool VerbePasParticipeOuBePresentOuPastTensePasPassif(const NoeudEN* n);
bool VerbePasPartPassayOuBePresentOuPastTensePasPassif(const NoeudEN* n);
bool VerbePasVBN(const NoeudEN* n);
bool VerbePartPresentPasSuiviDeNom(const NoeudEN* n);

// ---- Particular verbs and lexical classes ----

bool Let(const NoeudEN* n);
bool VerbeMake(const NoeudEN* n);
bool VerbeDevote(const NoeudEN* n);
bool VerbeKnock(const NoeudEN* n);
bool VerbeKnow(const NoeudEN* n);
bool VerbePrefer(const NoeudEN* n);
bool VerbeResign(const NoeudEN* n);
bool VerbeTake(const NoeudEN* n);
bool VerbeAsk(const NoeudEN* n);
bool VerbeDecide(const NoeudEN* n);
bool VerbeGive(const NoeudEN* n);
bool VerbeGo(const NoeudEN* n);
bool VerbeDeMouvement(const NoeudEN* n);    // "walk", "drive", "fly"
bool PhrasalVerbWithOff(const NoeudEN* n);  // "set off", "take off"; not "set" before the "'s" of "he's"
bool Intransitif(const NoeudEN* n);
bool VerbeDeParole(const NoeudEN* n);
bool VerbeDeParolePastTense(const NoeudEN* n);
bool VerbeIncise(const NoeudEN* n);  // a verb that can report speech; "break" only as "break in"
bool EstVerbeAvecComplementInterneSuiviDeVerbeConjuguay(const NoeudEN* n);
bool EstComplexeIntransitifAvecADJ(const NoeudEN* n);  // "seem happy"
inline constexpr auto& VerbeComplexeIntransitifAvecAdj = EstComplexeIntransitifAvecADJ;
bool EstComplexeIntransitifAvecADJSaufBe(const NoeudEN* n);
bool EstComplexeIntransitifAvecSN(const NoeudEN* n);  // "become a nurse"
inline constexpr auto& VerbeComplexeIntransitifAvecNom = EstComplexeIntransitifAvecSN;
bool EstComplexeTransitifAvecADJ(const NoeudEN* n);  // "make them happy"
bool VerbeComplexeTransitif(const NoeudEN* n);
bool VerbeCatenatifPouvantPrendreUnComplementToInfinitifSimple(const NoeudEN* n);
bool VerbeCatenatifPrenantVerbeBaseEtDansConstrComplexe(const NoeudEN* n);  // "let him go", "hear her sing"
bool VerbeBaseComplementDeVerbeCatenatif(const NoeudEN* n);                 // "go" in "let the dog go"

bool VerbePasModalPasAuxiliaire(const NoeudEN* n);
bool PrecedeDeDeuxVerbes(const NoeudEN* n);
bool MotToujoursSuiviDeClauseMandative(const NoeudEN* n);

}  // namespace parlix
