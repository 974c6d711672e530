// The terms that a document writes as code, and the names of its prose.
#include "platform/core/text/correction_control.h"

#include <algorithm>

namespace parlix {

TermesDeCode::TermesDeCode(std::vector<ChaineN> mots, std::vector<ChaineN> noms)
    : mots_(std::move(mots)), noms_(std::move(noms)) {
  for (ChaineN& mot : mots_) mot.Minusculise();
  for (std::vector<ChaineN>* liste : {&mots_, &noms_}) {
    std::ranges::sort(*liste);
    liste->erase(std::unique(liste->begin(), liste->end()), liste->end());
  }
}

// "Struct" first in a sentence is the `struct` of the code.
bool TermesDeCode::Contient(Vue mot) const {
  return !mots_.empty() && std::ranges::binary_search(mots_, EnMinuscules(mot));
}

bool TermesDeCode::EstUnNomDuTexte(Vue mot) const {
  return !noms_.empty() && std::ranges::binary_search(noms_, ChaineN(mot));
}

}  // namespace parlix
