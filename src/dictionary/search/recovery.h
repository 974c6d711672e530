// English spelling recovery: the common slips, plus groups of letters that are written for one another ("fone").
#pragma once

#include "platform/core/dictionary/memory_search.h"
#include "platform/core/dictionary/recovery.h"

namespace parlix {

// A slip of data/spelling/transitions.txt.
struct TransitionProbabiliste {
  ChaineN ecrit;
  ChaineN voulu;
  std::uint8_t niveau;
  bool finale;  // only at the end of a word
};

void EcrisListesTransitions(FluxSortie& flux, const std::vector<TransitionProbabiliste>& transitions);
std::vector<TransitionProbabiliste> LisListesTransitions(FluxEntree flux);

class RecuperationFormeAnglais final : public RecuperationGraphiqueForme {
 public:
  bool Accepte(Vue requete, int position, Transformations& transformations) const override;
  bool DependDeLaSeuleRequete() const override { return true; }
};

namespace rdico {

class RechercheDicoGlossairePourLangueEN final : public RechercheDicoGlossairePourLangue {
 public:
  std::shared_ptr<InfoFormeDico> CreeInfoFormePourForme(Vue graphie) const override;
  std::unique_ptr<RecuperationForme> CreeRecuperationForme() const override;
};

}  // namespace rdico
}  // namespace parlix
