// Applies several corrections to one text.
#include "platform/core/results/correction.h"

#include <map>

namespace parlix {
namespace {

// Without the characters that it leaves as they are, so that " ," -> "," and "a" -> "an" seldom meet.
CorrectionImpl Reduite(Vue texte, const CorrectionImpl& correction) {
  Etendue etendue = correction.etendue;
  Vue remplacement = correction.remplacement;
  for (; etendue.Longueur() > 0 && remplacement.starts_with(texte.at(etendue.debut)); ++etendue.debut) {
    remplacement.remove_prefix(1);
  }
  for (; etendue.Longueur() > 0 && remplacement.ends_with(texte.at(etendue.fin - 1)); --etendue.fin) {
    remplacement.remove_suffix(1);
  }
  return {etendue, remplacement};
}

}  // namespace

ChaineN AppliqueCorrections(Vue texte, const std::vector<CorrectionImpl>& corrections) {
  // By start, then by end: an insertion comes before the replacement that starts at its point.
  std::map<std::pair<int, int>, CorrectionImpl> retenues;
  for (const CorrectionImpl& complete : corrections) {
    CorrectionImpl correction = Reduite(texte, complete);
    const std::pair cle(correction.etendue.debut, correction.etendue.fin);
    const auto suivante = retenues.lower_bound(cle);
    const auto gene = [&](auto voisine) { return SeChevauchent(voisine->second.etendue, correction.etendue); };
    if (suivante != retenues.end() && gene(suivante)) continue;
    if (suivante != retenues.begin() && gene(std::prev(suivante))) continue;
    retenues.emplace(cle, std::move(correction));
  }
  ChaineN resultat;
  int position = 0;
  for (const auto& [cle, correction] : retenues) {
    resultat += texte.substr(position, correction.etendue.debut - position);
    resultat += correction.remplacement;
    position = correction.etendue.fin;
  }
  return resultat.AjouteFin(texte.substr(position));
}

}  // namespace parlix
