// What a dictionary says of the meaning of a word, whatever the language. Usage labels go by their numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/language.h"
#include "platform/tools/string.h"

namespace parlix {

// One definition. Its texts are plain, but for the regional spellings that docs/pages.md describes.
struct StructureDefML {
  std::uint8_t indiceSens = 0;  // its place among the senses of its word, the commonest first
  ChaineN texte = {};
  std::vector<ChaineN> exemples = {};
  std::vector<std::uint16_t> nosMarques = {};
};

// "with an object"
struct StructureDefSectionML {
  ChaineN titre = {};
  std::vector<StructureDefML> defs = {};
};

// The related senses of a word that has many.
struct StructureDefSuperSensML {
  ChaineN titre = {};
  std::vector<StructureDefSectionML> sections = {};
};

// A phrase that is listed under the word: "give up" under "give".
struct StructureSensLocML {
  ChaineN locution = {};
  std::vector<StructureDefML> defs = {};
};

struct StructureDefsMotML {
  bool AContenu() const { return !superSens.empty() || !sections.empty() || !locutions.empty(); }
  // In the order of the page, without those of the locutions.
  std::vector<const StructureDefML*> DonneDefs() const;

  std::vector<StructureDefSuperSensML> superSens = {};
  std::vector<StructureDefSectionML> sections = {};
  std::vector<StructureSensLocML> locutions = {};
};

// Word numbers are those of the main dictionary. Any number of threads may read at once.
class DonneesDefinitions {
 public:
  virtual ~DonneesDefinitions() = default;

  virtual bool ADefinitions(std::uint32_t noMot) const = 0;
  virtual std::optional<StructureDefsMotML> DonneDefsMot(std::uint32_t noMot) const = 0;
  virtual std::optional<StructureDefML> DonneDef(std::uint32_t noMot, std::uint8_t indiceSens) const = 0;
};

namespace indexdefloc {

// A place where a word is used to define another.
struct AnalogieMot {
  static constexpr std::uint8_t kDansLocution = 255;

  std::uint32_t noMot = 0;
  std::uint8_t indiceSens = 0;        // or kDansLocution
  eLangue langue = eLangue::Anglais;  // of the defined word, set by the index that was read

  bool operator==(const AnalogieMot&) const = default;
};

}  // namespace indexdefloc
}  // namespace parlix
