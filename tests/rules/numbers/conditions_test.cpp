// The conditions of the number, date and redundancy rules, on hand-tagged sentences.
#include <gtest/gtest.h>

#include "platform/tools/string.h"
#include "sentence/candidate.h"
#include "support/annotated_sentence.h"
#include "support/callbacks.h"

namespace parlix {
namespace {

// Checks conditions and actions by their registered names, each from a table handed to a shared
// helper. A row of the first table gives a condition, a word, a sentence where the condition must
// hold on that word and a close one where it must not. The fifth field names the word to look at
// in the second sentence when it is not the same. The second table gives an action, a sentence,
// the word the span starts on and the text expected.
TEST(ConditionsDesNombres, DistinguentLesCasVoisins) {
  const CasDeCondition cas[] = {
      {"NombreArabeInferieurA10", "9", "9/CD", "10/CD", "10"},
      {"NombreArabeInferieurA10", "9th", "the/DT 9th/JJ", "the/DT 10th/JJ", "10th"},
      {"CardinalArabeEntre2101Et2109", "2105", "in/IN 2105/CD", "in/IN 2015/CD", "2015"},
      {"CardinalEnChiffresTranscriptibleEnLettres", "5", "5/CD kilometers/NNS", "5.5/CD kilometers/NNS", "5.5"},
      {"CardinalOuOrdinalEnChiffresSuperieurA9", "12", "12/CD cases/NNS", "5/CD cases/NNS", "5"},
      {"DebutNombreEnLettres", "five", "five/CD men/NNS", "zero/CD men/NNS", "zero"},
      {"DebutNombreEnLettresInferieurA32", "five", "March/NNP five/CD", "March/NNP forty/CD", "forty"},
      {"DansNombreEnLettresSaufGrandNombre", "five", "five/CD million/CD", "five/CD million/CD", "million"},
      {"NombreDecimalEnChiffres", "5.5", "5.5/CD kg/NN", "5/CD kg/NN", "5"},
      {"SuiviDUneParentheseFermante", "5", "(/( 5/CD kg/NN )/)", "5/CD kg/NN", "5"},
      {"SymboleMesureDePlusDunCaractere", "kg", "5/CD kg/NN", "5/CD g/NN", "g"},
      {"PasSuiviDUniteDeMesureNiTDU", "5", "5/CD cats/NNS", "5/CD %/NN"},
      {"FinNombreEnLettresServantDeNumerotation", "five", "in/IN chapter/NN five/CD ./.", "in/IN five/CD cats/NNS"},
      {"FinNombreEnLettresServantDeNumerotation", "two", "in/IN room/NN two/CD ./.", "at/IN age/NN two/CD ./."},
      {"PartieDeLaBible", "2", "in/IN 2/CD Kings/NNPS", "in/IN 2/CD kings/NNS"},
      {"BillionOuTrillion", "billion", "5/CD billion/CD", "5/CD million/CD", "million"},
      {"MoisDe30Jours", "April", "in/IN April/NNP", "in/IN May/NNP", "May"},
      {"MoisDe31Jours", "May", "in/IN May/NNP", "in/IN April/NNP", "April"},
      {"MoisNonSuiviDeDate", "May", "in/IN May/NNP ./.", "in/IN May/NNP 5/CD"},
      {"MoisNonSuiviDeAnneeAvecJourValideAGauche", "March", "on/IN 5/CD March/NNP ./.", "on/IN 5/CD March/NNP 2012/CD"},
      {"VerbeAdd", "added", "she/PRP added/VBD", "she/PRP joined/VBD", "joined"},
      {"VerbeComplet", "annihilated", "it/PRP annihilated/VBD", "it/PRP destroyed/VBD", "destroyed"},
      {"VerbeCompletMineur", "destroyed", "it/PRP destroyed/VBD", "it/PRP annihilated/VBD", "annihilated"},
      {"NomJeune", "puppy", "a/DT puppy/NN", "a/DT dog/NN", "dog"},
      {"PartieDuCOD", "people", "bind/VB people/NNS/1:dobj", "people/NNS/2:nsubj bind/VB"},
      {"MotSeparantVerbeDeAdverbe", "never", "never/RB", "quickly/RB", "quickly"},
  };
  // Several pairs sit on either side of a limit, such as 9 and 10, or "five" and "forty" for the
  // limit of 32. Others keep the word and change what surrounds it: "May" before a full stop, then
  // before 5. One keeps the sentence and moves the word: in "five million" the condition holds on
  // "five" and not on "million".
  VerifieCasDeConditions(cas);
}

// Each action runs from its first node to the end of the sentence; nullptr when it must give up.
TEST(ActionsDesNombres, EcriventLaCorrection) {
  // In the first two rows the second and third characters change places, so 2105 gives 2015, while
  // 21 has no third character and is refused. The next two show that only a leading "one" turns
  // into "a": 100 gives "a hundred", 200 stays "two hundred".
  const CasDAction cas[] = {
      {"InverseDeuxiemeEtTroisiemeCar", "in/IN 2105/CD", "2105", "2015"},
      {"InverseDeuxiemeEtTroisiemeCar", "in/IN 21/CD", "21", nullptr},
      {"RemplaceParNombreEnLettresCorrespondantEtRemplaceOneParA", "about/IN 100/CD", "100", "a hundred"},
      {"RemplaceParNombreEnLettresCorrespondantEtRemplaceOneParA", "about/IN 200/CD", "200", "two hundred"},
      {"RemplaceParNombreEnChiffresCorrespondant", "twenty/CD +-/: +five/CD", "twenty", "25"},
      {"RemplaceParNombreEnChiffresCorrespondant", "the/DT cat/NN", "cat", nullptr},
      {"RemplaceParNombreEnChiffresCorrespondantEtPlaceSymboleMonetaireDevant", "twenty/CD $/$", "twenty", "$20"},
      {"RemplaceNombreOrdinalEnLettresParNombreArabeCardinalCorrespondant", "March/NNP fifth/JJ", "fifth", "5"},
      {"RemplaceNombreOrdinalEnLettresParNombreArabeCardinalCorrespondant", "March/NNP fifth/NN", "fifth", "5"},
      {"RemplaceNombreOrdinalEnLettresParNombreArabeCardinalCorrespondant", "March/NNP cat/NN", "cat", nullptr},
      {"RemplaceParCardinalEnLettres", "walked/VBD 5/CD", "5", "five"},
      {"InsereTheEtMetsCardinalEnOrdinal", "on/IN 5/CD of/IN March/NNP", "5", "the 5th"},
      {"SupprimePremierNoeudEtInverseJourEtMois", "the/DT 5/CD March/NNP", "the", "March 5"},
      {"PlaceAnneeALaFin", "on/IN 2012/CD March/NNP 5/CD", "2012", "March 5, 2012"},
      {"AjouteLesMinutes", "at/IN 24/CD", "24", "24:00"},
  };
  // The span has to reach the end for the rows that gather or move words: "twenty", the hyphen and
  // "five" become 25, the currency symbol passes in front in "$20", and "2012 March 5" becomes
  // "March 5, 2012" with a comma added. "Fifth" gives 5 whether tagged JJ or NN, but "cat", also
  // NN, is refused, so the word itself has to be a number.
  VerifieCasDActions(cas);
}

}  // namespace
}  // namespace parlix
