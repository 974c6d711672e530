// parlix-en analyse, as a user runs it.
#include <gmock/gmock.h>

#include <sstream>

#include "support/program.h"

namespace parlix {
namespace {

// A phrase that the dictionary makes one word keeps its columns even when a tab joins its parts.
TEST(AnalyseCommand, GivesSixColumnsToEachWord) {
  const Execution execution = ExecuteParlix("analyse -", "There is a\tlot of problems.\n");
  EXPECT_EQ(execution.statut, 0);
  EXPECT_THAT(execution.sortie, testing::HasSubstr("\n3\ta lot of\tDT\t"));
  std::istringstream lignes(execution.sortie);
  int nbMots = 0;
  for (std::string ligne; std::getline(lignes, ligne) && !ligne.empty(); ++nbMots) {
    EXPECT_EQ(std::ranges::count(ligne, '\t'), 5) << ligne;
  }
  EXPECT_EQ(nbMots, 5);
}

}  // namespace
}  // namespace parlix
