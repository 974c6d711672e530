#include "rules/library/numbers/number_hyphens.h"

#include "dictionary/codes/property.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/quantities.h"
#include "sentence/predicates/queries.h"

namespace parlix {

bool NombreDesUnites(const NoeudEN* n) { return Est(n, Propriete::ChiffreDesUnites); }

bool NombreMultipleDe10(const NoeudEN* n) { return Est(n, Propriete::MultipleDeDix); }

bool CardinalEnLettresNonPrecedayDeTDU(const NoeudEN* n) {
  return CardinalEnLettres(n) && !Est(Precedent(n), &NoeudEN::EstTraitDUnion);
}

bool DenominateurEnLettres(const NoeudEN* n) {
  if (!Est(n, Propriete::Fraction) || Est(n, Categorie::Symbol)) return false;
  if (!Est(n, Categorie::NumOrd) || n->AFlexionRetenue(Flexion::Pluriel)) return true;
  const NoeudEN* cardinal = Precedent(n);
  if (!CardinalEnLettresNonPrecedayDeTDU(cardinal)) {
    cardinal = Est(cardinal, &NoeudEN::EstTraitDUnion) ? Precedent(cardinal) : nullptr;
    if (!CardinalEnLettresNonPrecedayDeTDU(cardinal)) return false;
  }
  return cardinal->DonneValeurNombre() < n->DonneValeurNombre();
}

void EnregistreTraitsUnionDesNombres(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, NombreDesUnites, NombreMultipleDe10, CardinalEnLettresNonPrecedayDeTDU, DenominateurEnLettres);
}

}  // namespace parlix
