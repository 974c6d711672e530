/*
 * Keeps a dictionary as an automaton of search keys, whose numbers lead to the forms. These are
 * either all given at construction and held in `formes_`, or made on demand by a source; whether
 * `source_` is set decides the path of a lookup. Forms made on demand can be kept in `differees_`,
 * under a mutex because const searches fill it.
 */
#include "platform/core/dictionary/memory_search.h"

#include <map>
#include <stdexcept>

#include "platform/core/dictionary/spelling.h"

namespace parlix::rdico {

RechercheDicoEnMemoire::RechercheDicoEnMemoire(std::uint8_t ident, Vue uuid, Vue nom, const Formes& formes,
                                               std::shared_ptr<const RechercheDicoGlossairePourLangue> langue)
    : ident_(ident), uuid_(uuid), nom_(nom), langue_(std::move(langue)) {
  // The map sorts the keys and `formes_` is filled in that order, so the number that the automaton
  // gives a key must be its rank among them. Forms that share a key keep their order in `formes`,
  // which thus decides which comes first.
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

RechercheDicoEnMemoire::RechercheDicoEnMemoire(std::uint8_t ident, Vue uuid, Vue nom, const std::vector<ChaineN>& cles,
                                               std::unique_ptr<const Source> source,
                                               std::shared_ptr<const RechercheDicoGlossairePourLangue> langue)
    : ident_(ident), uuid_(uuid), nom_(nom), langue_(std::move(langue)), source_(std::move(source)) {
  AutomateAcycliqueMin::Ecris(image_, cles);
  FluxEntree flux(image_.Octets());
  automate_ = AutomateAcycliqueMin(flux);
}

std::span<const PtrForme> RechercheDicoEnMemoire::DonneFormesPourNoCle(std::uint32_t noCle) const {
  if (!source_) return formes_.at(noCle);
  if (noCle >= automate_.NombreDeFormes()) throw std::out_of_range("no such key");
  // The forms of a key never move once made, and live as long as the dictionary.
  const std::lock_guard verrou(mutexDifferees_);
  // The lock is held while the source works, so the source must not ask this dictionary for forms:
  // the mutex is not recursive.
  const auto [place, nouvelle] = differees_.try_emplace(noCle);
  if (nouvelle) {
    try {
      place->second = source_->CreeFormes(noCle, automate_.FormePourNo(noCle));
    } catch (...) {
      // An entry left empty would pass for a key without forms; once it is erased, the next call
      // tries again.
      differees_.erase(place);
      throw;
    }
  }
  return place->second;
}

RechercheDicoImpl::FormesPassageres RechercheDicoEnMemoire::DonneFormesPassageresPourNoCle(std::uint32_t noCle) const {
  if (!source_) return {formes_.at(noCle), nullptr};
  if (noCle >= automate_.NombreDeFormes()) throw std::out_of_range("no such key");
  {
    const std::lock_guard verrou(mutexDifferees_);
    if (const auto gardees = differees_.find(noCle); gardees != differees_.end()) return {gardees->second, nullptr};
  }
  // Made outside the lock and not kept: two threads may make the same key at once, so the source
  // has to bear concurrent calls. The second member owns the vector that the span points into.
  const auto lues = std::make_shared<const Formes>(source_->CreeFormes(noCle, automate_.FormePourNo(noCle)));
  return {*lues, lues};
}

ChaineN RechercheDicoEnMemoire::DonneDefinition(std::uint32_t noMot) const {
  // With a source, what MetsDefinition stored is not consulted.
  if (source_) return source_->DonneDefinition(noMot);
  return definitions_.contains(noMot) ? definitions_.at(noMot) : ChaineN();
}

ResultatsRechercheAvancee RechercheDicoEnMemoire::ExecuteRechercheAvancee(const CritereRechercheAvancee&,
                                                                          const OptionsRecherche&,
                                                                          const DelegueInterruptionRecherche&) const {
  return {};
}

PtrForme RechercheDicoEnMemoire::DonneInfoFormePourNoMot(std::uint32_t noMot) const {
  if (source_) {
    // Goes from the word to its key, to the number of that key, then to its forms. A word without
    // a key, or a key that the automaton lacks, gives null.
    const std::optional<ChaineN> cle = source_->DonneCleDuMot(noMot);
    const std::optional<std::uint32_t> noCle = cle ? automate_.NoPour(*cle) : std::nullopt;
    if (!noCle) return nullptr;
    for (const PtrForme& forme : DonneFormesPourNoCle(*noCle)) {
      if (forme->DonneNoMot() == noMot && forme->EstFormeCanonique()) return forme;
    }
    return nullptr;
  }
  for (const Formes& groupe : formes_) {
    for (const PtrForme& forme : groupe) {
      if (forme->DonneNoMot() == noMot && forme->EstFormeCanonique()) return forme;
    }
  }
  return nullptr;
}

std::vector<std::uint32_t> RechercheDicoEnMemoire::DonneNosClesPourAnagramme(Vue lettres) const {
  std::vector<std::uint32_t> nos;
  for (std::uint32_t no = 0; no < automate_.NombreDeFormes(); ++no) {
    // Each key is visited, so with a source this makes and keeps the forms of them all. The first
    // form speaks for its key.
    const std::span<const PtrForme> formes = DonneFormesPourNoCle(no);
    if (!formes.empty() && TrierLaChainePourAnagrammes(formes.front()->DonneForme()) == lettres) nos.push_back(no);
  }
  return nos;
}

std::unique_ptr<RecuperationForme> RechercheDicoEnMemoire::CreeRecuperationForme() const {
  return langue_ ? langue_->CreeRecuperationForme() : RechercheDicoImpl::CreeRecuperationForme();
}

}  // namespace parlix::rdico
