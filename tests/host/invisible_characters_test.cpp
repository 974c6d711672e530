// Characters that the writer cannot see change nothing of the reading, and a correction keeps them.
#include <gmock/gmock.h>

#include "support/program.h"

namespace parlix {
namespace {

using testing::HasSubstr;

struct Cas {
  const char* texte;
  const char* corrige;
  const char* code;
  const char* place;  // of the finding, in the line as written
};

const Cas kCas[] = {
    {"She\u200B don't like coffee.\n", "She\u200B doesn't like coffee.\n", "EN_AgreementSubjVerb", R"("column":6,)"},
    {"She\u00AD don't like coffee.\n", "She\u00AD doesn't like coffee.\n", "EN_AgreementSubjVerb", R"("column":6,)"},
    {"She ate a ap\u200Bple.\n", "She ate an ap\u200Bple.\n", "EN_A_vs_An", R"("column":9,"start":8,"end":9,)"},
    {"We must acomo\u00ADdate them.\n", "We must accommo\u00ADdate them.\n", "EN_Spelling",
     "\"column\":9,\"start\":8,\"end\":19,\"text\":\"acomo\u00ADdate\""},
    {"He go\u2060 home.\n", "He goes\u2060 home.\n", "EN_AgreementSubjVerb", R"("column":4,"start":3,"end":5,)"},
};

TEST(InvisibleCharacters, AreReadThroughAndKept) {
  for (const Cas& cas : kCas) {
    const std::string json = ExecuteParlix("check --json -", cas.texte).sortie;
    EXPECT_THAT(json, HasSubstr(cas.code)) << cas.texte;
    EXPECT_THAT(json, HasSubstr(cas.place)) << cas.texte << json;
    EXPECT_EQ(ExecuteParlix("check --fix -", cas.texte).sortie, cas.corrige);
  }
}

}  // namespace
}  // namespace parlix
