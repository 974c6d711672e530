/*
 * Looks up the senses of a word in two steps: one file gives the sense numbers of a word, the
 * other the content of a sense by its number. Both are opened on first use and stay open for the
 * run. The free functions at the end join the two, and keep the order of the numbers, which gives
 * a sense its index.
 */
#include "dictionary/senses.h"

#include "dictionary/data/format.h"
#include "dictionary/data/huffman_codes.h"
#include "platform/core/data_files.h"

namespace parlix {
namespace {

IndexTrieSurDisque LisIndex(const FichierMMap& fichier, std::string_view signature) {
  FluxEntree flux = ApresSignature(fichier.Flux(), signature);
  return IndexTrieSurDisque(flux);
}

}  // namespace

void StructureSensAnglais::Lis(FluxEntree& flux) {
  // The texts have no tags, so their order is the format: Ecris must list the same three in the
  // same order, then the labels.
  for (ChaineN* texte : {&libelle, &sensCourt, &exemple}) *texte = CodeHuffmanSens().DecodeLeFluxAvecLongueur(flux);
  marques = LisListeMarques(flux);
}

void StructureSensAnglais::Ecris(FluxSortie& flux) const {
  for (const ChaineN* texte : {&libelle, &sensCourt, &exemple})
    CodeHuffmanSens().EncodeLeFluxAvecLongueur(flux, *texte);
  EcrisListeMarques(flux, marques);
}

// `fichier_` is declared before `sens_` and so is built first, which LisIndex needs to read from
// it.
DonneesSensAnglais::DonneesSensAnglais(const std::string& chemin)
    : fichier_(chemin), sens_(LisIndex(fichier_, kSignatureSens)) {}

StructureSensAnglais DonneesSensAnglais::DonneStructureSensAnglaise(std::uint32_t noSens) const {
  StructureSensAnglais sens;
  if (std::optional<FluxEntree> flux = sens_.Cherche(noSens)) sens.Lis(*flux);
  return sens;
}

DonneesMotNoSensAnglais::DonneesMotNoSensAnglais(const std::string& chemin)
    : fichier_(chemin), mots_(LisIndex(fichier_, kSignatureMotNoSens)) {}

std::vector<std::uint32_t> DonneesMotNoSensAnglais::DonneMotNoSens(std::uint32_t noMot) const {
  std::optional<FluxEntree> flux = mots_.Cherche(noMot);
  return flux ? LisListeNos(*flux) : std::vector<std::uint32_t>();
}

const DonneesSensAnglais& PreteDonneesSensAnglais() {
  static const DonneesSensAnglais donnees(CheminDonnees(kNomDicoSensAnglais));
  return donnees;
}

const DonneesMotNoSensAnglais& PreteDonneesMotNoSensAnglais() {
  static const DonneesMotNoSensAnglais donnees(CheminDonnees(kNomDicoMotNoSensAnglais));
  return donnees;
}

std::vector<StructureSensAnglais> DonneSensDuMot(std::uint32_t noMot) {
  std::vector<StructureSensAnglais> sens;
  for (std::uint32_t noSens : PreteDonneesMotNoSensAnglais().DonneMotNoSens(noMot)) {
    // A number without an entry still adds an empty sense, so places here match the indexes of
    // DonneStructureSensPourMot.
    sens.push_back(PreteDonneesSensAnglais().DonneStructureSensAnglaise(noSens));
  }
  return sens;
}

std::optional<StructureSensAnglais> DonneStructureSensPourMot(std::uint32_t noMot, int indice) {
  const std::vector<std::uint32_t> nos = PreteDonneesMotNoSensAnglais().DonneMotNoSens(noMot);
  // With three senses, 0 to 2 are accepted. An unknown word has an empty list, so no index fits
  // it.
  if (indice < 0 || indice >= std::ssize(nos)) return std::nullopt;
  return PreteDonneesSensAnglais().DonneStructureSensAnglaise(nos[indice]);
}

}  // namespace parlix
