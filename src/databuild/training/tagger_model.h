// The tagger's model as text, which is what is committed, and its compilation to the data file.
#pragma once

#include <string>
#include <vector>

#include "databuild/training/word_lists.h"

namespace parlix::databuild {

struct TaggerModel {
  // The files "tagger-lexicon.txt" (a word and its tags on each line) and "tagger-rules.txt" of a folder.
  static TaggerModel Read(const std::string& folder);
  void Write(const std::string& folder) const;

  // The bytes that DonneesTagueurBrill reads.
  std::string Compile() const;

  TagLexicon lexicon;
  std::vector<ChaineN> lexicalRules;     // "NN ly fhassuf RB 250": the last field is the rule's gain in training
  std::vector<ChaineN> contextualRules;  // "NN VB tag-1 MD": from, to, template, arguments
};

// The tagger looks words up exactly: "Dogs" needs an entry of its own, as the plural of "dog" and as a name.
void AddCapitalisedForms(TagLexicon& lexicon);

// The tag of the name that a word of this tag would be with a capital.
inline Tag NameTag(Tag tag) { return tag == Tag::NNS ? Tag::NNPS : Tag::NNP; }

}  // namespace parlix::databuild
