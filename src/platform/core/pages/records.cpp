/*
 * Lists a word's definitions as pointers into its record, grouped senses first, then the ungrouped
 * sections; they hold only while the record stays unchanged.
 */
#include "platform/core/pages/records.h"

namespace parlix {

std::vector<const StructureDefML*> StructureDefsMotML::DonneDefs() const {
  std::vector<const StructureDefML*> defs;
  const auto ajoute = [&](const std::vector<StructureDefSectionML>& liste) {
    for (const StructureDefSectionML& section : liste) {
      for (const StructureDefML& def : section.defs) defs.push_back(&def);
    }
  };
  for (const StructureDefSuperSensML& groupe : superSens) ajoute(groupe.sections);
  ajoute(sections);
  return defs;
}

}  // namespace parlix
