// Reads the words of definitions and examples: which dictionary words they are, and how each variety spells them.
#pragma once

#include <cstdint>
#include <vector>

#include "databuild/lexicon/spelling.h"
#include "platform/tools/string.h"

namespace parlix::databuild {

struct TextWord {
  sdd::ChaineN stored;               // with the spelling of each variety, when they differ
  std::vector<std::uint32_t> words;  // the numbers of all that it may be a form of
  bool isFunctionWord = false;
  bool hasPage = false;
};

struct Wording {
  bool Uses(std::uint32_t word) const;

  sdd::ChaineN stored;
  std::vector<const TextWord*> words;  // they live as long as the reader
};

class WordingReader {
 public:
  Wording Read(std::string_view text);

 private:
  const TextWord& Find(std::string_view spelling);

  WordMap<TextWord> known_;
};

}  // namespace parlix::databuild
