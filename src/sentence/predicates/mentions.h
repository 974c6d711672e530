// Words that a text names rather than uses: "the verb shall", "To is a preposition", "give [sic]". Their grammar is
// not the writer's, and nothing that corrects the writer's grammar should touch them.
#pragma once

#include "sentence/node.h"

namespace parlix {

class Hypothese;

// A noun of grammar, which names the word after it: "verb", "pronouns", "the word". Not every noun that may introduce
// a word ("name", "title", "letter"): those are as often the subject of the verb after them.
bool EstNomDeGrammaire(const NoeudEN* n);
// "the verb shall", "the word their": the word just after a noun of grammar in the singular.
bool EstNommeParUnNomDeGrammaire(const NoeudEN* n);
// "give [sic]", "wich (sic)": an editor vouches for the word as written.
bool EstSuiviDeSic(const NoeudEN* n);
// The sentence speaks of words, with a noun of grammar: "To is a preposition of direction." A word in it may stand
// for itself anywhere, where no mark shows it.
bool ParleDeMots(const Hypothese& phrase);

}  // namespace parlix
