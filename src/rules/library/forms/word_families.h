// A word of the right family in the wrong class: "an economically trip", "it is very safety", "the hotel is more
// quietly", "of great important". The other member comes from the dictionary's word families or, for an adverb in
// "-ly", from its ending.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// The adjective that an adverb in "-ly" is made from, as the dictionary has it: "quietly" gives "quiet", "noisily"
// "noisy", "economically" "economical", "simply" "simple", "truly" "true". Empty when there is none.
ChaineN AdjDeAdvEnLy(Vue adverbe);
// The most frequent word of that category in the families of `mot` read as a word of `depuis`: "safety" gives "safe",
// "difference" "different", "important" "importance". Empty when no family has one.
ChaineN MembreDeFamille(Vue mot, Categorie depuis, Categorie vers);

// The adjective that a participle in "-ed" is made from, when the adjective is also that verb: "cleaned" gives
// "clean", "calmed" "calm", "tidied" "tidy". Empty otherwise ("tired", "interested").
ChaineN AdjDeParticipe(Vue participe);

// A participle in "-ed" that is no adjective itself and whose verb is an adjective too: "cleaned", not "closed".
bool ParticipeDUnAdjectif(const NoeudEN* n);
bool MetsParticipeEnAdj(CorrectionCandidate& c);

// An adverb in "-ly" that is no adjective itself and is made from one: "economically", not "daily" nor "hardly".
bool AdvEnLyDUnAdj(const NoeudEN* n);
// A word that can be a noun and not an adjective, and whose family has an adjective: "safety", "luxury".
bool NomAvecAdjDeFamille(const NoeudEN* n);
// An adjective that cannot be a noun, and whose family has a noun: "important", "significant".
bool AdjAvecNomDeFamille(const NoeudEN* n);

// A noun that cannot be a verb, whose family has one: "success", "advice", "choice".
bool NomAvecVerbeDeFamille(const NoeudEN* n);
// A verb that cannot be a noun nor an adjective, whose family has a noun: "choose", "succeed", "improve".
bool VerbeAvecNomDeFamille(const NoeudEN* n);

bool MetsNomEnVerbe(CorrectionCandidate& c);
bool MetsVerbeEnNom(CorrectionCandidate& c);
bool MetsAdvEnAdj(CorrectionCandidate& c);  // on the adverb, the last node of the span
bool MetsNomEnAdj(CorrectionCandidate& c);
bool MetsAdjEnNom(CorrectionCandidate& c);

}  // namespace parlix
