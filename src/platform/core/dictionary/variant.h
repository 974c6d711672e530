// A spelling variant that the host may show or offer for a word, and the set of competing spellings that it is one of.
#pragma once

#include <memory>

#include "platform/core/language.h"
#include "platform/tools/string.h"

namespace sdd {
class FluxSortie;
}

namespace parlix {

class JeuDeVariantes {
 public:
  virtual ~JeuDeVariantes() = default;
  virtual eLangue DonneLangue() const = 0;
  virtual bool EstInferieur(const JeuDeVariantes& autre) const = 0;
  // What the module's LisJeuDeVariantes reads back.
  virtual void EcrisDonnees(FluxSortie& flux) const = 0;
};

class Variante {
 public:
  virtual ~Variante() = default;
  virtual const JeuDeVariantes& Jeu() const = 0;
  virtual const ChaineN& FormeCanonique() const = 0;
  virtual bool EstInferieur(const Variante& autre) const = 0;
};

}  // namespace parlix
