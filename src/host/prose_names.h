// The names that a document's prose shows by its own usage: a word that it writes with a capital in the middle of
// sentences again and again, and in lower case seldom if ever ("run Prettier on it"), is the name of something there.
// And its terms: a word in lower case that two of its paragraphs write is one of the writer's, wherever the first of
// them stands. And the case of its headings: sentence case or title case. And the plurals that it takes as one:
// "human resources is", written so twice, names a field.
#pragma once

#include <map>
#include <vector>

#include "platform/core/text/correction_control.h"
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
  // Two headings or more capitalise every word of substance after their first, two or more of them ("Reading Local
  // Files"), and at most one keeps such a word in lower case: the document holds to title case, and that one slipped.
  bool HeadingsInTitleCase() const;
  // The case of its headings, as the two above tell it.
  CasseDesTitres HeadingCase() const;
  // The groups of a word and a plural ("international relations"), in lower case, that two sentences or more give a
  // verb of one ("is", "has") and no more often a verb of several.
  std::vector<ChaineN> PluralsTakenAsOne() const;
  // "narrow - mindedness ... a much - loved land": the prose sets spaces around the hyphens that join its words, more
  // often than not and more than once, as a transcript or a tokenised text does.
  bool SpacesItsHyphens() const;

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

  void CountHyphen(Vue text, std::size_t hyphen);

  std::map<ChaineN, Usage> usages_;  // by the word in lower case
  std::map<ChaineN, Verbs> groups_;  // by the modifier and the plural, in lower case
  long lines_ = 0;                   // added so far
  int headingsInSentenceCase_ = 0;
  int headingsInTitleCase_ = 0;
  int spacedHyphens_ = 0;  // "a - b", between lower-case letters
  int gluedHyphens_ = 0;   // "a-b"
};

}  // namespace parlix::host
