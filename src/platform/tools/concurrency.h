// Locks, one-time set-up and groups of background jobs.
#pragma once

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

class GroupeOperations {
 public:
  ~GroupeOperations();
  // Starts the job in the background and returns.
  void AjouteOperationBloc(std::function<void()> travail);
  // Returns when every job added so far has finished; throws what the first failed one threw.
  void AttendreLaFinDesOperations();

 private:
  DMutex verrouFils_;
  std::vector<std::thread> fils_;
  DMutex verrouErreur_;
  std::exception_ptr erreur_;
};

}  // namespace sdd
