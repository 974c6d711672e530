/*
 * Keeps one process-wide cause for a model left out, the latest replacing any earlier one; a mutex
 * guards each write, read and clearing.
 */
#include "platform/core/skipped_data.h"

#include <mutex>

namespace parlix {
namespace {

std::mutex gVerrou;
std::string gCause;

}  // namespace

void NoteModeleEcartay(std::string cause) {
  const std::lock_guard verrou(gVerrou);
  gCause = std::move(cause);
}

std::string DonneCauseModeleEcartay() {
  const std::lock_guard verrou(gVerrou);
  return gCause;
}

void OublieCauseModeleEcartay() {
  const std::lock_guard verrou(gVerrou);
  gCause.clear();
}

}  // namespace parlix
