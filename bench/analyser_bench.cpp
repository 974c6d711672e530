// Whole analyses, of good prose and of faulty prose, in words a second; and the loading of the rules.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "rules/engine/rule.h"
#include "rules/engine/rule_file.h"
#include "support/checker.h"

namespace parlix {
namespace {

constexpr char kBonTexte[] =
    "When the library opened again in the spring, most of its readers had found other places to work. The director, "
    "who had expected a crowd, spent the first week writing to each of them. A few replied that they would come back "
    "as soon as the evening hours were restored.";
constexpr char kTexteFautif[] =
    "When the libary opened again in the spring, most of it's reader had find other place to work. the director, "
    "who had expected a enormous crowd , spend the the first week writting to each of them. A few replys that they "
    "would came back as soon as the evening hours was restored.";

void Check(benchmark::State& etat, std::string_view texte) {
  AnalyseurDeTest();
  DonneCompteursAppariement() = {};
  for (auto _ : etat) benchmark::DoNotOptimize(Verifie(texte, kToutesLesVues));
  etat.SetItemsProcessed(etat.iterations() * (std::count(texte.begin(), texte.end(), ' ') + 1));
  // What the rules cost a sentence, whatever the machine: tried at a node, and pattern elements tested.
  const double phrases = static_cast<double>(etat.iterations() * std::count(texte.begin(), texte.end(), '.'));
  etat.counters["rules/sentence"] = static_cast<double>(DonneCompteursAppariement().essais) / phrases;
  etat.counters["tests/sentence"] = static_cast<double>(DonneCompteursAppariement().tests) / phrases;
}
BENCHMARK_CAPTURE(Check, GoodProse, kBonTexte);
BENCHMARK_CAPTURE(Check, FaultyProse, kTexteFautif);

void LoadRules(benchmark::State& etat) {
  for (auto _ : etat) {
    DechargeReglesCorrection();
    ChargeReglesCorrection();
  }
}
BENCHMARK(LoadRules);

}  // namespace
}  // namespace parlix
