// The compiled rules: their two data files, and the index that finds the rules worth trying at a node.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/tools/concurrency.h"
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
  // Throws on a damaged stream. A rule that names a callback unknown to the registry is disabled. A thread of `aides`
  // that has done its job may read some of the rules.
  IndexRegles(FluxEntree regles, FluxEntree index, const RegistreFonctionsRegles& registre,
              GroupeOperations* aides = nullptr);
  IndexRegles(IndexRegles&&) = default;
  IndexRegles& operator=(IndexRegles&&) = default;

  // The enabled rules of a pass whose anchor wants this word, this lemma, or no word in particular.
  Liste DonneRegles(Vue mot, Passe passe) const;
  Liste DonneReglesDuLemme(const NoeudEN& noeud, Passe passe) const;
  // Those that the index cannot key at all, and tries at every node, enabled or not.
  Liste DonneReglesSansMot(Passe passe) const { return sansMot_[static_cast<int>(passe)]; }
  class Voisinage;
  // The enabled rules of the neighbourhood's pass that may match with their anchor at `noeuds[indice]`, in the order
  // in which they are tried: those of the node's word, those of its lemma, and those that want no word in particular.
  // Of these last, a rule is given only where its anchor, or an element near it, finds what it demands: a word, a
  // lemma, a tag, a category, a relation, a casing, an end of the reading or a property. Valid until the next call.
  std::array<Liste, 3> DonneReglesAEssayer(int indice, Voisinage& voisinage) const;

  // Where a node stands in its reading, as bits: "first", "last", or both in a reading of one node; and whether it
  // holds several words ("phrase"), which few nodes do.
  enum Bout { kPremier = 1, kDernier = 2, kLocution = 4 };

 private:
  using ListesParPasse = std::array<std::vector<const RegleCorrection*>, kNbPasses>;
  // A rule that wants a key of the node this far from its anchor; it comes once for each distance that it allows.
  struct Exigence {
    int ecart;
    const RegleCorrection* regle;
  };
  // Those of one key in one pass, by distance, then in the rules' order.
  struct ParEcart {
    std::vector<Exigence> exigences;
    std::vector<std::uint32_t> debuts;  // where each distance from -ecartMax_ starts, and where the last ends
  };
  using Exigences = std::array<ParEcart, kNbPasses>;
  // What the index holds under a word or a lemma.
  struct Entree {
    ListesParPasse regles;  // whose anchor wants it
    Exigences exigences;    // that want it near the anchor
  };
  using Table = std::unordered_map<ChaineN, Entree>;
  // The keys of a table with their hashes, open-addressed, so that a word is looked up as it is spelt: it is put in
  // lower case with its apostrophes alike while it is hashed and compared, not copied first.
  class Recherche {
   public:
    void Remplis(const Table& table);
    const Entree* Cherche(Vue mot) const;

   private:
    struct Case {
      std::uint64_t hache = 0;
      const ChaineN* cle = nullptr;  // null for an empty place
      const Entree* entree = nullptr;
    };
    std::vector<Case> cases_;  // a power of two, at most half full
  };
  // Tags, categories, relations, casings and ends of the reading, each by its number.
  enum Numerotee { kTag, kCategorie, kRelation, kCasse, kBout, kNbNumerotees };
  using TableNumerotee = std::vector<Exigences>;
  // A node has many properties, and few rules want one near their anchor: the index looks for those few alone.
  struct ParPropriete {
    int propriete;
    Exigences exigences;
  };
  static constexpr std::size_t kNbProprietesMax = 16;

  // Of the index file, that of the rules whose checksum is `somme`.
  void LisIndex(FluxEntree index, std::uint64_t somme);
  void LisListe(FluxEntree& flux, ListesParPasse& listes) const;
  void LisTable(FluxEntree& flux, Table& table) const;
  // What the tables hold for a node, looked up once a reading: the entries of its word and lemma, and of all its keys,
  // those under which rules of the pass want it near their anchor.
  struct EntreesDuNoeud {
    const Entree* mot = nullptr;
    const Entree* lemme = nullptr;
    std::array<const ParEcart*, 2 + kNbNumerotees + kNbProprietesMax> exigences{};
    int nbExigences = 0;
  };
  const EntreesDuNoeud& DonneEntrees(int indice, Voisinage& voisinage) const;
  Liste DonneReglesSansMot(int indice, Voisinage& voisinage) const;

  // What the index file gives for a rule: the keys that a node near its anchor must have.
  struct ExigenceLue;
  using ExigencesLues = std::vector<std::optional<ExigenceLue>>;  // by rule number
  ExigencesLues LisExigences(FluxEntree& flux) const;
  void RangeSansMot(const ListesParPasse& listes, const ExigencesLues& exigences);
  void FiltreParVoisins(const ExigencesLues& exigences);
  // Whether the keys that a rule found by its word or lemma demands near its anchor are there.
  bool VoisinsPermettent(const RegleCorrection& regle, int indice, Voisinage& voisinage) const;
  struct FiltreVoisins;
  // Whether a node from `indice + ecartMin` to `indice + ecartMax` has one of the filter's keys.
  bool TrouveCles(const FiltreVoisins& filtre, int indice, Voisinage& voisinage) const;
  FiltreVoisins DonneFiltre(const ExigenceLue& lue);

  std::vector<RegleCorrection> regles_;
  std::vector<InstructionTest> tests_;  // the rules point into it
  // The words of the tests laid out flat, which point into them: a list for each part of the rules.
  std::vector<std::deque<std::vector<ChaineN>>> motsDesTests_;
  Table parMot_;
  Table parLemme_;
  Recherche rechercheMot_;  // over parMot_, whose entries stay where they are when the index is moved
  Recherche rechercheLemme_;
  ListesParPasse sansMot_;  // tried at every node
  std::array<TableNumerotee, kNbNumerotees> parNumero_;
  std::vector<ParPropriete> parPropriete_;  // in the order of the properties
  int ecartMax_ = 0;
  // For a rule found by its anchor's word or lemma, what a node near the anchor must have, when few nodes have it.
  struct FiltreVoisins {
    int ecartMin;
    int ecartMax;
    std::vector<const Entree*> mots, lemmes;
    std::array<std::vector<int>, kNbNumerotees> numeros;
    std::vector<int> proprietes;
  };
  std::vector<std::optional<FiltreVoisins>> filtres_;  // by rule number
  // The rules that want no word in particular but keys at the opening of the reading: "before.(first "when")".
  std::array<std::vector<std::pair<const RegleCorrection*, FiltreVoisins>>, kNbPasses> parOuverture_;
};

// What the index found about the nodes of one reading in one pass, and room for the rules that it gives. The settings
// must not change until it starts again: it keeps which rules they enable.
class IndexRegles::Voisinage {
 public:
  Voisinage() = default;
  Voisinage(const ListeNoeuds& noeuds, Passe passe) { Recommence(noeuds, passe); }
  // For another reading or pass; the room already taken is kept.
  void Recommence(const ListeNoeuds& noeuds, Passe passe);

 private:
  friend class IndexRegles;
  const ListeNoeuds* noeuds_ = nullptr;
  Passe passe_ = Passe::Mots;
  std::vector<std::optional<EntreesDuNoeud>> entrees_;
  std::optional<std::vector<const RegleCorrection*>> partout_;  // the enabled rules tried at every node
  std::vector<const RegleCorrection*> duMot_, duLemme_, proches_, sansMot_;
};

// Reads the two files, once; throws an error that names a missing or damaged one. A thread of `aides` that has done its
// job may read some of the rules.
void ChargeReglesCorrection(GroupeOperations* aides = nullptr);
void DechargeReglesCorrection();
bool ReglesSontChargees();
// Empty until the rules are loaded.
const IndexRegles& DonneIndexRegles();
// Puts these rules in the place of those of the data files, while no analysis runs.
void MetsReglesCorrection(const FichiersRegles& fichiers, const RegistreFonctionsRegles& registre);

}  // namespace parlix
