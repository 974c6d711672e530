// Characters that a writer does not see and that change no word: the soft hyphen, the zero-width space and joiners,
// the word joiner. A word holding one ("She\u200b don't") is read as if it were not there; a correction keeps it.
#pragma once

#include <vector>

#include "platform/core/results/proofreading.h"
#include "platform/core/text/paragraph_structure.h"

namespace parlix {

bool EstCaractereSansChasse(char16_t c);

// A paragraph without those characters, and the way back to the text as written.
class TexteSansCaracteresSansChasse {
 public:
  explicit TexteSansCaracteresSansChasse(Vue texte);

  const ChaineN& Texte() const { return texte_; }
  // A finding on Texte() made a finding on the text as written: its span covers no such character at either end, and
  // its replacement keeps those inside, where the replacement begins or ends as the span did.
  Constat VersOriginal(Constat constat) const;

 private:
  ChaineN original_;
  ChaineN texte_;
  std::vector<int> positions_;  // of each character of texte_ in original_
};

// RelisParagraphe, reading the paragraphs without those characters; the findings lie in the paragraph as written.
// `structures` is what the host knows of each paragraph from its document's markup; those it lacks are unknown.
std::vector<Constat> RelisParagrapheSansCaracteresSansChasse(AnalyseurAbs& analyseur, std::vector<ChaineN> paragraphes,
                                                             int noParagraphe, Vues vues,
                                                             const TermesDeCode* termes = nullptr,
                                                             std::vector<StructureParagraphe> structures = {},
                                                             DejaEcrits dejaEcrits = {});

}  // namespace parlix
