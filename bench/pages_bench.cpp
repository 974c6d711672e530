// The time to make and write one page, for an ordinary word and for the one with the most to show.

#include <benchmark/benchmark.h>

#include "platform/core/pages/collocations_page.h"
#include "platform/core/pages/definitions_page.h"
#include "platform/core/pages/synonyms_page.h"
#include "support/words.h"

namespace parlix {
namespace {

// Times the making of a page from a word already found. Each page function gives Mesure a lambda
// that creates a generator and asks it for its HTML; Mesure looks the word up once, then calls the
// lambda in the timed loop. A new generator is made in every round, so its creation counts in the
// figure.
constexpr std::size_t kNbCombisParGroupe = 15;

template <class Page>
void Mesure(benchmark::State& etat, Vue verbe, Page page) {
  // Searched as a verb, so "bank" is here the verb and not the noun. The result is dereferenced in
  // each round: the word must be one that the dictionary has as a verb.
  const auto mot = TrouveMot(verbe, Categorie::Verb);
  for (auto _ : etat) benchmark::DoNotOptimize(page(InterfaceAnalexEN(), *mot));
}

void DefinitionsPage(benchmark::State& etat, Vue verbe) {
  Mesure(etat, verbe,
         [](const auto& analex, auto& mot) { return analex.CreeGenerateurDef(mot, {}, {})->DonneHTMLDef(); });
}
BENCHMARK_CAPTURE(DefinitionsPage, bank, u"bank")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DefinitionsPage, take, u"take")->Unit(benchmark::kMillisecond);

void SynonymsPage(benchmark::State& etat, Vue verbe) {
  Mesure(etat, verbe,
         [](const auto& analex, auto& mot) { return analex.CreeGenerateursSynAnt(mot, {})->DonneHTMLSynonymes(); });
}
BENCHMARK_CAPTURE(SynonymsPage, bank, u"bank")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SynonymsPage, make, u"make")->Unit(benchmark::kMillisecond);

void ConjugationPage(benchmark::State& etat) {
  const OptionsConjugaison complete = {{kOptionConjugaisonEstCondensay, 0}};
  // Capturing by reference is enough, since Mesure has finished with the lambda before complete
  // goes out of scope.
  Mesure(etat, u"be", [&](const auto& analex, auto& mot) {
    return analex.DonneGenerateurConjugaisons(mot, complete)->DonneHTMLConjugaisons();
  });
}
BENCHMARK(ConjugationPage)->Unit(benchmark::kMillisecond);

void CollocationsPage(benchmark::State& etat, Vue verbe) {
  Mesure(etat, verbe, [](const auto& analex, auto& mot) {
    return analex.DonneGenerateurCombis(mot, kNbCombisParGroupe)->DonneHTMLCombis();
  });
}
BENCHMARK_CAPTURE(CollocationsPage, bank, u"bank")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CollocationsPage, have, u"have")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parlix
