// The loose comparison of words, which every rule condition uses.
#include <benchmark/benchmark.h>

#include "platform/tools/string.h"

namespace sdd {
namespace {

void ComparaisonLache(benchmark::State& etat) {
  ChaineN mot = u"Wouldn’t";
  for (auto _ : etat) {
    benchmark::DoNotOptimize(mot);
    benchmark::DoNotOptimize(Parmi(mot, {u"of", u"couldn't", u"shouldn't", u"wouldn't"}));
  }
}
BENCHMARK(ComparaisonLache);

}  // namespace
}  // namespace sdd
