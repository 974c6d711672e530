// Shared conditions on determiners, pronouns, prepositions and conjunctions.
#pragma once

#include "sentence/node.h"

namespace parlix {

// ---- Articles and determiners ----

bool AOuAn(const NoeudEN* n);
bool AOuThe(const NoeudEN* n);
bool PasAPasThe(const NoeudEN* n);
bool Det(const NoeudEN* n);
bool PasDet(const NoeudEN* n);
bool DetLexical(const NoeudEN* n);  // Det without the possessive and interrogative tags
bool DetOuCardinal(const NoeudEN* n);
bool DetOuPrep(const NoeudEN* n);
bool DetOuPronom(const NoeudEN* n);
bool DetPasPronom(const NoeudEN* n);
bool DetPasSuch(const NoeudEN* n);
bool DetPasThat(const NoeudEN* n);
bool DeterminantPossessif(const NoeudEN* n);
inline constexpr auto& DetPossessif = DeterminantPossessif;
bool DeterminantDefini(const NoeudEN* n);
bool DeterminantDemonstratif(const NoeudEN* n);
bool Predet(const NoeudEN* n);
bool That(const NoeudEN* n);
bool TheseOuThose(const NoeudEN* n);
bool OneOfTheX(const NoeudEN* n);  // "one" in "one of the boys", but not in "the first one of the boys"
bool TheOuAOuOneOuDetPossessif(const NoeudEN* n);

// ---- Pronouns ----

bool PronomPersonnel(const NoeudEN* n);
bool PronomPossessif(const NoeudEN* n);
bool PronomReflechi(const NoeudEN* n);
bool PronomIndefini(const NoeudEN* n);
bool PronomInterrogatif(const NoeudEN* n);
bool PronomRelatif(const NoeudEN* n);
bool PronomRelatifSelonGraphie(const NoeudEN* n);
bool ThatPronomRelatif(const NoeudEN* n);
bool PronomPersonnelOuPossessif(const NoeudEN* n);
bool PronomPersonnelOuReflechi(const NoeudEN* n);
bool PronomPersonnelOuPossessifOuReflechi(const NoeudEN* n);
bool PronomPersonnelOuReflechiOuDeterPossessif(const NoeudEN* n);
bool PronomPossPlur(const NoeudEN* n);
bool PronomPersonnelObjet(const NoeudEN* n);
bool PronomPersonnelObjetPasAmbiguSujet(const NoeudEN* n);
bool PronomPersonnelObjetOuDetPossessif(const NoeudEN* n);
bool PronomPersonnelObjetOuPossessif(const NoeudEN* n);
bool PronomPersonnelObjetOuNom(const NoeudEN* n);
bool PronomPersonnelSujet(const NoeudEN* n);
bool PronomPersonnelSujet3eSing(const NoeudEN* n);
bool PronomPersonnelSujetPlur(const NoeudEN* n);
// "you" and "it" count only when no verb or preposition comes earlier.
bool PronomPersonnelSujetPasAmbiguObjet(const NoeudEN* n);
bool PronomSujet(const NoeudEN* n);
bool PronomSujet3ePersonne(const NoeudEN* n);
bool HereOuThereOuThatOuPronomInterroOuAdvInterro(const NoeudEN* n);
bool PronomPersonnelSujet3eSingOuHereOuThereOuThatOuPronomInterroOuAdvInterro(const NoeudEN* n);
bool PronomPersonnelSujetOuHereOuThereOuThatOuPronomInterroOuAdvInterro(const NoeudEN* n);
bool MotQuestion(const NoeudEN* n);  // a word that opens a question, even when the tagger read it otherwise

// ---- Prepositions, particles and conjunctions ----

bool Prep(const NoeudEN* n);  // by tag, so subordinating conjunctions too
bool PrepSelonCateg(const NoeudEN* n);
bool PrepSansBlanc(const NoeudEN* n);
bool PrepPasOf(const NoeudEN* n);
bool PrepPasTo(const NoeudEN* n);
bool PrepSelonCategPasThanPasAs(const NoeudEN* n);
bool PrepAmbigueVerbeBase(const NoeudEN* n);
bool PrepOuConj(const NoeudEN* n);
bool PrepOuNom(const NoeudEN* n);
bool PrepOuPonct(const NoeudEN* n);
bool To(const NoeudEN* n);
bool PasTo(const NoeudEN* n);
bool ToOuThrough(const NoeudEN* n);
bool ParticuleAdverbiale(const NoeudEN* n);
bool Particule(const NoeudEN* n);  // nothing follows that could be the word's object
bool ConjonctionCoordination(const NoeudEN* n);
bool ConjonctionSubordination(const NoeudEN* n);
bool ConjonctionOuPonctuation(const NoeudEN* n);
bool ConjSubOuPronomRel(const NoeudEN* n);
bool ConjSubOuPronomRelOuConjCoord(const NoeudEN* n);
bool ThatConjSub(const NoeudEN* n);

}  // namespace parlix
