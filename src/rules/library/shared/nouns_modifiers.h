// Shared conditions on nouns, adjectives, adverbs and what the dictionary says they denote.
#pragma once

#include "sentence/node.h"

namespace parlix {

// ---- Nouns ----

bool Nom(const NoeudEN* n);
bool NomCommun(const NoeudEN* n);
bool NomSing(const NoeudEN* n);
bool NomPlur(const NoeudEN* n);
bool NomSelonCateg(const NoeudEN* n);
bool TagNomPropre(const NoeudEN* n);
bool NomPropre(const NoeudEN* n);  // by category, by tag, or by a capital that no nationality explains
bool PasNom(const NoeudEN* n);
bool PasNomPasTDU(const NoeudEN* n);
bool NomSujet(const NoeudEN* n);
bool NomSaufMatter(const NoeudEN* n);
bool NomSaufTodayYesterday(const NoeudEN* n);
bool NomOuPronomPersoSujet(const NoeudEN* n);
bool NomOuTDUSuiviDeNom(const NoeudEN* n);
bool ClitiquePoss(const NoeudEN* n);

// ---- Number and countability ----

bool FlexionPlural(const NoeudEN* n);
bool NomAvecPlurEtSingHomographes(const NoeudEN* n);  // "sheep", "series"
// A plural that could be made singular, or a first word misread as a verb ("Runs").
bool CandidatNomPlurDevraitEtreSing(const NoeudEN* n);
bool AUnTraitDeComptabilite(const NoeudEN* n);
bool NomComptableNonAmbiguNonComptableRare(const NoeudEN* n);  // countable in every sense
bool NomNonComptableNonAmbiguComptableRare(const NoeudEN* n);  // uncountable in every sense
bool NonComptable(const NoeudEN* n);

// ---- What the word denotes ----

bool Humain(const NoeudEN* n);
bool SujetInanime(const NoeudEN* verbe);  // the verb's subject, or its relative's noun, names no person
bool Habitant(const NoeudEN* n);
bool Prenom(const NoeudEN* n);
bool NomDeFamille(const NoeudEN* n);
bool PrenomOuNomDeFamilleOuPersonnage(const NoeudEN* n);
bool Cite(const NoeudEN* n);
bool Region(const NoeudEN* n);
bool PointCardinal(const NoeudEN* n);
bool Couleur(const NoeudEN* n);
bool KindSortType(const NoeudEN* n);
bool PartieDeDocument(const NoeudEN* n);
// A part of a document, a site or a program, which a plural before it names by what it lists, holds or serves: "the
// settings page", "the docs site", "a plugins folder".
bool NommeParSonContenu(const NoeudEN* n);
bool Page(const NoeudEN* n);
bool DansChampLexDePrize(const NoeudEN* n);
bool PasChampLexPrizeParmiVoisins(const NoeudEN* n);

// ---- Adjectives ----

bool TagAdjectif(const NoeudEN* n);
// Tagged so, or a participle before a noun ("running water") or coordinated with an adjective.
bool Adj(const NoeudEN* n);
bool AdjSelonCateg(const NoeudEN* n);
bool AdjOuNom(const NoeudEN* n);
bool AdjOuDet(const NoeudEN* n);
bool AdjTaille(const NoeudEN* n);
bool AdjDevantNomDeVille(const NoeudEN* n);
bool AdjAvecType(const NoeudEN* n);  // has a rank in the usual order of adjectives
bool AdjAvecScore(const NoeudEN* n);
bool AdjAvecTypeMalPlace(const NoeudEN* n);
bool AdjAvecScoreMalPlace(const NoeudEN* n);
bool Better(const NoeudEN* n);  // "better" or "best"
bool MoreOuMost(const NoeudEN* n);
bool Superlatif(const NoeudEN* n);

// ---- Adverbs ----

bool Adv(const NoeudEN* n);
bool PasAdv(const NoeudEN* n);
bool AdvInterro(const NoeudEN* n);
bool AdvOuAll(const NoeudEN* n);
bool AdvOuVerbe(const NoeudEN* n);
bool AdvSaufVery(const NoeudEN* n);
bool AdvPasBetter(const NoeudEN* n);
bool AdvFinissantEnLy(const NoeudEN* n);
bool AdvTemps(const NoeudEN* n);
inline constexpr auto& Moment = AdvTemps;
bool AdvNeg(const NoeudEN* n);
bool FinitParNt(const NoeudEN* n);  // "don't", "isn’t"
bool EstNegation(const NoeudEN* n);
bool MotNegatif(const NoeudEN* n);
bool AdvFrequence(const NoeudEN* n);  // "always", "often", "never"

// ---- Capitals ----

bool CommenceParMaj(const NoeudEN* n);
bool CommenceParMajPasNomProprePasI(const NoeudEN* n);
bool PasCasseToutEnMajuscules(const NoeudEN* n);
bool ToutEnMinuscules(const NoeudEN* n);
bool NomPropreCorrigeay(const NoeudEN* n);  // a capitalised word that was unknown as the user wrote it
bool FormeCanoniqueCommenceParMin(const NoeudEN* n);
bool MotDevantCommencerParMinDansTitre(const NoeudEN* n);

// ---- Known to the dictionary ----

bool MotInconnu(const NoeudEN* n);  // no reading of the dictionary fits the word as written, capitals included
bool DansDico(const NoeudEN* n);    // known as written, and not an identifier

bool AdvPasSoPasSuch(const NoeudEN* n);
bool OrOuNor(const NoeudEN* n);

// ---- Degrees ----

bool FormeComparative(const NoeudEN* n);
bool FormeSuperlativeSaufBest(const NoeudEN* n);
bool FormeSuperlative(const NoeudEN* n);

}  // namespace parlix
