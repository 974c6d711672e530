/*
 * Runs the built embed program on the shared library, the data folder and one sentence, and
 * expects only its correction back.
 */
#include <gtest/gtest.h>

#include "support/folders.h"
#include "support/program.h"

namespace parlix {
namespace {

TEST(Embedding, TheExampleProgramCorrectsASentence) {
  const std::string dossier = DossierConstruction();
  const Execution execution = ExecuteCommande(dossier + "/embed " + dossier + "/libParlixEN.so " +
                                              DossierDonneesConstruites() + " 'She ate a apple.'");
  EXPECT_EQ(execution.sortie, "She ate an apple.\n");
  // Zero even though a mistake was found, where a plain `check` exits with 1.
  EXPECT_EQ(execution.statut, 0) << execution.erreurs;
}

}  // namespace
}  // namespace parlix
