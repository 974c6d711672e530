// Cuts a stretch of text into the fewest dictionary words.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "dictionary/form.h"

namespace parlix {

// What the segmentation needs to know of the sentence around the text.
struct ContexteSegmentation {
  bool exclureEntreesMarquees = false;  // ignore the words flagged DrapeauMot::SansArticle
  bool texteEnMajuscules = false;       // the whole reading is in capitals
  bool estTitre = false;                // the sentence cell is a title
  // Whether the character at this position of the text is a paired quotation mark or bracket. May be empty.
  std::function<bool(int)> estSigneJumele = {};
};

// Positions count from the start of the text that was cut.
struct SegmentMot {
  int debut = 0;
  int fin = 0;
  ListeFormesDico lectures;  // the forms with exactly these bounds, likeliest first; none for an unknown word
};

struct Segmentation {
  std::vector<SegmentMot> segments;  // in text order; blanks belong to none
  // By start: the phrases that the text writes with other capitals ("new york"). These forms carry their bounds.
  std::map<int, ListeFormesDico> lecturesEcartees;
};

Segmentation SegmenteIntervalleEnMots(Vue texte, const ContexteSegmentation& contexte = {});

// Whether the apostrophe at `position` stands inside a word ("O'Brien") rather than before a clitic ("I'll") or an
// elided word ("tell'em").
bool EstApostropheInterne(Vue texte, int position);

}  // namespace parlix
