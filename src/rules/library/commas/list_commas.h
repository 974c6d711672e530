// Missing commas in series of like elements: the serial comma that the settings ask for ("apples, pears, and
// plums"), the commas around "etc." and the comma between repeated words ("very, very").
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool DernierElementListePourVirgSerielleManquante(const NoeudEN* n);
bool DernierElementListePasPrecedayDeVirgAvecReglageTjrsVirgSerielle(const NoeudEN* n);
bool EtcAvecVirguleManquante(const NoeudEN* n);
bool EtcAvecVirguleManquanteDevant(const NoeudEN* n);
bool EtcAvecVirgulesManquantesAutour(const NoeudEN* n);
bool MotDevantEtreSuiviDeVirgDansRepetition(const NoeudEN* n);
bool AdjCoordonnayavecAdjSuivant(const NoeudEN* n);
bool AdjDeMemeClasseSemantiqueQueAdjSuivant(const NoeudEN* n);
bool PasPonctPasInterro(const NoeudEN* n);
bool PasPonctPasMotDebutPhraseNeDoitPasEtreSuiviDeVirg(const NoeudEN* n);
bool PasPonctPasPrecedayDeAsNiSo(const NoeudEN* n);
bool InsereVirgulesEntreMots(CorrectionCandidate& c);    // "very very" gives "very, very"
bool InsereVirgulesAutourDeEtc(CorrectionCandidate& c);  // "pears etc." gives "pears, etc.,"
Message MsgVirguleManquanteEntreMotsRepetays(const CorrectionCandidate& c);

}  // namespace parlix
