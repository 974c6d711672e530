// Agreement between a subject and its verb: the number of the subject, and the verbs to leave alone.
#pragma once

#include "rules/engine/message.h"

namespace parlix {

// On a verb; all false when it has no subject. SujetEstCoord notes the other conjunct on the subject.
bool SujetEstCoord(const NoeudEN* noeud);
bool SujetEstNone(const NoeudEN* noeud);

// On a subject
bool SujetEstNomPlur(const NoeudEN* noeud);
bool SujetEstExprFractionnaire(const NoeudEN* noeud);
bool NomCollectifPourAccordSujetVerbe(const NoeudEN* noeud);
bool NomPlurDeMesure(const NoeudEN* noeud);
bool PrecedayDeOneOfDet(const NoeudEN* noeud);
bool EstConjointSingulier(const NoeudEN* noeud);  // a singular noun, a gerund, "he", "she" or "it"

// Verbs whose form does not depend on the subject
bool AAux(const NoeudEN* noeud);
bool ModalInvariable(const NoeudEN* noeud);
bool PasPrecedayDeModal(const NoeudEN* noeud);
bool VerbeCatenatifPrenantVerbeBase(const NoeudEN* noeud);
bool GraphiePrepGraphie(const NoeudEN* noeud);
bool VerbeNePasCorrigerAccord(const NoeudEN* noeud);

// Words
bool ConjSubThat(const NoeudEN* noeud);
bool HeOuShe(const NoeudEN* noeud);
bool Pronom(const NoeudEN* noeud);
bool PronomIndefiniSingulier(const NoeudEN* noeud);
bool PronomPersonnelSujetPas3eSing(const NoeudEN* noeud);
bool PronomPersonnelObjet3eSing(const NoeudEN* noeud);
bool PronomPersonnelObjetPas3eSing(const NoeudEN* noeud);
bool NomPlurOuPronomPersoPas3eSing(const NoeudEN* noeud);
bool NomPropreInconnu(const NoeudEN* noeud);
bool NomCommunOuNomPropreOuPronomPersoSujet(const NoeudEN* noeud);
bool NomSingOuPronomPersoSujet3eSingNonPrecedayDeConj(const NoeudEN* noeud);
bool PeutSuivreVerbeMalTaguayCommeNonVerbe(const NoeudEN* noeud);

}  // namespace parlix
