// The lexical fields of the predefined words: the words that tell that a text is about the same thing.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dictionary/form.h"

namespace parlix::databuild {

// A section of a file of data/collocations: "[head Category more]", then words between commas.
struct HandSection {
  std::string place;  // for errors
  FormeDico head;
  std::vector<std::string> options;
  std::vector<std::string> words;
};

// Throws when the dictionary lacks a head.
std::vector<HandSection> ReadHandSections(const std::string& path);

std::map<std::uint32_t, std::set<std::uint32_t>> BuildLexicalFields(const std::vector<HandSection>& handWritten);

}  // namespace parlix::databuild
