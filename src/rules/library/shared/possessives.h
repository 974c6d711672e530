// Possession: the mark "’s", "own" after the wrong possessive, "the house of him".
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// ---- Conditions ----

bool CommenceParApostrophe(const NoeudEN* n);
bool NomUnion(const NoeudEN* n);
bool HisOuHer(const NoeudEN* n);
bool VerbePasInfinitif(const NoeudEN* n);
bool AdjAmbiguNomPlusFrequentCommeNom(const NoeudEN* n);
// An apostrophe after it is neither a plural possessive, nor an elision ("goin’"), nor a closing quotation mark.
bool NomNeFinissantPasParSNiParInPasEntourayDeGuillemets(const NoeudEN* n);
// "a dogs’ legs"
bool NomPlurSuiviDeClitPossDevraitEtreSing(const NoeudEN* n);
// On "own": the possessive before it has not the gender or the number of the subject.
bool OwnIncompatible(const NoeudEN* n);

// ---- Actions ----

bool AjouteClitiquePoss(CorrectionCandidate& c);
// "childrens’" gives "children’s".
bool InverseDeuxDerniersCar(CorrectionCandidate& c);
// "dog’s" gives "dogs’", "child’s" gives "children’s".
bool MetsAuPlurielPossessif(CorrectionCandidate& c);
bool SupprimeApostrophe(CorrectionCandidate& c);
// "the old car of him" gives "his old car".
bool RemplaceTheParDetPersonnelEtSupprimeOf(CorrectionCandidate& c);

// ---- Messages ----

Message MsgPossessifManquant(const CorrectionCandidate&);
Message MsgFormePossessif(const CorrectionCandidate& c);
Message MsgFormePossessifDerniersCar(const CorrectionCandidate& c);
Message MsgOfPronomPersonnelObjet(const CorrectionCandidate& c);
Message MsgOwnIncompatible(const CorrectionCandidate& c);

}  // namespace parlix
