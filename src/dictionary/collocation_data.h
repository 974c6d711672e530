// The collocation files: the pairs of words that go together, by head and by dependent, and the lexical fields.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/codes/inflection.h"
#include "dictionary/collocations.h"
#include "dictionary/data/sorted_index.h"
#include "platform/tools/system.h"

namespace parlix {

// The files of pairs all have one layout: after the signature, each names its own number in kNomsCombiAnglais, from 1,
// so that one in the place of another is refused.
inline constexpr std::string_view kSignatureCombis = "ParlixCombis2";
inline constexpr std::string_view kSignatureChampsLexicaux = "ParlixChamps1";

// In the examples the head is in capitals.
enum class TypeRelationCombi : std::uint8_t {
  Aucune = 0,
  Adverbe = 1,        // "highly LIKELY", "RAIN heavily"
  Epithete = 2,       // "heavy RAIN", "boiling WATER"
  Conjoint = 4,       // "BREAD and butter"
  Copule = 5,         // "become APPARENT"; never with "be"
  ObjetDirect = 6,    // "MAKE a decision"
  Infinitif = 7,      // "ABILITY to think"
  ObjetIndirect = 8,  // "GIVE students"
  NomAdjoint = 9,     // "interest RATE"
  Sujet = 10,         // "prices RISE"
  Participe = 11,     // "PEOPLE living"
  Possesseur = 12,    // "women's RIGHTS"
  Preposition = 13,   // "DEPEND on circumstances"
  Complement = 14,    // "ABLE to see"
};

TypeRelationCombi DonneTypeRelationCombi(Relation relation);
inline bool EstRelationCombi(Relation relation) {
  return DonneTypeRelationCombi(relation) != TypeRelationCombi::Aucune;
}

// Indexes into kNomsCombiAnglais. Each common relation has a file of pairs to itself, and the rare ones share theirs.
int DonneNoFichierCombis(TypeRelationCombi type);
inline constexpr int kNbFichiersCombis = 9;
inline constexpr int kNoFichierChampsLexicaux = kNbFichiersCombis;

enum class DeterminantCombi : std::uint8_t { Aucun = 0, A = 1, The = 2, Possessif = 7 };

enum class TournureCombi : std::uint8_t {
  Ordinaire = 0,
  AdverbeApres = 1,  // "rise sharply"
  SansTo = 2,        // "let go", "enjoy reading"
};

// As it is stored, once under each of its words.
struct FicheCombi {
  std::uint32_t noMotTete = 0;
  std::uint32_t noMotDependant = 0;
  float score = 0;           // above 0: 100 x occurrences x the natural log of how much more than chance that is
  std::uint16_t compte = 0;  // occurrences; a pair met once attests, but is not worth showing
  TypeRelationCombi type = TypeRelationCombi::Aucune;
  std::uint8_t noPreposition = 0;  // see DonnePreposition; 0 for none
  // The usual shape of the pair; the determiner is that of the dependent.
  Flexion flexionTete = Flexion::Base;
  Flexion flexionDependant = Flexion::Base;
  DeterminantCombi determinant = DeterminantCombi::Aucun;
  TournureCombi tournure = TournureCombi::Ordinaire;
};

// Any number of threads may read one object.
class DonneesCombis {
 public:
  // Of the data files.
  explicit DonneesCombis(const std::string& dossier);

  // File by file, and in each by the number of the other word.
  std::vector<FicheCombi> DonneCombisDeTete(std::uint32_t noMot) const { return LisFiches(&Paires::parTete, noMot); }
  std::vector<FicheCombi> DonneCombisDeDependant(std::uint32_t noMot) const {
    return LisFiches(&Paires::parDependant, noMot);
  }
  // For a conjunct, "and" or "or". Empty for an unknown number.
  Vue DonnePreposition(std::uint8_t no) const { return no < prepositions_.size() ? Vue(prepositions_[no]) : Vue(); }
  float DonneScore(const CombiAnalyse& combi) const;

  // Sorted word numbers. Only predefined words have a field, and none is in its own.
  std::vector<std::uint32_t> DonneChampLexical(std::uint32_t noMot) const;
  bool EstDansChampLexical(std::uint32_t noMotChamp, std::uint32_t noMot) const;

 private:
  struct Paires {
    IndexTrieSurDisque parTete;
    IndexTrieSurDisque parDependant;
  };

  std::vector<FicheCombi> LisFiches(IndexTrieSurDisque Paires::*index, std::uint32_t noMot) const;

  std::deque<FichierMMap> fichiers_;
  std::vector<ChaineN> prepositions_;
  Paires paires_[kNbFichiersCombis];
  IndexTrieSurDisque champs_;
};

const DonneesCombis& PreteDonneesCombis();

}  // namespace parlix
