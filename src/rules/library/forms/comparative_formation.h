// Comparatives and superlatives built the wrong way ("more big", "most happy", "biger"), and three informal uses:
// "real" as an adverb, participles in "in'", "most" for "almost".
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// The adjective takes "-er" and never "more": "big", not "useful".
bool AdjAvecFormeComparativeEnErSeulement(const NoeudEN* n);
bool AdjAvecFormeComparativeEnErSeulementNeDependantPasDUnNom(const NoeudEN* n);
bool AdjAvecFormeComparativeEnErSeulementDependantDUnNom(const NoeudEN* n);
bool AdjAvecFormeComparativeEnErSeulementDependantDUnNomNonSuiviDUnAutreAdjectif(const NoeudEN* n);
bool AdjAvecFormeComparativeEnErSeulementDependantDUnNomPlurOuNonComptableSaufTime(const NoeudEN* n);
bool AdjAvecFormeComparativeEnErSeulementDependantDUnNomSingComptable(const NoeudEN* n);
bool AdjAvecFormeComparativeEnErSeulementDependantDUnNomSingComptableNonSuiviDUnAutreAdjectif(const NoeudEN* n);
bool AdjAvecFormeComparativeEnErSeulementNeDependantPasDUnNomNonSuiviDUnAutreAdjectif(const NoeudEN* n);
bool AdjAvecFormeSuperlativeEnEstSeulement(const NoeudEN* n);
bool AdjAvecFormeSuperlativeEnEstSeulementNonSuiviDUnAutreAdjectif(const NoeudEN* n);
bool NomPlurOuNonComptableSaufTime(const NoeudEN* n);
// No other uninflected adjective is coordinated with it on its right: "big" in "big, tall and strong" is.
// An unknown word that is a dictionary adjective without its last letters: "awesomer", "beautifuller", "awesomest".
bool AdjectifSansSaDerniereLettre(const NoeudEN* n);
bool AdjectifSansSesDeuxDernieresLettres(const NoeudEN* n);
bool AdjectifSansSesTroisDernieresLettres(const NoeudEN* n);
bool NonCoordonneAvecUnAutreAdjectif(const NoeudEN* n);
bool NonPrecedayDUnAutreComparatifNiDUnDet(const NoeudEN* n);
bool PasDansMoreAndMore(const NoeudEN* n);
bool AdvReal(const NoeudEN* n);
bool GerondifFinissantEnInApos(const NoeudEN* n);

bool SupprimeEr(CorrectionCandidate& c);   // "betterer" gives "better"
bool SupprimeEst(CorrectionCandidate& c);  // "bestest" gives "best"
bool SupprimeR(CorrectionCandidate& c);    // "worser" gives "worse"
bool SupprimeSt(CorrectionCandidate& c);
bool RemplaceParDoubleComparatifEnEr(CorrectionCandidate& c);  // "more and more big" gives "bigger and bigger"
bool SupprimeMoreEtMetAdjectifAuComparatif(CorrectionCandidate& c);
bool SupprimeMostEtMetAdjectifAuSuperlatif(CorrectionCandidate& c);
bool SupprimeMoreEtMetAdjectifsAuComparatif(
    CorrectionCandidate& c);  // "more big and strong" gives "bigger and stronger"
bool SupprimeMostEtMetAdjectifsAuSuperlatif(CorrectionCandidate& c);

Message MsgFormationComparatifAlerte(const CorrectionCandidate& c);
Message MsgFormationComparatifs(const CorrectionCandidate& c);
Message MsgFormationSuperlatifs(const CorrectionCandidate& c);
Message MsgMostFamilier(const CorrectionCandidate& c);

}  // namespace parlix
