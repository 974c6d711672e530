// Hyphens that do not belong: after an adverb in "-ly" ("a beautifully made dress"), after "very", "more" or "most";
// prefixes written apart from their word ("anti government", "anti- government").
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// An adverb made of an adjective and "-ly": "beautifully", "happily"; not "early", "friendly" or "daily".
bool AdvDeriveEnLy(const NoeudEN* n);
bool AdvNeDevantPasEtreSuiviDeTDU(const NoeudEN* n);  // "more", "most", "less", "least", "very"
bool PrefixeAvecTDU(const NoeudEN* n);
bool PrefixeAvecTDUSuiviDUneEspace(const NoeudEN* n);  // "anti- government"
// A prefix that is seldom a word of its own, written apart from a word that the dictionary joins to it.
bool PrefixeSepareDeSonMot(const NoeudEN* n);
bool ParticuleIntransitive(const NoeudEN* n);

// "anti government" gives "anti-government" or "antigovernment", as the dictionary writes it.
bool SoudePrefixeAuMotSuivant(CorrectionCandidate& c);

}  // namespace parlix
