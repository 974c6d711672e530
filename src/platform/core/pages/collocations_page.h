// The collocations of a word, grouped by the part that it plays in them, and their page.
#pragma once

#include "platform/core/pages/page.h"

namespace parlix {

// Stands on both sides of the highlighted word in the text of a collocation.
inline constexpr Vue kMarqueVedetteCombi = u"@@";

struct CombiAffichee {
  ChaineN texte;     // "make a @@decision@@"
  ChaineN fragment;  // of the other word
  float poids = 0;
};

struct GroupeCombi {
  int no = 0;
  ChaineN libelle;
  std::vector<CombiAffichee> combis;  // the strongest first
};

// Any number of threads may ask it at once.
class CtrlCombiPub {
 public:
  virtual ~CtrlCombiPub() = default;
  // The groups that are not empty, each with `nbMaxParGroupe` collocations at most.
  virtual std::vector<GroupeCombi> DonneCombis(const MotResultatImpl& mot, std::size_t nbMaxParGroupe) const = 0;
};

class XMLGenerateurCombisImpl final : public XMLGenerateurOuvrageImpl {
 public:
  const ChaineN& DonneHTMLCombis();
  int DonneNbCombis() const;

  std::vector<GroupeCombi> groupes;
};

}  // namespace parlix
