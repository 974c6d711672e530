// Runs the checks of word formation and word boundaries over the initial reading.
#include "analysis/analyser.h"
#include "generators/family.h"
#include "generators/morphology/checks.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/position.h"
#include "sentence/predicates/queries.h"

namespace parlix {

// Runs seven word checks in a fixed order on the nodes of the initial hypothesis. AjouteCandidat
// gives a caller one way to store a candidate of the Morpho kind from a span, a replacement, a
// message and a weight.
void morpho::AjouteCandidat(const NoeudEN* premier, const NoeudEN* dernier, Vue remplacement, FonctionMessage message,
                            double poids) {
  StockeCandidat(CorrectionCandidate(premier, dernier, remplacement, message, GenreGenerateur::Morpho, poids));
}

bool morpho::EstInconnuOuACorriger(const NoeudEN* noeud) { return !Connu(noeud) || noeud->MotChoisiACorriger(); }

void GenEvalMorpho::DebutePhrase() {
  using namespace morpho;
  for (const NoeudEN* noeud : analyseur_.DonneHypotheseInitiale()->DonneNoeuds()) {
    // Being outside the sentence rules out a node only when the dictionary knows it and it lacks
    // SansNoMot; an unknown word there still goes through the checks.
    const bool motDuDicoHorsPhrase = Connu(noeud) && !Est(noeud, DrapeauNoeud::SansNoMot) && !DansPhrase(noeud);
    if (noeud->EstExclu() || motDuDicoHorsPhrase) continue;
    for (auto verifie : {VerifiePrefixes, VerifieSuffixes, VerifieDecoupage, VerifieEspaceDeplace, VerifieFlexions,
                         VerifiePoints, VerifieInvariables}) {
      verifie(noeud);
    }
  }
}

}  // namespace parlix
