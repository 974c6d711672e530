// Compiles the text of the correction rules (see docs/rules.md), and keeps their example sentences.
#pragma once

#include <string>
#include <vector>

#include "databuild/rules/pattern.h"

namespace parlix::databuild {

struct RuleExample {
  enum class Kind { kFixes, kFlags, kSuggests, kLeaves };  // kSuggests: an alert's suggestion, put in its place

  Kind kind;
  ChaineN text;
  ChaineN expected;                   // the text once corrected
  std::vector<std::string> settings;  // "key=value"
  std::string topic;
  std::string rule;   // "topic/name"
  std::string place;  // "file:line"
};

class RuleCompiler {
 public:
  explicit RuleCompiler(const RegistreFonctionsRegles& registry) : shared_{&registry} {}

  // These two throw one error that lists the faults, each with its file and line.
  // Every "*.rules" of the folder. The lists and definitions of "common.rules" serve all the others.
  void CompileFolder(const std::string& folder);
  void Compile(const std::string& path, std::string_view text);

  const RegistreFonctionsRegles& Registry() const { return *shared_.registry; }
  const std::vector<RegleCorrection>& Rules() const { return rules_; }
  const std::vector<RuleExample>& Examples() const { return examples_; }
  // The registered conditions, actions and messages that no rule names, by kind and then by name.
  std::vector<std::string_view> UnusedCallbacks() const;
  std::vector<std::string_view> UnusedCallbacks(GenreRappel kind) const;

 private:
  RuleNames shared_;
  std::vector<RegleCorrection> rules_;
  std::vector<RuleExample> examples_;
};

}  // namespace parlix::databuild
