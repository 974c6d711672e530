// Loads the English module as any host does, and corrects one sentence.
//   embed LIBRARY DATA-FOLDER SENTENCE
#include <iostream>
#include <memory>

#include "platform/core/data_files.h"
#include "platform/core/module_interface.h"
#include "platform/core/results/proofreading.h"
#include "platform/core/skipped_data.h"
#include "platform/core/text/cut_text.h"
#include "platform/tools/system.h"

// Takes the module's entry point from the library by name, loads its data, then proofreads the
// sentence and prints it with the findings applied. Only paragraph 0 of the text is read, and any
// exception ends the program with code 2.
int main(int argc, char** argv) try {
  using namespace parlix;
  if (argc != 4) throw std::invalid_argument("usage: embed LIBRARY DATA-FOLDER SENTENCE");
  MetsDossierDonnees(argv[2]);
  // Declared before the analyser and the findings, so destroyed after them: they come from the
  // library's code.
  const BibliothequeDynamique library(argv[1]);
  ParlixAbs& module = *reinterpret_cast<decltype(&PreteParlix)>(library.Symbole("PreteParlix"))();
  module.Initialise();
  module.PrechargeEnArrierePlan();
  module.ChargeDonnees();
  if (!DonneCauseModeleEcartay().empty()) throw std::runtime_error(DonneCauseModeleEcartay());

  const std::unique_ptr<AnalyseurAbs> analyser(module.CreeAnalyseur());  // one for each thread
  const TexteDecoupay text(DepuisUtf8(argv[3]));
  const std::vector<Constat> findings = RelisParagraphe(*analyser, text, 0, Vues{});
  std::cout << VersUtf8(AppliqueConstats(text.DonneParagraphe(0), findings)) << '\n';
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 2;
}
