/*
 * Names the data folder and the required files that a check covers.
 */
#include "module/data_check.h"

#include "platform/core/data_files.h"

namespace parlix {

EmplacementFichiersEN* DonneEmplacementFichiersEN() {
  // Built on the first call, then shared by later ones.
  static EmplacementFichiersEN emplacement;
  return &emplacement;
}

VerificationGrimoiresEN::VerificationGrimoiresEN()
    : VerificationGrimoires(DonneEmplacementFichiersEN()->DonneCheminDeBaseDonnees(), kNomManifeste) {
  for (const std::string& nom : DonneFichiersRequis()) Ajoute(nom);
}

}  // namespace parlix
