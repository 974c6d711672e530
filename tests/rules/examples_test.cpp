// Runs the example sentences of every rule through the whole checker, one test a topic:
//   parlix-tests --gtest_filter='*RuleExamples*/a_an'
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "databuild/files.h"
#include "databuild/rules/trial.h"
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

}  // namespace
}  // namespace parlix::databuild
