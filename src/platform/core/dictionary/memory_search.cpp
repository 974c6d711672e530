#include "platform/core/dictionary/memory_search.h"

#include <map>

#include "platform/core/dictionary/spelling.h"

namespace parlix::rdico {

RechercheDicoEnMemoire::RechercheDicoEnMemoire(std::uint8_t ident, Vue uuid, Vue nom, const Formes& formes,
                                               std::shared_ptr<const RechercheDicoGlossairePourLangue> langue)
    : ident_(ident), uuid_(uuid), nom_(nom), langue_(std::move(langue)) {
  std::map<ChaineN, Formes> formesParCle;
  for (const PtrForme& forme : formes) formesParCle[CleDeRecherche(forme->DonneForme())].push_back(forme);
  std::vector<ChaineN> cles;
  for (auto& [cle, groupe] : formesParCle) {
    cles.push_back(cle);
    formes_.push_back(std::move(groupe));
  }
  AutomateAcycliqueMin::Ecris(image_, cles);
  FluxEntree flux(image_.Octets());
  automate_ = AutomateAcycliqueMin(flux);
}

ResultatsRechercheAvancee RechercheDicoEnMemoire::ExecuteRechercheAvancee(const CritereRechercheAvancee&,
                                                                          const OptionsRecherche&,
                                                                          const DelegueInterruptionRecherche&) const {
  return {};
}

PtrForme RechercheDicoEnMemoire::DonneInfoFormePourNoMot(std::uint32_t noMot) const {
  for (const Formes& groupe : formes_) {
    for (const PtrForme& forme : groupe) {
      if (forme->DonneNoMot() == noMot && forme->EstFormeCanonique()) return forme;
    }
  }
  return nullptr;
}

std::vector<std::uint32_t> RechercheDicoEnMemoire::DonneNosClesPourAnagramme(Vue lettres) const {
  std::vector<std::uint32_t> nos;
  for (std::uint32_t no = 0; no < formes_.size(); ++no) {
    if (TrierLaChainePourAnagrammes(formes_[no].front()->DonneForme()) == lettres) nos.push_back(no);
  }
  return nos;
}

std::unique_ptr<RecuperationForme> RechercheDicoEnMemoire::CreeRecuperationForme() const {
  return langue_ ? langue_->CreeRecuperationForme() : RechercheDicoImpl::CreeRecuperationForme();
}

}  // namespace parlix::rdico
