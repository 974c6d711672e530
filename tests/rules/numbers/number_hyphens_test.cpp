// The conditions on the parts of numbers in words, on hand-tagged sentences.
#include <gtest/gtest.h>

#include "support/callbacks.h"

namespace parlix {
namespace {

// Checks the conditions on parts of spelled-out numbers, and a few on figures and numerals,
// through a table handed to VerifieCasDeConditions. Each row sets a sentence where the condition
// must hold on a word against a close one where it must not, with a fifth field when the second
// word differs.
TEST(TraitsUnionDesNombres, DistinguentLesCasVoisins) {
  const CasDeCondition cas[] = {
      {"CardinalEnLettresPasDansCompose", "twenty", "twenty/CD +-/: +five/CD men/NNS", "five/CD +-/: +year/NN plan/NN",
       "five"},
      {"CardinalEnLettresPasDansCompose", "twenty", "aged/VBN twenty/CD +-", "a/DT five/CD +-/: +year/NN", "five"},
      {"CardinalEnLettresPasDansComposeOrdreDeGrandeurDifferent", "hundred", "five/CD +-/: +hundred/CD men/NNS",
       "hundred/CD men/NNS"},
      {"CardinalEnLettresNonPrecedayDeTDU", "five", "twenty/CD five/CD", "twenty/CD +-/: +five/CD"},
      {"DenominateurEnLettres", "thirds", "two/CD thirds/NNS", "two/CD cats/NNS", "cats"},
      {"DenominateurEnLettres", "third", "one/CD third/JJ", "twenty/CD third/JJ"},
      {"NombreDesUnites", "seven", "seven/CD", "seventy/CD", "seventy"},
      {"NombreMultipleDe10", "seventy", "seventy/CD", "seven/CD", "seven"},
      {"NombreNonMultipleDe10", "seven", "seven/CD", "seventy/CD", "seventy"},
      {"NombreNonMultipleDe10NonUnite", "twelve", "twelve/CD", "seven/CD", "seven"},
      {"NombreNonUnite", "twelve", "twelve/CD", "seven/CD", "seven"},
      {"NombreNonUniteOrdreDeGrandeurDifferent", "500", "from/IN 20/CD to/TO 500/CD", "from/IN 200/CD to/TO 500/CD"},
      {"NombreNonUniteOrdreDeGrandeurDifferent", "500", "from/IN 0/CD to/TO 500/CD", "from/IN 20/CD to/TO 0/CD", "0"},
      {"NumeralOuEnumerateur", "IV", "part/NN IV/CD", "part/NN Ivy/NNP", "Ivy"},
      {"NumeralOuEnumerateur", "AB", "item/NN AB/NNP", "item/NN Bob/NNP", "Bob"},
      {"PartieDUnNombreSaufOne", "one", "twenty/CD one/CD", "only/RB one/CD came/VBD"},
      {"DansNombreEnLettresSingulier", "five", "five/CD men/NNS", "fives/NNS", "fives"},
  };
  // For the order of magnitude, 500 is accepted after 20 and refused after 200, which has as many
  // digits. Zero has its own row: 500 passes after 0, but 0 fails after 20. "Twenty" passes before
  // "-five" and before a hyphen with nothing behind it, while "five" in "five-year" is refused.
  VerifieCasDeConditions(cas);
}

}  // namespace
}  // namespace parlix
