// Where the English data files are, and which of them must be there.
#pragma once

#include "platform/core/file_locations.h"
#include "platform/tools/file_check.h"

namespace parlix {

class EmplacementFichiersEN final : public EmplacementFichiers {
 public:
  std::string DonneCheminDeBaseDonnees() const override { return DonneDossierDonnees(); }
  std::string DonneCodeLangue() const override { return "EN"; }
};

EmplacementFichiersEN* DonneEmplacementFichiersEN();

class VerificationGrimoiresEN final : public sdd::VerificationGrimoires {
 public:
  VerificationGrimoiresEN();
};

}  // namespace parlix
