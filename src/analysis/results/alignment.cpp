// The corrections of a reading are first composed into disjoint changes, which are then widened to whole nodes.
#include "analysis/results/alignment.h"

#include <algorithm>

#include "platform/core/results/correction.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// Recomputes, from the chain of corrections that led to a reading, where its text differs from the
// original, and answers position queries from that. ComposeCorrections climbs to the first reading
// through the parents, then replays one correction per level, so that its changes end up in the
// coordinates of the last reading. The constructor widens each change to whole nodes, welds nodes
// that must stay together, and cuts the reading into consecutive groups. Original positions are
// not stored by the changes: they come from subtracting the lengthening added up so far. The
// queries then only search the finished groups, which they expect to be in text order and at least
// one in number.
struct Changement {
  Etendue lecture;
  int allongement = 0;  // of the reading over the original text
};

// In text order; no two touch.
std::vector<Changement> ComposeCorrections(const Hypothese& lecture) {
  // A reading without a parent is the starting text: the recursion ends there with no change.
  if (!lecture.DonneParent()) return {};
  const CorrectionCandidate& correction = lecture.DonneCorrection();
  // Negative when the text shrinks: four characters replaced by two give -2.
  const int allongement = correction.remplacement.Longueur() - (correction.fin - correction.debut);
  // Until its end is shifted below, this stretch is in the parent's coordinates, like the older
  // changes that it is compared with.
  Changement nouveau{{correction.debut, correction.fin}, allongement};
  std::vector<Changement> changements;
  std::size_t rang = 0;
  for (Changement ancien : ComposeCorrections(*lecture.DonneParent())) {
    // The comparison is strict, so that an older change that merely touches the correction is
    // merged with it; this is what keeps any two changes of the result apart.
    if (ancien.lecture.fin < correction.debut) {
      changements.push_back(ancien);
      ++rang;
    } else if (ancien.lecture.debut > correction.fin) {
      // What follows the correction moves with it, but its own lengthening stays the same.
      changements.push_back(
          {{ancien.lecture.debut + allongement, ancien.lecture.fin + allongement}, ancien.allongement});
    } else {
      // An overlap becomes one change. With an older change at [2,5) of +1 and a correction of
      // [4,8) by two characters, the union is [2,8) and the lengthening -2 + 1 = -1; the end then
      // moves to 6, so [2,6) stands for five original characters.
      nouveau.lecture = {std::min(nouveau.lecture.debut, ancien.lecture.debut),
                         std::max(nouveau.lecture.fin, ancien.lecture.fin)};
      nouveau.allongement += ancien.allongement;
    }
  }
  // Only now does the end pass into the new reading's coordinates; earlier, it would have spoilt
  // the unions above.
  nouveau.lecture.fin += allongement;
  // `rang` counts the older changes that lie wholly before, so inserting here keeps the text
  // order.
  changements.insert(changements.begin() + rang, nouveau);
  return changements;
}

Etendue DonneEtendue(const NoeudEN* noeud) { return {noeud->DonneDebut(), noeud->DonneFin()}; }

// The first and the last of the fewest nodes that enclose a stretch: a blank at its edge brings in the neighbour.
std::pair<int, int> DonneNoeudsAutour(const ListeNoeuds& noeuds, Etendue etendue) {
  int premier = 0;
  int dernier = static_cast<int>(noeuds.size()) - 1;
  for (const NoeudEN* noeud : noeuds) {
    // The nodes come in text order, so the last assignment that holds wins: the last node to start
    // at or before the stretch. Before the first node, it stays 0.
    if (noeud->DonneDebut() <= etendue.debut) premier = noeud->DonneIndice();
    // The minimum keeps the first node that reaches the end of the stretch; if none does, the last
    // node stays.
    if (noeud->DonneFin() >= etendue.fin) dernier = std::min(dernier, noeud->DonneIndice());
  }
  // The two can cross: for an empty stretch at 3 between nodes [0,3) and [3,5), `premier` is 1 and
  // `dernier` 0. Putting them in order takes both nodes.
  return std::minmax(premier, dernier);
}

}  // namespace

Alignement::Alignement(const Hypothese& lecture, const std::vector<Etendue>& solidaires) {
  const ListeNoeuds& noeuds = lecture.DonneNoeuds();
  const int nbNoeuds = lecture.DonneNbNoeuds();
  // Entry i tells that nodes i and i + 1 belong to one group.
  std::vector<bool> soudayAuSuivant(nbNoeuds);
  const auto soude = [&](std::pair<int, int> bornes) {
    // The last node of the range is left out, since it is not tied to what follows it. The
    // reading's last entry therefore stays false, which stops the loop that extends a group.
    std::fill(soudayAuSuivant.begin() + bornes.first, soudayAuSuivant.begin() + bornes.second, true);
  };

  const std::vector<Changement> changements = ComposeCorrections(lecture);
  std::vector<int> premiersNoeuds;  // of each change
  std::vector<Etendue> motsChangeays;
  for (const Changement& changement : changements) {
    auto [premier, dernier] = DonneNoeudsAutour(noeuds, changement.lecture);
    // An added comma is shown with the word before it, and so is "'s".
    const bool ajoutSeul = noeuds[dernier]->DonneFin() - noeuds[premier]->DonneDebut() <= changement.allongement;
    // A contraction written against the word before it is not shown alone, even when it holds
    // original text.
    const bool clitique = Est(noeuds[premier], Categorie::Contraction) && noeuds[premier]->EstCollayAuPrecedent();
    // Nodes made of added text alone would have an empty original. They take the node before them,
    // or the one after at the start of the text: a comma of one character added by a change of +1
    // joins the preceding word.
    if ((ajoutSeul || clitique) && premier > 0) {
      --premier;
    } else if (ajoutSeul && dernier + 1 < nbNoeuds) {
      ++dernier;
    }
    soude({premier, dernier});
    // Runs parallel to `changements`. The nodes of a change are welded together, so its first node
    // is enough to find its group.
    premiersNoeuds.push_back(premier);
    motsChangeays.push_back({noeuds[premier]->DonneDebut(), noeuds[dernier]->DonneFin()});
  }
  for (const Etendue& solidaire : solidaires) {
    const auto touche = [&](Etendue mots) { return SeChevauchent(mots, solidaire); };
    // Only words changed by a correction count here: a weld made for one stretch does not make
    // another stretch apply.
    if (std::any_of(motsChangeays.begin(), motsChangeays.end(), touche)) soude(DonneNoeudsAutour(noeuds, solidaire));
  }

  int allongement = 0;  // of all the changes before the group
  for (int premier = 0; premier < nbNoeuds; premier = groupes_.back().dernierNoeud + 1) {
    // The original stretch is left empty until the changes of the group have been added up.
    GroupeAlignay groupe{premier, premier, DonneEtendue(noeuds[premier]), {}};
    while (soudayAuSuivant[groupe.dernierNoeud]) groupe.lecture.fin = noeuds[++groupe.dernierNoeud]->DonneFin();
    // The start of the group is shifted by the changes before it only, its end by its own as well.
    const int allongementAvant = allongement;
    for (std::size_t i = 0; i < changements.size(); ++i) {
      if (premiersNoeuds[i] < premier || premiersNoeuds[i] > groupe.dernierNoeud) continue;
      groupe.changeay = true;
      // A change may reach past its nodes, into a blank for instance; the group must cover it
      // whole for the replacement to give the reading exactly.
      groupe.lecture = {std::min(groupe.lecture.debut, changements[i].lecture.debut),
                        std::max(groupe.lecture.fin, changements[i].lecture.fin)};
      allongement += changements[i].allongement;
    }
    // With +2 before the group and +1 inside it, [10,14) in the reading is [8,11) in the original.
    groupe.original = {groupe.lecture.debut - allongementAvant, groupe.lecture.fin - allongement};
    groupes_.push_back(groupe);
  }
}

// The stretch must lie wholly inside one changed group; one that runs over its edge gives -1.
int Alignement::ChercheGroupeChangeay(Etendue etendue) const {
  const auto groupe = std::find_if(groupes_.begin(), groupes_.end(), [&](const GroupeAlignay& candidat) {
    return candidat.changeay && Englobe(candidat.lecture, etendue);
  });
  return groupe == groupes_.end() ? -1 : static_cast<int>(groupe - groupes_.begin());
}

int Alignement::DonneGroupeOriginal(int position) const {
  // The search starts at the second group, so a position before the first still gives 0, and one
  // past the end gives the last group. With starts at 0, 5 and 9, position 6 stops at index 2 and
  // gives 1.
  const auto suivant = std::find_if(groupes_.begin() + 1, groupes_.end(),
                                    [&](const GroupeAlignay& groupe) { return groupe.original.debut > position; });
  return static_cast<int>(suivant - groupes_.begin()) - 1;
}

// Goes through the changed groups in order; each one that the stretch reaches overwrites the
// result computed from the earlier ones. The comparisons use the untouched argument, not the
// partly converted result.
Etendue Alignement::VersOriginal(Etendue etendue) const {
  Etendue original = etendue;
  for (const GroupeAlignay& groupe : groupes_) {
    if (!groupe.changeay) continue;
    // Minus the lengthening of all the changes up to and including this group, so it replaces the
    // earlier shifts instead of adding to them.
    const int decalage = groupe.original.fin - groupe.lecture.fin;
    if (etendue.debut >= groupe.lecture.debut) {
      // For a group at [4,9) that was [4,7), the shift is -2: the stretch [6,12) starts inside, so
      // its start moves out to 4, and its end becomes 10.
      original.debut = etendue.debut >= groupe.lecture.fin ? etendue.debut + decalage : groupe.original.debut;
    }
    // An end that only touches the start of the group is not moved by it. One inside it is first
    // taken to the group's end, then shifted.
    if (etendue.fin > groupe.lecture.debut) original.fin = std::max(etendue.fin, groupe.lecture.fin) + decalage;
  }
  return original;
}

}  // namespace parlix
