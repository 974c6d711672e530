// A compound that a text writes again as it did, open, closed or hyphened, is written its writer's way: no correction
// joins, splits or hyphens it otherwise, whichever rule or generator proposes it; written once, it is still mended.
#include <gmock/gmock.h>

#include "support/program.h"

namespace parlix {
namespace {

std::string Fixed(const std::string& text) { return ExecuteParlix("check --fix --view language -", text).sortie; }

TEST(CompoundConvention, ACompoundWrittenAgainKeepsItsForm) {
  const struct {
    const char* once;   // mended when it stands alone
    const char* fixed;  // what it becomes then
    const char* again;  // the same compound, written so in the next sentence or paragraph
  } cases[] = {
      {"Firms study the micro environment first.", "Firms study the microenvironment first.",
       "The micro environment then shapes their plans."},
      {"The un-happy crowd grew.", "The unhappy crowd grew.", "Nobody doubted its un-happy mood."},
      {"The waste is radio-active.", "The waste is radioactive.", "Radio-active waste stays so for years."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Fixed(std::string(c.once) + "\n"), std::string(c.fixed) + "\n") << c.once;
    const std::string twice = std::string(c.once) + " " + c.again + "\n";
    EXPECT_EQ(Fixed(twice), twice) << c.once;
    const std::string apart = std::string(c.once) + "\n" + c.again + "\n";
    EXPECT_EQ(Fixed(apart), apart) << c.once;
  }
}

}  // namespace
}  // namespace parlix
