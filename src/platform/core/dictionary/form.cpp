/*
 * Replaces the characters that hold a spelling and its base form, or moves them to a place owned
 * elsewhere, and keeps the ownership bit in step so that only owned characters are freed.
 */
#include "platform/core/dictionary/form.h"

#include <stdexcept>

namespace parlix::rdico {

void TextesForme::Mets(Vue forme, Vue canonique) {
  // The lengths are kept in 31 bits, so a longer text would be cut. The throw comes before any
  // change.
  if (forme.size() > kLongueurMax || canonique.size() > kLongueurMax) {
    throw std::length_error("a dictionary form is too long");
  }
  const bool enTete = forme.starts_with(canonique);
  const std::size_t longueur = forme.size() + (enTete ? 0 : canonique.size());
  // Both views may lie in the characters that this replaces.
  char16_t* texte = longueur == 0 ? nullptr : new char16_t[longueur];
  std::copy(forme.begin(), forme.end(), texte);
  if (!enTete) std::copy(canonique.begin(), canonique.end(), texte + forme.size());
  Libere();
  texte_ = texte;
  propre_ = texte != nullptr;
  longueurForme_ = static_cast<std::uint32_t>(forme.size());
  longueurCanonique_ = static_cast<std::uint32_t>(canonique.size());
  canoniqueApres_ = !enTete;
}

void TextesForme::Loge(char16_t* place) {
  const std::size_t longueur = Longueur();
  if (longueur == 0) return;
  std::copy(texte_, texte_ + longueur, place);
  // This also clears the ownership bit, so `place` is not freed later.
  Libere();
  texte_ = place;
}

}  // namespace parlix::rdico
