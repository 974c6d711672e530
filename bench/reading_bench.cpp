// Cutting a reading into nodes, with their lexical readings: paid again for every candidate correction. Items are
// nodes.
#include <benchmark/benchmark.h>

#include "sentence/reading.h"
#include "support/checker.h"

namespace parlix {
namespace {

void CutReading(benchmark::State& etat) {
  AnalyseurDeTest();  // opens the dictionaries
  std::int64_t nbNoeuds = 0;
  for (auto _ : etat) {
    Hypothese hypothese(nullptr,
                        u"In spite of the rain, my sister's well-known band didn't leave New York until 9:30.");
    hypothese.DecoupeEnNoeuds();
    nbNoeuds += hypothese.DonneNbNoeuds();
  }
  etat.SetItemsProcessed(nbNoeuds);
}
BENCHMARK(CutReading);

}  // namespace
}  // namespace parlix
