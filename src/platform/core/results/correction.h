// Changes to a text, as an analysis proposes them to the host.
#pragma once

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

// A half-open range of UTF-16 positions.
struct Etendue {
  int debut = 0;
  int fin = 0;

  int Longueur() const { return fin - debut; }
  bool Contient(Etendue autre) const { return debut <= autre.debut && autre.fin <= fin; }
  bool Chevauche(Etendue autre) const { return debut < autre.fin && autre.debut < fin; }
  bool operator==(const Etendue&) const = default;
};

struct CorrectionImpl {
  Etendue etendue;
  ChaineN remplacement;

  bool operator==(const CorrectionImpl&) const = default;
};

}  // namespace parlix
