#include <gmock/gmock.h>

#include <algorithm>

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

// A value that a criterion cannot take is a failure that names the valid ones; a cut list says so on standard error.
TEST(SearchCommand, RefusesUnknownValuesAndSaysWhenItCutTheList) {
  const std::pair<std::string, std::string> cas[] = {
      {"--letters abc", "--letters takes a number"},
      {"--frequency 170", "--frequency takes a number from 1 to 100"},
      {"--category spaceship", "it takes noun, adjective, adverb, verb,"},
      {"--category '!verbb'", "does not know \"verbb\""},
      {"--region mars", "it takes canada, us, uk, oxford, all"},
      {"--rhyme-sounds 2", "--rhyme-sounds and --rhyme-forms go with --rhyme"},
  };
  for (const auto& [arguments, erreur] : cas) {
    const auto resultat = ExecuteParlix("search " + arguments);
    EXPECT_EQ(resultat.statut, 2) << arguments;
    EXPECT_THAT(resultat.erreurs, ::testing::HasSubstr(erreur)) << arguments;
  }
  EXPECT_EQ(ExecuteParlix("search --category NOUN --letters 5 --limit 1").statut, 0);
  const auto coupee = ExecuteParlix("search --category noun --starts rhy --limit 1");
  EXPECT_THAT(coupee.erreurs, ::testing::MatchesRegex(".*1 of [0-9]+ words; --limit N shows more.*"));
  EXPECT_THAT(ExecuteParlix("search --category noun --starts rhy --limit 0").erreurs,
              ::testing::Not(::testing::HasSubstr("of")));
  EXPECT_THAT(ExecuteParlix("search --pattern 'c?t*' --limit 3").erreurs,
              ::testing::MatchesRegex(".*3 of [0-9]+ words; --limit N shows more.*"));
}

TEST(SearchCommand, GivesEachMatchOnceAndRhymesAsFarAsAsked) {
  // "football" is defined by "kick" as a noun and as a verb.
  EXPECT_THAT(ExecuteParlix("search --defined-by kick --limit 0").sortie, ::testing::HasSubstr("football\tn.\tkick\n"));
  const auto nombre = [](const std::string& arguments) {
    const std::string sortie = ExecuteParlix("search --limit 0 --rhyme cat " + arguments).sortie;
    return std::count(sortie.begin(), sortie.end(), '\n');
  };
  // By default the rhyme is shortened as far as it goes; it stops at a number of sounds once some words are found, or
  // before a step that adds too many.
  const auto toutes = nombre("");
  EXPECT_GT(nombre("--rhyme-sounds 2"), 0);
  EXPECT_LT(nombre("--rhyme-sounds 2"), toutes);
  EXPECT_LT(nombre("--rhyme-forms 50"), toutes);
  EXPECT_EQ(nombre("--rhyme-forms 5"), 0);
}

}  // namespace
}  // namespace parlix
