// Agreement in number between a determiner and its noun: "these book", "much students".
#pragma once

#include "rules/engine/message.h"

namespace parlix {

// Numbers
bool FinNombreEnLettres(const NoeudEN* noeud);
bool CardinalEnLettresSuperieurA1(const NoeudEN* noeud);

// On a determiner: the number that it calls for
bool DetPlur(const NoeudEN* noeud);
bool DetSing(const NoeudEN* noeud);

bool ThisOuThat(const NoeudEN* noeud);
bool ThatOuvreUneProposition(const NoeudEN* noeud);  // "insist that firms pay"
bool PronomAmbiguDet(const NoeudEN* noeud);
bool ConjonctionPasSuivieDeDetOuCardinal(const NoeudEN* noeud);

// Nouns
bool NomToujoursSing(const NoeudEN* noeud);
bool FlexionSingPlurIdentiques(const NoeudEN* noeud);
bool NomAmbiguVerbePlusFrequentCommeVerbe(const NoeudEN* noeud);
bool NomSingPasSuiviDeClitPoss(const NoeudEN* noeud);
bool NomSingDontPlurFinitParSSuiviDeClitPossAposS(const NoeudEN* noeud);
bool Verbe3eSingAmbiguNomPlur(const NoeudEN* noeud);

Message MsgAccordDetNom(const CorrectionCandidate& candidat);

}  // namespace parlix
