// Lexical analysis: every form of a dictionary that lies in a text, from one token boundary to another.
#pragma once

#include "platform/core/dictionary/keyed_search.h"

namespace parlix::lex {

// Appends words, phrases, clitics, punctuation and special forms. They overlap; choosing among them is the caller's
// job.
void AnalyseLexicale(const rdico::RechercheDicoImpl& dico, Vue texte, const rdico::OptionsRecherche& options,
                     std::vector<rdico::FormeSituee>& formes);

// By start, the longest first; the forms of one stretch keep their order.
void TrieFormesSituees(std::span<rdico::FormeSituee> formes);

}  // namespace parlix::lex
