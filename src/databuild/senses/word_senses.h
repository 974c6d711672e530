// Ties the words of the compiled dictionary to their senses in WordNet. Every file that speaks of senses goes through
// here, so that the index of a sense means the same in all of them.
#pragma once

#include <string>
#include <vector>

#include "databuild/lexicon/wordnet.h"
#include "dictionary/codes/usage_label.h"
#include "dictionary/form.h"

namespace parlix::databuild {

// Of the package "wordnet-base".
std::string WordNetFolder();

struct WordSenses {
  std::string spelling;  // the variant that WordNet lists
  std::vector<const Synset*> synsets;
};

// In the order of the senses file; none for a word that WordNet lacks.
WordSenses SensesOfWord(const WordNet& wordNet, const InfoFormeDicoAnglais& word);

// The word of the dictionary that has this base form; null when there is none.
FormeDico FindWord(std::string_view spelling, Categorie category, int homograph = 0);
// The same for a word of a synset, which may be a name.
FormeDico FindWord(const Synset& synset, std::string_view spelling);

struct Gloss {
  std::string definition;
  std::vector<std::string> examples;
};

Gloss ParseGloss(const Synset& synset);

// The domain, register and region of one word in one sense.
std::vector<Marque> LabelsOf(const Synset& synset, std::string_view spelling);

}  // namespace parlix::databuild
