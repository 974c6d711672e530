// The English scanners of numbers. Each reads from a token boundary and answers an empty form when it finds none.
#pragma once

#include "platform/core/text/special_forms.h"

namespace parlix::scanners {

FormeSpeciale ScanFraction(Vue texte, int debut);    // 3/4
FormeSpeciale ScanIntervalle(Vue texte, int debut);  // 1990-2000
FormeSpeciale ScanNumero(Vue texte, int debut);      // 1.2.3, 16:9, 007
FormeSpeciale ScanSommeTiret(Vue texte, int debut);  // 5.-

// After a minus sign and a blank.
FormeSpeciale ScanNegatifGroupesDecimalesGroupees(Vue texte, int debut);
FormeSpeciale ScanNegatifGroupesDecimales(Vue texte, int debut);
FormeSpeciale ScanNegatifDecimalesGroupees(Vue texte, int debut);
FormeSpeciale ScanNegatifGroupes(Vue texte, int debut);
FormeSpeciale ScanNegatifDecimal(Vue texte, int debut);

// With or without a sign.
FormeSpeciale ScanGroupesDecimalesGroupees(Vue texte, int debut);  // 1 234.567 8
FormeSpeciale ScanGroupesDecimales(Vue texte, int debut);          // 1,234.5
FormeSpeciale ScanDecimalesGroupeesVirgule(Vue texte, int debut);  // 3,141 59
FormeSpeciale ScanDecimalesGroupeesPoint(Vue texte, int debut);    // 3.141 59
FormeSpeciale ScanGroupes(Vue texte, int debut);                   // 1,234 and 1,000th
FormeSpeciale ScanDecimalVirgule(Vue texte, int debut);            // 12,5
FormeSpeciale ScanDecimalPoint(Vue texte, int debut);              // 3.14 and .5
FormeSpeciale ScanNombreEntier(Vue texte, int debut);              // 42, 21st and 1990s

FormeSpeciale ScanRomainMajuscules(Vue texte, int debut);  // XIV and XIVth
FormeSpeciale ScanRomainMinuscules(Vue texte, int debut);

}  // namespace parlix::scanners
