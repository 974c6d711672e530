// A collocation as a small tree of words, from which its English text is written.
#pragma once

#include <memory>
#include <vector>

#include "dictionary/collocation_data.h"
#include "dictionary/queries/word_result.h"

namespace parlix {

enum class DecorationCombi : std::uint32_t {
  Feminin = 1 << 0,
  Pluriel = 1 << 1,
  Comparatif = 1 << 2,
  Superlatif = 1 << 3,
  ParticipePasse = 1 << 4,
  Passe = 1 << 5,
  ParticipePresent = 1 << 6,
  TroisiemeSing = 1 << 7,
  Majuscule = 1 << 8,
  ApresTraitUnion = 1 << 9,
  ApresVirgule = 1 << 10,
  ApresAnd = 1 << 11,
  ApresOr = 1 << 12,
  ApresBut = 1 << 13,
  AvecSomething = 1 << 14,
  AvecSomeone = 1 << 15,
  AvecIt = 1 << 16,
  ObjetApresOf = 1 << 17,
  ObjetApresTo = 1 << 18,
  Negation = 1 << 19,
  AvecOneself = 1 << 20,
};

enum class PredeterminantArbre : std::uint8_t { Aucun, All, Such };
enum class DeterminantArbre : std::uint8_t {
  Aucun,
  A,
  The,
  This,
  That,
  Such,
  No,
  Ones,
  Any,
  His,
  Her,
  Its,
  Their,
  Someones
};
enum class NombreArbre : std::uint8_t {
  Aucun,
  Cardinal,
  Ordinal,
  Two,
  CardinalApres,
  OrdinalApres,
  TwoApres,
  One,
  OneApres
};

// The part that a word plays in a collocation. Each group belongs to one class of words, so labels repeat.
enum class GroupeRelationCombi : std::uint16_t {
  Autre,
  NomAvecAdjectif,
  NomAvecNomAdjoint,
  NomAvecPossesseur,
  NomAvecPreposition,
  NomAvecInfinitif,
  NomSujet,
  NomObjetDirect,
  NomObjetIndirect,
  NomComplementDeNom,
  NomComplementDAdjectif,
  NomComplementDeVerbe,
  NomAdjoint,
  NomPossesseur,
  NomConjoint,
  AdjectifAvecAdverbe,
  AdjectifAvecPreposition,
  AdjectifAvecInfinitif,
  AdjectifEpithete,
  AdjectifAttribut,
  AdjectifConjoint,
  VerbeAvecAdverbe,
  VerbeAvecSujet,
  VerbeAvecObjetDirect,
  VerbeAvecObjetIndirect,
  VerbeAvecPreposition,
  VerbeAvecAttribut,
  VerbeParticipePresent,
  VerbeParticipePasse,
  VerbeInfinitifDeNom,
  VerbeInfinitifComplement,
  VerbeConjoint,
  AdverbeDAdjectif,
  AdverbeDeVerbe,
  AdverbeConjoint,
};

// Empty for a number that is no group.
Vue DonneLibelleGroupe(GroupeRelationCombi groupe);

struct ParamTexteCombi {
  const MotResultatImpl* aSurligner = nullptr;
  bool nombresReels = true;  // "sixteen" rather than "x"
  bool motManquant = false;  // set when a word could not be written in the form asked for
};

// How a word hangs on its mother.
struct BrancheCombiEN {
  // For one of the two words that the branch joins. `participePresent` matters for a verb that modifies a noun.
  GroupeRelationCombi DonneGroupe(ClasseCombi classe, bool estTete, ClasseCombi classeAutre,
                                  bool participePresent) const;

  TypeRelationCombi type = TypeRelationCombi::Aucune;
  int position = 0;  // below 0 before its mother
};

struct ArbreCombiEN {
  // The whole tree: "make a decision".
  ChaineN DonneTexte(ParamTexteCombi& param, const ArbreCombiEN* mere = nullptr) const;
  // This word alone, inflected and with what clings to it.
  ChaineN DonneTexteMot(ParamTexteCombi& param, const ArbreCombiEN* mere) const;
  // The daughter that hangs by this relation; null when there is none.
  const ArbreCombiEN* TrouveRel(TypeRelationCombi type) const;

  std::shared_ptr<const MotResultatEN> mot;
  Drapeaux<DecorationCombi> decorations = {};
  BrancheCombiEN branche = {};
  ChaineN motIntroducteur = {};  // a preposition
  PredeterminantArbre predeterminant = PredeterminantArbre::Aucun;
  DeterminantArbre determinant = DeterminantArbre::Aucun;
  NombreArbre nombre = NombreArbre::Aucun;
  std::uint64_t attributs = 0;            // one bit for each sense of the word that the collocation has
  std::vector<ArbreCombiEN> filles = {};  // by position

 private:
  ChaineN DonneForme(ParamTexteCombi& param) const;
  ChaineN DonneDeterminants(const ParamTexteCombi& param, const ArbreCombiEN& suivant) const;
  bool PrendTo(const ArbreCombiEN* mere) const;
};

}  // namespace parlix
