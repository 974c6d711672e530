// Hyphens that do not belong: after an adverb in "-ly" ("a beautifully made dress"), after "very", "more" or "most";
// prefixes written apart from their word ("anti government", "anti- government").
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// An adverb made of an adjective and "-ly": "beautifully", "happily"; not "early", "friendly" or "daily".
bool AdvDeriveEnLy(const NoeudEN* n);
// May the word after a hyphen lose it; may the hyphen before this word go.
bool MotApresLequelEnleverTDU(const NoeudEN* n);
bool MotDevantLequelEnleverTDU(const NoeudEN* n);
bool AdvSuiviDeTraitUnion(const NoeudEN* n);
bool AdvSuiviDeTraitUnionAmbiguAdj(const NoeudEN* n);
bool AdvNeFinissantPasEnLy(const NoeudEN* n);
bool AdvOuPrep(const NoeudEN* n);
bool MotContenantTiretDevantEtreTDU(const NoeudEN* n);  // "e–mail"
// An en dash glued between two words that the dictionary joins with a hyphen: "e–mail", "well–known".
bool TiretEntreDeuxMotsDUnComposay(const NoeudEN* n);
bool TraitUnionNonSuiviDeBlanc(const NoeudEN* n);
bool TraitUnionOuAdj(const NoeudEN* n);
bool TraitUnionSuiviDeAdj(const NoeudEN* n);
bool VerbeBaseSuiviDeTraitUnion(const NoeudEN* n);
bool PrefixeSansTDU(const NoeudEN* n);  // an unknown word that is a prefix: "anti" of "anti government"
bool OrigEtCollayADroiteEtAGauche(const NoeudEN* n);
bool OrigEtCollayADroiteOuAGauche(const NoeudEN* n);
bool OrigEtCollayAGauche(const NoeudEN* n);
bool CommenceParLettreOuChiffrePasConjCoord(const NoeudEN* n);
bool FinCompose(const NoeudEN* n);                    // true: the end of a compound's pattern
bool AdvNeDevantPasEtreSuiviDeTDU(const NoeudEN* n);  // "more", "most", "less", "least", "very"
bool PrefixeAvecTDU(const NoeudEN* n);
bool PrefixeAvecTDUSuiviDUneEspace(const NoeudEN* n);  // "anti- government"
// A prefix that is seldom a word of its own, written apart from a word that the dictionary joins to it.
bool PrefixeSepareDeSonMot(const NoeudEN* n);
bool ParticuleIntransitive(const NoeudEN* n);

// "anti government" gives "anti-government" or "antigovernment", as the dictionary writes it.
bool SoudePrefixeAuMotSuivant(CorrectionCandidate& c);

}  // namespace parlix
