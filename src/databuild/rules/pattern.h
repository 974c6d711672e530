// Compiles the patterns, tests and replacements of the rule files.
#pragma once

#include <map>
#include <vector>

#include "databuild/rules/scanner.h"
#include "rules/engine/rule.h"

namespace parlix::databuild {

// What the names in a pattern may stand for.
struct RuleNames {
  // Throws on a name that is not registered.
  RappelNommay Callback(GenreRappel kind, Vue name) const;
  // Appends one word, or all those of the list that "@name" stands for.
  void ReadWords(Scanner& scanner, Vue stops, std::vector<ChaineN>& words) const;

  const RegistreFonctionsRegles* registry;
  std::map<ChaineN, TestNoeud> definitions{};  // a word list is a test of the word
};

// Tests side by side, up to the end of the line.
TestNoeud ParseTests(Scanner& scanner, const RuleNames& names);
// Sets the elements, the anchor and the span of the rule.
void ParsePattern(Scanner& scanner, const RuleNames& names, RegleCorrection& rule);
// "not {verb/base}"
std::vector<MorceauRemplacement> ParseReplacement(Vue text);

}  // namespace parlix::databuild
