// Finds the special forms of an English text: numbers, dates, times, addresses, identifiers...
#pragma once

#include <vector>

#include "platform/core/text/special_forms.h"
#include "platform/tools/string.h"

namespace parlix {

// All detection happens during construction. A form starts and ends on token boundaries
// (DonneFrontieresJetons), and forms may overlap.
class DetecteurFormesSpecialesEN : public DetecteurFormesSpeciales {
 public:
  DetecteurFormesSpecialesEN(Vue texte, std::vector<int> frontieres);

 private:
  bool FormeEstInvalide(Vue texte, const FormeSpeciale& forme) const override;
  static bool IdentificateurEstPlausible(Vue forme);
  static FormeSpeciale ScanIdentificateur(Vue texte, int debut);
};

}  // namespace parlix
