// The synonyms file. Each sense of a word points to cards, which the words of one meaning share.
#pragma once

#include "dictionary/codes/usage_label.h"
#include "dictionary/data/indexed_file.h"

namespace parlix {

struct EntreeSynonyme {
  ChaineN texte;  // replaces the title of the card
  std::uint32_t noFiche = 0;
};

// Of one sense.
struct ListeSynonymes {
  std::vector<EntreeSynonyme> entrees;
  std::uint32_t noSens = 0;
};

struct GroupeSynonymes {
  std::vector<ListeSynonymes> listes;
  ChaineN titre;
};

struct SynonymesDuMot {
  void Ecris(FluxSortie& flux) const;

  std::vector<GroupeSynonymes> groupes = {};
  std::vector<ListeSynonymes> listes = {};  // those of no group
};

struct EntreeFicheSynonymes {
  ChaineN avant = {};
  ChaineN mot = {};  // empty: the word `noMot`, in the national variety
  ChaineN apres = {};
  ChaineN precision = {};
  std::uint32_t noMot = 0;  // 0 outside the dictionary
};

struct GroupeMarqueSynonymes {
  std::vector<Marque> marques;
  std::vector<EntreeFicheSynonymes> entrees;
};

// From PremierRenvoi to DernierRenvoi, a card shows only its title.
enum class TypeFiche : std::uint32_t {
  Synonymes = 1,
  Generiques = 2,
  Specifiques = 3,
  Antonymes = 5,
  PremierRenvoi = 6,
  VoirAussi = PremierRenvoi,
  Semblables = 7,
  Derives = 8,
  Relatifs = 9,
  DernierRenvoi = Relatifs,
};

struct FicheSynonymes {
  void Ecris(FluxSortie& flux) const;

  std::vector<GroupeMarqueSynonymes> groupes = {};
  std::vector<Marque> marques = {};
  std::vector<std::uint32_t> nosSousFiches = {};
  ChaineN titre = {};
  TypeFiche type = TypeFiche::Synonymes;
};

class DonneesSynonymesAnglais {
 public:
  static constexpr std::string_view kSignature = "ParlixSynonymes1";
  enum Index { kParMot, kFiches, kNbIndex };

  explicit DonneesSynonymesAnglais(const std::string& chemin) : fichier_(chemin, kSignature, kNbIndex) {}

  // Both are empty for an unknown number.
  SynonymesDuMot LisSynonymesDuMot(std::uint32_t noMot) const;
  FicheSynonymes LisFicheSynonymes(std::uint32_t noFiche) const;

 private:
  FichierIndexe fichier_;
};

const DonneesSynonymesAnglais& PreteDonneesSynonymesAnglais();

}  // namespace parlix
