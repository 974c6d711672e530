// What a host waits for before it can use the module.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/core/module_interface.h"
#include "platform/tools/system.h"
#include "support/folders.h"
#include "support/program.h"

namespace parlix {
namespace {

// Initialising does nothing twice, so each round takes a process of its own.
void LoadAndInitialise(benchmark::State& etat) {
  for (auto _ : etat) {
    const pid_t enfant = fork();
    if (enfant == 0) {
      const BibliothequeDynamique module(DossierConstruction() + "/libParlixEN.so");
      _exit(reinterpret_cast<decltype(&PreteParlix)>(module.Symbole("PreteParlix"))()->Initialise() ? 0 : 1);
    }
    int statut = -1;
    waitpid(enfant, &statut, 0);
    if (statut != 0) return etat.SkipWithError("the module did not start");
  }
}
BENCHMARK(LoadAndInitialise)->UseRealTime()->Unit(benchmark::kMillisecond);

// What a user waits for the findings of one line: loading, the check of the data files, the models, one analysis.
void FirstResultOfOneLine(benchmark::State& etat) {
  const DossierTemporaire dossier;
  EcrisFichier(dossier / "line.txt", "She ate a apple.\n");
  const std::string commande = CommandeParlix("check '" + dossier / "line.txt" + "' >/dev/null");
  for (auto _ : etat) {
    const int statut = std::system(commande.c_str());
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 1) return etat.SkipWithError("the line was not checked");
  }
}
BENCHMARK(FirstResultOfOneLine)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parlix
