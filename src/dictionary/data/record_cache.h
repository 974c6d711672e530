// Keeps the decoded records of a file, so that each is decoded once. Reading takes no lock and writes nothing.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

namespace parlix {

template <class Enregistrement>
class CacheEnregistrements {
 public:
  explicit CacheEnregistrements(std::size_t nombre) : cases_(nombre) {}
  CacheEnregistrements(const CacheEnregistrements&) = delete;
  CacheEnregistrements& operator=(const CacheEnregistrements&) = delete;
  ~CacheEnregistrements() {
    for (auto& enregistrement : cases_) std::default_delete<const Enregistrement>()(enregistrement.load());
  }

  // `cree` makes a new record. Threads that ask at the same moment may each run it; they all get the first result.
  template <class Cree>
  const Enregistrement& DonneCree(std::size_t no, Cree cree) const {
    std::atomic<const Enregistrement*>& place = cases_.at(no);
    const Enregistrement* connu = place.load(std::memory_order_acquire);
    if (connu) return *connu;
    std::unique_ptr<const Enregistrement> nouveau = cree();
    if (place.compare_exchange_strong(connu, nouveau.get(), std::memory_order_acq_rel)) return *nouveau.release();
    return *connu;
  }

  // `decode` fills a new record, as DonneCree.
  template <class Decode>
  const Enregistrement& Donne(std::size_t no, Decode decode) const {
    return DonneCree(no, [&] {
      auto nouveau = std::make_unique<Enregistrement>();
      decode(*nouveau);
      return nouveau;
    });
  }

 private:
  mutable std::vector<std::atomic<const Enregistrement*>> cases_;
};

// A pointer to a record that outlives all its users: it has no reference count for threads to fight over.
template <class T>
std::shared_ptr<const T> PointeurSansCompte(const T& enregistrement) {
  return {std::shared_ptr<const T>(), &enregistrement};
}

}  // namespace parlix
