// The terms that a document writes as code.
#include "platform/core/text/correction_control.h"

#include <algorithm>

namespace parlix {

TermesDeCode::TermesDeCode(std::vector<ChaineN> mots) : mots_(std::move(mots)) {
  for (ChaineN& mot : mots_) mot.Minusculise();
  std::ranges::sort(mots_);
  mots_.erase(std::unique(mots_.begin(), mots_.end()), mots_.end());
}

// "Struct" first in a sentence is the `struct` of the code.
bool TermesDeCode::Contient(Vue mot) const {
  return !mots_.empty() && std::ranges::binary_search(mots_, EnMinuscules(mot));
}

}  // namespace parlix
