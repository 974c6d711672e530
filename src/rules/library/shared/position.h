// Shared conditions on where a node stands: in its sentence, its segment, its line and its chunk.
#pragma once

#include "sentence/node.h"

namespace parlix {

// ---- Start and end ----

bool DebutPhraseOuSegment(const NoeudEN* n);
bool PasDebutPhraseNiSegment(const NoeudEN* n);
bool DansSousSegment(const NoeudEN* n);  // inside a parenthesis or a quotation that is analysed on its own
bool DebutSousSegment(const NoeudEN* n);
bool DebutPhrase(const NoeudEN* n);
bool PasDebutPhrase(const NoeudEN* n);
bool DebutLigne(const NoeudEN* n);
// First in a sentence that nothing before may go on: not a list item, nor a line after a code block or an abbreviation.
bool OuvreSurementUnePhrase(const NoeudEN* n);
bool FinPhraseOuSegment(const NoeudEN* n);
bool FinSousSegment(const NoeudEN* n);
bool FinPhrase(const NoeudEN* n);
bool FinLigne(const NoeudEN* n);
bool SeulMotDansPhraseOuSegment(const NoeudEN* n);

// ---- Kind of sentence ----

bool DansTitre(const NoeudEN* n);
bool DansPhrase(const NoeudEN* n);  // in a real sentence rather than a lone word, a label or an acronym
bool DansPhraseInterrogative(const NoeudEN* n);
bool PasDansQuestion(const NoeudEN* n);
bool SuiviDePointInterrogation(const NoeudEN* n);  // "?!" counts too
bool PasSuiviDePointInterrogation(const NoeudEN* n);
bool Original(const NoeudEN* n);  // as the user wrote it

// ---- Chunks and relations ----

bool DansSN(const NoeudEN* n);
bool PasDansSN(const NoeudEN* n);
bool PasPonctDansSN(const NoeudEN* n);
bool DansSyntagmeAdverbial(const NoeudEN* n);
bool DansSV(const NoeudEN* n);
bool PasThere(const NoeudEN* n);
bool DebutSNPasThere(const NoeudEN* n);
bool MilieuSNPasThere(const NoeudEN* n);
bool DansSNOuVerbePartPresentOuPonctOuPrep(const NoeudEN* n);
bool NSubjOuNSubjPass(const NoeudEN* n);

}  // namespace parlix
