/*
 * Builds and queries a tree of filters linked by plain pointers: each node knows its parent and
 * children but owns neither, and paths and ancestry are found by climbing the parents.
 */
#include "platform/core/views/filter.h"

#include <algorithm>

namespace parlix {

Filtre::Filtre(const char* texte, const Filtre* associe, bool invisible)
    : texte_(texte), associe_(associe), invisible_(invisible) {}

Filtre::~Filtre() = default;

ChaineN Filtre::DonneChaine() const { return DepuisUtf8(texte_); }

ChaineN Filtre::DonneChemin() const {
  return parent_ ? Formate(u"%s/%s", parent_->DonneChemin(), DonneChaine()) : DonneChaine();
}

IdArticle Filtre::DonneIdArticle() const { return {}; }

Reglage* Filtre::DonneRacineReglages() const { return nullptr; }

bool Filtre::DescendantDeOuEgal(const Filtre* ancetre) const {
  return this == ancetre || (parent_ && parent_->DescendantDeOuEgal(ancetre));
}

// With a null suivant, or one that is not a child here, std::find gives the end and enfant is
// appended.
void Filtre::AjouteEnfantAvant(Filtre* enfant, const Filtre* suivant) {
  enfant->parent_ = this;
  enfants_.insert(std::find(enfants_.begin(), enfants_.end(), suivant), enfant);
}

}  // namespace parlix
