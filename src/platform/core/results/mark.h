// A mark of the filtered views: a stretch of the tokens of a sentence cell, and the filter that it belongs to.
#pragma once

#include <vector>

namespace parlix {

class FiltreImpl;

// A piece of a mark that the host singles out.
struct ExtraitPhrase {
  int premierJeton = 0;
  int finJeton = 0;
  bool separateurAGauche = false;
};

struct BorneLumex {
  int premierJeton = 0;
  int finJeton = 0;                    // exclusive
  const FiltreImpl* filtre = nullptr;  // null for a sentence break
  std::vector<ExtraitPhrase> extraits{};
};

using ListeBornes = std::vector<BorneLumex>;

inline void AjouteBorneLumex(ListeBornes& liste, int premierJeton, int finJeton, const FiltreImpl* filtre) {
  liste.push_back({premierJeton, finJeton, filtre});
}

}  // namespace parlix
