// Transformation-based learning: again and again, take the rule that mends the most tags net of those it spoils.
#pragma once

#include <span>
#include <vector>

#include "analysis/models/tagging_rules.h"

namespace parlix::databuild {

struct UnknownWord {
  ChaineN word;
  Tag rightTag;
};

std::vector<RegleLexicale> ReadLexicalRules(std::span<const ChaineN> texts);

// In the text form of TaggerModel.
std::vector<ChaineN> LearnLexicalRules(std::span<const UnknownWord> words, const TestMotConnu& isKnown);

// Sentences end to end, each after its boundary entries.
struct TaggingSample {
  std::vector<EntreeTagueur> entries;
  std::vector<Tag> rightTags;
  std::vector<std::int8_t> weights;
  std::vector<int> sentenceStarts;
};

// Leaves the entries with the tags that the rules give them.
std::vector<RegleContextuelle> LearnContextualRules(TaggingSample& sample, int minGain);

}  // namespace parlix::databuild
