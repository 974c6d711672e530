// The standing of every callback that no rule names, as its topic's standings file gives it (see docs/rules.md).
//
// data/rules/<family>/<topic>.standings, one line a callback: `name<TAB>standing<TAB>detail`.
//   called           live code calls it (LiveCallers verifies it)
//   left-out         built, and left out for the false alarms it raised on good prose: the detail gives their count
//   true-of-nothing  the detail gives the sentences tried, separated by " | "
//   inline           a test written inline in the rules that the detail names stands for it
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "databuild/rules/compiler.h"
#include "databuild/rules/live_callers.h"

namespace parlix::databuild {

struct CallbackStanding {
  GenreRappel kind;
  std::string name;
  std::string topic;  // the standings file without its ending, below data/rules: "agreement/plurals"
  std::vector<std::string> callers;
  std::string standing;  // empty when none is given
  std::string detail;
};

class RuleTrial;

class Standings {
 public:
  // `read` gives the text of a topic's standings file ("agreement/plurals"), or nothing when it has none.
  using Reader = std::function<std::optional<std::string>(const std::string& topic)>;

  Standings(const RuleCompiler& compiler, const LiveCallers& live, const Reader& read);

  // The topic of a registering file: "rules/library/agreement/plurals.cpp" is "agreement/plurals", and
  // "rules/engine/registry.cpp" is "engine/registry".
  static std::string Topic(std::string_view file);

  // The callbacks that no rule names, by kind and by name.
  const std::vector<CallbackStanding>& Callbacks() const { return callbacks_; }
  // Each with the file and line where it stands; empty when every standings file holds.
  const std::vector<std::string>& Faults() const { return faults_; }
  // Runs each condition that is true of nothing on the sentences tried, and says where one holds after all. The data
  // build cannot: it has no analyser yet.
  std::vector<std::string> TrueOfSomething(RuleTrial& trial, const RegistreFonctionsRegles& registry) const;
  // The topics with a callback that no rule names and no standings file; each is a fault too.
  const std::vector<std::string>& TopicsWithoutFile() const { return withoutFile_; }

 private:
  std::vector<CallbackStanding> callbacks_;
  std::vector<std::string> faults_;
  std::vector<std::string> withoutFile_;
};

// The live-caller analysis over the code below `sourceFolder`, for the callbacks that the rules name.
LiveCallers AnalyseCallers(const RuleCompiler& compiler, const std::string& sourceFolder);

// The standings files below `rulesFolder` ("data/rules").
Standings ReadStandings(const RuleCompiler& compiler, const LiveCallers& live, const std::string& rulesFolder);

}  // namespace parlix::databuild
