// Counts prose for the word model, cut as the module cuts what it scores.
#pragma once

#include <string_view>

#include "databuild/language_model/ngram_counts.h"

namespace parlix::databuild {

class ProseCounter {
 public:
  void AddSentence(Vue sentence);

  // Running text, with blank lines between paragraphs. Only what looks like whole sentences is taken.
  void AddText(std::string_view text);

  // A word seen once is counted as a rare word or a rare name, unless `known` has it.
  NgramCounts Count(const Vocabulary& known = {}) const;

 private:
  void AddParagraph(Vue paragraph);

  TokenStream text_;
};

}  // namespace parlix::databuild
