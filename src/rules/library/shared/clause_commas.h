// The comma between independent clauses, and the small tests that rules combine around a comma.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// ---- Independent clauses ----

bool EntreDeuxPropositionsIndependantes(const NoeudEN* n);
bool ConjCoordDoitEtrePrecedeeDeVirg(const NoeudEN* n);
bool SansMereVerbaleNiCopuleAGauche(const NoeudEN* n);

// ---- Words after which a comma may be missing ----

bool PasPonctEtNeFinitPasParVirgule(const NoeudEN* n);
bool PasPonctPasAdjSuiviDeSN(const NoeudEN* n);
bool PasPonctPasAdjSuiviDeSNPasDansSN(const NoeudEN* n);
bool PasPonctPasAnd(const NoeudEN* n);
bool PasPonctPasConjCoordDebutPhraseOuPrecedayDePonct(const NoeudEN* n);
bool PasPonctPasDansSN(const NoeudEN* n);
bool PasPonctPasDebutPhrase(const NoeudEN* n);
bool PasPonctPasPointExclam(const NoeudEN* n);
bool PasPonctPasPrep(const NoeudEN* n);
bool PasPonctPasVerbePartPassay(const NoeudEN* n);
bool PasPonctPasVerbePartPassayPasTo(const NoeudEN* n);
bool PasVerbePasPonctSaufTDU(const NoeudEN* n);
Message MsgVirguleEntreDeuxPrincipalesAvecConj(const CorrectionCandidate& c);

}  // namespace parlix
