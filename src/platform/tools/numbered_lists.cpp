#include "platform/tools/numbered_lists.h"

namespace sdd {

FluxSortie& DonneesIndexeesParNo::Redacteur::Ajoute(std::size_t compte) {
  debuts_.push_back(donnees_.Taille());
  donnees_.EcrisElias(compte);
  return donnees_;
}

// The number of records, the width of an offset, the offset of each record and that of the end, then the records.
void DonneesIndexeesParNo::Redacteur::Ecris(FluxSortie& flux) const {
  const int largeur = static_cast<int>(std::bit_width(donnees_.Taille() | 1) + 7) / 8;
  flux.EcrisElias(debuts_.size());
  flux.Ecris(static_cast<std::uint8_t>(largeur));
  for (std::size_t debut : debuts_) flux.EcrisSurNbOctets(debut, largeur);
  flux.EcrisSurNbOctets(donnees_.Taille(), largeur);
  flux.EcrisOctets(donnees_.Octets());
}

DonneesIndexeesParNo::DonneesIndexeesParNo(FluxEntree& flux)
    : nombre_(flux.LisCompte()), largeur_(flux.Lis<std::uint8_t>()) {
  debuts_ = flux.LisSousFlux((nombre_ + 1) * largeur_);
  debuts_.Positionne(nombre_ * largeur_);
  donnees_ = flux.LisSousFlux(debuts_.LisSurNbOctets(largeur_));
}

}  // namespace sdd
