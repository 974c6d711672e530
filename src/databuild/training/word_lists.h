// What the open word lists know of tags and of verb forms.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/tools/string.h"
#include "sentence/syntax_codes.h"

namespace parlix::databuild {

// The tags of each word, the likeliest first.
using TagLexicon = std::map<ChaineN, std::vector<Tag>, std::less<>>;

bool HasTag(const TagLexicon& lexicon, Vue word, Tag tag);
void AddTag(std::vector<Tag>& tags, Tag tag);

class WordLists {
 public:
  // From the packages "brill" and "python3-pattern".
  static WordLists Load();

  const TagLexicon& Tags() const { return tags_; }

  // The form with tag `to` of a verb or a common noun in lower case that has tag `from`.
  std::optional<std::string> Inflect(const std::string& word, Tag from, Tag to) const;

 private:
  using Conjugation = std::map<Tag, std::string>;

  void ReadTags(const std::string& folder);
  void ReadVerbs(const std::string& path);
  std::optional<std::string> ChangeNumber(const std::string& noun, Tag to) const;

  TagLexicon tags_;
  std::vector<Conjugation> verbs_;
  std::map<std::pair<std::string, Tag>, std::size_t> verbOfForm_;
};

}  // namespace parlix::databuild
