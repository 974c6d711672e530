// Words confused with a near neighbour in sound or in writing: where and were, its and it, elder and older, and the
// pairs adapt/adopt, allusion/illusion, eminent/imminent, beside/besides, flaunt/flout.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// No finite verb of its own follows: "Their going home now", and not "Their going home was sad".
bool NonSuiviDUnVerbeConjuguay(const NoeudEN* n);
bool GerondifNonSuiviDUnVerbeConjuguay(const NoeudEN* n);
bool ConjonctionSubordinationOuPronomSujet(const NoeudEN* n);
bool Pronom1Personne(const NoeudEN* n);
bool NomPlurAmbiguVerbe3eSing(const NoeudEN* n);
bool DansContexteDeIt(const NoeudEN* n);            // "its was" for "it was"
bool DansContexteDeWear(const NoeudEN* n);          // "they where uniforms"
bool DansContexteDeWhere(const NoeudEN* n);         // "the town were they live"
bool DansContextePossibleDeWere(const NoeudEN* n);  // "they where happy"
bool DansChampLexDeElder(const NoeudEN* n);
bool ChampLexElderParmiVoisins(const NoeudEN* n);
bool ElderARemplacerParOlder(const NoeudEN* n);
bool DansCollocationDeAdapt(const NoeudEN* n);
bool DansCollocationDeAdopt(const NoeudEN* n);
bool DansCollocationDeAllusion(const NoeudEN* n);
bool DansCollocationDeIllusion(const NoeudEN* n);
bool DansCollocationDeEminent(const NoeudEN* n);
bool DansCollocationDeImminent(const NoeudEN* n);
bool Vetement(const NoeudEN* n);
bool DansChampLexDeWear(const NoeudEN* n);
// The candidate's default explanations, in plain words when it has no corrected node to name.
ChaineN TexteNePasConfondre(const CorrectionCandidate& c);
ChaineN TexteContexteSuggere(const CorrectionCandidate& c);

Message MsgAlerteBesideBesides(const CorrectionCandidate& c);
Message MsgAlerteFlauntFlout(const CorrectionCandidate& c);
Message MsgConfusionItsIt(const CorrectionCandidate& c);
Message MsgParonymes(const CorrectionCandidate& c);

}  // namespace parlix
