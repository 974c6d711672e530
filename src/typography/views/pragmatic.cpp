// The two passes of the pragmatic marks: who, how much and where; then when, which may overlap them.
#include "typography/views/pragmatic.h"

namespace parlix::vues {
namespace {

Trouvaille TrouveCoordonnees(const NoeudEN* n) {
  constexpr std::pair<Categorie, Pragma> kFormes[] = {{Categorie::TelNum, Pragma::Telephones},
                                                      {Categorie::Email, Pragma::Courriels},
                                                      {Categorie::URL, Pragma::AdressesWeb},
                                                      {Categorie::PostCode, Pragma::Adresses}};
  // The order is the priority when a node fits several forms. The search for an address made of
  // several nodes comes after these single-node tests.
  for (const auto& [categorie, filtre] : kFormes) {
    if (Est(n, categorie)) return {{n, n}, filtre};
  }
  const NoeudEN* fin = nullptr;
  return n->TrouveElementAdresse(fin) ? Trouvaille{{n, fin}, Pragma::Adresses} : Trouvaille{};
}

Trouvaille TrouveQuiCombienOu(const NoeudEN* n) {
  // The first detector that finds something wins, so a quantity hides a name, and a name hides a
  // place, that starts at the same node.
  for (const auto trouve : {TrouveCoordonnees, TrouveInterlocuteur, TrouveQuantite, TrouveNomPropre, TrouveLieu,
                            TrouvePronomTroisiemePersonne}) {
    if (const Trouvaille trouvaille = trouve(n)) return trouvaille;
  }
  return {};
}

}  // namespace

void AjouteBornesPragmatiques(const Hypothese& lecture, BornesLumex& bornes) {
  for (const auto trouve : {TrouveQuiCombienOu, TrouveMoment}) {
    for (const NoeudEN* n = lecture.DonnePremierNoeud(); n; n = Suivant(n)) {
      const Trouvaille trouvaille = trouve(n);
      // A stretch ending before n would send the walk backwards, and it could then find the same
      // stretch for ever.
      if (!trouvaille || trouvaille.plage.fin->EstAvant(n)) continue;
      AjouteBorne(bornes, trouvaille.plage, FiltrePragmatique(trouvaille.filtre));
      // The loop then steps to the node after the stretch, so nothing inside it is examined again
      // in this pass.
      n = trouvaille.plage.fin;
    }
  }
}

}  // namespace parlix::vues
