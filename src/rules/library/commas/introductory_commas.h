// The comma that closes an element at the head of the sentence: a fronted subordinate clause ("When the guests
// arrived, we ate"), a participial clause ("Having eaten, we left") and a connective ("However, we stayed").
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool PremierMotDeLaPhraseEstMarkerPasDeTempsPasDeLieu(const NoeudEN* n);
bool DernierMotSyntagmeAdverbialEnDebutPhraseNonSuiviDeVirg(const NoeudEN* n);
bool DernierMotPropositionParticipialeEnDebutPhraseNonSuiviDeVirg(const NoeudEN* n);
bool DebutSujetDeLaPrincipale(const NoeudEN* n);
bool DernierMotIncisePasSujetIt(const NoeudEN* n);
Message MsgVirguleManquanteApresIntroductoryExpression(const CorrectionCandidate& c);
Message MsgVirguleManquanteApresExpressionEnDebutPhrase(const CorrectionCandidate& c);

}  // namespace parlix
