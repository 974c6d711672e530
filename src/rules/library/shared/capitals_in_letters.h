// The salutation and the complimentary close of a letter, and their capitals.
#pragma once

#include "sentence/node.h"

namespace parlix {

// ---- Ends of lines ----

bool VirguleEnFinDeParagraphe(const NoeudEN* n);
bool VirguleOuDeuxPointsEnFinDeParagraphe(const NoeudEN* n);
bool FinLigneOuSuiviDeVirguleEnFinDeParagraphe(const NoeudEN* n);
bool PonctFinalePasDansPaireEnFinDeLigne(const NoeudEN* n);

// ---- The salutation: "Dear Sir," ----

// On any node of the line.
bool DansAppelDeLettre(const NoeudEN* n);
bool PremierMotAppelDeLettreEnMin(const NoeudEN* n);
bool NomEnMinDansAppelDeLettre(const NoeudEN* n);
bool MotEnMajDansAppelDeLettreDevantEtreMin(const NoeudEN* n);

// ---- The close: "Yours sincerely," ----

bool ExpressionSalutationAvecThank(const NoeudEN* n);
bool ExpressionSalutationSaufThank(const NoeudEN* n);
bool DebutExpressionSalutationAvecThank(const NoeudEN* n);
bool DebutExpressionSalutationSaufThank(const NoeudEN* n);
bool MotDansSalutationEnMajDevantEtreMin(const NoeudEN* n);
bool PremierMotSalutationEnMin(const NoeudEN* n);

}  // namespace parlix
