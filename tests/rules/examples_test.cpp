// Runs the example sentences of every rule through the whole checker, one test a topic:
//   parlix-tests --gtest_filter='*RuleExamples*/a_an'
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "databuild/files.h"
#include "databuild/rules/standings.h"
#include "databuild/rules/trial.h"
#include "sentence/node.h"
#include "support/folders.h"

namespace parlix::databuild {
namespace {

std::string RulesFolder() { return DossierSource() + "/data/rules"; }

std::vector<std::string> Topics() {
  std::vector<std::string> topics;
  for (const std::string& path : ListFiles(RulesFolder(), ".rules")) {
    topics.push_back(std::filesystem::path(path).stem());
  }
  std::erase(topics, "common");
  return topics;
}

class RuleExamples : public testing::TestWithParam<std::string> {};

TEST_P(RuleExamples, Hold) {
  RegistreFonctionsRegles registry;
  registry.Remplis();
  RuleCompiler compiler(registry);
  compiler.CompileFolder(RulesFolder());
  RuleTrial trial(compiler);
  int count = 0;
  for (const RuleExample& example : compiler.Examples()) {
    if (example.topic != GetParam()) continue;
    ++count;
    if (const std::string fault = trial.Fault(example); !fault.empty()) ADD_FAILURE() << fault;
  }
  EXPECT_GT(count, 0);
}

INSTANTIATE_TEST_SUITE_P(Topics, RuleExamples, testing::ValuesIn(Topics()), [](const auto& info) {
  std::string name = info.param;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
});

// A condition said to be true of nothing is run on the sentences tried, as the checker analyses them.
TEST(TrueOfNothing, IsRunOnTheSentencesTried) {
  RegistreFonctionsRegles registry;
  registry.Ajoute("OnVerbs", [](const NoeudEN* n) { return n->ATag(Tag::VBD); });
  registry.Ajoute("OnNothing", [](const NoeudEN*) { return false; });
  registry.Ajoute("Msg", [](const CorrectionCandidate&) { return Message(); });
  RuleCompiler compiler(registry);
  compiler.Compile("grammar/t.rules", "rule r\n  phase    alert\n  match    \"zzz\"\n  message  Msg\n  flags    zzz\n");
  const LiveCallers live({{"rules/engine/registry.cpp", "void RegistreFonctionsRegles::Remplis() {}"}}, {"Msg"});
  const Standings standings(compiler, live, [](const std::string&) -> std::optional<std::string> {
    return "OnVerbs\ttrue-of-nothing\tShe sang. | The cat\nOnNothing\ttrue-of-nothing\tShe sang. | The cat\n";
  });
  ASSERT_TRUE(standings.Faults().empty());
  RuleTrial trial(compiler);
  const std::vector<std::string> faults = standings.TrueOfSomething(trial, registry);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults.front().find("OnVerbs is true of nothing, but holds on \"sang\" in \"She sang.\""),
            std::string::npos)
      << faults.front();
}

// The project's own standings: every file holds, and no condition said to be true of nothing holds on a sentence
// its standing lists.
TEST(TrueOfNothing, HoldsOnNoSentenceOfTheStandings) {
  RegistreFonctionsRegles registry;
  registry.Remplis();
  RuleCompiler compiler(registry);
  compiler.CompileFolder(RulesFolder());
  const Standings standings =
      ReadStandings(compiler, AnalyseCallers(compiler, DossierSource() + "/src"), RulesFolder());
  for (const std::string& fault : standings.Faults()) ADD_FAILURE() << fault;
  RuleTrial trial(compiler);
  for (const std::string& fault : standings.TrueOfSomething(trial, registry)) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace parlix::databuild
