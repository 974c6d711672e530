// Reads the definitions and remarks that are written by hand in data/definitions.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace parlix::databuild {

struct HandText {
  std::string text;
  std::vector<std::string> examples;
};

// By word number, in the order of the file. Throws, with the line, at one that it cannot read; reports and skips a
// word that the dictionary lacks.
std::map<std::uint32_t, std::vector<HandText>> ReadHandTexts(const std::string& path);

}  // namespace parlix::databuild
