// parlix-en marks, as a user runs it.
#include <gmock/gmock.h>

#include "support/program.h"

namespace parlix {
namespace {

using testing::HasSubstr;
using testing::Not;

// Each output line holds a line number counted from 1, the start and end byte within that line,
// the filter's path and the marked text, separated by tabs. The end is exclusive: "Attached is the
// invoice" has 23 bytes and gives 0 to 23, its full stop left out.
TEST(Marks, GiveTheLineTheBytesTheFilterAndTheTextOfEachMark) {
  const Execution execution = ExecuteParlix(
      "marks -", "Attached is the invoice.\nThe café was sold by him in 1999.\nI have not attached the file.\n");
  EXPECT_EQ(execution.statut, 1);  // as a check that found something
  EXPECT_THAT(execution.sortie, HasSubstr("1\t0\t23\tAttachment\tAttached is the invoice\n"));
  EXPECT_THAT(execution.sortie, Not(testing::ContainsRegex("\n3\t[0-9]+\t[0-9]+\tAttachment\t")));
  // Offsets count UTF-8 bytes, not characters: "The café was sold" has 17 characters, but é takes
  // two bytes, so the mark ends at 18.
  EXPECT_THAT(execution.sortie, HasSubstr("2\t0\t18\tStyle/Constructions/Passive/clear\tThe café was sold\n"));
  EXPECT_THAT(execution.sortie, HasSubstr("2\t26\t33\tRevision/Pragmatics/When/Dates\tin 1999\n"));
  EXPECT_THAT(execution.sortie, HasSubstr("3\t2\t19\tInspection/Conjugation/Indicative/perfect\thave not attached\n"));
}

// A sentence over the word limit, and a word that repeats one of its sentence or of the one before.
TEST(Marks, ShowLongSentencesAndRepetitionsWhileTheirFiltersAreOn) {
  // The second "report" follows a sentence of 20 bytes, a space and "The ", hence 25 to 31. The
  // second line is one sentence of ten words and 45 bytes, over the limit of 8 that a row sets.
  const char* texte = "The report was long. The report said little.\nIt went on for many hours, and then it ended.\n";
  const struct {
    const char* reglages;
    const char* marque;
    bool montree;
  } cas[] = {
      {"", "1\t25\t31\tStyle/Repetitions\treport\n", true},
      {"", "\tStyle/Readability/Long sentences\t", false},
      {"--set style.phrasesLongues.nbMots=8", "2\t0\t45\tStyle/Readability/Long sentences\tIt went on", true},
      {"--set style.phrasesLongues.nbMots=8 --set style.phrasesLongues.groupeActif=0", "\tLong sentences\t", false},
  };
  for (const auto& [reglages, marque, montree] : cas) {
    const std::string sortie = ExecuteParlix(std::string("marks - ") + reglages, texte).sortie;
    EXPECT_EQ(sortie.find(marque) != std::string::npos, montree) << reglages << " " << marque;
  }
  EXPECT_EQ(ExecuteParlix("marks -", "Hello.\n").statut, 0);
}

TEST(Marks, FollowTheSettingsOfTheirFilters) {
  // "It is believed" can be marked as a passive or as an impersonal, depending on which filter has
  // its empan set to 2.
  const char* texte = "The letter was written by the clerk. It is believed that the movie was awesome.\n";
  const struct {
    const char* reglages;
    // Begins at the tab before the filter's path, so these rows do not test positions.
    const char* marque;
    bool montree;
  } cas[] = {
      {"", "\tStyle/Constructions/Passive/clear\tThe letter was written\n", true},
      {"--set style.passives.groupeActif=0", "\tStyle/Constructions/Passive/clear\t", false},
      {"", "\tStyle/Constructions/Passive/possible\t", false},
      {"--set style.passives.empan=2", "\tStyle/Constructions/Passive/possible\tIt is believed\n", true},
      {"--set style.impersonnelles.empan=2", "\tStyle/Constructions/Impersonal/possible\tIt is believed\n", true},
      {"--set style.impersonnelles.empan=2 --set style.impersonnelles.groupeActif=0",
       "\tStyle/Constructions/Impersonal/possible\t", false},
      {"", "\tStyle/Vocabulary/Commonplace verbs/be, clear\twas awesome\n", true},
      {"--set style.verbesTernes.verbeEtre=0", "\tStyle/Vocabulary/Commonplace verbs/be, clear\t", false},
      {"--set style.verbesTernes.groupeActif=0", "\tStyle/Vocabulary/Commonplace verbs/be, clear\t", false},
  };
  for (const auto& [reglages, marque, montree] : cas) {
    const std::string sortie = ExecuteParlix(std::string("marks - ") + reglages, texte).sortie;
    // One comparison serves both outcomes: where montree is false, finding the extract is the
    // failure.
    EXPECT_EQ(sortie.find(marque) != std::string::npos, montree) << reglages << " " << marque;
  }
}

}  // namespace
}  // namespace parlix
