// parlix-en marks, as a user runs it.
#include <gmock/gmock.h>

#include "support/program.h"

namespace parlix {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Marks, GiveTheLineTheBytesTheFilterAndTheTextOfEachMark) {
  const Execution execution = ExecuteParlix(
      "marks -", "Attached is the invoice.\nThe café was sold by him in 1999.\nI have not attached the file.\n");
  EXPECT_EQ(execution.statut, 0);
  EXPECT_THAT(execution.sortie, HasSubstr("1\t0\t23\tAttachment\tAttached is the invoice\n"));
  EXPECT_THAT(execution.sortie, Not(testing::ContainsRegex("\n3\t[0-9]+\t[0-9]+\tAttachment\t")));
  EXPECT_THAT(execution.sortie, HasSubstr("2\t0\t18\tStyle/Constructions/Passive/clear\tThe café was sold\n"));
  EXPECT_THAT(execution.sortie, HasSubstr("2\t26\t33\tRevision/Pragmatics/When/Dates\tin 1999\n"));
  EXPECT_THAT(execution.sortie, HasSubstr("3\t2\t19\tInspection/Conjugation/Indicative/perfect\thave not attached\n"));
}

}  // namespace
}  // namespace parlix
