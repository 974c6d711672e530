// The phrases and hyphenated words that the module reads as one node.
#include "databuild/training/compounds.h"

namespace parlix::databuild {

CompoundTest LoadCompounds(const WordLists& lists) {
  return [&lists](const std::string& text) -> std::optional<Tag> {
    if (text == "in order to") return Tag::TO;
    if (text == "a lot of") return Tag::DT;
    if (text.find('-') != std::string::npos && lists.Tags().contains(DepuisUtf8(text))) return Tag::Invalid;
    return std::nullopt;
  };
}

}  // namespace parlix::databuild
