/*
 * Runs the typographic checks over a reading, node by node, and hands the same evaluation to each
 * check. One pass covers signs and numbers, the other the spaces between nodes. The settings
 * decide which of the number checks run, and excluded nodes are left out of both passes.
 */
#include "typography/typography.h"

#include "analysis/analyser.h"
#include "sentence/reading.h"
#include "typography/checks/checks.h"

namespace parlix {
namespace {

using namespace typo;

void VerifieSignesTypo(EvaluationHypothese& evaluation, const NoeudEN* n) {
  VerifieApostropheTypographique(evaluation, n);
  VerifieGuillemets(evaluation, n);
  VerifieTirets(evaluation, n);
  VerifiePointsSuspension(evaluation, n);
  VerifieParenthesesImbriquees(evaluation, n);
  VerifieAccentAigu(evaluation, n);
}

void VerifieNombresTypo(EvaluationHypothese& evaluation, const NoeudEN* n) {
  const ReglagesEN& reglages = ReglagesCourants();
  // The number format is checked only when the settings fix something about it: the separators, or
  // one kind of space.
  if (reglages.NombresSeparateurs() || reglages.NombresEspace() != TypeEspace::AuChoix) {
    VerifieFormatNombre(evaluation, n);
  }
  VerifiePositionSymboleMonetaire(evaluation, n);
  VerifieSymboleDeLIntervalle(evaluation, n);
  if (reglages.CorrigerHeures()) VerifieHeure(evaluation, n);
  if (reglages.CorrigerAdresses()) VerifieAdresse(evaluation, n);
  if (reglages.EspInsecDansNoDeTel()) VerifieEspacesTelephone(evaluation, n);
  // The two decade checks exclude each other, so a node goes through exactly one of them.
  if (reglages.DecennieAbregee()) {
    VerifieApostropheDecennie(evaluation, n);
  } else {
    VerifieDecennieAbregee(evaluation, n);
  }
}

}  // namespace

void VerifieTypographie(EvaluationHypothese& evaluation, const Hypothese& lecture) {
  for (const NoeudEN* n : lecture.DonneNoeuds()) {
    if (n->EstExclu()) continue;
    // The flag is set before the checks, so they can find it on this node, while the nodes further
    // on do not have it yet from this pass.
    if (EstTraitDUnionPourTiret(n)) n->MetsDrapeau(DrapeauNoeud::TraitDeLiaison);
    VerifieSignesTypo(evaluation, n);
    VerifieNombresTypo(evaluation, n);
  }
}

void VerifieEspacement(EvaluationHypothese& evaluation, const Hypothese& lecture) {
  if (!lecture.DonneAnalyseur() || lecture.DonneAnalyseur()->EspacementAIgnorer()) return;
  for (const NoeudEN* n : lecture.DonneNoeuds()) {
    // A space lies between two nodes, so a node just before an excluded one is skipped as well.
    if (n->EstExclu() || (n->Suivant() && n->Suivant()->EstExclu())) continue;
    if (ReglagesCourants().CorrigerEspacesSignes()) VerifieNombreColleASonSymbole(evaluation, n);
    if (n->Suivant()) {
      VerifieEspacementNoeud(evaluation, n);
    } else {
      VerifieEspacementFinal(evaluation, n);
    }
  }
}

}  // namespace parlix
