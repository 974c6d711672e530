#include "platform/tools/concurrency.h"

#include <utility>

namespace sdd {

void OperationUnique::operator()(const std::function<void()>& travail) {
  const StVerrouilleDMutex garde(verrou_);
  if (faite_) return;
  travail();
  faite_ = true;
}

GroupeOperations::~GroupeOperations() {
  for (std::thread& fil : fils_) fil.join();
}

void GroupeOperations::AjouteOperationBloc(std::function<void()> travail) {
  const StVerrouilleDMutex garde(verrouFils_);
  fils_.emplace_back([this, travail = std::move(travail)] {
    try {
      travail();
    } catch (...) {
      const StVerrouilleDMutex gardeErreur(verrouErreur_);
      if (!erreur_) erreur_ = std::current_exception();
    }
  });
}

void GroupeOperations::AttendreLaFinDesOperations() {
  const StVerrouilleDMutex garde(verrouFils_);
  for (std::thread& fil : fils_) fil.join();
  fils_.clear();
  if (erreur_) std::rethrow_exception(std::exchange(erreur_, nullptr));
}

}  // namespace sdd
