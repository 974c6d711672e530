// What an entry of a personal dictionary may be. Each language module registers its categories, their attributes and
// the panels of inflected forms that an editor shows for them.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/tools/string.h"

namespace parlix::rdico {

enum class LanguePerso { Anglais = 4 };

enum class CategPerso {
  Aucune = 0,
  Nom = 1,
  Adjectif = 2,
  Interjection = 3,
  Adverbe = 4,
  NomPropre = 6,
  Sigle = 7,
  Verbe = 8
};

// The key of an inflected form in its entry. What 1 and 2 mean depends on the category.
enum class TypeForme : unsigned char {
  Aucun = 0,
  Singulier = 1,
  Masculin = 1,
  Pluriel = 2,
  Comparatif = 2,
  Feminin = 2,
  Superlatif = 3,
  Infinitif = 5,
  TroisiemePersonne = 6,
  ParticipePasse = 7,
  Passe = 8,
  ParticipePresent = 9,
};
using TypesFormes = std::vector<TypeForme>;

// An attribute that an entry carries. From 100 on, the hundreds tell the category.
enum class Trait {
  Aucun = 0,
  JamaisProposay = 2,  // accepted in a text, but never suggested
  AdjLangue = 101,
  AdjHabitant = 102,
  AdvManiere = 201,
  AdvTemps = 202,
  AdvLieu = 203,
  InterjEmotion = 301,
  InterjMessage = 302,
  InterjBruit = 303,
  NomChose = 501,
  NomNonComptable = 502,
  NomDiplome = 503,
  NomPersonne = 511,
  NomFonction = 512,
  NomAnimal = 520,
  NomCollectif = 530,
  NomDeFamille = 601,
  Prenom = 611,
  RaisonSociale = 621,
  MarqueDeProduit = 631,
  NomDeLieu = 641,
  Voie = 642,
  Ville = 643,
  Ile = 644,
  Region = 645,
  Astre = 646,
  CoursDEau = 647,
  Gentilay = 651,
  Langue = 652,
  TitreDOeuvre = 662,
  AutreNomPropre = 671,
  SigleRaisonSociale = 701,
  SigleChose = 711,
  SigleNonComptable = 712,
  SigleDiplome = 713,
  SiglePersonne = 721,
  SigleFonction = 722,
};

struct AttributDicoPerso {
  Trait trait;
  Trait parent;  // Aucun at the top of the list
  ChaineN libelle;
  ChaineN nomExportay;
  bool parDefaut = false;  // offered first among its siblings
};

struct ListeAttributsDicoPerso {
  std::vector<AttributDicoPerso> attributs;  // each after its parent
  bool exclusifs = false;                    // an entry carries only one of those at the top
};

struct PanneauFlexions {
  struct Flexion {
    TypeForme type;
    ChaineN libelle;  // may hold markup
    ChaineN libelleSimple;
  };
  struct BoutonSelection {
    ChaineN libelle;
    TypesFormes types;
  };

  std::vector<Flexion> flexions = {};
  std::vector<BoutonSelection> boutons = {};
};

struct CategDicoPerso {
  // Bits of the arguments of DonneLibelle.
  static constexpr unsigned kAvecNombre = 0x2, kAbregeay = 0x4;
  static constexpr unsigned kSingulier = 0x1, kPluriel = 0x2;

  virtual ~CategDicoPerso() = default;
  virtual ChaineN DonneLibelle(unsigned options, bool nomCommercial, unsigned nombre) const = 0;

  CategPerso categ = CategPerso::Aucune;
  int noPanneau = 0;
  ChaineN nom, nomMinuscule, abreviation;
};

// Filled by the modules before any entry is made, and only read from then on.
class StructuresDicosPerso {
 public:
  static constexpr int kPanneauSansFlexions = 0;

  static StructuresDicosPerso& Partage();

  bool PossedeLangue(LanguePerso langue) const { return langues_.contains(langue); }
  void AjoutLangue(LanguePerso langue, ChaineN nom) { langues_[langue].nom = std::move(nom); }
  void AjoutAttributs(LanguePerso langue, CategPerso categ, ListeAttributsDicoPerso liste);
  int AjoutPanneau(PanneauFlexions panneau);
  void AjoutCategDicoPerso(LanguePerso langue, std::shared_ptr<const CategDicoPerso> categ);

  const ChaineN& DonneNomLangue(LanguePerso langue) const { return langues_.at(langue).nom; }
  // Null when the language has no such category.
  const CategDicoPerso* InfoCategPourNo(LanguePerso langue, CategPerso categ) const;
  // Those of the category, then those that every entry may carry.
  ListeAttributsDicoPerso DonneAttributs(LanguePerso langue, CategPerso categ) const;
  const PanneauFlexions& PanneauFlexionsSelonSorte(int noPanneau) const { return panneaux_.at(noPanneau); }
  // The elements that an export may hold inside `parent`, in the order of their registration.
  void AjoutBaliseXML(ChaineN parent, ChaineN balise) { balises_[std::move(parent)].push_back(std::move(balise)); }
  const std::vector<ChaineN>& DonneBalisesXML(const ChaineN& parent) const;

 private:
  struct InfoLangue {
    ChaineN nom;
    std::map<CategPerso, ListeAttributsDicoPerso> attributs;
    std::vector<std::shared_ptr<const CategDicoPerso>> categories;
  };

  std::map<LanguePerso, InfoLangue> langues_;
  std::vector<PanneauFlexions> panneaux_ = {PanneauFlexions{}};
  std::map<ChaineN, std::vector<ChaineN>> balises_;
};

}  // namespace parlix::rdico
