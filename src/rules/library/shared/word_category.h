// Conditions for a word of one category standing where another is needed: adjective and adverb, than and that, to and
// too.
#pragma once

#include "sentence/node.h"

namespace parlix {

// ---- Adjectives where an adverb or a noun belongs ----

bool AUnAdjDePays(const NoeudEN* n);
bool AUnAdjDePaysPasDansComposay(const NoeudEN* n);  // not the second of "the France-Italy border"
bool AdjOuAdvOuPartOuDet(const NoeudEN* n);
bool AdjOuPartNonAmbiguPrep(const NoeudEN* n);
bool AdjPasComparatifPasDansGroupeNominal(const NoeudEN* n);
bool AdjPrenominal(const NoeudEN* n);
bool AdjPouvantDevenirAdv(const NoeudEN* n);
bool AdjSansNomPouvantDevenirAdv(const NoeudEN* n);
bool EasierDevraitEtreMoreEasily(const NoeudEN* n);

// ---- Adverbs where an adjective belongs ----

bool AdvFinissantEnLyNonSuiviDUnAdj(const NoeudEN* n);
bool AdvFinissantEnLySaufOnlyEtMostly(const NoeudEN* n);
bool AdvFinissantEnLySaufOnlyNonSuiviDeAsNiAdj(const NoeudEN* n);
// Nothing after it that it could modify: "she is beautifully."
bool AdvFinissantEnLyUtiliseCommeAttribut(const NoeudEN* n);
bool AdvNonSuiviDUnNom(const NoeudEN* n);

// ---- Verbs that take no adjective as their complement ----

bool VerbeComplexeTransitifSansCOD(const NoeudEN* n);
bool VerbeIntransitifPasParticipePassayNePouvantPasPrendreUnAdjCommePredicativeComplement(const NoeudEN* n);
bool VerbeTransitifPasParticipePassayNePouvantPasPrendreUnAdjCommePredicativeComplement(const NoeudEN* n);
bool VerbeParticipePassayNePouvantPasPrendreUnAdjCommePredicativeComplement(const NoeudEN* n);
bool VerbeParticipePresentNePouvantPasPrendreUnAdjCommePredicativeComplement(const NoeudEN* n);
bool VerbePasDansGroupeNominal(const NoeudEN* n);
bool VerbePasToInfPasPartPresPasPrecedayDeI(const NoeudEN* n);

// ---- With or without a noun ----

bool AvecNom(const NoeudEN* n);
bool AvecNomEnDebutDePhrase(const NoeudEN* n);
bool AvecNomEnMilieuDePhraseAffirmative(const NoeudEN* n);
bool AvecNomEnMilieuDePhraseInterrogative(const NoeudEN* n);
bool SansNom(const NoeudEN* n);  // no noun governs or follows the word
bool DansPhraseEtSansNom(const NoeudEN* n);
bool DeterminantPossessifSansNom(const NoeudEN* n);
bool DansSNOuOwn(const NoeudEN* n);
bool DansContexteDeNomEtPasChampLexPrizeParmiVoisins(const NoeudEN* n);
bool NomAvecDet(const NoeudEN* n);
bool NomDevantLequelMettrePhilosophical(const NoeudEN* n);
bool NomPasPrecedeParTechnology(const NoeudEN* n);
bool NomOuPronomPasSujetPasPronomIndef(const NoeudEN* n);
bool NomOuPronomPasSujetPasPronomIndefPasAmbiguAdj(const NoeudEN* n);
bool NomPasPronomIndefini(const NoeudEN* n);
bool NomPlurNonSuiviDeThat(const NoeudEN* n);
bool NomPlurOuVerbe3eSing(const NoeudEN* n);

// ---- Than, then and that ----

bool PrecedeDeComparatif(const NoeudEN* n);  // something earlier can announce a "than"
bool PasPrecedayDeComparatif(const NoeudEN* n);
bool PrecedeDeComparatifEtPasPrecedeDeIf(const NoeudEN* n);
bool DansPhraseEtPasPrecedayDeComparatif(const NoeudEN* n);
bool DansStructureImpliquantThat(const NoeudEN* n);  // "it is better that", "more and more that"
bool FormeComparativePasDansStructureImpliquantThat(const NoeudEN* n);
bool ThatPronomRelatifNonSuiviDeBe(const NoeudEN* n);

// ---- To, too and two ----

bool TwoARemplacerParTo(const NoeudEN* n);
bool TwoARemplacerParToo(const NoeudEN* n);
bool PasToPasNom(const NoeudEN* n);
bool PasToPasNomPasAdvPasBe(const NoeudEN* n);
bool PasVerbePasAdvPasCard(const NoeudEN* n);
bool PasVerbePasPreposition(const NoeudEN* n);
bool PasVerbePasVirgulePasHumain(const NoeudEN* n);

}  // namespace parlix
