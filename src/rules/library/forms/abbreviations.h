// Abbreviations ("min", "No.", "p.", "vs."), names that keep one country's spelling wherever they are written
// ("Pearl Harbor", "Sydney Harbour", the Australian "Labor Party"), "of" typed for "or", and the apostrophe of a word
// written out in full.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool AdjOuNomPrenantAn(const NoeudEN* n);
bool DansChampLexDeAngle(const NoeudEN* n);
bool DansChampLexDeMinuet(const NoeudEN* n);
bool DansPhraseSansMotDansChampLexDeAngle(const NoeudEN* n);
bool DansPhraseSansMotDansChampLexDeMinuet(const NoeudEN* n);
bool KingdomNationsStates(const NoeudEN* n);
bool MotInconnuOuNom(const NoeudEN* n);
bool NomSingComptableNonAmbiguNonComptableRare(const NoeudEN* n);
bool OfARemplacerParOr(const NoeudEN* n);  // "two of three times" for "two or three times"
bool PartyDansPhraseContenantAustralie(const NoeudEN* n);
bool PartyDansPhraseContenantBritishOuUK(const NoeudEN* n);
bool PartyDansPhraseContenantNewZealand(const NoeudEN* n);
bool PartyDansPhraseNeContenantAucunIndiceDePays(const NoeudEN* n);
bool PasEntreDeuxNP(const NoeudEN* n);
bool PointOuTraitUnion(const NoeudEN* n);
bool PrepPasAsPasThan(const NoeudEN* n);
bool TraitUnionOuDash(const NoeudEN* n);
bool VPoint(const NoeudEN* n);
bool VPointFinPhrase(const NoeudEN* n);
bool VPointPasFinPhrase(const NoeudEN* n);

Message MsgAbrevPage(const CorrectionCandidate& c);
Message MsgApostropheSuperflue(const CorrectionCandidate& c);
Message MsgOrthoMotConnu(const CorrectionCandidate& c);
Message MsgOrthoNomPropreInvariantAus(const CorrectionCandidate& c);
Message MsgOrthoNomPropreInvariantCanada(const CorrectionCandidate& c);
Message MsgOrthoNomPropreInvariantNZ(const CorrectionCandidate& c);
Message MsgOrthoNomPropreInvariantUK(const CorrectionCandidate& c);
Message MsgOrthoNomPropreInvariantUS(const CorrectionCandidate& c);
Message MsgThereAreNonContracte(const CorrectionCandidate& c);

}  // namespace parlix
