#include "dictionary/property_value.h"

namespace parlix::rdico {

ValeurPropriete ValeurPropriete::DeEntier(std::uint64_t entier) { return {Sorte::Entier, entier, {}, {}}; }

ValeurPropriete ValeurPropriete::DeTexte(Vue texte) { return {Sorte::Texte, 0, texte, {}}; }

ValeurPropriete ValeurPropriete::DeMot(std::uint32_t noMot, Vue texte) {
  return {Sorte::EntierEtTexte, noMot, texte, {}};
}

ValeurPropriete ValeurPropriete::DeListe(ListeProprietes liste) { return {Sorte::Liste, 0, {}, std::move(liste)}; }

ValeurPropriete ValeurPropriete::DePoids(int poids) {
  return DeListe({{Propriete::Poids, DeEntier(static_cast<std::uint32_t>(poids))}});
}

}  // namespace parlix::rdico
