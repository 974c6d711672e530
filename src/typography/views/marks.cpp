/*
 * Converts ranges of syntax nodes into ranges of tokens and gathers every mark of a reading in one
 * list. The passes that look at a single node run first, node by node, then those that need the
 * whole reading. They all append to the same vector, so marks may overlap and are not sorted by
 * position.
 */
#include "typography/views/marks.h"

#include "sentence/token_reference.h"
#include "typography/views/producers.h"

namespace parlix {
namespace vues {

bool AjouteBorne(BornesLumex& bornes, Plage plage, const Filtre* filtre) {
  if (!plage || !filtre) return false;
  const JetonsNoeud *debut = plage.debut->DonneRefJetonsDebut(), *fin = plage.fin->DonneRefJetonsFin();
  // The end token is exclusive: 5 to 6 covers one token, while 5 to 5 is empty and is refused.
  if (!debut || !fin || debut->premierJeton >= fin->finJeton) return false;
  bornes.push_back({debut->premierJeton, fin->finJeton, filtre});
  return true;
}

Plage AjusteExtremitesBorne(Plage plage) {
  if (!plage) return {};
  const auto estMot = Non(&NoeudEN::EstPonctuation);
  const NoeudEN* debut = estMot(plage.debut) ? plage.debut : ADroite(plage.debut, estMot);
  const NoeudEN* fin = estMot(plage.fin) ? plage.fin : AGauche(plage.fin, estMot);
  // In a range of punctuation alone, the two searches cross or find nothing, and the result is
  // empty.
  if (!debut || !fin || fin->EstAvant(debut)) return {};
  // A range never cuts a hyphenated compound: one that starts at "year" in "ten-year" is widened
  // to "ten".
  if (Est(Precedent(debut), &NoeudEN::EstTraitDUnion)) debut = Precedent(debut, 2);
  if (Est(Suivant(fin), &NoeudEN::EstTraitDUnion)) fin = Suivant(fin, 2);
  return {debut, fin};
}

}  // namespace vues

void AjouteBornesLumex(const Hypothese& lecture, BornesLumex& bornes) {
  using namespace vues;
  for (const NoeudEN* n : lecture.DonneNoeuds()) {
    AjouteBornesStyle(n, bornes);
    AjouteBornesLexicales(n, bornes);
    AjouteBornesLogiques(n, bornes);
    AjouteBornesConjugaison(n, bornes);
    AjouteBornesFonctions(n, bornes);
    AjouteBornesSemantiques(n, bornes);
  }
  AjouteBornesGroupes(lecture, bornes);
  AjouteBornesPragmatiques(lecture, bornes);
  AjouteBornesConnecteurs(lecture, bornes);
}

}  // namespace parlix
