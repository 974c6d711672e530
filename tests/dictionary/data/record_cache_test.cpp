/*
 * Checks caches that decode a dictionary record when it is first read. Two of them hold a fixed
 * range of record numbers and go through the same typed tests; the third keeps a bounded number of
 * records and hands them out through shared pointers. The caller passes the decoder along with the
 * number, and the tests count decodings, compare addresses and let several threads read at once.
 */
#include "dictionary/data/record_cache.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <thread>

namespace parlix {
namespace {

// The cache of every record and the one that makes its places a page at a time answer alike.
template <class Cache>
class RecordCache : public testing::Test {};
using Caches = testing::Types<CacheEnregistrements<int>, CacheEnregistrementsEpars<int>>;
TYPED_TEST_SUITE(RecordCache, Caches);

TYPED_TEST(RecordCache, DecodesEachRecordOnceUpToTheLastAndNoFurther) {
  const TypeParam cache(40);
  int nbDecodages = 0;
  // The inner lambda is returned and outlives this call, so it has to copy no; the counter, which
  // lives as long as the test, is held by reference.
  const auto decode = [&](int no) {
    return [&nbDecodages, no](int& enregistrement) {
      ++nbDecodages;
      enregistrement = no * 10;
    };
  };
  for (int no : {0, 15, 16, 39, 15}) EXPECT_EQ(cache.Donne(no, decode(no)), no * 10);
  EXPECT_EQ(nbDecodages, 4);
  EXPECT_EQ(&cache.Donne(16, decode(16)), &cache.Donne(16, decode(16)));
  EXPECT_THROW(cache.Donne(40, decode(40)), std::out_of_range) << "the last page has places beyond the records";
}

TYPED_TEST(RecordCache, ThreadsGetTheSameRecord) {
  const TypeParam cache(1000);
  std::vector<const int*> vus(8);
  {
    std::vector<std::jthread> fils;
    // Each thread writes to its own element, and the jthreads join at the end of the block, before
    // the addresses are compared.
    for (auto& vu : vus) fils.emplace_back([&] { vu = &cache.Donne(777, [](int& n) { n = 7; }); });
  }
  EXPECT_THAT(vus, testing::Each(vus.front()));
  EXPECT_EQ(*vus.front(), 7);
}

// Records decoded by many threads at once, past the first blocks, each stay under their own number.
TEST(RecordCache, ThreadsThatFillManyBlocksKeepEachRecordUnderItsNumber) {
  constexpr int kNombre = 5000;
  const CacheEnregistrements<int> cache(kNombre);
  std::atomic<int> fautes = 0;
  {
    std::vector<std::jthread> fils;
    for (int i = 0; i < 4; ++i) {
      fils.emplace_back([&, i] {
        for (int tour = 0; tour < kNombre; ++tour) {
          // 7 and 5000 share no factor, so each thread visits every number once, from its own
          // start: thread 1 reads 1250, 1257, 1264 and so on.
          const int no = (tour * 7 + i * 1250) % kNombre;
          fautes += cache.Donne(no, [no](int& n) { n = no; }) != no;
        }
      });
    }
  }
  EXPECT_EQ(fautes, 0);
  for (int no = 0; no < kNombre; ++no) ASSERT_TRUE(cache.Cherche(no) && *cache.Cherche(no) == no) << no;
}

struct Enregistrement {
  std::uint32_t no = 0;
};

TEST(BoundedRecordCache, KeepsTheLastRecordsAndLetsTheHeldOnesOutliveThem) {
  const CacheBorne<Enregistrement> cache(2);
  int decodes = 0;
  const auto donne = [&](std::uint32_t no) {
    return cache.DonneCree(no, [&] {
      ++decodes;
      return std::make_unique<Enregistrement>(Enregistrement{no});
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
  // un still holds the first record, so the new one cannot have taken over its address and the
  // comparison means something.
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
        // A hundred numbers compete for eight places, so records keep being dropped; lu holds its
        // own while the number is compared.
        const std::uint32_t no = (tour * 7 + i) % 100;
        const auto lu = cache.DonneCree(no, [&] { return std::make_unique<Enregistrement>(Enregistrement{no}); });
        fautes += lu->no != no;
      }
    });
  }
  // Joins the threads before the count is read.
  fils.clear();
  EXPECT_EQ(fautes, 0);
}

}  // namespace
}  // namespace parlix
