// Reads the etymologies of the Collaborative International Dictionary of English, and spells their abbreviations out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/codes/category.h"

namespace parlix::databuild {

struct Etymology {
  std::string word;  // always with a capital
  Categorie category = Categorie::Nulle;
  std::string text = {};
  std::vector<std::string> languages = {};   // that it came through; not those of words that it is only compared with
  std::vector<std::string> references = {};  // other entries
  bool hadLostWords = false;                 // words that the source lost were left out
};

// The etymologies whose lost words were left out, and those that had nothing left.
struct LostWordCounts {
  int mended = 0, emptied = 0;
};

std::vector<Etymology> ReadEtymologies(std::string_view dictionary, LostWordCounts* counts = nullptr);

}  // namespace parlix::databuild
