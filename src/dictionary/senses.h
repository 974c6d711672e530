// The senses of the words of the main dictionary.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/codes/usage_label.h"
#include "dictionary/data/sorted_index.h"
#include "platform/tools/system.h"

namespace parlix {

inline constexpr std::string_view kSignatureSens = "ParlixSens1";
inline constexpr std::string_view kSignatureMotNoSens = "ParlixMotNoSens1";

struct StructureSensAnglais {
  ChaineN libelle;    // a word or two that tell it from the others: "depository financial institution"
  ChaineN sensCourt;  // its definition
  ChaineN exemple;    // may be empty
  std::vector<Marque> marques;

  void Lis(FluxEntree& flux);
  void Ecris(FluxSortie& flux) const;
};

class DonneesSensAnglais {
 public:
  explicit DonneesSensAnglais(const std::string& chemin);
  // All empty for an unknown number.
  StructureSensAnglais DonneStructureSensAnglaise(std::uint32_t noSens) const;

 private:
  FichierMMap fichier_;
  IndexTrieSurDisque sens_;
};

class DonneesMotNoSensAnglais {
 public:
  explicit DonneesMotNoSensAnglais(const std::string& chemin);
  // The commonest first. The index of a sense is its place in this list, from 0.
  std::vector<std::uint32_t> DonneMotNoSens(std::uint32_t noMot) const;

 private:
  FichierMMap fichier_;
  IndexTrieSurDisque mots_;
};

const DonneesSensAnglais& PreteDonneesSensAnglais();
const DonneesMotNoSensAnglais& PreteDonneesMotNoSensAnglais();

std::vector<StructureSensAnglais> DonneSensDuMot(std::uint32_t noMot);
std::optional<StructureSensAnglais> DonneStructureSensPourMot(std::uint32_t noMot, int indice);

}  // namespace parlix
