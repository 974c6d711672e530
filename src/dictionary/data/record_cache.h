// Keeps the decoded records of a file, so that each is decoded once. Reading takes no lock and writes nothing.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace parlix {

namespace cache {

// The record in `place`, which `cree` makes when it is empty. Threads that ask at the same moment may each run it; they
// all get the first result.
template <class Enregistrement, class Cree>
const Enregistrement& DonneDans(std::atomic<const Enregistrement*>& place, Cree& cree) {
  const Enregistrement* connu = place.load(std::memory_order_acquire);
  if (connu) return *connu;
  std::unique_ptr<const Enregistrement> nouveau = cree();
  if (place.compare_exchange_strong(connu, nouveau.get(), std::memory_order_acq_rel)) return *nouveau.release();
  return *connu;
}

template <class Enregistrement, class Decode>
auto CreationPar(Decode& decode) {
  return [&decode] {
    auto nouveau = std::make_unique<Enregistrement>();
    decode(*nouveau);
    return nouveau;
  };
}

}  // namespace cache

// A place holds the rank of its record in the order of decoding, 4 bytes where a pointer takes 8: the places of all
// the records of a large dictionary are made at once, and a text needs a tenth of its records. The records lie in
// blocks that are made as they fill. A reader takes no lock; a thread that stores a new record takes one.
template <class Enregistrement>
class CacheEnregistrements {
 public:
  explicit CacheEnregistrements(std::size_t nombre) : places_(nombre), blocs_(nombre / kParBloc + 1) {
    if (nombre >= UINT32_MAX) throw std::length_error("too many records");
  }
  CacheEnregistrements(const CacheEnregistrements&) = delete;
  CacheEnregistrements& operator=(const CacheEnregistrements&) = delete;
  ~CacheEnregistrements() {
    for (auto& place : blocs_) {
      const std::unique_ptr<Bloc> bloc(place.load());
      if (!bloc) continue;
      for (auto& enregistrement : *bloc) std::default_delete<const Enregistrement>()(enregistrement.load());
    }
  }

  // `cree` makes a new record, which it returns.
  template <class Cree>
  const Enregistrement& DonneCree(std::size_t no, Cree cree) const {
    if (const Enregistrement* connu = Cherche(no)) return *connu;
    std::unique_ptr<const Enregistrement> nouveau = cree();
    return Garde(no, std::move(nouveau));
  }

  // `decode` fills a new record.
  template <class Decode>
  const Enregistrement& Donne(std::size_t no, Decode decode) const {
    if (const Enregistrement* connu = Cherche(no)) return *connu;
    auto nouveau = std::make_unique<Enregistrement>();
    decode(*nouveau);
    return Garde(no, std::move(nouveau));
  }

  // Null when it was never decoded.
  const Enregistrement* Cherche(std::size_t no) const {
    const std::uint32_t rang = places_.at(no).load(std::memory_order_acquire);
    if (rang == kAucun) return nullptr;
    // What the rank's release published: the block and the record in it.
    return (*blocs_[rang / kParBloc].load(std::memory_order_relaxed))[rang % kParBloc].load(std::memory_order_relaxed);
  }

 private:
  static constexpr std::size_t kParBloc = 1024;
  static constexpr std::uint32_t kAucun = 0;  // the rank of no record: the first block's first slot stays empty
  using Bloc = std::array<std::atomic<const Enregistrement*>, kParBloc>;

  // Threads that decoded the same record at the same moment all get the first one kept.
  const Enregistrement& Garde(std::size_t no, std::unique_ptr<const Enregistrement> nouveau) const {
    const std::lock_guard verrouille(verrou_);
    if (const Enregistrement* connu = Cherche(no)) return *connu;
    const std::uint32_t rang = ++nombreRanges_;
    std::atomic<Bloc*>& place = blocs_.at(rang / kParBloc);
    if (!place.load(std::memory_order_relaxed)) place.store(new Bloc{}, std::memory_order_relaxed);
    const Enregistrement* garde = nouveau.release();
    (*place.load(std::memory_order_relaxed))[rang % kParBloc].store(garde, std::memory_order_relaxed);
    places_[no].store(rang, std::memory_order_release);
    return *garde;
  }

  mutable std::vector<std::atomic<std::uint32_t>> places_;
  mutable std::vector<std::atomic<Bloc*>> blocs_;
  mutable std::mutex verrou_;
  mutable std::uint32_t nombreRanges_ = kAucun;  // under `verrou_`
};

// The same for a file of which a text needs few records, here and there: its places are made a page at a time, on
// first use, where a place for every record would cost more than the records.
template <class Enregistrement>
class CacheEnregistrementsEpars {
 public:
  explicit CacheEnregistrementsEpars(std::size_t nombre)
      : nombre_(nombre), pages_((nombre + kParPage - 1) / kParPage) {}
  CacheEnregistrementsEpars(const CacheEnregistrementsEpars&) = delete;
  CacheEnregistrementsEpars& operator=(const CacheEnregistrementsEpars&) = delete;
  ~CacheEnregistrementsEpars() {
    for (auto& page : pages_) {
      const std::unique_ptr<Page> cases(page.load());
      if (!cases) continue;
      for (auto& enregistrement : cases->cases) std::default_delete<const Enregistrement>()(enregistrement.load());
    }
  }

  // `decode` fills a new record.
  template <class Decode>
  const Enregistrement& Donne(std::size_t no, Decode decode) const {
    if (no >= nombre_) throw std::out_of_range("no such record");
    std::atomic<Page*>& place = pages_[no / kParPage];
    Page* page = place.load(std::memory_order_acquire);
    if (!page) {
      auto nouvelle = std::make_unique<Page>();
      page = place.compare_exchange_strong(page, nouvelle.get(), std::memory_order_acq_rel) ? nouvelle.release() : page;
    }
    auto cree = cache::CreationPar<Enregistrement>(decode);
    return cache::DonneDans(page->cases[no % kParPage], cree);
  }

 private:
  static constexpr std::size_t kParPage = 16;
  struct Page {
    std::array<std::atomic<const Enregistrement*>, kParPage> cases{};
  };

  std::size_t nombre_;
  mutable std::vector<std::atomic<Page*>> pages_;
};

// Keeps the last records decoded for the occasion. Its users hold a record as long as they need it, so that one that
// leaves the cache meanwhile lives on. Decoding takes no lock: threads that ask at the same moment may each run it.
template <class Enregistrement>
class CacheBorne {
 public:
  explicit CacheBorne(std::size_t capacite) : capacite_(capacite) {}
  CacheBorne(const CacheBorne&) = delete;
  CacheBorne& operator=(const CacheBorne&) = delete;

  // `cree` makes a new record, which it returns in a std::unique_ptr.
  template <class Cree>
  std::shared_ptr<const Enregistrement> DonneCree(std::uint32_t no, Cree cree) const {
    {
      const std::lock_guard garde(verrou_);
      if (const auto connu = places_.find(no); connu != places_.end()) return connu->second;
    }
    std::shared_ptr<const Enregistrement> nouveau = cree();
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
