// The comma that closes an element at the head of the sentence: a fronted subordinate clause ("When the guests
// arrived, we ate"), a participial clause ("Having eaten, we left") and a connective ("However, we stayed"); and
// the commas that set apart a quotation after its reporting clause and the abbreviations "e.g." and "i.e.".
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool PremierMotDeLaPhraseEstMarkerPasDeTempsPasDeLieu(const NoeudEN* n);
bool DernierMotSyntagmeAdverbialEnDebutPhraseNonSuiviDeVirg(const NoeudEN* n);
bool DernierMotPropositionParticipialeEnDebutPhraseNonSuiviDeVirg(const NoeudEN* n);
bool DebutSujetDeLaPrincipale(const NoeudEN* n);
bool DernierMotIncisePasSujetIt(const NoeudEN* n);
bool DebutIncisePasPonct(const NoeudEN* n);
bool VirguleVoulueDansLaPhrase(const NoeudEN* n);
bool OuvreUneRelativeSansPronom(const NoeudEN* n);
bool PrenomOuNomDeFamilleEnDebutPhrase(const NoeudEN* n);
bool EntoureDeVirgules(CorrectionCandidate& c);  // "e.g." gives ", e.g.,"
Message MsgVirguleManquanteApresAbrev(const CorrectionCandidate& c);
Message MsgVirguleManquanteAutourAbrev(const CorrectionCandidate& c);
Message MsgVirguleManquanteApresIntroductoryExpression(const CorrectionCandidate& c);
Message MsgVirguleManquanteApresExpressionEnDebutPhrase(const CorrectionCandidate& c);

}  // namespace parlix
