// Locks, one-time set-up and groups of background jobs.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sdd {

using DMutex = std::mutex;
using StVerrouilleDMutex = std::lock_guard<DMutex>;

// Runs its job on the first call only, and returns in every thread once that run is over. A job that throws has not
// run: the next call tries again.
class OperationUnique {
 public:
  void operator()(const std::function<void()>& travail);

 private:
  DMutex verrou_;
  bool faite_ = false;
};

// A thread of the group that has done its job waits for another until the group's end, and only then leaves.
class GroupeOperations {
 public:
  ~GroupeOperations();
  // Starts the job in the background and returns.
  void AjouteOperationBloc(std::function<void()> travail);
  // Gives the job to a thread of the group that has done its own, and answers false when none waits. That thread keeps
  // the heap that its first job made, where a new thread that allocates would reserve room for a heap of its own.
  bool AjouteOperationSiFilLibre(std::function<void()> travail);
  // Returns when every job added so far has finished; throws what the first failed one threw.
  void AttendreLaFinDesOperations();

 private:
  void Execute(const std::function<void()>& travail);
  void Attends();

  DMutex verrouFils_;
  std::vector<std::thread> fils_;
  DMutex verrouErreur_;
  std::exception_ptr erreur_;
  DMutex verrouLibres_;
  std::condition_variable signalLibres_;
  std::deque<std::function<void()>> confiees_;
  int nbLibres_ = 0;
  bool finie_ = false;
};

}  // namespace sdd
