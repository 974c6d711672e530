// Light verbs (make a decision, take a walk, do the dishes, have a party) and verbs used in a sense that English does
// not give them (pass for be on, turn a film, depart oneself of, dress an animal).
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// Be in the tense of `verbe`, agreeing with its subject: "The films pass at 8" gives "are".
ChaineN DonneBeSelonVerbeEtSujet(const NoeudEN* verbe);

bool HeureOuEntierInferieurA13(const NoeudEN* n);
bool SynonymeDeShow(const NoeudEN* n);
bool VerbeDepart(const NoeudEN* n);
bool VerbePass(const NoeudEN* n);
bool VerbeDressARemplacerParTrain(const NoeudEN* n);
bool VerbeTurnDansContexteDeVerbeShoot(const NoeudEN* n);
bool MotPrecedeDeDo(const NoeudEN* n);
bool MotPrecedeDeGive(const NoeudEN* n);
bool MotPrecedeDeHave(const NoeudEN* n);
bool MotPrecedeDeMake(const NoeudEN* n);
bool MotPrecedeDeTake(const NoeudEN* n);
bool MotPrecedeDeDoNonSuiviDeAdj(const NoeudEN* n);  // "make homework", not "make the work easier"
bool PronomTerminantParThing(const NoeudEN* n);
bool VerbeTakeAvecDecision(const NoeudEN* n);
bool VerbeDoNonAux(const NoeudEN* n);
bool VerbeDoNonAuxOuVerbeMake(const NoeudEN* n);
bool VerbeDoSuiviDeMotPrecedeDeMake(const NoeudEN* n);
bool VerbeMakeSuiviDeMotPrecedeDeHave(const NoeudEN* n);
bool VerbeMakeSuiviDeMotPrecedeDeTake(const NoeudEN* n);
bool VerbeTakeSuiviDeMotPrecedeDeMake(const NoeudEN* n);

}  // namespace parlix
