/*
 * Stores an integer, a text or a list of properties in a small tagged union. The factories choose
 * the kind, and sorte_ then tells the copy, the move and the destructor which pointer of the union
 * is alive. That tag must match the constructed member at all times, since the union itself
 * neither constructs nor destroys anything.
 */
#include "dictionary/property_value.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace parlix::rdico {

ValeurPropriete ValeurPropriete::DeEntier(std::uint32_t entier) {
  ValeurPropriete valeur;
  valeur.entier_ = entier;
  return valeur;
}

ValeurPropriete ValeurPropriete::DeTexte(Vue texte) {
  ValeurPropriete valeur;
  std::construct_at(&valeur.contenu_.texte, std::make_unique<const ChaineN>(texte));
  // Set after the allocation: if that throws, the value is still an integer and its destructor
  // leaves the union alone.
  valeur.sorte_ = Sorte::Texte;
  return valeur;
}

ValeurPropriete ValeurPropriete::DeMot(std::uint32_t noMot, Vue texte) {
  ValeurPropriete valeur = DeTexte(texte);
  valeur.sorte_ = Sorte::EntierEtTexte;
  valeur.entier_ = noMot;
  return valeur;
}

ValeurPropriete ValeurPropriete::DeListe(ListeProprietes liste) {
  // Checked before the count is narrowed to 16 bits, where 65536 would become 0.
  if (liste.size() > kNbMaxElements) throw std::length_error("a list of properties is too long");
  ValeurPropriete valeur;
  std::construct_at(&valeur.contenu_.elements);
  valeur.sorte_ = Sorte::Liste;
  valeur.nbElements_ = static_cast<std::uint16_t>(liste.size());
  if (!liste.empty()) {
    valeur.contenu_.elements = std::make_unique<EntreePropriete[]>(liste.size());
    std::move(liste.begin(), liste.end(), valeur.contenu_.elements.get());
  }
  return valeur;
}

ValeurPropriete ValeurPropriete::DePoids(int poids) {
  // A negative weight wraps round: -1 is stored as 0xFFFFFFFF and has to be cast back to int by
  // the reader.
  return DeListe({{Propriete::Poids, DeEntier(static_cast<std::uint32_t>(poids))}});
}

ValeurPropriete::ValeurPropriete(const ValeurPropriete& autre)
    : entier_(autre.entier_), nbElements_(autre.nbElements_), sorte_(autre.sorte_) {
  if (ATexte()) {
    std::construct_at(&contenu_.texte,
                      autre.contenu_.texte ? std::make_unique<const ChaineN>(*autre.contenu_.texte) : nullptr);
  } else if (EstListe()) {
    std::construct_at(&contenu_.elements);
    if (!autre.contenu_.elements) return;
    contenu_.elements = std::make_unique<EntreePropriete[]>(nbElements_);
    std::copy_n(autre.contenu_.elements.get(), nbElements_, contenu_.elements.get());
  }
}

// The moved value keeps its kind, without a text or elements.
ValeurPropriete::ValeurPropriete(ValeurPropriete&& autre) noexcept
    : entier_(autre.entier_), nbElements_(autre.nbElements_), sorte_(autre.sorte_) {
  if (ATexte()) std::construct_at(&contenu_.texte, std::move(autre.contenu_.texte));
  if (EstListe()) std::construct_at(&contenu_.elements, std::move(autre.contenu_.elements));
  // Keeps the count in step with the null pointer, so that DonneListe gives an empty span.
  autre.nbElements_ = 0;
}

ValeurPropriete& ValeurPropriete::operator=(ValeurPropriete autre) noexcept {
  // The parameter is already a separate value, so assigning a value to itself works, and nothing
  // can throw between the destruction and the reconstruction.
  std::destroy_at(this);
  std::construct_at(this, std::move(autre));
  return *this;
}

ValeurPropriete::~ValeurPropriete() {
  if (ATexte()) std::destroy_at(&contenu_.texte);
  if (EstListe()) std::destroy_at(&contenu_.elements);
}

const ChaineN& ValeurPropriete::DonneTexte() const {
  static const ChaineN kAucun;
  return ATexte() && contenu_.texte ? *contenu_.texte : kAucun;
}

}  // namespace parlix::rdico
