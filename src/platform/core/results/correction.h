// Changes to a text, as an analysis proposes them to the host.
#pragma once

#include <vector>

#include "platform/core/text/tokens.h"
#include "platform/tools/string.h"

namespace parlix {

// The spaces wanted on either side of a word.
struct CorrEspacement {
  bool gaucheFixee = false;
  bool droiteFixee = false;
  int nbEspacesGauche = 0;
  int nbEspacesDroite = 0;
  eTypeEspace typeEspaceGauche = eTypeEspace::Secable;
  eTypeEspace typeEspaceDroite = eTypeEspace::Secable;
};

inline bool Englobe(Etendue grande, Etendue petite) { return grande.debut <= petite.debut && petite.fin <= grande.fin; }
inline bool SeChevauchent(Etendue a, Etendue b) { return a.debut < b.fin && b.debut < a.fin; }

struct CorrectionImpl {
  Etendue etendue;
  ChaineN remplacement;

  bool operator==(const CorrectionImpl&) const = default;
};

// Applies the corrections together. Of two that change the same characters, the one listed first wins.
ChaineN AppliqueCorrections(Vue texte, const std::vector<CorrectionImpl>& corrections);

}  // namespace parlix
