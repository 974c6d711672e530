// Cutting a text into cells, and the scan for special forms that every reading of a sentence goes through.
#include <benchmark/benchmark.h>

#include <vector>

#include "dictionary/special/detector.h"
#include "platform/core/text/cut_text.h"

namespace parlix {
namespace {

constexpr Vue kPhrase =
    u"On May 5, Dr. Lee (who paid $1,250.50) said, \"We open at 9:30 a.m. and close when it rains.\" ";

// A thread keeps its last few cuts of a paragraph: the texts are more than it keeps, so that each is cut anew.
void CutThousandSentences(benchmark::State& etat) {
  std::vector<ChaineN> textes(16);
  for (std::size_t i = 0; i < textes.size(); ++i) {
    for (int j = 0; j < 1000; ++j) textes[i] += kPhrase;
    textes[i] += ChaineN(i + 1, u'!');
  }
  std::size_t suivant = 0;
  for (auto _ : etat) {
    benchmark::DoNotOptimize(TexteDecoupay(textes[suivant]).DonneNbCellules());
    suivant = (suivant + 1) % textes.size();
  }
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
