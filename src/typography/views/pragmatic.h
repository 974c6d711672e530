// The detectors of who, how much, when and where. Each looks for a stretch that starts at the node.
#pragma once

#include "typography/views/producers.h"

namespace parlix::vues {

using Pragma = typFiltrePragmatique;

struct Trouvaille {
  Plage plage;
  Pragma filtre = Pragma::Nombres;

  explicit operator bool() const { return static_cast<bool>(plage); }
};

// quantities.cpp
bool EstDebutDeNombre(const NoeudEN* n);
const NoeudEN* DonneFinDeNombre(const NoeudEN* n);
bool EstMotPourcentage(const NoeudEN* n);
bool EstIntervalleDAnnees(const NoeudEN* n);
Trouvaille TrouveQuantite(const NoeudEN* n);

// moments.cpp
Trouvaille TrouveMoment(const NoeudEN* n);

// names.cpp
Trouvaille TrouveInterlocuteur(const NoeudEN* n);
Trouvaille TrouveNomPropre(const NoeudEN* n);
Trouvaille TrouveLieu(const NoeudEN* n);
Trouvaille TrouvePronomTroisiemePersonne(const NoeudEN* n);

}  // namespace parlix::vues
