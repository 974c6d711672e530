// The rule library is in families that meet only in shared/: a topic includes its own family and shared/, shared/
// includes shared/ alone, and the rest of the module (the sentence model, the generators, typography, the analysis)
// sees shared/ and nothing else of the library. The engine includes the list of topics, and nothing more.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/folders.h"

namespace parlix {
namespace {

namespace fs = std::filesystem;

struct Inclusion {
  std::string fichier;  // relative to src/
  std::string inclus;   // as written between the quotes
};

std::vector<Inclusion> InclusionsDeLaBibliotheque() {
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"(rules/library/[^"]+)")re");
  const fs::path src = fs::path(DossierSource()) / "src";
  std::vector<Inclusion> inclusions;
  for (const auto& entree : fs::recursive_directory_iterator(src)) {
    const std::string extension = entree.path().extension();
    if (!entree.is_regular_file() || (extension != ".h" && extension != ".cpp" && extension != ".inc")) continue;
    std::ifstream flux(entree.path());
    std::smatch trouve;
    for (std::string ligne; std::getline(flux, ligne);) {
      if (std::regex_search(ligne, trouve, kInclude)) {
        inclusions.push_back({fs::relative(entree.path(), src).generic_string(), trouve[1]});
      }
    }
  }
  return inclusions;
}

// "rules/library/verbs/negation.h" -> "verbs"; "rules/library/topics.inc" -> "".
std::string Famille(const std::string& chemin) {
  static const std::string kRacine = "rules/library/";
  if (!chemin.starts_with(kRacine)) return {};
  const std::string reste = chemin.substr(kRacine.size());
  const std::size_t barre = reste.find('/');
  return barre == std::string::npos ? std::string() : reste.substr(0, barre);
}

// Empty when the inclusion is allowed, or else why it is not.
std::string Faute(const Inclusion& inclusion) {
  const std::string cible = Famille(inclusion.inclus);
  const bool listeDesSujets = inclusion.inclus.ends_with("topics.inc");
  if (cible.empty() && !listeDesSujets) return "the library has no header outside its families";
  if (inclusion.fichier.starts_with("rules/library/")) {
    const std::string source = Famille(inclusion.fichier);
    if (source.empty()) return listeDesSujets ? "" : "the list of topics includes only lists of topics";
    if (listeDesSujets) return source == cible ? "" : "a family lists its own topics";
    if (cible == "shared" || cible == source) return "";
    return source == "shared" ? "shared/ includes no family" : "a family includes no other family";
  }
  if (listeDesSujets) return inclusion.fichier.starts_with("rules/engine/") ? "" : "only the engine lists the topics";
  return cible == "shared" ? "" : "outside the library, only shared/ may be included";
}

TEST(RuleLibraryLayering, FamiliesMeetOnlyInShared) {
  const std::vector<Inclusion> inclusions = InclusionsDeLaBibliotheque();
  ASSERT_GT(inclusions.size(), 100U);  // the walk found the sources
  for (const Inclusion& inclusion : inclusions) {
    if (const std::string faute = Faute(inclusion); !faute.empty()) {
      ADD_FAILURE() << inclusion.fichier << " includes " << inclusion.inclus << ": " << faute;
    }
  }
}

TEST(RuleLibraryLayering, TheRuleTellsFamiliesApart) {
  const struct {
    const char* fichier;
    const char* inclus;
    bool permis;
  } kCas[] = {
      {"rules/library/verbs/negation.cpp", "rules/library/verbs/negation.h", true},
      {"rules/library/verbs/negation.cpp", "rules/library/shared/auxiliaries.h", true},
      {"rules/library/verbs/negation.cpp", "rules/library/agreement/plurals.h", false},
      {"rules/library/shared/auxiliaries.cpp", "rules/library/verbs/negation.h", false},
      {"sentence/subject.cpp", "rules/library/shared/noun_number.h", true},
      {"generators/agreement/subject_verb.cpp", "rules/library/agreement/plurals.h", false},
      {"rules/engine/registry.cpp", "rules/library/topics.inc", true},
      {"sentence/node.cpp", "rules/library/topics.inc", false},
      {"rules/library/topics.inc", "rules/library/verbs/topics.inc", true},
      {"rules/library/verbs/topics.inc", "rules/library/shared/topics.inc", false},
      {"generators/messages.cpp", "rules/library/conditions.h", false},
  };
  for (const auto& cas : kCas) {
    EXPECT_EQ(Faute({cas.fichier, cas.inclus}).empty(), cas.permis) << cas.fichier << " -> " << cas.inclus;
  }
}

}  // namespace
}  // namespace parlix
