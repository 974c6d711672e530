// The article that a noun phrase lacks or does not want: the superlative, "the UK", a bare singular countable noun.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool AdjSuperlatif(const NoeudEN* n);
bool UK(const NoeudEN* n);
bool USA(const NoeudEN* n);
bool PasSuiviDeNomNiTDU(const NoeudEN* n);
bool UKPasSuiviDeNomNiTDU(const NoeudEN* n);
bool USAPasSuiviDeNomNiTDU(const NoeudEN* n);
bool EUPasSuiviDeNomNiTDU(const NoeudEN* n);

// A preposition or a verb followed by a bare singular countable noun: "sat on chair", "bought car".
bool PrepSuiviDUnNomSingSansDeterminant(const NoeudEN* n);
bool VerbeSuiviDUnNomSingSansDeterminant(const NoeudEN* n);

bool InsereAOuAn(CorrectionCandidate& c);  // "a" or "an" before the noun, by its sound

}  // namespace parlix
