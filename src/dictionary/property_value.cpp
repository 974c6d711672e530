#include "dictionary/property_value.h"

#include <algorithm>
#include <stdexcept>

namespace parlix::rdico {

ValeurPropriete ValeurPropriete::DeEntier(std::uint32_t entier) {
  ValeurPropriete valeur;
  valeur.entier_ = entier;
  return valeur;
}

ValeurPropriete ValeurPropriete::DeTexte(Vue texte) {
  ValeurPropriete valeur;
  valeur.sorte_ = Sorte::Texte;
  valeur.texte_ = std::make_unique<const ChaineN>(texte);
  return valeur;
}

ValeurPropriete ValeurPropriete::DeMot(std::uint32_t noMot, Vue texte) {
  ValeurPropriete valeur = DeTexte(texte);
  valeur.sorte_ = Sorte::EntierEtTexte;
  valeur.entier_ = noMot;
  return valeur;
}

ValeurPropriete ValeurPropriete::DeListe(ListeProprietes liste) {
  ValeurPropriete valeur;
  valeur.sorte_ = Sorte::Liste;
  if (liste.size() > kNbMaxElements) throw std::length_error("a list of properties is too long");
  valeur.nbElements_ = static_cast<std::uint16_t>(liste.size());
  if (!liste.empty()) {
    valeur.elements_ = std::make_unique<EntreePropriete[]>(liste.size());
    std::move(liste.begin(), liste.end(), valeur.elements_.get());
  }
  return valeur;
}

ValeurPropriete ValeurPropriete::DePoids(int poids) {
  return DeListe({{Propriete::Poids, DeEntier(static_cast<std::uint32_t>(poids))}});
}

ValeurPropriete::ValeurPropriete(const ValeurPropriete& autre)
    : entier_(autre.entier_), nbElements_(autre.nbElements_), sorte_(autre.sorte_) {
  if (autre.texte_) texte_ = std::make_unique<const ChaineN>(*autre.texte_);
  if (autre.elements_) {
    elements_ = std::make_unique<EntreePropriete[]>(nbElements_);
    std::copy_n(autre.elements_.get(), nbElements_, elements_.get());
  }
}

ValeurPropriete& ValeurPropriete::operator=(const ValeurPropriete& autre) {
  if (this != &autre) *this = ValeurPropriete(autre);
  return *this;
}

ValeurPropriete::~ValeurPropriete() = default;

const ChaineN& ValeurPropriete::DonneTexte() const {
  static const ChaineN kAucun;
  return texte_ ? *texte_ : kAucun;
}

}  // namespace parlix::rdico
