/*
 * Runs set-up jobs once and background jobs on threads that are reused until their group is waited
 * for. A thread that finishes a job counts itself free and sleeps; a giver takes that place and
 * queues the job under the same lock.
 */
#include "platform/tools/concurrency.h"

#include <utility>

namespace sdd {

void OperationUnique::operator()(const std::function<void()>& travail) {
  const StVerrouilleDMutex garde(verrou_);
  if (faite_) return;
  // The lock is held during the job, so the job must not call the same object.
  travail();
  faite_ = true;
}

GroupeOperations::~GroupeOperations() { Attends(); }

void GroupeOperations::Execute(const std::function<void()>& travail) {
  try {
    travail();
  } catch (...) {
    const StVerrouilleDMutex gardeErreur(verrouErreur_);
    // Only the first failure is kept; letting one leave the thread would end the program.
    if (!erreur_) erreur_ = std::current_exception();
  }
}

void GroupeOperations::AjouteOperationBloc(std::function<void()> travail) {
  const StVerrouilleDMutex garde(verrouFils_);
  fils_.emplace_back([this, travail = std::move(travail)] {
    Execute(travail);
    std::unique_lock verrou(verrouLibres_);
    for (;;) {
      ++nbLibres_;
      signalLibres_.wait(verrou, [this] { return finie_ || !confiees_.empty(); });
      // The queue is tested, not finie_, so jobs already handed over still run after the end is
      // announced.
      if (confiees_.empty()) return;
      // The place was taken by the one who gave the job.
      const std::function<void()> suivant = std::move(confiees_.front());
      confiees_.pop_front();
      verrou.unlock();
      Execute(suivant);
      verrou.lock();
    }
  });
}

bool GroupeOperations::AjouteOperationSiFilLibre(std::function<void()> travail) {
  {
    const std::lock_guard verrou(verrouLibres_);
    if (nbLibres_ == 0 || finie_) return false;
    // Taken here rather than by the woken thread: with one free thread, a second giver at once
    // finds 0.
    --nbLibres_;
    confiees_.push_back(std::move(travail));
  }
  signalLibres_.notify_one();
  return true;
}

void GroupeOperations::Attends() {
  const StVerrouilleDMutex garde(verrouFils_);
  {
    const std::lock_guard verrou(verrouLibres_);
    finie_ = true;
  }
  signalLibres_.notify_all();
  for (std::thread& fil : fils_) fil.join();
  fils_.clear();
  const std::lock_guard verrou(verrouLibres_);
  // Departing threads leave themselves counted; the reset makes the group usable again.
  nbLibres_ = 0;
  finie_ = false;
}

void GroupeOperations::AttendreLaFinDesOperations() {
  Attends();
  const StVerrouilleDMutex gardeErreur(verrouErreur_);
  if (erreur_) std::rethrow_exception(std::exchange(erreur_, nullptr));
}

}  // namespace sdd
