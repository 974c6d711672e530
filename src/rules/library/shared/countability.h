// Countable and uncountable nouns, and the quantifiers that go with each: "an advice", "less books".
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// ---- Countability, whatever the tagger chose ----

bool AUnNomNonComptableParmiMotsNonDesambiguises(const NoeudEN* n);
bool AUnNomNonComptableRareParmiMotsNonDesambiguises(const NoeudEN* n);
bool AUnNomComptableParmiMotsNonDesambiguises(const NoeudEN* n);
bool AUnNomComptableAmbiguNonComptableRareParmiMotsNonDesambiguises(const NoeudEN* n);

// ---- Countability of the chosen reading ----

// Always or nearly always countable: "book", "car".
bool NomComptableAmbiguNonComptableRare(const NoeudEN* n);
// As often one as the other: "time", "paper".
bool NomNonComptableAmbiguComptable(const NoeudEN* n);
// Seldom countable: "knowledge", "water".
bool NomNonComptableAmbiguComptableRare(const NoeudEN* n);
// Never countable: "advice".
bool SeulementNonComptable(const NoeudEN* n);
bool NomComptableOuComptableRareAmbiguNonComptableOuNonComptableRare(const NoeudEN* n);
bool NomSingComptable(const NoeudEN* n);
bool NomSingComptableNonAmbiguNonComptable(const NoeudEN* n);
bool NomSingNonComptable(const NoeudEN* n);
bool NomSingNonComptablePasAmbiguVerbe(const NoeudEN* n);
bool NomSingNonComptableAmbiguPasAmbiguVerbe(const NoeudEN* n);
bool NomSingNonComptableDansPhrasePositive(const NoeudEN* n);
bool NomSingSeulementNonComptablePasAmbiguVerbe(const NoeudEN* n);
bool NomNonComptableNonAmbiguComptableRareAuPlur(const NoeudEN* n);
bool NomNonComptableNonAmbiguComptableRareAuSing(const NoeudEN* n);

// ---- Context ----

bool AOuAnOrig(const NoeudEN* n);
bool AdjComparable(const NoeudEN* n);
bool AdjNonComparable(const NoeudEN* n);
bool DetDeNonComptable(const NoeudEN* n);
bool EstComplexeIntransitifAvecSNAuPluriel(const NoeudEN* n);
bool NomOuPartPresentOuClitPossOuTDUOuProRelOuOf(const NoeudEN* n);
bool UniteDeMesure(const NoeudEN* n);
bool NomPlurPasUniteDeMesureOuMonnaieOuFraction(const NoeudEN* n);
bool NonPrecedayDeTDU(const NoeudEN* n);
bool PartieDuGroupeNominalSaufCardinal(const NoeudEN* n);
bool ThanOuAdjectif(const NoeudEN* n);
bool DansContexteDeVerbe3eSing(const NoeudEN* n);
// On the "less" of "less expensive cars", when nothing shows that it grades the adjective.
bool PourraitEtreRemplacayParFewer(const NoeudEN* n);

// ---- Messages; "#" labels the noun ----

Message MsgHabituellementNonComptable(const CorrectionCandidate& c);
Message MsgPasDetAvecNonComptable(const CorrectionCandidate& c);
Message MsgDetAdvice(const CorrectionCandidate& c);
Message MsgAlerteLessFewer(const CorrectionCandidate& c);
Message MsgLessFewer(const CorrectionCandidate& c);

}  // namespace parlix
