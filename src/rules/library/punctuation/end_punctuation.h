// How a sentence ends: two different final signs, a period after a word that has one, repeated marks, and the small
// tests on signs that the rules on quotation marks and run-on sentences share.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool TraitUnionOuTiret(const NoeudEN* n);  // a dash, or a hyphen that stands as one
bool DeuxPointsOuPointVirg(const NoeudEN* n);
bool PointOuPointInterroOuExclam(const NoeudEN* n);
bool PointInterroOuExclam(const NoeudEN* n);
bool MotFinissantParPoint(const NoeudEN* n);  // "etc.", "Inc.", but not "..."
bool PonctFinaleAvecDeuxSignesDiff(const NoeudEN* n);
bool EnFinDePhraseEtPrecedayDeParentheseGauchePasEnDebPhr(const NoeudEN* n);
bool DansPhraseCommencantParParenthese(const NoeudEN* n);
bool PasAbreviatif(const NoeudEN* n);  // the word before the node does not look like an abbreviation

bool NeFinitPasParPoint(const NoeudEN* n);  // ends with none of ".", "?", "!"
bool PonctNeVenantPasParPaire(const NoeudEN* n);
bool DernierMotPhraseSansPointFinal(const NoeudEN* n);  // the last word of a real sentence that lacks its period

bool SupprimePointOuCaractereFinal(CorrectionCandidate& c);
Message MsgPasDeuxPonctEnFinDePhrase(const CorrectionCandidate& c);

}  // namespace parlix
