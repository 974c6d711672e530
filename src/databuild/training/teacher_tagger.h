// The tagger that tags plain prose for the rules to learn from: two perceptrons, of which the first reads from right
// to left and the second from left to right with the first one's tags in view.
#pragma once

#include <span>
#include <vector>

#include "databuild/training/averaged_weights.h"
#include "databuild/training/word_lists.h"

namespace parlix::databuild {

class TeacherTagger {
 public:
  struct Word {
    Word() = default;
    Word(Vue text, const TagLexicon& lexicon);

    Trait exact = 0;
    Trait lower = 0;
    Trait shape = 0;
    Trait likeliestTag = 0;
    std::uint64_t tags = 0;  // none for an unknown word
    std::array<Trait, 4> suffixes{};
    std::array<Trait, 2> prefixes{};
  };

  struct Example {
    std::vector<Word> words;
    std::vector<Tag> tags;
  };

  explicit TeacherTagger(const std::vector<Example>& examples);

  std::vector<Tag> TagWords(std::span<const Word> words) const;

 private:
  AveragedWeights backward_;
  AveragedWeights forward_;
};

}  // namespace parlix::databuild
