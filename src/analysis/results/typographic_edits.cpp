// A directive sets the blanks on one side of a node. It goes with that node's messages, or else with the correction
// made on the node, as the spaces around a new dash do.
#include "analysis/results/typographic_edits.h"

#include "platform/core/text/string_tests.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// Stretches the edit back to the end of the node before, so that the existing blanks are replaced
// by the new ones. Nothing is done for the first node. `remplacement` must be set by the caller
// when a side is fixed.
void AjouteEspacesAGauche(RetoucheTypo& retouche, const NoeudEN* noeud, const CorrEspacement& espaces) {
  if (!espaces.gaucheFixee || !noeud->Precedent()) return;
  retouche.etendue.debut = noeud->Precedent()->DonneFin();
  retouche.remplacement->AjouteDebut(chaineling::ChainePourBlancs(espaces.nbEspacesGauche, espaces.typeEspaceGauche));
}

void AjouteEspacesADroite(RetoucheTypo& retouche, const NoeudEN* noeud, const CorrEspacement& espaces, Vue texte) {
  if (!espaces.droiteFixee) return;
  // After the last node the edit runs to the end of the text, final blanks included.
  retouche.etendue.fin = noeud->Suivant() ? noeud->Suivant()->DonneDebut() : Longueur(texte);
  retouche.remplacement->AjouteFin(chaineling::ChainePourBlancs(espaces.nbEspacesDroite, espaces.typeEspaceDroite));
}

RetoucheTypo DonneRetouche(const CorrectionCandidate& constat, const EvaluationHypothese& evaluation, Vue texte) {
  RetoucheTypo retouche{constat.DonneMessage(), {constat.debut, constat.fin}, std::nullopt};
  if (!constat.ADrapeau(DrapeauCandidat::AvecRemplacement)) return retouche;

  // The text to replace may be a part of the nodes only, as the colon of a time is.
  const Etendue noeuds{constat.premier->DonneDebut(), constat.dernier->DonneFin()};
  ChaineN mots = SousVue(texte, noeuds.debut, noeuds.Longueur());
  const int partie = constat.texteARemplacer.empty() ? -1 : Position(mots, constat.texteARemplacer);
  // In "10:30" with ":" to be replaced by ".", the edit covers the whole node and its replacement
  // is "10.30". When the text is not found or fills the nodes entirely, the replacement is used as
  // it is.
  if (partie >= 0 && constat.texteARemplacer.size() < mots.size()) {
    retouche.etendue = noeuds;
    retouche.remplacement = mots.Remplace(partie, constat.texteARemplacer.Longueur(), constat.remplacement);
  } else {
    retouche.remplacement = constat.remplacement;
  }

  const EspacementNoeud& avant = evaluation.espacements[constat.premier->DonneIndice()];
  const EspacementNoeud& apres = evaluation.espacements[constat.dernier->DonneIndice()];
  // A node with messages of its own carries its blanks in DonneRetouchesTypo; adding them here as
  // well would make two edits for the same blanks.
  if (avant.messages.empty()) AjouteEspacesAGauche(retouche, constat.premier, avant);
  if (apres.messages.empty()) AjouteEspacesADroite(retouche, constat.dernier, apres, texte);
  return retouche;
}

}  // namespace

std::vector<RetoucheTypo> DonneRetouchesTypo(const EvaluationHypothese& evaluation, Vue blancsFinaux) {
  // The final blanks are appended so that an edit on the last node can be compared with what
  // really follows it.
  const ChaineN texte = Joins({evaluation.hypothese->DonneTexte(), blancsFinaux});
  std::vector<RetoucheTypo> retouches;
  for (const CorrectionCandidate& constat : evaluation.typographie) {
    retouches.push_back(DonneRetouche(constat, evaluation, texte));
  }
  for (const NoeudEN* noeud : evaluation.hypothese->DonneNoeuds()) {
    const EspacementNoeud& espaces = evaluation.espacements[noeud->DonneIndice()];
    for (const Message& message : espaces.messages) {
      RetoucheTypo retouche{message, {noeud->DonneDebut(), noeud->DonneFin()}, std::nullopt};
      // The word replaces itself, which gives the two calls below something to add the blanks to.
      // With no side fixed, the message stays without a replacement.
      if (espaces.gaucheFixee || espaces.droiteFixee) retouche.remplacement = noeud->DonneMot();
      AjouteEspacesAGauche(retouche, noeud, espaces);
      AjouteEspacesADroite(retouche, noeud, espaces, texte);
      retouches.push_back(std::move(retouche));
    }
  }
  // Drops the edits that would change nothing, such as one space where there is one already. An
  // edit without a replacement is not equal to any text, so its message is kept.
  std::erase_if(retouches, [&texte](const RetoucheTypo& retouche) {
    return retouche.remplacement == SousVue(texte, retouche.etendue.debut, retouche.etendue.Longueur());
  });
  return retouches;
}

}  // namespace parlix
