// Writes and reads the chunker's model.
#include "platform/chunker/chunk_model.h"

namespace parlix {
namespace {

constexpr std::string_view kSignature = "CHUNKER 1";
constexpr PoidsDeClassifieur kFinDeSuite = {-1, 0};

template <class Liste>
void EcrisListe(FluxSortie& flux, const Liste& liste) {
  flux.EcrisElias(liste.size());
  for (const auto& element : liste) flux.Ecris(element);
}

template <class Liste>
void LisListe(FluxEntree& flux, Liste& liste) {
  constexpr std::size_t kTaille = sizeof(typename Liste::value_type);
  liste.resize(flux.LisCompte(kTaille));
  if (!liste.empty()) std::memcpy(liste.data(), flux.LisOctets(liste.size() * kTaille).data(), liste.size() * kTaille);
}

}  // namespace

std::string ModeleChunkeur::CleDeTraits(std::span<const std::uint32_t> traits) {
  return std::string(reinterpret_cast<const char*>(traits.data()), traits.size_bytes());
}

void ModeleChunkeur::Ecris(FluxSortie& flux, const GabaritTraits& gabarit, std::span<const std::string> classes,
                           std::span<const ClassifieurDePaire> classifieurs,
                           const std::map<std::string, std::int32_t>& traits,
                           const std::map<std::string, std::vector<PoidsDeClassifieur>>& combinaisons) {
  std::vector<PoidsDeClassifieur> suites;
  std::map<std::string, std::int32_t> debuts;
  for (const auto& [cle, suite] : combinaisons) {
    // A run ends where the classifiers stop increasing, which the next run may not see to by itself.
    if (!suites.empty() && suite.front().classifieur > suites.back().classifieur) suites.push_back(kFinDeSuite);
    debuts[cle] = static_cast<std::int32_t>(suites.size());
    suites.insert(suites.end(), suite.begin(), suite.end());
  }
  flux.EcrisOctets(kSignature);
  EcrisListe(flux, gabarit.simples);
  EcrisListe(flux, gabarit.sacsDeMots);
  EcrisListe(flux, gabarit.etiquettes);
  flux.EcrisElias(classes.size());
  for (const std::string& classe : classes) EcrisListe(flux, classe);
  EcrisListe(flux, classifieurs);
  EcrisListe(flux, suites);
  DoubleTableau::Ecris(flux, traits);
  DoubleTableau::Ecris(flux, debuts);
}

ModeleChunkeur::ModeleChunkeur(FluxEntree flux) {
  flux.LisSignature(kSignature);
  for (auto* places : {&gabarit_.simples, &gabarit_.sacsDeMots}) {
    LisListe(flux, *places);
    for (const GabaritTraits::Place& place : *places) {
      flux.Exige(place.colonne >= 0 && place.colonne < GabaritTraits::kNbColonnes, "a feature names no column");
    }
  }
  LisListe(flux, gabarit_.etiquettes);
  classes_.resize(flux.LisCompte());
  flux.Exige(!classes_.empty(), "it has no class");
  for (std::string& classe : classes_) LisListe(flux, classe);
  LisListe(flux, classifieurs_);
  for (const ClassifieurDePaire& classifieur : classifieurs_) {
    flux.Exige(classifieur.classePositive < classes_.size() && classifieur.classeNegative < classes_.size(),
               "a classifier names no class");
  }
  LisListe(flux, suites_);
  for (const PoidsDeClassifieur& poids : suites_) {
    flux.Exige(poids.classifieur < std::ssize(classifieurs_), "a weight names no classifier");
  }
  traits_ = DoubleTableau(flux);
  combinaisons_ = DoubleTableau(flux);
  flux.Exige(flux.EstALaFin(), "it goes on after its end");
}

void ModeleChunkeur::AjouteSuite(std::size_t debut, std::span<double> scores) const {
  int precedent = -1;
  for (std::size_t i = debut; i < suites_.size() && suites_[i].classifieur > precedent; ++i) {
    precedent = suites_[i].classifieur;
    scores[precedent] += suites_[i].poids;
  }
}

}  // namespace parlix
