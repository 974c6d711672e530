// The settings framework: trees of setting nodes in panels, saved and restored by key as XML or JSON.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/tools/string.h"

namespace sdd {

enum TypeReglage {
  kTypeReglagePanneau = 4,
  kTypeReglageGroupe = 5,
  kTypeReglageGroupeCoche = 6,
  kTypeReglageCaseACocher = 7,
  kTypeReglageCurseur = 8,
  kTypeReglageCranCurseur = 9,
  kTypeReglageQuestionGraduee = 10,
  kTypeReglageListeChoix = 11,
  kTypeReglageReponseGraduee = 12,
  kTypeReglageChoix = 13,
  kTypeReglageTexte = 19,
  kTypeReglageRangee = 20,
  kTypeReglageBouton = 23,
  kTypeReglageNombre = 24,
  kTypeReglageBloc = 25,
};

// What the host must do again when a setting changes.
enum ImpactReglage : unsigned {
  kImpactAucun = 0,
  kImpactCorrection = 2,
  kImpactAlertes = 4,
  kImpactAuteur = 8 | kImpactCorrection,
  kImpactStylePhrases = 1024,
  kImpactStyleMots = 2048,
};

// Hints for the host's layout.
enum OptionReglage : unsigned {
  kOptionAucune = 0,
  kOptionChoixAvantTitre = 8,
  kOptionIconeSeule = 128,
  kOptionEnPhrase = 256,
  kOptionEnRetrait = 512,
};

// A node of the tree. Built with a parent, it becomes that parent's last child; parents do not own their children.
class Reglage {
 public:
  Reglage(TypeReglage type, ChaineN titre, Reglage* parent, ChaineN explication = {}, unsigned impact = kImpactAucun,
          std::string cle = {}, unsigned options = kOptionAucune);
  Reglage(const Reglage&) = delete;
  Reglage& operator=(const Reglage&) = delete;
  virtual ~Reglage();

  TypeReglage DonneType() const { return type_; }
  const ChaineN& DonneTitre() const { return titre_; }
  const ChaineN& DonneExplication() const { return explication_; }
  const std::string& DonneCle() const { return cle_; }  // empty: the node is not saved
  unsigned DonneImpact() const { return impact_; }
  bool PossedeOption(unsigned option) const { return (options_ & option) != 0; }
  Reglage* DonneParent() const { return parent_; }
  const std::vector<Reglage*>& DonneEnfants() const { return enfants_; }
  void AjouteEnfant(Reglage& enfant);
  void InsereEnfantAuDebut(Reglage& enfant);

  bool ValeurBooleen() const { return valeur_ != 0; }
  int ValeurEntier() const { return valeur_; }
  void MetsValeur(int valeur) { valeur_ = valeur; }

  // The values of a check box, slider or list; none for a number field.
  std::vector<int> DonneValeursPermises() const;
  bool Accepte(int valeur) const;
  // Lets a list also hold a value that is none of its choices, and that means "not chosen yet".
  void PermetsSansChoix(int valeur) { valeursSansChoix_.push_back(valeur); }

 private:
  void QuitteParent();

  int valeur_ = 0;
  TypeReglage type_;
  ChaineN titre_, explication_;
  std::string cle_;
  unsigned impact_, options_;
  Reglage* parent_ = nullptr;
  std::vector<Reglage*> enfants_;
  std::vector<int> valeursSansChoix_;
};

class ReglageDeTypeBooleen : public Reglage {
 public:
  ReglageDeTypeBooleen(TypeReglage type, ChaineN titre, Reglage* parent, ChaineN explication, unsigned impact,
                       std::string cle, bool valeur);
};

class ReglageDeTypeEntier : public Reglage {
 public:
  ReglageDeTypeEntier(TypeReglage type, ChaineN titre, Reglage* parent, ChaineN explication, unsigned impact,
                      std::string cle, int valeur, unsigned options);
};

// A button.
class ReglageAction : public Reglage {
 public:
  ReglageAction(TypeReglage type, ChaineN titre, Reglage* parent, ChaineN explication, std::string action,
                int etiquette, std::string icone, unsigned options);

  const std::string action;
  const int etiquette;
  const std::string icone;
};

// The panels of one settings object. It owns their nodes.
class Reglages {
 public:
  // Keys with their values as text: a whole number, "true" or "false".
  using Affectations = std::vector<std::pair<std::string, std::string>>;
  // Pairs each node of a settings object with the same node of its copy.
  using Correspondance = std::vector<std::pair<const Reglage*, Reglage*>>;

  Reglages();
  virtual ~Reglages();

  int NbPanneaux() const;
  int NbItems(int panneau) const;
  Reglage& DonneReglage(int panneau, int item) const;
  std::vector<Reglage*> DonneReglagesAvecCle() const;
  Reglage* Trouve(std::string_view cle) const;

  // The union of the impacts of the settings whose value differs in the other object.
  unsigned CalculeChgmtReglages(const Reglages& autre) const;
  bool Egal(const Reglages& autre) const;
  void MetsSousRacine(Reglage& racine, int panneau);
  void PrendsValeurAleatoire();

  Affectations Serialise() const;
  std::string SerialiseEnXML() const;
  std::string SerialiseEnJSON() const;

  // All or nothing: an unknown key, a value out of range or a malformed text throws and changes no setting.
  void Deserialise(const Affectations& affectations);
  void DeserialiseDeXML(std::string_view texte) { Deserialise(LisXML(texte)); }
  void DeserialiseDeJSON(std::string_view texte) { Deserialise(LisJSON(texte)); }
  static Affectations LisXML(std::string_view texte);
  static Affectations LisJSON(std::string_view texte);

 protected:
  void CommencePanneau();
  Reglage& AjouteAuPanneau(std::unique_ptr<Reglage> reglage);
  // The source must have the same tree.
  Correspondance CopieValeurs(const Reglages& source);

 private:
  std::vector<std::vector<std::unique_ptr<Reglage>>> panneaux_;
};

}  // namespace sdd
