// "its" and "it's"; "of" and "off": "one off the best" for "one of the best", "took of his coat" for "took off",
// "off course" for "of course", and a single taken "off" an album.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool PrecedeDUnPossessif(const NoeudEN* n);  // "its size and it's weight"
bool AdjectifSuiviDeOf(const NoeudEN* n);    // "afraid of"
bool NomSuiviDeOf(const NoeudEN* n);         // "a lot of", "the role of"
bool Mer(const NoeudEN* n);
bool AlbumAmbiguArtist(const NoeudEN* n);
bool AlbumNonAmbiguArtist(const NoeudEN* n);
bool ArtistAmbiguAlbum(const NoeudEN* n);
bool ArtistNonAmbiguAlbum(const NoeudEN* n);
bool AvecUnMotSynonymeDeCoastOuIsland(const NoeudEN* n);
bool LieuGeographique(const NoeudEN* n);
bool NomCommunSaufMotsSouventSuiviDeOff(const NoeudEN* n);
bool PasDansContextePossibleDeOff(const NoeudEN* n);  // no verb that governs the word can take "off"
bool PrecedeDeSingleSong(const NoeudEN* n);
bool PrecedeDeSingleSongEtNonSuiviDeOf(const NoeudEN* n);
bool SansPhrasalVerbWithOff(const NoeudEN* n);
bool SingleSong(const NoeudEN* n);
bool VerbeHear(const NoeudEN* n);
bool VerbeSpeak(const NoeudEN* n);
bool VerbeSuiviDeOff(const NoeudEN* n);
bool VerbeThink(const NoeudEN* n);
bool VerbeTrouveAvecPrepositionOff(const NoeudEN* n);  // the word model knows the verb with "off"
Message MsgConfusionIts(const CorrectionCandidate& c);
Message MsgAlerteOfOffSingle(const CorrectionCandidate& c);
Message MsgConfusionOfOff(const CorrectionCandidate& c);

}  // namespace parlix
