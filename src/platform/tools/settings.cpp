#include "platform/tools/settings.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <random>

#include "platform/tools/exceptions.h"

namespace sdd {
namespace {

constexpr int kNombreMin = 1;
constexpr int kNombreMax = 999;

bool EstBooleen(const Reglage& reglage) {
  return reglage.DonneType() == kTypeReglageCaseACocher || reglage.DonneType() == kTypeReglageGroupeCoche;
}

std::optional<int> LisValeur(const Reglage& reglage, const std::string& texte) {
  if (EstBooleen(reglage) && (texte == "true" || texte == "false")) return texte == "true";
  int valeur = 0;
  const char* fin = texte.data() + texte.size();
  const auto [arret, erreur] = std::from_chars(texte.data(), fin, valeur);
  if (erreur != std::errc() || arret != fin || !reglage.Accepte(valeur)) return std::nullopt;
  return valeur;
}

std::string DecrisValeursPermises(const Reglage& reglage) {
  std::vector<int> valeurs = reglage.DonneValeursPermises();
  if (valeurs.empty()) return std::to_string(kNombreMin) + " to " + std::to_string(kNombreMax);
  std::sort(valeurs.begin(), valeurs.end());
  std::string texte;
  for (const int valeur : valeurs) texte += (texte.empty() ? "" : ", ") + std::to_string(valeur);
  return texte;
}

}  // namespace

Reglage::Reglage(TypeReglage type, ChaineN titre, Reglage* parent, ChaineN explication, unsigned impact,
                 std::string cle, unsigned options)
    : type_(type),
      titre_(std::move(titre)),
      explication_(std::move(explication)),
      cle_(std::move(cle)),
      impact_(impact),
      options_(options) {
  if (parent) parent->AjouteEnfant(*this);
}

// Host and module graft nodes on each other's trees, so either end of a link may go first.
Reglage::~Reglage() {
  QuitteParent();
  for (Reglage* enfant : enfants_) enfant->parent_ = nullptr;
}

void Reglage::QuitteParent() {
  if (parent_) std::erase(parent_->enfants_, this);
  parent_ = nullptr;
}

void Reglage::AjouteEnfant(Reglage& enfant) {
  enfant.QuitteParent();
  enfants_.push_back(&enfant);
  enfant.parent_ = this;
}

void Reglage::InsereEnfantAuDebut(Reglage& enfant) {
  AjouteEnfant(enfant);
  std::rotate(enfants_.begin(), enfants_.end() - 1, enfants_.end());
}

std::vector<int> Reglage::DonneValeursPermises() const {
  if (EstBooleen(*this)) return {0, 1};
  std::vector<int> valeurs = valeursSansChoix_;
  for (const Reglage* enfant : enfants_) valeurs.push_back(enfant->valeur_);
  return valeurs;
}

bool Reglage::Accepte(int valeur) const {
  if (type_ == kTypeReglageNombre) return valeur >= kNombreMin && valeur <= kNombreMax;
  const std::vector<int> permises = DonneValeursPermises();
  return std::find(permises.begin(), permises.end(), valeur) != permises.end();
}

ReglageDeTypeBooleen::ReglageDeTypeBooleen(TypeReglage type, ChaineN titre, Reglage* parent, ChaineN explication,
                                           unsigned impact, std::string cle, bool valeur)
    : Reglage(type, std::move(titre), parent, std::move(explication), impact, std::move(cle)) {
  MetsValeur(valeur);
}

ReglageDeTypeEntier::ReglageDeTypeEntier(TypeReglage type, ChaineN titre, Reglage* parent, ChaineN explication,
                                         unsigned impact, std::string cle, int valeur, unsigned options)
    : Reglage(type, std::move(titre), parent, std::move(explication), impact, std::move(cle), options) {
  MetsValeur(valeur);
}

ReglageAction::ReglageAction(TypeReglage type, ChaineN titre, Reglage* parent, ChaineN explication, std::string action,
                             int etiquette, std::string icone, unsigned options)
    : Reglage(type, std::move(titre), parent, std::move(explication), kImpactAucun, {}, options),
      action(std::move(action)),
      etiquette(etiquette),
      icone(std::move(icone)) {}

Reglages::Reglages() = default;
Reglages::~Reglages() = default;

int Reglages::NbPanneaux() const { return static_cast<int>(panneaux_.size()); }
int Reglages::NbItems(int panneau) const { return static_cast<int>(panneaux_.at(panneau).size()); }
Reglage& Reglages::DonneReglage(int panneau, int item) const { return *panneaux_.at(panneau).at(item); }

void Reglages::CommencePanneau() { panneaux_.emplace_back(); }
Reglage& Reglages::AjouteAuPanneau(std::unique_ptr<Reglage> reglage) {
  return *panneaux_.back().emplace_back(std::move(reglage));
}

std::vector<Reglage*> Reglages::DonneReglagesAvecCle() const {
  std::vector<Reglage*> reglages;
  for (const auto& panneau : panneaux_) {
    for (const auto& reglage : panneau) {
      if (!reglage->DonneCle().empty()) reglages.push_back(reglage.get());
    }
  }
  return reglages;
}

Reglage* Reglages::Trouve(std::string_view cle) const {
  for (Reglage* reglage : DonneReglagesAvecCle()) {
    if (reglage->DonneCle() == cle) return reglage;
  }
  return nullptr;
}

Reglages::Correspondance Reglages::CopieValeurs(const Reglages& source) {
  Correspondance noeuds;
  for (int panneau = 0; panneau < NbPanneaux(); ++panneau) {
    for (int item = 0; item < NbItems(panneau); ++item) {
      const auto [original, copie] =
          noeuds.emplace_back(&source.DonneReglage(panneau, item), &DonneReglage(panneau, item));
      copie->MetsValeur(original->ValeurEntier());
    }
  }
  return noeuds;
}

unsigned Reglages::CalculeChgmtReglages(const Reglages& autre) const {
  unsigned impacts = kImpactAucun;
  for (const Reglage* reglage : DonneReglagesAvecCle()) {
    const Reglage* pendant = autre.Trouve(reglage->DonneCle());
    if (!pendant || pendant->ValeurEntier() != reglage->ValeurEntier()) impacts |= reglage->DonneImpact();
  }
  return impacts;
}

bool Reglages::Egal(const Reglages& autre) const { return Serialise() == autre.Serialise(); }

void Reglages::MetsSousRacine(Reglage& racine, int panneau) { racine.AjouteEnfant(DonneReglage(panneau, 0)); }

void Reglages::PrendsValeurAleatoire() {
  std::mt19937 hasard(std::random_device{}());
  const auto entre = [&](int min, int max) { return std::uniform_int_distribution(min, max)(hasard); };
  for (Reglage* reglage : DonneReglagesAvecCle()) {
    const std::vector<int> valeurs = reglage->DonneValeursPermises();
    reglage->MetsValeur(valeurs.empty() ? entre(kNombreMin, kNombreMax)
                                        : valeurs[entre(0, static_cast<int>(valeurs.size()) - 1)]);
  }
}

Reglages::Affectations Reglages::Serialise() const {
  Affectations affectations;
  for (const Reglage* reglage : DonneReglagesAvecCle()) {
    affectations.emplace_back(reglage->DonneCle(), std::to_string(reglage->ValeurEntier()));
  }
  return affectations;
}

void Reglages::Deserialise(const Affectations& affectations) {
  std::vector<std::pair<Reglage*, int>> valeurs;
  for (const auto& [cle, texte] : affectations) {
    Reglage* reglage = Trouve(cle);
    if (!reglage) throw exceptions::ExceptionFmt("unknown setting '" + cle + "'");
    const std::optional<int> valeur = LisValeur(*reglage, texte);
    if (!valeur) {
      throw exceptions::ExceptionFmt("setting " + cle + " cannot be '" + texte + "'; it takes " +
                                     DecrisValeursPermises(*reglage));
    }
    valeurs.emplace_back(reglage, *valeur);
  }
  for (const auto& [reglage, valeur] : valeurs) reglage->MetsValeur(valeur);
}

}  // namespace sdd
