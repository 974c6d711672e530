// The generators of an analyser, in the order in which it calls them, and the data that they share.
#include <algorithm>

#include "analysis/analyser.h"
#include "generators/family.h"
#include "generators/statistics/generators.h"
#include "generators/weights.h"
#include "rules/engine/rule_generator.h"

namespace parlix {
namespace {

// The comma fold runs left to right, so the order of the template arguments is the order of the
// list.
template <class... Generateurs>
void Ajoute(std::vector<std::unique_ptr<GenEvalHyp>>& liste, AnalyseurEN& analyseur) {
  (liste.push_back(std::make_unique<Generateurs>(analyseur)), ...);
}

// Adds one generator for each index of kPrepositionsStatistiques, each built with its own index.
template <class Generateur>
void AjouteParPreposition(std::vector<std::unique_ptr<GenEvalHyp>>& liste, AnalyseurEN& analyseur) {
  for (std::size_t rang = 0; rang < std::size(kPrepositionsStatistiques); ++rang) {
    liste.push_back(std::make_unique<Generateur>(analyseur, rang));
  }
}

}  // namespace

void AnalyseurEN::CreeGenerateurs() {
  // A second call changes nothing. This must run before CreeGenerateursStatistiques, because a
  // list that already holds statistical generators is not empty and would never receive these.
  if (!generateurs_.empty()) return;
  Ajoute<GenEvalOrtho, GenEvalMorpho, GenEvalFlexionAdjectif, GenEvalPossessif, GenEvalDoublons, GenEvalCasseLocution,
         GenEvalAccordDetNom, GenEvalRegles, GenEvalAccordSujetVerbe, CasseDebutPhrase, AlertesLexicales>(generateurs_,
                                                                                                          *this);
}

void AnalyseurEN::CreeGenerateursStatistiques() {
  const auto statistique = [](const auto& generateur) { return generateur->DonneGenre() == GenreGenerateur::Article; };
  // The Article generator, added first below, marks the whole statistical set as present, so
  // repeated calls add no duplicates.
  if (!EstAnalyseStatistiqueActive() || std::any_of(generateurs_.begin(), generateurs_.end(), statistique)) return;
  Ajoute<GenEvalArticle, GenEvalPrep, GenEvalPrepManquante>(generateurs_, *this);
  AjouteParPreposition<GenEvalPrepSuperflue>(generateurs_, *this);
}

// The list keeps ownership of the result. Null means that no generator handles this preposition,
// as when the statistical ones were not created.
GenEvalPrepSuperflue* AnalyseurEN::DonneGenEvalPrepSuperflue(Vue preposition) const {
  for (const auto& generateur : generateurs_) {
    // The static_cast below relies on this test of the kind.
    if (generateur->DonneGenre() != GenreGenerateur::PrepSuperflue) continue;
    auto* superflue = static_cast<GenEvalPrepSuperflue*>(generateur.get());
    if (superflue->DonnePreposition() == preposition) return superflue;
  }
  return nullptr;
}

void ChargeDonneesGenerateurs() {
  if (!EstAnalyseStatistiqueActive()) return;
  PreteClassifieur(kNomDonneesGenEvalArticlesAnglais, TraitsArticle::kNbGabarits);
  PreteClassifieur(kNomDonneesGenEvalPrepAnglais, TraitsPrep::kNbGabarits);
  for (const char* fichier : kModelesPrepManquante) PreteClassifieur(fichier, TraitsPrepManquante::kNbGabarits);
  // These models share TraitsPrep with the preposition model but are prepared with a different
  // template count, kNbGabaritsSansGraphie.
  for (const char* fichier : kModelesPrepSuperflue) PreteClassifieur(fichier, TraitsPrep::kNbGabaritsSansGraphie);
}

void DechargeDonneesGenerateurs() { DechargeClassifieurs(); }

}  // namespace parlix
