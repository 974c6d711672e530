// Rhyming compounds written as separate words ("chit chat", "bric a brac"), and prefixes written apart ("anti war").
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool ComposeAvecRime(const NoeudEN* n);            // on "chit" in "chit chat"
bool ComposeAvecRimeEn3Parties(const NoeudEN* n);  // on "bric" in "bric a brac"
bool MotAmbiguPrefixe(const NoeudEN* n);           // "semi", "anti", "Anglo"
// The rhyming compound that starts at the node, with its hyphens; empty when there is none.
ChaineN DonneComposeAvecRime(const NoeudEN* n);
bool CorrigeComposeAvecRime(CorrectionCandidate& c);

}  // namespace parlix
