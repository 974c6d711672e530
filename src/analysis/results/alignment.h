// Lines a corrected reading up with the text as it was written, in groups of whole nodes.
#pragma once

#include <vector>

#include "platform/core/text/tokens.h"

namespace parlix {

class Hypothese;

// Putting the reading's text of every changed group in the place of its original text gives the reading, exactly.
struct GroupeAlignay {
  int premierNoeud = 0;
  int dernierNoeud = 0;
  Etendue lecture;
  Etendue original;  // in the segment's text; never empty unless the segment is
  bool changeay = false;
};

class Alignement {
 public:
  // The reading has nodes. A stretch of `solidaires` that touches changed words is not cut between two groups.
  Alignement(const Hypothese& lecture, const std::vector<Etendue>& solidaires);

  const std::vector<GroupeAlignay>& DonneGroupes() const { return groupes_; }
  // The index of the changed group that holds a stretch of the reading, or -1.
  int ChercheGroupeChangeay(Etendue etendue) const;
  // The index of the last group that starts at or before a position of the original text.
  int DonneGroupeOriginal(int position) const;
  // A stretch of the reading in the original text. An end inside a changed group moves out to the group's edge.
  Etendue VersOriginal(Etendue etendue) const;

 private:
  std::vector<GroupeAlignay> groupes_;
};

}  // namespace parlix
