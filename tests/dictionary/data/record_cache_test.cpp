#include "dictionary/data/record_cache.h"

#include <gtest/gtest.h>

#include <thread>

namespace parlix {
namespace {

struct Enregistrement {
  std::uint32_t no = 0;
};

TEST(BoundedRecordCache, KeepsTheLastRecordsAndLetsTheHeldOnesOutliveThem) {
  const CacheBorne<Enregistrement> cache(2);
  int decodes = 0;
  const auto donne = [&](std::uint32_t no) {
    return cache.Donne(no, [&](Enregistrement& nouveau) {
      ++decodes;
      nouveau.no = no;
    });
  };
  const std::shared_ptr<const Enregistrement> un = donne(1);
  EXPECT_EQ(donne(1), un);
  EXPECT_EQ(decodes, 1);
  donne(2);
  donne(3);  // 1 leaves
  EXPECT_EQ(un->no, 1u);
  EXPECT_EQ(decodes, 3);
  const std::shared_ptr<const Enregistrement> encore = donne(1);
  EXPECT_NE(encore, un);
  EXPECT_EQ(std::tuple(encore->no, decodes), std::tuple(1u, 4));
  EXPECT_EQ(donne(3)->no, 3u);  // still there: only 2 left
  EXPECT_EQ(decodes, 4);
}

TEST(BoundedRecordCache, ThreadsThatEvictEachOthersRecordsEachGetTheRightOne) {
  const CacheBorne<Enregistrement> cache(8);
  std::vector<std::jthread> fils;
  std::atomic<int> fautes = 0;
  for (int i = 0; i < 4; ++i) {
    fils.emplace_back([&, i] {
      for (std::uint32_t tour = 0; tour < 2000; ++tour) {
        const std::uint32_t no = (tour * 7 + i) % 100;
        const auto lu = cache.Donne(no, [&](Enregistrement& nouveau) { nouveau.no = no; });
        fautes += lu->no != no;
      }
    });
  }
  fils.clear();
  EXPECT_EQ(fautes, 0);
}

}  // namespace
}  // namespace parlix
