/*
 * Writes typographic findings into the evaluation and reads back the spaces typed after a node.
 * Text corrections join one list, while spacing goes into a slot found by the node's index, where
 * the set side and the message are written separately. DonneEspacesApres supplies the count and
 * kind that the checks compare with what they want. The remaining functions turn settings and
 * space kinds into spaces, names, message codes and help articles.
 */
#include "typography/checks/findings.h"

#include "platform/core/text/string_tests.h"
#include "sentence/token_reference.h"

namespace parlix::typo {

void AjouteConstatTypo(EvaluationHypothese& evaluation, const NoeudEN* premier, const NoeudEN* dernier,
                       Message message) {
  evaluation.typographie.emplace_back(premier, dernier, std::move(message), GenreGenerateur::Typographie);
}

void AjouteCorrectionTypo(EvaluationHypothese& evaluation, const NoeudEN* premier, const NoeudEN* dernier,
                          Vue aRemplacer, Vue remplacement, Message message, bool partiel) {
  evaluation.typographie.emplace_back(premier, dernier, aRemplacer, remplacement, std::move(message),
                                      GenreGenerateur::Typographie, partiel);
}

void MetsEspaceAGauche(EvaluationHypothese& evaluation, const NoeudEN* n, Espaces espaces) {
  EspacementNoeud& espacement = evaluation.espacements.at(n->DonneIndice());
  // The flag tells a deliberate count of 0 from a side that no check has touched.
  // VerifieEspacementNoeud skips a node whose right side is flagged.
  espacement.gaucheFixee = true;
  espacement.nbEspacesGauche = espaces.nombre;
  espacement.typeEspaceGauche = espaces.type;
}

void MetsEspaceADroite(EvaluationHypothese& evaluation, const NoeudEN* n, Espaces espaces) {
  EspacementNoeud& espacement = evaluation.espacements.at(n->DonneIndice());
  espacement.droiteFixee = true;
  espacement.nbEspacesDroite = espaces.nombre;
  espacement.typeEspaceDroite = espaces.type;
}

void AjouteMessageEspacement(EvaluationHypothese& evaluation, const NoeudEN* n, Message message) {
  evaluation.espacements.at(n->DonneIndice()).messages.push_back(std::move(message));
}

std::optional<Espaces> DonneEspacesApres(const NoeudEN* n) {
  const JetonsNoeud* jetons = n ? n->DonneRefJetonsFin() : nullptr;
  if (!jetons) return {};
  const Espaces espaces{jetons->DonneNbBlancsApres(), jetons->DonneTypeEspaceApres()};
  // The gap between the two nodes must match the count recorded with the tokens: 1 recorded and a
  // gap of 2 gives no answer.
  if (n->Suivant() && n->Suivant()->DonneDebut() - n->DonneFin() != espaces.nombre) return {};
  if (ContientUnCarDe(jetons->cellule->DonneBlancsOrig(jetons->DonneDernierJeton()), u"\t\r\v\f")) return {};
  return espaces;
}

Espaces UneEspaceSelonReglage(TypeEspace reglage) {
  if (reglage == TypeEspace::Insecable) return {1, eTypeEspace::Insecable};
  return {1, reglage == TypeEspace::Fine ? eTypeEspace::Fine : eTypeEspace::Secable};
}

ChaineN DonneEspaceSelonReglage(TypeEspace reglage) {
  // Empty here means that no particular space is wanted, so a caller can't read it as "remove the
  // space".
  if (reglage == TypeEspace::Aucune || reglage == TypeEspace::AuChoix) return {};
  return chaineling::ChainePourBlancs(reglage == TypeEspace::Double ? 2 : 1, UneEspaceSelonReglage(reglage).type);
}

Vue DonneNomTypeEspace(eTypeEspace type) {
  return type == eTypeEspace::Fine ? u"thin" : type == eTypeEspace::Insecable ? u"non-breaking" : u"breaking";
}

CodeErreur CodeEspaceEnTrop(CodeErreur manquante) { return static_cast<CodeErreur>(static_cast<int>(manquante) + 1); }

CodeErreur CodeEspaceARemplacer(CodeErreur parSecable, eTypeEspace voulu) {
  // Adds the value of the wanted kind, so the codes must stay declared in the order of
  // eTypeEspace.
  return static_cast<CodeErreur>(static_cast<int>(parSecable) + static_cast<int>(voulu));
}

eNiveauIntron DonneNiveauIntron(const NoeudEN* n) {
  const JetonsNoeud* jetons = n ? n->DonneRefJetonsDebut() : nullptr;
  return jetons ? jetons->DonneNiveauIntron() : 0;
}

Guide DonneGuideAdresses() {
  const ReglagesEN& reglages = ReglagesCourants();
  if (reglages.Variete() == VarieteNationale::Americaine) return Guide::Addr_IntroUS;
  return reglages.EstVarieteBritannique() ? Guide::Addr_IntroUK : Guide::Addr_IntroCanada;
}

}  // namespace parlix::typo
