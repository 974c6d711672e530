#include "generators/statistics/classifier.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "platform/core/data_files.h"
#include "platform/core/skipped_data.h"
#include "platform/tools/concurrency.h"
#include "platform/tools/exceptions.h"
#include "platform/tools/system.h"

namespace parlix {
namespace {

// In LIBLINEAR's numbering. Only its logistic regressions give probabilities.
enum Solveur : std::int32_t { L2R_LR = 0, L1R_LR = 6, L2R_LR_DUAL = 7 };

struct ModeleOuvert {
  ModeleOuvert(std::string_view nom, int nombreGabarits)
      : fichier(CheminDonnees(nom)), modele(fichier.Flux(), nombreGabarits) {}

  FichierMMap fichier;
  ModeleGenEval modele;
};

DMutex gVerrou;
std::map<std::string, ClassifieurGenEval, std::less<>> gModeles;

}  // namespace

void EcrisModeleGenEval(FluxSortie& flux, DescriptionModele modele) {
  std::sort(modele.traits.begin(), modele.traits.end());
  TableHache<int> classes;
  for (const auto& [mot, etiquette] : modele.classes) classes.Insere(mot, etiquette);
  classes.Ecris(flux);
  flux.Ecris(L1R_LR);
  flux.Ecris(static_cast<std::int32_t>(modele.classes.size()));
  flux.Ecris(static_cast<std::int32_t>(modele.traits.size()));
  flux.Ecris(-1.0f);  // no bias
  flux.EcrisElias(modele.classes.size());
  for (const auto& classe : modele.classes) flux.Ecris<std::int32_t>(classe.second);

  DonneesIndexeesParNo::Redacteur poids;
  for (const auto& trait : modele.traits) {
    FluxSortie& enregistrement =
        poids.Ajoute(trait.poids.size() - std::count(trait.poids.begin(), trait.poids.end(), 0.0f));
    for (std::uint32_t classe = 0; classe < trait.poids.size(); ++classe) {
      if (trait.poids[classe] == 0) continue;
      enregistrement.Ecris(classe);
      enregistrement.Ecris(trait.poids[classe]);
    }
  }
  poids.Ecris(flux);

  std::uint32_t noTrait = 0;
  for (int gabarit = 0; gabarit < modele.nombreGabarits; ++gabarit) {
    std::vector<ChaineN> valeurs;
    DonneesIndexeesParNo::Redacteur numeros;
    while (noTrait < modele.traits.size() && modele.traits[noTrait].gabarit == gabarit) {
      valeurs.push_back(modele.traits[noTrait].valeur);
      numeros.Ajoute(1).Ecris(++noTrait);
    }
    AutomateAcycliqueMin::Ecris(flux, valeurs);
    numeros.Ecris(flux);
  }
}

ModeleGenEval::ModeleGenEval(FluxEntree flux, int nombreGabarits) {
  classes_.Lis(flux);
  const auto solveur = flux.Lis<std::int32_t>();
  flux.Exige(solveur == L2R_LR || solveur == L1R_LR || solveur == L2R_LR_DUAL, "it is no logistic model");
  const auto nombreClasses = flux.Lis<std::uint32_t>();
  flux.LisOctets(sizeof(std::int32_t) + sizeof(float));  // the number of features and the bias
  etiquettes_.resize(flux.LisCompte(sizeof(std::int32_t)));
  flux.Exige(nombreClasses >= 2 && nombreClasses == etiquettes_.size(), "its classes and its labels differ in number");
  for (int& etiquette : etiquettes_) etiquette = flux.Lis<std::int32_t>();

  const DonneesIndexeesParNo poids(flux);
  std::vector<Plage> lues(poids.Nombre());
  while (!flux.EstALaFin()) {
    Gabarit& gabarit = gabarits_.emplace_back(Gabarit{AutomateAcycliqueMin(flux), {}});
    const DonneesIndexeesParNo numeros(flux);
    for (std::uint32_t no = 0; no < gabarit.valeurs.NombreDeFormes(); ++no) {
      gabarit.plages.push_back(LisPoids(poids, numeros.PositionnePourNo(no).flux.Lis<std::uint32_t>(), lues));
    }
  }
  flux.Exige(static_cast<int>(gabarits_.size()) >= nombreGabarits, "it lacks feature templates");
}

ModeleGenEval::Plage ModeleGenEval::LisPoids(const DonneesIndexeesParNo& poids, std::uint32_t noTrait,
                                             std::vector<Plage>& lues) {
  constexpr float kPoidsMax = 1000;
  auto [compte, flux] = poids.PositionnePourNo(noTrait - 1);
  Plage& plage = lues[noTrait - 1];
  if (plage.compte > 0 || compte == 0) return plage;
  plage = {static_cast<std::uint32_t>(poids_.size()), static_cast<std::uint32_t>(compte)};
  while (compte-- > 0) {
    const auto classe = flux.Lis<std::uint32_t>();
    const auto valeur = flux.Lis<float>();
    flux.Exige(classe < NombreDeDecisions() && std::abs(valeur) <= kPoidsMax, "a weight is impossible");
    poids_.push_back({classe, valeur});
  }
  return plage;
}

std::optional<int> ModeleGenEval::DonneClasse(Vue mot) const {
  const int* etiquette = classes_.Trouve(mot);
  return etiquette ? std::optional(*etiquette) : std::nullopt;
}

std::vector<float> ModeleGenEval::DonneValeursDecision(const JeuDeTraits& traits) const {
  std::vector<float> valeurs(NombreDeDecisions());
  for (const auto& [noGabarit, valeur] : traits.DonneTraits()) {
    const Gabarit& gabarit = gabarits_[noGabarit];
    const auto no = gabarit.valeurs.NoPour(valeur);
    if (!no) continue;
    const Plage plage = gabarit.plages[*no];
    for (std::uint32_t i = plage.debut; i < plage.debut + plage.compte; ++i)
      valeurs[poids_[i].classe] += poids_[i].poids;
  }
  return valeurs;
}

std::vector<ClasseProbabilite> ModeleGenEval::DonneProbabilitesParClasse(const JeuDeTraits& traits) const {
  constexpr float kDecisionMax = 30;  // keeps the sum of the probabilities above zero
  std::vector<float> valeurs = DonneValeursDecision(traits);
  for (float& valeur : valeurs) valeur = 1 / (1 + std::exp(std::min(-valeur, kDecisionMax)));
  if (valeurs.size() == 1) valeurs.push_back(1 - valeurs[0]);
  const float somme = std::accumulate(valeurs.begin(), valeurs.end(), 0.0f);
  std::vector<ClasseProbabilite> classes;
  for (std::size_t i = 0; i < valeurs.size(); ++i) classes.push_back({etiquettes_[i], valeurs[i] / somme});
  return classes;
}

float Verdict::DonneProbabiliteClasse(Vue mot) const {
  const std::optional<int> etiquette = modele_.DonneClasse(mot);
  for (const ClasseProbabilite& classe : classes_) {
    if (classe.etiquette == etiquette) return classe.probabilite;
  }
  return 0;
}

const ClasseProbabilite& Verdict::DonneMeilleureClasse() const {
  return *std::ranges::max_element(classes_, {}, &ClasseProbabilite::probabilite);
}

float Verdict::Ecart(Vue mot) const { return DonneMeilleureClasse().probabilite - DonneProbabiliteClasse(mot); }

ClassifieurGenEval PreteClassifieur(std::string_view fichier, int nombreGabarits) {
  const StVerrouilleDMutex garde(gVerrou);
  const auto [entree, nouvelle] = gModeles.try_emplace(std::string(fichier));
  if (!nouvelle) return entree->second;
  try {
    const auto ouvert = std::make_shared<ModeleOuvert>(fichier, nombreGabarits);
    entree->second = ClassifieurGenEval(ouvert, &ouvert->modele);
  } catch (const exceptions::ExceptionFmt& erreur) {
    NoteModeleEcartay(erreur.what());
  }
  return entree->second;
}

void DechargeClassifieurs() {
  const StVerrouilleDMutex garde(gVerrou);
  gModeles.clear();
}

}  // namespace parlix
