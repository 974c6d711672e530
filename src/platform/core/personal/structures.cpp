/*
 * Keeps the shared registry that language modules fill and that lookups then read. A language must
 * be added before its attributes and categories, because langues_.at throws for an unknown one.
 */
#include "platform/core/personal/structures.h"

namespace parlix::rdico {

StructuresDicosPerso& StructuresDicosPerso::Partage() {
  static StructuresDicosPerso structures;
  return structures;
}

void StructuresDicosPerso::AjoutAttributs(LanguePerso langue, CategPerso categ, ListeAttributsDicoPerso liste) {
  langues_.at(langue).attributs[categ] = std::move(liste);
}

// Gives the panel's index. Since panneaux_ starts with an empty panel at 0, the first one added
// gets 1.
int StructuresDicosPerso::AjoutPanneau(PanneauFlexions panneau) {
  panneaux_.push_back(std::move(panneau));
  return static_cast<int>(panneaux_.size()) - 1;
}

void StructuresDicosPerso::AjoutCategDicoPerso(LanguePerso langue, std::shared_ptr<const CategDicoPerso> categ) {
  langues_.at(langue).categories.push_back(std::move(categ));
}

const CategDicoPerso* StructuresDicosPerso::InfoCategPourNo(LanguePerso langue, CategPerso categ) const {
  if (!PossedeLangue(langue)) return nullptr;
  for (const auto& info : langues_.at(langue).categories) {
    if (info->categ == categ) return info.get();
  }
  return nullptr;
}

const std::vector<ChaineN>& StructuresDicosPerso::DonneBalisesXML(const ChaineN& parent) const {
  // Static, so that the reference returned for an unknown parent stays valid.
  static const std::vector<ChaineN> kAucune;
  const auto trouvees = balises_.find(parent);
  return trouvees == balises_.end() ? kAucune : trouvees->second;
}

ListeAttributsDicoPerso StructuresDicosPerso::DonneAttributs(LanguePerso langue, CategPerso categ) const {
  ListeAttributsDicoPerso liste;
  if (PossedeLangue(langue) && langues_.at(langue).attributs.contains(categ))
    liste = langues_.at(langue).attributs.at(categ);
  // Added to a copy, which leaves the registered list unchanged; a category without attributes, or
  // an unknown language, still gets this one.
  liste.attributs.push_back({Trait::JamaisProposay, Trait::Aucun, u"Never suggest this word", u"NeverSuggest"});
  return liste;
}

}  // namespace parlix::rdico
