// The features from which an arc of a finished tree gets its relation.
#pragma once

#include <span>
#include <vector>

#include "platform/parser/beam.h"

namespace parlix {

class TraitsDesArcs {
 public:
  TraitsDesArcs(std::span<const MotParseur> mots, std::span<const int> tetes);

  // Of the arc to `mot`, which is not the root. Valid until the next call.
  std::span<const Trait> DonneTraits(int mot);

 private:
  const MotParseur& Mot(int i) const;

  std::span<const MotParseur> mots_;
  std::span<const int> tetes_;
  std::vector<int> premiereFille_;
  std::vector<int> soeurSuivante_;
  std::vector<Trait> traits_;
};

}  // namespace parlix
