// Runs texts through the whole checker with rules that were just compiled, and tells what the rules did.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "databuild/rules/compiler.h"
#include "platform/core/results/proofreading.h"
#include "platform/core/text/correction_control.h"

namespace parlix::databuild {

// The process's rules are the compiler's for as long as it lives.
class RuleTrial {
 public:
  struct Outcome {
    ChaineN corrected;
    std::vector<std::pair<ChaineN, Constat>> findings;  // each with its paragraph
    std::set<std::string> proposers;                    // the rules that proposed a correction, winning or not
    std::set<std::string> finders;                      // the rules that raised a finding
  };
  using Observer = std::function<void(const AnalyseurEN&)>;

  explicit RuleTrial(const RuleCompiler& compiler);
  ~RuleTrial();

  // `observer` sees the analyser after each sentence; `document` is what the text's document shows, if anything.
  Outcome Check(Vue text, Vues views, const Observer& observer = {}, const TermesDeCode* document = nullptr);
  // The words of the text as it was written on which the condition holds, as the checker analysed it.
  std::vector<ChaineN> WordsWhere(FonctionCondition condition, Vue text);
  // Empty when the example holds; otherwise where it is and what happened.
  std::string Fault(const RuleExample& example);

 private:
  std::unique_ptr<AnalyseurEN> analyser_;
};

// "she go" -> "she goes"  EN_Code  origin: message
std::string Describe(Vue paragraph, const Constat& finding);

// What an example's `with` line says of the document that the example stands in, beside the settings:
// "headings=title-case" or "headings=sentence-case", the case of the document's other headings.
struct ExampleDocument {
  explicit ExampleDocument(const std::vector<std::string>& assignments);

  std::vector<std::string> settings;  // the other assignments
  std::optional<TermesDeCode> document;
};

// Sets "variete=3" until it is destroyed; the key may be any unambiguous end of a full key.
class TemporarySettings {
 public:
  explicit TemporarySettings(const std::vector<std::string>& assignments);
  TemporarySettings(const TemporarySettings&) = delete;
  ~TemporarySettings();

 private:
  std::vector<std::pair<std::string, std::string>> saved_;
};

}  // namespace parlix::databuild
