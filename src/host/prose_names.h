// The names that a document's prose shows by its own usage: a word that it writes with a capital in the middle of
// sentences again and again, and in lower case seldom if ever ("run Prettier on it"), is the name of something there.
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

 private:
  struct Usage {
    int capitalsMidSentence = 0;
    int inLowerCase = 0;
  };
  std::map<ChaineN, Usage> usages_;  // by the word in lower case
};

}  // namespace parlix::host
