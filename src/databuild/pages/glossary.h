// The short English glosses of a bilingual dictionary, for the words that WordNet lacks: "because", "selfie".
#pragma once

#include <vector>

#include "databuild/lexicon/spelling.h"
#include "dictionary/codes/category.h"

namespace parlix::databuild {

class Glossary {
 public:
  // From the text of a FreeDict dictionary.
  explicit Glossary(std::string_view text);

  std::vector<std::string> Glosses(std::string_view word, Categorie category) const;

 private:
  WordMap<std::vector<std::string>> glosses_;  // by word and label: "blog<n>"
};

}  // namespace parlix::databuild
