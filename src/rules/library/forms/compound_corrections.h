// Corrections and explanations of compounds: hyphens put in or taken out, compounds closed, and the messages that
// say why.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// The words of the candidate joined by single hyphens; hyphens already among them are not doubled.
ChaineN DonneFormeAvecTraitsUnion(const CorrectionCandidate& c);
// A noun that ends its group: no noun follows it.
bool EstDernierNomDuGroupe(const NoeudEN* n);

bool CorrigeTraitsUnion(CorrectionCandidate& c);                         // "high school" gives "high-school"
bool CorrigeTraitsUnionEtFlexion(CorrectionCandidate& c);                // "three years old" gives "three-year-old"
bool CorrigeTraitsUnionEtFlexionSaufDernierMot(CorrectionCandidate& c);  // "two days trips" gives "two-day trips"
bool DisjoinsLeNomEtSupprimeLeTraitUnion(CorrectionCandidate& c);        // "set-up" gives "set up"
bool SoudeMotSeparayParTDU(CorrectionCandidate& c);                      // "anti- government" gives "antigovernment"

bool RemplaceEspaceParTDU(CorrectionCandidate& c);  // "well known" in one node gives "well-known"
bool RemplaceTiretParTDU(CorrectionCandidate& c);   // "e–mail" gives "e-mail"

Message MsgSupprimeTraitUnionPasModifieurNiCompound(const CorrectionCandidate& c);
Message MsgAlerteLightColor(const CorrectionCandidate& c);
Message MsgTraitsUnionAdjEpithete(const CorrectionCandidate& c);
Message MsgTraitsUnionCouleursComposees(const CorrectionCandidate& c);
Message MsgTraitsUnionElect(const CorrectionCandidate& c);
Message MsgTraitsUnionEx(const CorrectionCandidate& c);
Message MsgTraitsUnionRime(const CorrectionCandidate& c);

}  // namespace parlix
