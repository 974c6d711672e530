// Title case: recognising a title, alone on its line or inside a sentence, and its words that have the wrong case.
#pragma once

#include "sentence/node.h"

namespace parlix {

// ---- Inside a title ----

// Between two capitalised words of one title.
bool DansTitreAvecMajInit(const NoeudEN* n);
bool DansTitreEntreGuillemets(const NoeudEN* n);
bool DansTitreEntreParentheses(const NoeudEN* n);
bool DansTitreOuInstitutionOuEvt(const NoeudEN* n);
bool EstDebutDeSousTitre(const NoeudEN* n);
// "She read The Old Man and the Sea."
bool ThePremierMotDeTitre(const NoeudEN* n);

// ---- The wrong case ----

// "Gone With The Wind"
bool MotAvecMajInitDevantEtreMinDansTitre(const NoeudEN* n);
// "She read The old Man and the Sea."
bool MotAvecMinInitDevantEtreMajDansTitreEnMilieuDePhrase(const NoeudEN* n);
bool MotEnMinDevantCommencerParMajDansTitre(const NoeudEN* n);
// The title that a lower-case word stands in is no label before a figure and opens no clause after a colon.
bool HorsDUneEtiquetteOuDUnDebutDeSegment(const NoeudEN* n);
// The author chose title case, not sentence case: every other word that counts has its capital, or all but one.
bool TitreEnMajusculesSaufCeMot(const NoeudEN* n);
// The document's other headings capitalise every word of substance: it holds to title case, so a verb or a pronoun
// that a heading, or a title cited in a sentence, leaves in lower case slipped.
bool TitresDuDocumentEnCasseDeTitre(const NoeudEN* n);

}  // namespace parlix
