// Shared conditions on what surrounds a node: the word class that its place calls for, its neighbours, repetitions,
// the kind of text.
#pragma once

#include "sentence/node.h"

namespace parlix {

// ---- The kind of text ----

// "Push a commit", "add a redirect", "pipe stdout to grep": the document holds code, or the sentence names code that
// the host left out of the analysis. Such a text writes the terms of a technical field, which the dictionary may lack
// or know in another sense.
bool DansUnTexteQuiTientDuCode(const NoeudEN* n);

// ---- The place calls for… ----

bool DansContexteDeAdj(const NoeudEN* n);
bool DansContexteDeNom(const NoeudEN* n);
bool DansContexteRestreintDeNom(const NoeudEN* n);
bool DansContexteDeConjSub(const NoeudEN* n);
bool DansContexteDePrep(const NoeudEN* n);
bool DansContexteDeVBD(const NoeudEN* n);
bool DansContexteDeVBG(const NoeudEN* n);
bool DansContexteDeVBN(const NoeudEN* n);
bool DansContexteDeVBZ(const NoeudEN* n);
bool DansContexteDeVerbeBase(const NoeudEN* n);
bool PeutPrecederVerbe(const NoeudEN* n);
bool PeutPrecederNom(const NoeudEN* n);

// ---- What follows ----

bool SuiviDeAdv(const NoeudEN* n);
bool SuiviDeAdvNeg(const NoeudEN* n);
bool SuiviDeVerbe(const NoeudEN* n);  // adverbs aside
bool SuiviDeVerbePasPartPresent(const NoeudEN* n);
bool SuiviDeVerbePasProgressif(const NoeudEN* n);
bool NonSuiviDeTo(const NoeudEN* n);
bool NonSuiviDeVirgule(const NoeudEN* n);
bool PasSuiviDeClitiquePoss(const NoeudEN* n);
bool PasSuiviDeI(const NoeudEN* n);
bool PasSuiviDePronomPersoObjet(const NoeudEN* n);
bool PasSuiviDeVerbeNiNomNiTDU(const NoeudEN* n);

// ---- What precedes ----

bool NonPrecedayDeDet(const NoeudEN* n);
bool NonPrecedayDeFrom(const NoeudEN* n);
bool NonPrecedayDeSuch(const NoeudEN* n);
bool NonPrecedayDeThe(const NoeudEN* n);
inline constexpr auto& PasPrecedayDeThe = NonPrecedayDeThe;
bool NonPrecedayDeTheNiAdjNiNomEtPasDansAge(const NoeudEN* n);
bool PasPrecedayDeAdjNiDet(const NoeudEN* n);
bool PasPrecedayDeIf(const NoeudEN* n);
bool PasPrecedayDeKindOuSort(const NoeudEN* n);
bool PasPrecedayDeMatter(const NoeudEN* n);
bool PasPrecedayDePronomPersoSujet(const NoeudEN* n);
bool PasPrecedayDeWorldWar(const NoeudEN* n);
bool PrecedayDeToOuInOrderTo(const NoeudEN* n);
bool PrecedeDeNotOnly(const NoeudEN* n);              // and no "but" has answered it yet
bool AdjOuPartPrecedayDeAdjOuPart(const NoeudEN* n);  // the second of "a dark, (very) stormy night"

// ---- Repetitions ----

bool MotIdentiqueAuPrec(const NoeudEN* n);
bool Est2eAdjOuAdvDeComparatifDouble(const NoeudEN* n);  // "bigger and bigger", "again and again"
bool Est2eAdjOuAdvDeSuperlatifDouble(const NoeudEN* n);  // "best of the best"
bool StructAvecLexieHomographe(const NoeudEN* n);        // "day by day"
bool HeartsDansHeartOfHearts(const NoeudEN* n);
bool ApposDetacheeAvecRepet(const NoeudEN* n);  // "a plan, a plan that works"
bool AdjNonPertinentPourRepet(const NoeudEN* n);
bool AAdjOuDetNonPertinentPourRepet(const NoeudEN* n);  // the word is repeated on purpose: "this plan", "the said plan"

// ---- Sentences without a main verb ----

// On the root: none of its dependents calls for a finite verb.
bool RelationsFillesOKPourPhraseNonVerbale(const NoeudEN* n);
bool TrouveVerbePrincipalMalAnalyse(const NoeudEN* n);  // on the root: the parser hung the main verb somewhere below it
// On a word read as a noun: the sentence closes with a stop, no other word is a finite verb by its tag, and the word
// can be one in the form of its ending, so that it is the verb: "The reason for this lies in the past".
bool EstLeSeulVerbePossible(const NoeudEN* n);

}  // namespace parlix
