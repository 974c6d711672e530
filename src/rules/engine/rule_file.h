// The compiled rules: their two data files, and the index that finds the rules worth trying at a node.
#pragma once

#include <array>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/tools/stream.h"
#include "rules/engine/rule.h"

namespace parlix {

struct FichiersRegles {
  std::string regles;
  std::string index;
};

FichiersRegles EcrisRegles(const std::vector<RegleCorrection>& regles);
// Gives two bodies their signatures and checksums.
FichiersRegles ScelleRegles(std::string_view corps, std::string_view corpsIndex);

// Read-only once made, so that all analysers share one.
class IndexRegles {
 public:
  using Liste = std::span<const RegleCorrection* const>;

  IndexRegles() = default;
  // Throws on a damaged stream. A rule that names a callback unknown to the registry is disabled.
  IndexRegles(FluxEntree regles, FluxEntree index, const RegistreFonctionsRegles& registre);
  IndexRegles(IndexRegles&&) = default;
  IndexRegles& operator=(IndexRegles&&) = default;

  // The enabled rules of a pass whose anchor wants this word, this lemma, or no word in particular.
  Liste DonneRegles(Vue mot, Passe passe) const;
  Liste DonneReglesDuLemme(const NoeudEN& noeud, Passe passe) const;
  // Those that the index cannot key at all, and tries at every node.
  Liste DonneReglesSansMot(Passe passe) const { return sansMot_[static_cast<int>(passe)]; }
  class Voisinage;
  // Of the rules that want no word in particular, those that may match with their anchor at `noeuds[indice]`: the
  // anchor, or an element near it, may still demand a word, a lemma, a tag or a category. In their order.
  Liste DonneReglesSansMot(int indice, Passe passe, Voisinage& voisinage) const;

 private:
  using ListesParPasse = std::array<std::vector<const RegleCorrection*>, kNbPasses>;
  using Table = std::unordered_map<ChaineN, ListesParPasse>;

  void LisListe(FluxEntree& flux, ListesParPasse& listes) const;
  void LisTable(FluxEntree& flux, Table& table) const;
  static Liste Cherche(const Table& table, Vue mot, Passe passe);
  // A rule that wants this key of a node at [ecartMin, ecartMax] from its anchor.
  struct Exigence {
    int ecartMin;
    int ecartMax;
    const RegleCorrection* regle;
  };
  using Exigences = std::array<std::vector<Exigence>, kNbPasses>;
  using ExigencesDuNoeud = std::array<const Exigences*, 4>;  // by its word, lemma, tag and category
  const ExigencesDuNoeud& DonneExigences(int indice, Voisinage& voisinage) const;
  template <class Cle>
  static const Exigences* Cherche(const std::unordered_map<Cle, Exigences>& table, const Cle& cle);

  void RangeSansMot(const ListesParPasse& listes);

  std::vector<RegleCorrection> regles_;
  Table parMot_;
  Table parLemme_;
  ListesParPasse sansMot_;  // tried at every node
  std::unordered_map<ChaineN, Exigences> exigeMot_;
  std::unordered_map<ChaineN, Exigences> exigeLemme_;
  std::unordered_map<int, Exigences> exigeTag_;
  std::unordered_map<int, Exigences> exigeCategorie_;
  int ecartMax_ = 0;
};

// What the index found about the nodes of one reading, and room for the rules that it gives.
class IndexRegles::Voisinage {
 public:
  explicit Voisinage(const ListeNoeuds& noeuds) : noeuds_(noeuds), exigences_(noeuds.size()), faits_(noeuds.size()) {}

 private:
  friend class IndexRegles;
  const ListeNoeuds& noeuds_;
  std::vector<ExigencesDuNoeud> exigences_;
  std::vector<bool> faits_;
  std::vector<const RegleCorrection*> tampon_;
};

// Reads the two files, once; throws an error that names a missing or damaged one.
void ChargeReglesCorrection();
void DechargeReglesCorrection();
bool ReglesSontChargees();
// Empty until the rules are loaded.
const IndexRegles& DonneIndexRegles();
// Puts these rules in the place of those of the data files, while no analysis runs.
void MetsReglesCorrection(const FichiersRegles& fichiers, const RegistreFonctionsRegles& registre);

}  // namespace parlix
