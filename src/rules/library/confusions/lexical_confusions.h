// Confused words whose choice the sentence decides: lay and lie, raise and rise, learn and teach, always and never,
// either and neither, Mr and sir, so and such, very before a comparative, and the like.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

class CorrectionCandidate;

// The node stands where that word would form an attested combination, and its own word forms none there.
bool DansCollocationDeBig(const NoeudEN* n);
bool DansCollocationDeLarge(const NoeudEN* n);
bool DansCollocationDeGreat(const NoeudEN* n);
bool DansCollocationDeEconomic(const NoeudEN* n);
bool DansCollocationDeEconomical(const NoeudEN* n);
bool DansCollocationDeRight(const NoeudEN* n);
bool DansCollocationDeWrong(const NoeudEN* n);
bool FartherPourraitEtreFurther(const NoeudEN* n);
bool DansChampLexDeTree(const NoeudEN* n);
bool DansPhraseSansMotDansChampLexDeTree(const NoeudEN* n);  // "tree children" is three
bool NomDeTemps(const NoeudEN* n);
bool MadamSuiviDeNomPropre(const NoeudEN* n);
bool SirSuiviDeNomPropre(const NoeudEN* n);
bool VerbeDependNonPrecedayDeOn(const NoeudEN* n);
bool AdjAValeurSuperlative(const NoeudEN* n);
bool PrecedeDeNegation(const NoeudEN* n);
bool PrecedayDeEither(const NoeudEN* n);
bool PrecedayDeNeither(const NoeudEN* n);
bool NeverDansQuestion(const NoeudEN* n);
bool MrNonSuiviDeNomPropreNiBarreOblique(const NoeudEN* n);
bool MsNonSuiviDeNomPropreNonPrecedayDeBarreOblique(const NoeudEN* n);
bool NomTravelARemplacerParTrip(const NoeudEN* n);
bool ProfessorInASchool(const NoeudEN* n);
bool LaidNonSuiviDeComplObj(const NoeudEN* n);
bool VerbeLayNonSuiviDeComplObj(const NoeudEN* n);
bool LayEnBaseNonSuiviDeComplObj(const NoeudEN* n);  // "I will lay down": the base form after a modal or "to"
bool VerbeLieSuiviDeComplObj(const NoeudEN* n);
bool VerbeRiseSuiviDeComplObj(const NoeudEN* n);
bool VerbeRaisePotentiellementNonSuiviDeComplObj(const NoeudEN* n);
bool VerbeRaiseNonSuiviDeComplObj(const NoeudEN* n);
bool VerbeLearnSuiviDObjectDirectEtPrepTo(const NoeudEN* n);
bool VerbeLearnSuiviDeDeuxObjetsDirects(const NoeudEN* n);

// "always doesn't go" gives "never goes"; "always can't come" gives "can never come".
bool RemplaceAlwaysParNeverAvecAuxDo(CorrectionCandidate& c);
bool RemplaceAlwaysParNeverAvecModalOuBeOuHave(CorrectionCandidate& c);
bool RemplaceParVerbeExcuseOneself(CorrectionCandidate& c);  // with the reflexive pronoun of the subject

}  // namespace parlix
