// A table keyed by text: open addressing, prime sizes and double hashing. No key is ever removed.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/tools/stream.h"

namespace sdd {

// The first odd number from n on that has no odd divisor up to its square root.
std::uint64_t DonneNombrePremierSuivant(std::uint64_t n);

template <class Valeur>
class TableHache {
 public:
  std::size_t Taille() const { return cases_.empty() ? kTailleInitiale : cases_.size(); }
  std::size_t Compte() const { return compte_; }

  // Null for an absent key; valid until the next insertion.
  const Valeur* Trouve(Vue cle) const {
    if (cases_.empty()) return nullptr;
    const Case& trouvee = cases_[ChercheCase(cle)];
    return trouvee && trouvee->first == cle ? &trouvee->second : nullptr;
  }
  bool Contient(Vue cle) const { return Trouve(cle) != nullptr; }

  // A key already there has its value replaced.
  Valeur& Insere(Vue cle, Valeur valeur) {
    if (cases_.empty()) cases_.resize(kTailleInitiale);
    if (compte_ == Taille() || static_cast<float>(compte_) > static_cast<float>(Taille()) * facteur_) Agrandis();
    Case& place = cases_[ChercheCase(cle)];
    if (!place) ++compte_;
    return place.emplace(cle, std::move(valeur)).second;
  }

  void Reinitialise() { *this = TableHache(); }

  // The file form keeps each entry in its slot. For values that are plain numbers.
  void Lis(FluxEntree& flux) {
    flux.Exige(flux.Lis<std::int16_t>() == kVersion, "Version non gérée");
    const int largeur = flux.Lis<std::int16_t>() & 0xFF;
    flux.Exige(flux.Lis<std::int16_t>() == 1, "Le nombre d'octets pour les infos est incorrect");
    const std::uint64_t taille = flux.LisSurNbOctets(largeur);
    const std::uint64_t compte = flux.LisSurNbOctets(largeur);
    TableHache lue;
    lue.facteur_ = flux.Lis<float>();
    flux.Exige(lue.facteur_ > 0 && lue.facteur_ < 1, "Le facteur de chargement doit être entre 0 et 1");
    if (compte == 0) return;
    flux.Exige(taille >= compte && taille <= flux.Reste() && taille == DonneNombrePremierSuivant(taille),
               "a hash table has an impossible size");
    lue.cases_.resize(taille);
    for (Case& place : lue.cases_) {
      if (flux.Lis<std::uint8_t>() == 0) continue;
      ChaineN cle = flux.LisChaine();
      place.emplace(std::move(cle), flux.Lis<Valeur>());
      ++lue.compte_;
    }
    *this = std::move(lue);
  }

  void Ecris(FluxSortie& flux) const {
    constexpr std::int16_t kLargeur = 4;
    for (std::int16_t champ : {kVersion, kLargeur, std::int16_t{1}}) flux.Ecris(champ);
    flux.EcrisSurNbOctets(Taille(), kLargeur);
    flux.EcrisSurNbOctets(compte_, kLargeur);
    flux.Ecris(facteur_);
    for (const Case& place : cases_) {
      flux.Ecris<std::uint8_t>(place.has_value());
      if (!place) continue;
      flux.EcrisChaine(place->first);
      flux.Ecris(place->second);
    }
  }

 private:
  using Case = std::optional<std::pair<ChaineN, Valeur>>;
  static constexpr std::size_t kTailleInitiale = 113;
  static constexpr std::int16_t kVersion = 100;

  // The slot of the key, else the empty one where it would go, else (in a full table) the first one tried.
  std::size_t ChercheCase(Vue cle) const {
    static constexpr std::size_t kPas[16] = {3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59};
    const std::uint64_t h = Hache(cle);
    const std::size_t taille = cases_.size(), premiere = h % taille;
    const std::size_t pas = kPas[h % 16] == taille ? kPas[(h + 1) % 16] : kPas[h % 16];
    std::size_t i = premiere;
    while (cases_[i] && cases_[i]->first != cle) {
      i = (i + pas) % taille;
      if (i == premiere) break;
    }
    return i;
  }

  void Agrandis() {
    std::vector<Case> anciennes = std::exchange(cases_, std::vector<Case>(DonneNombrePremierSuivant(2 * Taille())));
    for (Case& ancienne : anciennes) {
      if (ancienne) cases_[ChercheCase(ancienne->first)] = std::move(ancienne);
    }
  }

  std::vector<Case> cases_;
  std::size_t compte_ = 0;
  float facteur_ = 0.8f;
};

}  // namespace sdd
