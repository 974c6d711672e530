// Cutting a text into cells, and the scan for special forms that every reading of a sentence goes through.
#include <benchmark/benchmark.h>

#include "dictionary/special/detector.h"
#include "platform/core/text/cut_text.h"

namespace parlix {
namespace {

constexpr Vue kPhrase =
    u"On May 5, Dr. Lee (who paid $1,250.50) said, \"We open at 9:30 a.m. and close when it rains.\" ";

void CutThousandSentences(benchmark::State& etat) {
  ChaineN texte;
  for (int i = 0; i < 1000; ++i) texte += kPhrase;
  for (auto _ : etat) benchmark::DoNotOptimize(TexteDecoupay(texte).DonneNbCellules());
}
BENCHMARK(CutThousandSentences);

void FindSpecialForms(benchmark::State& etat) {
  for (auto _ : etat) {
    benchmark::DoNotOptimize(
        DetecteurFormesSpecialesEN(kPhrase, DonneFrontieresJetons(kPhrase)).DonneListeFormes().size());
  }
}
BENCHMARK(FindSpecialForms);

}  // namespace
}  // namespace parlix
