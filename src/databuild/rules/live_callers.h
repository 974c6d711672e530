// Which code that runs for a check calls a callback of the rule library that no rule names.
//
// The sources are read as text, cut into definitions (functions, methods, variables with their initialisers) and the
// names each one refers to. Live are the code outside the rule library (engine, generators, typography views, the
// sentence model), the callbacks that rules name, and whatever live code refers to, transitively. A callback counts as
// called only when a live definition other than its own refers to it: an enumerator of the same name (`Mot::Less`), a
// member of the same name (`noeud->EstNom()`), the registration and a callback that is itself dead do not.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace parlix::databuild {

// Below the source folder: the topics of the rule library, where code is live only when something live calls it.
inline constexpr std::string_view kRuleLibraryFolder = "rules/library/";

class LiveCallers {
 public:
  struct Source {
    std::string path;  // below the source folder: "generators/doubled_words.cpp"
    std::string text;
  };

  // The folders below "src" that hold code run for a check; the data build declares them as its inputs.
  static const std::vector<std::string_view>& Folders();
  // The ".cpp" and ".h" files of those folders below `sourceFolder`, and of the codes of the dictionary, whose
  // enumerations they use.
  static std::vector<Source> Read(const std::string& sourceFolder);

  // `named`: the callbacks that rules name.
  LiveCallers(const std::vector<Source>& sources, const std::set<std::string, std::less<>>& named);

  // The files of the live code that calls the callback `name`, sorted; empty when none does.
  std::vector<std::string> Callers(std::string_view name) const;
  // The file whose `Enregistre<topic>` registers the topic's callbacks ("rules/library/agreement/plurals.cpp"); for
  // the registry's own names (empty topic), the file of the registry.
  std::string TopicFile(std::string_view topic) const;

 private:
  struct Reference {
    std::string name;
    std::string qualifier;  // "Mot" in `Mot::Less`
    bool member = false;    // after `.` or `->`
  };
  struct Definition {
    std::string file;
    std::string name;
    bool member = false;    // a method, reached through `.name` and `->name`
    bool local = false;     // in an unnamed namespace: seen from its own file only
    bool body = false;      // a body or an initialiser, not a mere declaration
    bool callback = false;  // a lambda registered under a name
    std::vector<Reference> references;
  };
  class Parser;

  std::vector<std::size_t> Resolve(const std::string& file, const Reference& reference) const;
  std::vector<std::size_t> DefinitionsOf(std::string_view callback) const;

  std::vector<Definition> definitions_;
  std::multimap<std::string, std::size_t, std::less<>> byName_;
  // callback -> the function registered under its name, and the file that registers it; a condition and an action
  // may share a name.
  std::multimap<std::string, std::pair<std::string, std::string>, std::less<>> aliases_;
  std::map<std::string, std::size_t, std::less<>> lambdas_;  // callback -> the lambda registered under its name
  std::map<std::string, std::size_t, std::less<>> rows_;     // fixed message -> the constant or table holding it
  std::multimap<std::string, std::string, std::less<>> registeredIn_;  // callback -> the files that register it
  std::map<std::string, std::string, std::less<>> topics_;
  std::set<std::string, std::less<>> namespaces_;
  std::map<std::string, std::set<std::string, std::less<>>, std::less<>> enumerators_;
  std::map<std::string, std::set<std::string, std::less<>>, std::less<>> usingEnums_;  // by file
  std::vector<std::set<std::size_t>> referrers_;  // by definition: the live definitions that refer to it
};

}  // namespace parlix::databuild
