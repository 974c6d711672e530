/*
 * Turns a proposed correction into a derived reading at once, or stores it on the start tokens of
 * its first node for later. Both paths silently drop a candidate for which ContreditLeTexte is
 * true.
 */
#include "generators/family.h"

#include "sentence/token_reference.h"

namespace parlix {

void Derivation::Propose(const NoeudEN* premier, const NoeudEN* dernier, Vue remplacement, MessageCandidat message,
                         double poids, DrapeauCandidat cote) {
  const CorrectionCandidate candidat(premier, dernier, remplacement, std::move(message), genre_, poids, {}, false,
                                     cote);
  if (candidat.ContreditLeTexte()) return;
  derivees_.push_back(CreeHypotheseDerivee(&lecture_, candidat));
}

void StockeCandidat(CorrectionCandidate candidat) {
  if (candidat.ContreditLeTexte()) return;
  // Without start tokens the candidate is discarded.
  if (JetonsNoeud* jetons = candidat.premier->DonneRefJetonsDebut()) jetons->candidats.push_back(std::move(candidat));
}

}  // namespace parlix
