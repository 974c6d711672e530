// The preposition or verb whose object is a bare singular countable noun, on hand-tagged sentences: the fixed
// phrases and the objects that do without an article stay false.
#include <gtest/gtest.h>

#include "support/callbacks.h"

namespace parlix {
namespace {

TEST(NomsNusDeSyntaxe, TrouventLePrepositionOuLeVerbeDUnNomNu) {
  const CasDeCondition cas[] = {
      {"PrepSuiviDUnNomSingSansDeterminant", "on", "He/PRP sat/VBD on/IN chair/NN ./.",
       "He/PRP sat/VBD on/IN the/DT chair/NN ./."},
      {"PrepSuiviDUnNomSingSansDeterminant", "under", "The/DT cat/NN slept/VBD under/IN table/NN ./.",
       "The/DT cat/NN slept/VBD under/IN tables/NNS ./."},
      {"PrepSuiviDUnNomSingSansDeterminant", "near", "She/PRP lives/VBZ near/IN airport/NN ./.",
       "We/PRP will/MD meet/VB in/IN future/NN ./.", "in"},
      {"PrepSuiviDUnNomSingSansDeterminant", "into", "He/PRP jumped/VBD into/IN car/NN ./.",
       "The/DT match/NN was/VBD at/IN stake/NN ./.", "at"},
      {"VerbeSuiviDUnNomSingSansDeterminant", "bought", "She/PRP bought/VBD car/NN ./.",
       "She/PRP bought/VBD a/DT car/NN ./."},
      // "play piano": an instrument after "play", "practise" or "learn" does without.
      {"VerbeSuiviDUnNomSingSansDeterminant", "lost", "He/PRP lost/VBD umbrella/NN ./.",
       "He/PRP plays/VBZ piano/NN ./.", "plays"},
      // A headline does without articles.
      {"DansPhraseAvecVerbe", "of", "He/PRP sat/VBD on/IN chair/NN of/IN oak/NN ./.",
       "Results/NNS of/IN survey/NN published/VBN ./."},
  };
  VerifieCasDeConditions(cas);
}

}  // namespace
}  // namespace parlix
