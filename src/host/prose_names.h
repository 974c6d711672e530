// The names that a document's prose shows by its own usage: a word that it writes with a capital in the middle of
// sentences again and again, and in lower case seldom if ever ("run Prettier on it"), is the name of something there.
// And its terms: a word in lower case that two of its paragraphs write is one of the writer's, wherever the first of
// them stands. And the case of its headings: sentence case or title case. And the plurals that it takes as one:
// "human resources is", written so twice, names a field.
#pragma once

#include <map>
#include <vector>

#include "platform/tools/string.h"

namespace parlix::host {

class ProseNames {
 public:
  // A line or paragraph of prose, as the analysis reads it; what its code spans hold is left out. The capitals of a
  // heading or a caption, which may set every word so, are no evidence; its lower case is.
  void Add(Vue text, bool label = false);
  // The names, as written, in order.
  std::vector<ChaineN> Names() const;
  // The words, in lower case and in order, that two lines or more write in lower case, in the singular or the plural.
  std::vector<ChaineN> Repeated() const;
  // A heading, as the analysis reads it, besides Add.
  void AddHeading(Vue text);
  // Two headings or more keep a word of substance in lower case after their first ("Using local files with content
  // collections", "What should I do?"): the document writes its headings in sentence case, some or all of them, and
  // one that caps its names alone is in sentence case too, not title case with a slip.
  bool HeadingsInSentenceCase() const;
  // The groups of a word and a plural ("international relations"), in lower case, that two sentences or more give a
  // verb of one ("is", "has") and no more often a verb of several.
  std::vector<ChaineN> PluralsTakenAsOne() const;

 private:
  struct Usage {
    int capitalsMidSentence = 0;
    int inLowerCase = 0;
    int linesInLowerCase = 0;
    long lastLineInLowerCase = 0;
  };
  int LinesInLowerCase(const ChaineN& word) const;
  void NoteVerbAfterGroup(Vue modifier, Vue plural, Vue verb);

  struct Verbs {
    int ofOne = 0;
    int ofSeveral = 0;
  };

  std::map<ChaineN, Usage> usages_;  // by the word in lower case
  std::map<ChaineN, Verbs> groups_;  // by the modifier and the plural, in lower case
  long lines_ = 0;                   // added so far
  int headingsInSentenceCase_ = 0;
};

}  // namespace parlix::host
