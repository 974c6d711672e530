// The definitions of words, the index of the words that they use, and the historical dictionary.
#pragma once

#include <map>

#include "dictionary/data/indexed_file.h"
#include "platform/core/pages/records.h"
#include "platform/tools/automaton.h"

namespace parlix {

class DonneesDefinitionsAnglaises final : public DonneesDefinitions {
 public:
  static constexpr std::string_view kSignature = "ParlixDefinitions1";

  static void Ecris(FluxSortie& flux, const StructureDefsMotML& defs);

  explicit DonneesDefinitionsAnglaises(const std::string& chemin) : fichier_(chemin, kSignature) {}

  // Only the words that have some content are stored.
  bool ADefinitions(std::uint32_t noMot) const override { return fichier_.Cherche(noMot).has_value(); }
  std::optional<StructureDefsMotML> DonneDefsMot(std::uint32_t noMot) const override;
  std::optional<StructureDefML> DonneDef(std::uint32_t noMot, std::uint8_t indiceSens) const override;

 private:
  FichierIndexe fichier_;
};

DonneesDefinitionsAnglaises& PreteDonneesDefinitionsAnglaises();

// Leads from the tokens of a locution to the words under which it is listed.
class AutomateJetonsMots {
 public:
  // The bytes of the file, from the word numbers of each search key.
  static std::string Compile(const std::map<ChaineN, std::vector<std::uint32_t>>& motsParLocution);

  explicit AutomateJetonsMots(const std::string& chemin);

  std::vector<std::uint32_t> DonneNosMots(Vue locution) const;

 private:
  FichierMMap projection_;
  AutomateAcycliqueMin locutions_;
  IndexTrieSurDisque mots_;
};

const AutomateJetonsMots& PreteAutomateJetonsMots();

// A text of the definitions with one spelling left of each <graphie_region>: that of the child named `variete`
// ("uk") or, when `variete` is empty, that of the child marked est_orig.
ChaineN ChoisisGraphiesRegionales(Vue texte, Vue variete);

namespace indexdefloc {

class IndexDefinitionsLocutionsAnglais {
 public:
  static constexpr std::string_view kSignature = "ParlixAnalogies2";
  enum Index { kParMot, kParChaine, kNbIndex };

  // In ascending order of their words; a place may use the word more than once, and all uses are counted.
  static void Ecris(FluxSortie& flux, std::uint32_t nbEmplois, const std::vector<AnalogieMot>& analogies);
  // The same whatever the capitals and accents.
  static std::uint64_t ClePourChaine(Vue texte);

  explicit IndexDefinitionsLocutionsAnglais(const std::string& chemin) : fichier_(chemin, kSignature, kNbIndex) {}

  // `nbEmplois`, when given, receives how many times the definitions use the word (0 when never).
  std::vector<AnalogieMot> DonneAnalogiesPourNoMot(std::uint32_t noMot, std::uint32_t* nbEmplois = nullptr) const;
  // For a word that has no page of its own.
  std::vector<AnalogieMot> DonneAnalogiesPourChaine(Vue texte, std::uint32_t* nbEmplois = nullptr) const;

 private:
  FichierIndexe fichier_;
};

const IndexDefinitionsLocutionsAnglais& PreteIndexDefinitionsLocutions();

}  // namespace indexdefloc

namespace diacro {

class DicoDiacro;
const DicoDiacro& PreteDicoDiacroEN();

}  // namespace diacro
}  // namespace parlix
