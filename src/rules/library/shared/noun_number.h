// The number of a noun: the words and the contexts that call for a plural or for a singular.
#pragma once

#include "sentence/node.h"

namespace parlix {

// ---- Word classes ----

bool AdjOuNomSelonCateg(const NoeudEN* n);
bool AdjOuNomSing(const NoeudEN* n);
bool AndOuOr(const NoeudEN* n);
bool CardinalOuOrdinal(const NoeudEN* n);
bool CardinalPlur(const NoeudEN* n);
bool DetOuVerbe(const NoeudEN* n);
bool DetSingOuDetPossessif(const NoeudEN* n);
bool More(const NoeudEN* n);
bool MyOuOur(const NoeudEN* n);
bool TheirOuOur(const NoeudEN* n);
bool PasAdjPasNom(const NoeudEN* n);
bool PasAdjPasAdvPasNom(const NoeudEN* n);
bool PasAnyPasNoPasSome(const NoeudEN* n);
bool PasCardinalPasIntervalle(const NoeudEN* n);
bool PasOfPasOnPasNom(const NoeudEN* n);
bool PonctuationOuVerbe(const NoeudEN* n);
bool PonctuationPasGuillemetDouble(const NoeudEN* n);
bool PrepEnDebutDePhrase(const NoeudEN* n);
bool PronomPersonnelObjetPluriel(const NoeudEN* n);
bool TermineParIng(const NoeudEN* n);

// ---- Kinds of nouns ----

bool DocumentOuPartieDeDocument(const NoeudEN* n);
bool GroupeSiDeN(const NoeudEN* n);
bool LongueurTemporellePlur(const NoeudEN* n);
bool LongueurTemporellePlurPasYear(const NoeudEN* n);
bool MoyenDeTransport(const NoeudEN* n);
bool MoyenDeTransportPlur(const NoeudEN* n);
bool Pluriel(const NoeudEN* n);
bool NomCollectif(const NoeudEN* n);
bool NomDansPhrase(const NoeudEN* n);
bool NomGroup(const NoeudEN* n);
bool NomNumeral(const NoeudEN* n);
bool NomNumeralPluriel(const NoeudEN* n);
bool NomNumeralPlurielSaufHundreds(const NoeudEN* n);
bool NomPairOfPluriel(const NoeudEN* n);
bool NomPairOfSingulierFautif(const NoeudEN* n);
bool NomPairOfSingulierFautifNonPrecedayDeDetSing(const NoeudEN* n);
bool NomPlurDansDico(const NoeudEN* n);
bool NomPouvantEtrePlurDevantUnNom(const NoeudEN* n);
bool NomSaufUtility(const NoeudEN* n);
bool NomSingComptableDansDico(const NoeudEN* n);
bool NomSingComptableOuComptableRareAmbiguNonComptableOuNonComptableRare(const NoeudEN* n);
bool NomSingDansDico(const NoeudEN* n);
bool NomSingDansDicoPasCollectif(const NoeudEN* n);
bool NomSingDansDicoPasSuiviDeNomPlur(const NoeudEN* n);
bool NomPlurNonComptable(const NoeudEN* n);
bool NomPlurOuMalEtiquetayCommeVerbe(const NoeudEN* n);
// A word that introduces a word cited as such: "the term", "French for", "known as".
bool IntroduitAutonyme(const NoeudEN* n);

// ---- Kinds of verbs ----

bool EstComplexeTransitifAvecSN(const NoeudEN* n);
bool VerbeBaseALaPlaceDeNomToujoursPluriel(const NoeudEN* n);
bool VerbeBaseSelonCategSaufBe(const NoeudEN* n);
bool VerbeClap(const NoeudEN* n);
bool VerbeLeave(const NoeudEN* n);
bool VerbeStart(const NoeudEN* n);
// "change direction", "mean trouble", "is called sequence"
bool VerbePeutEtreSuiviDeNomSing(const NoeudEN* n);

// ---- Neighbours ----

bool AndSuiviDeAdjOuNom(const NoeudEN* n);
bool BePartyTo(const NoeudEN* n);
bool CardinalArabeOuRomain(const NoeudEN* n);
bool CardinalArabeOuRomainNonSuiviDeCardinal(const NoeudEN* n);
bool CardinalSuiviDeTDU(const NoeudEN* n);
bool FilleDeGive(const NoeudEN* n);
bool FinDeAsWellAs(const NoeudEN* n);
bool ManSingAvecModificateur(const NoeudEN* n);
bool OfSuiviDeNomPluriel(const NoeudEN* n);
bool PasPrecedayDeAdj(const NoeudEN* n);
bool PasPrecedayDePrep(const NoeudEN* n);
bool PasPrecedayDeFirstOfNiAbove(const NoeudEN* n);
bool PasPrecedayDeSome(const NoeudEN* n);
bool PrecedayDeClitiqueSurNomPlur(const NoeudEN* n);
bool PrecedayDeClitiqueSurNomPlurEtPasSuiviDeTo(const NoeudEN* n);
bool PrecedayDeClitiqueSurNomPlurEtPasSuiviDeToNiFor(const NoeudEN* n);
// "pages 3-7", "pages 3 to 7"
bool SuiviDeIntervalle(const NoeudEN* n);
bool ThatNonPrecedayDeVerbe(const NoeudEN* n);

// ---- Constructions ----

// A preposition after which a bare singular noun is suspect.
bool CandidatPrepSuiviDUnNomSingSansDet(const NoeudEN* n);
// In a list of single words: "three things: pen, paper and ink."
bool DansEnumeration(const NoeudEN* n);
// Not the one of "in the eighteen hundreds".
bool HundredsNeDesignantPasUnSiecle(const NoeudEN* n);
bool NomCostDevantEtreRemplacayParCosts(const NoeudEN* n);
// A role that takes no article: "elected president", "as chairman".
bool NomDansBareRoleNP(const NoeudEN* n);
// "pages 12"
bool NomPlurSuiviDeCardinal(const NoeudEN* n);
// "page 3-7", but not "the period 1914-1918".
bool NomSingSuiviDeIntervalle(const NoeudEN* n);
// On the first noun of "day by day".
bool NomsRepetays(const NoeudEN* n);
bool NomsPlurRepetays(const NoeudEN* n);
bool TitreDeFonction(const NoeudEN* n);
// "president Lincoln"
bool TitreDeFonctionSuiviDeNomPropre(const NoeudEN* n);
// In a set phrase: "in hospital", "standard of living".
bool NomSingDoitResterSing(const NoeudEN* n);

}  // namespace parlix
