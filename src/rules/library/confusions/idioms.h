// Idioms and fixed expressions: the verb of an idiom (have a good time, look forward to), have for be (I have twenty
// years, you have right), forms that do not exist (by far and away), and the national form of an expression.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

class CorrectionCandidate;

bool AdjSouventMalEmploye(const NoeudEN* n);  // "I have cold", "you have right"
bool LotPasPrecedayDeA(const NoeudEN* n);
bool NomYear(const NoeudEN* n);
bool NomYearPasSuiviDeOld(const NoeudEN* n);
bool NonCoordonneAvecUnAutreVerbe(const NoeudEN* n);
bool PasDetPasAdj(const NoeudEN* n);
bool PasPrecedayDeAt(const NoeudEN* n);
bool VerbeHaveNonSuiviDeParticipePassay(const NoeudEN* n);
bool RemplaceHaveParBe(CorrectionCandidate& c);             // "has" gives "is", "haven't" after I "am not"
bool RemplaceHaveParBeEtAjouteOld(CorrectionCandidate& c);  // "have twenty years" gives "am twenty years old"
bool RemplaceParBeRight(CorrectionCandidate& c);            // "have not right" gives "are not right"
bool RemplaceParVerbeHave(CorrectionCandidate& c);

}  // namespace parlix
