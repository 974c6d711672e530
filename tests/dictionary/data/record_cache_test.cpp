#include "dictionary/data/record_cache.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <thread>

namespace parlix {
namespace {

TEST(SparseRecordCache, DecodesEachRecordOnceUpToTheLastAndNoFurther) {
  const CacheEnregistrementsEpars<int> cache(40);
  int nbDecodages = 0;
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

TEST(SparseRecordCache, ThreadsGetTheSameRecord) {
  const CacheEnregistrementsEpars<int> cache(1000);
  std::vector<const int*> vus(8);
  {
    std::vector<std::jthread> fils;
    for (auto& vu : vus) fils.emplace_back([&] { vu = &cache.Donne(777, [](int& n) { n = 7; }); });
  }
  EXPECT_THAT(vus, testing::Each(vus.front()));
  EXPECT_EQ(*vus.front(), 7);
}

}  // namespace
}  // namespace parlix
