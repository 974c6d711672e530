// Keeps the decoded records of a file, so that each is decoded once. Reading takes no lock and writes nothing.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>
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

  // `decode` fills a new record. Threads that ask at the same moment may each run it; they all get the first result.
  template <class Decode>
  const Enregistrement& Donne(std::size_t no, Decode decode) const {
    std::atomic<const Enregistrement*>& place = cases_.at(no);
    const Enregistrement* connu = place.load(std::memory_order_acquire);
    if (connu) return *connu;
    auto nouveau = std::make_unique<Enregistrement>();
    decode(*nouveau);
    if (place.compare_exchange_strong(connu, nouveau.get(), std::memory_order_acq_rel)) return *nouveau.release();
    return *connu;
  }

  // Null when it was never decoded.
  const Enregistrement* Cherche(std::size_t no) const { return cases_.at(no).load(std::memory_order_acquire); }

 private:
  mutable std::vector<std::atomic<const Enregistrement*>> cases_;
};

// Keeps the last records decoded for the occasion. Its users hold a record as long as they need it, so that one that
// leaves the cache meanwhile lives on. Decoding takes no lock: threads that ask at the same moment may each run it.
template <class Enregistrement>
class CacheBorne {
 public:
  explicit CacheBorne(std::size_t capacite) : capacite_(capacite) {}
  CacheBorne(const CacheBorne&) = delete;
  CacheBorne& operator=(const CacheBorne&) = delete;

  template <class Decode>
  std::shared_ptr<const Enregistrement> Donne(std::uint32_t no, Decode decode) const {
    {
      const std::lock_guard garde(verrou_);
      if (const auto connu = places_.find(no); connu != places_.end()) return connu->second;
    }
    auto nouveau = std::make_shared<Enregistrement>();
    decode(*nouveau);
    const std::lock_guard garde(verrou_);
    const auto [place, ajoute] = places_.try_emplace(no, std::move(nouveau));
    std::shared_ptr<const Enregistrement> retenu = place->second;
    if (ajoute) {
      ordre_.push_back(no);
      if (ordre_.size() > capacite_) {
        places_.erase(ordre_.front());
        ordre_.pop_front();
      }
    }
    return retenu;
  }

 private:
  std::size_t capacite_;
  mutable std::mutex verrou_;
  mutable std::unordered_map<std::uint32_t, std::shared_ptr<const Enregistrement>> places_;
  mutable std::deque<std::uint32_t> ordre_;  // the oldest first
};

// A pointer to a record that outlives all its users: it has no reference count for threads to fight over.
template <class T>
std::shared_ptr<const T> PointeurSansCompte(const T& enregistrement) {
  return {std::shared_ptr<const T>(), &enregistrement};
}

}  // namespace parlix
