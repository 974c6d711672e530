// Groups of background jobs: a thread that has done its job takes another that is given to it.
#include "platform/tools/concurrency.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <stdexcept>

namespace sdd {
namespace {

// Hands the job to the group's one thread once it waits for another.
void DonneDesQueLibre(GroupeOperations& groupe, const std::function<void()>& travail) {
  while (!groupe.AjouteOperationSiFilLibre(travail)) std::this_thread::yield();
}

TEST(GroupeOperations, AThreadThatHasDoneItsJobTakesTheNext) {
  GroupeOperations groupe;
  std::thread::id premier, second;
  groupe.AjouteOperationBloc([&] { premier = std::this_thread::get_id(); });
  std::latch fait(1);
  DonneDesQueLibre(groupe, [&] {
    second = std::this_thread::get_id();
    fait.count_down();
  });
  fait.wait();
  EXPECT_EQ(premier, second);
  groupe.AttendreLaFinDesOperations();
  EXPECT_FALSE(groupe.AjouteOperationSiFilLibre([] {})) << "no thread is left";
}

TEST(GroupeOperations, ABusyThreadTakesNothingAndTheEndWaitsForAllThatWasGiven) {
  GroupeOperations groupe;
  std::latch libere(1);
  groupe.AjouteOperationBloc([&] { libere.wait(); });
  EXPECT_FALSE(groupe.AjouteOperationSiFilLibre([] {}));
  libere.count_down();
  std::atomic<int> faits = 0;
  DonneDesQueLibre(groupe, [&] { ++faits; });
  DonneDesQueLibre(groupe, [&] { ++faits; });
  groupe.AttendreLaFinDesOperations();
  EXPECT_EQ(faits, 2);
}

TEST(GroupeOperations, TheEndThrowsWhatAGivenJobThrew) {
  GroupeOperations groupe;
  groupe.AjouteOperationBloc([] {});
  DonneDesQueLibre(groupe, [] { throw std::runtime_error("given"); });
  EXPECT_THROW(groupe.AttendreLaFinDesOperations(), std::runtime_error);
  // The group starts again.
  std::atomic<bool> fait = false;
  groupe.AjouteOperationBloc([&] { fait = true; });
  groupe.AttendreLaFinDesOperations();
  EXPECT_TRUE(fait);
}

}  // namespace
}  // namespace sdd
