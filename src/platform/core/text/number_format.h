// Reading and writing the group separators and the decimal mark of a number in figures.
#pragma once

#include "platform/tools/string.h"

namespace parlix {

// Each is 0 when the number has none.
struct FormatNombre {
  char16_t separateur = 0;  // between the groups of the integer part
  char16_t marqueDecimale = 0;
  char16_t separateurDecimales = 0;  // between the groups of the decimal part
  bool groupesValides = true;        // false for "1,23,456", which is best left as it is
};

// A lone mark before three digits ("3.141", "3,141") is decimal when it is the preferred one.
FormatNombre DetermineFormatNombre(Vue nombre, char16_t marquePreferee = u'.');

// Writes the given digits with the given signs, between whatever stands before the first figure and
// after the last figure of the model (a sign, an ordinal suffix). A part that is not regrouped is
// written without separators.
ChaineN FormateNombre(Vue modele, Vue entiers, Vue decimales, char16_t separateur, char16_t marqueDecimale,
                      bool groupeEntiers, bool groupeDecimales);

// Number of non-empty pieces between the separators.
int DonneNbJeton(Vue texte, char16_t separateur);
ChaineN CopieChiffres(Vue texte);
int DonneLgSansZerosFinaux(Vue chiffres);

}  // namespace parlix
