#include <gmock/gmock.h>

#include "support/program.h"

namespace parlix {
namespace {

TEST(SearchCommand, ListsWordsAndSaysWhenThereAreNone) {
  const std::tuple<std::string, int, std::string> cas[] = {
      {"--near fone --limit 1", 0, "phone\tn.\n"},
      {"--pattern 'rh?thm'", 0, "rhythm\tn.\n"},
      {"--anagram listen --limit 2", 0, "silent\tadj.\nenlist\tv.\n"},
      {"--starts rhy --starts '!rhyt' --letters '<=5' --category verb,adverb", 0, "rhyme\tv.\n"},
      {"--complete qzqzq", 1, ""},
      {"--near fone --category noun", 2, ""},
      {"--category '<noun'", 2, ""},
  };
  for (const auto& [arguments, statut, sortie] : cas) {
    const auto resultat = ExecuteParlix("search " + arguments);
    EXPECT_EQ(std::pair(resultat.statut, resultat.sortie), std::pair(statut, sortie)) << arguments;
  }
}

}  // namespace
}  // namespace parlix
