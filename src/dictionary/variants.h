// The spelling variants that word information hands to the host: "colour" or "color", "learnt" or "learned".
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/dictionary/variant.h"

namespace sdd {
class FluxEntree;
}

namespace parlix {

enum class SorteVariante : int {
  Regionale = 0,
  Pluriel = 1,
  FormeVerbale = 2,
  ParticipePasse = 3,
  Passe = 4,
  ConsonneDoublee = 5,
};

class JeuDeVariantesEN final : public JeuDeVariantes {
 public:
  JeuDeVariantesEN(std::uint32_t noMot, SorteVariante sorte) : noMot_(noMot), sorte_(sorte) {}

  std::uint32_t DonneNoMot() const { return noMot_; }
  SorteVariante DonneSorte() const { return sorte_; }
  eLangue DonneLangue() const override { return eLangue::Anglais; }
  bool EstInferieur(const JeuDeVariantes& autre) const override;
  void EcrisDonnees(FluxSortie& flux) const override;

 private:
  std::uint32_t noMot_;
  SorteVariante sorte_;
};

// Throws when the stream holds another version, or no variant set.
std::unique_ptr<JeuDeVariantesEN> LisJeuDeVariantesEN(FluxEntree& flux);

class VarianteEN final : public Variante {
 public:
  VarianteEN(JeuDeVariantesEN jeu, Vue graphie, int indiceForme = -1)
      : jeu_(jeu), graphie_(graphie), indiceForme_(indiceForme) {}

  const JeuDeVariantesEN& Jeu() const override { return jeu_; }
  const ChaineN& FormeCanonique() const override { return graphie_; }
  std::uint32_t DonneNoMot() const { return jeu_.DonneNoMot(); }
  // For a verb form, its place among the competing forms; otherwise -1.
  int DonneIndiceForme() const { return indiceForme_; }
  bool EstInferieur(const Variante& autre) const override;

 private:
  JeuDeVariantesEN jeu_;
  ChaineN graphie_;
  int indiceForme_;
};

enum class RoleVariante { AvantCorrection = 0, ApresCorrection = 1, Seule = 2 };

// What NoeudEN::AjouteVariantes appends.
struct VarianteAvecRole {
  VarianteEN variante;
  RoleVariante role;
};

}  // namespace parlix
