// The features of an arc. A change to them calls for a newly trained model.
#include "platform/parser/labeller.h"

#include <algorithm>
#include <utility>

namespace parlix {
namespace {

constexpr int kAucun = -1;
constexpr int kNbParentesMax = 12;  // so that a list of a thousand items takes no longer for each

}  // namespace

TraitsDesArcs::TraitsDesArcs(std::span<const MotParseur> mots, std::span<const int> tetes)
    : mots_(mots), tetes_(tetes), premiereFille_(mots.size(), kAucun), soeurSuivante_(mots.size(), kAucun) {
  // Each word goes to the front of its head's list, so walking from right to left leaves the
  // daughters in sentence order. With heads {1, root, 1}, word 2 enters first, then word 0 takes
  // it as its next sister: the list reads 0, 2.
  for (int i = std::ssize(mots) - 1; i >= 0; --i) {
    if (tetes[i] != kSansTete) soeurSuivante_[i] = std::exchange(premiereFille_[tetes[i]], i);
  }
}

// The -1 of kAucun and of kSansTete lands here too, so a missing sister, daughter or head can be
// passed without a test.
const MotParseur& TraitsDesArcs::Mot(int i) const {
  static constexpr MotParseur kAbsent;
  return i >= 0 && i < std::ssize(mots_) ? mots_[i] : kAbsent;
}

std::span<const Trait> TraitsDesArcs::DonneTraits(int mot) {
  const int tete = tetes_[mot];
  const MotParseur &fille = mots_[mot], &mere = mots_[tete];
  const bool aGauche = mot < tete;
  const Trait tags = CombineTraits(fille.tag, mere.tag);
  const Trait familles = CombineTraits(fille.famille, mere.famille);

  traits_.clear();
  int gabarit = 0;
  // The template's number seeds the hash, which keeps equal values under two templates apart.
  // Inserting or moving a call renumbers the templates after it.
  const auto ajoute = [&](auto... valeurs) { traits_.push_back(CombineTraits(++gabarit, aGauche, valeurs...)); };
  ajoute(fille.forme);
  ajoute(fille.tag);
  ajoute(mere.tag);
  ajoute(tags);
  ajoute(familles);
  ajoute(fille.forme, mere.tag);
  ajoute(fille.famille, mere.forme);
  ajoute(fille.forme, mere.forme);
  ajoute(familles, std::min(std::abs(mot - tete), 6));
  ajoute(familles, Mot(tetes_[tete]).tag, tetes_[tete] < tete);
  ajoute(familles, Mot(mot - 1).tag);
  ajoute(familles, Mot(mot + 1).tag);
  ajoute(fille.famille, Mot(mot - 1).forme);
  ajoute(fille.famille, Mot(mot + 1).forme);
  ajoute(tags, Mot(soeurSuivante_[mot]).tag);
  ajoute(fille.tag, mere.forme, Mot(premiereFille_[mot]).tag);

  const int gabaritDesFilles = gabarit;
  int nombre = 0;
  for (int i = premiereFille_[mot]; i != kAucun && nombre++ < kNbParentesMax; i = soeurSuivante_[i]) {
    // Every daughter reuses templates 17 and 18, so her features do not depend on her rank.
    gabarit = gabaritDesFilles;
    ajoute(familles, mots_[i].tag, i < mot);
    ajoute(fille.famille, mots_[i].forme, i < mot);
  }
  nombre = 0;
  // The word itself uses up a turn when it is among the first twelve. A fourteenth daughter never
  // meets the sister just before her.
  for (int i = premiereFille_[tete]; i != kAucun && nombre++ < kNbParentesMax; i = soeurSuivante_[i]) {
    if (i == mot) continue;
    gabarit = gabaritDesFilles + 2;
    ajoute(fille.famille, mere.tag, mots_[i].tag, i < mot, i < tete);
    if (soeurSuivante_[i] == mot) ajoute(familles, mots_[i].forme);
  }
  return traits_;
}

}  // namespace parlix
