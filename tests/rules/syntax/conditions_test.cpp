// The conditions of the syntax topics on hand-tagged sentences: each holds in one sentence and not in the one beside
// it, where the cases that the rules rely on differ.
#include <gtest/gtest.h>

#include "support/callbacks.h"

namespace parlix {
namespace {

TEST(ConditionsDeSyntaxe, DistinguentLesCasVoisins) {
  const CasDeCondition cas[] = {
      // Missing words: a particle before "'s" is no verb; "like" ahead stands for the subject.
      {"NonSuiviDeSonSujet", "is", "it/PRP is/VBZ like/IN a/DT dog/NN ?/.",
       "it/PRP is/VBZ a/DT dog/NN like/IN that/DT"},
      {"IsOuWasPasDansQuestion", "is", "it/PRP is/VBZ late/JJ ./.", "is/VBZ it/PRP late/JJ ?/."},
      {"VerbeDoPasParticipePasGerondif", "do", "I/PRP do/VB it/PRP", "I/PRP have/VBP done/VBN it/PRP", "done"},
      {"DansPhraseDeclarative", "he", "he/PRP left/VBD ./.", "did/VBD he/PRP leave/VB ?/."},
      {"ConjonctionSubordinationSaufThatEtAsEtNotOnly", "because", "I/PRP left/VBD because/IN it/PRP rained/VBD",
       "I/PRP left/VBD as/IN it/PRP rained/VBD", "as"},
      // Superfluous words: the same word at the edge of an expression, in the same casing.
      {"CommenceParGraphieAGauche", "wherever", "where/WRB wherever/WRB", "We/PRP wherever/WRB"},
      {"Mot2Ou3Lettres", "cat", "the/DT cat/NN", "an/DT apple/NN", "an"},
      // Prepositions: a day of the month, a time of day, a preposition that is also a conjunction.
      {"NonJourDuMois", "32", "on/IN 32/CD", "on/IN 31/CD", "31"},
      {"AtFautif", "at", "at/IN Monday/NNP", "at/IN 10:30/CD"},
      {"PrepPasAt", "from", "from/IN London/NNP", "at/IN home/NN", "at"},
      {"PrepPasWith", "from", "from/IN London/NNP", "with/IN John/NNP", "with"},
      {"PrepPasAboutNiAt", "with", "nervous/JJ with/IN them/PRP", "nervous/JJ at/IN them/PRP", "at"},
      {"PrepPasBy", "from", "shocked/JJ from/IN it/PRP", "shocked/JJ by/IN it/PRP", "by"},
      {"DansPhraseAuPassay", "in", "he/PRP went/VBD in/IN", "he/PRP had/VBD gone/VBN in/IN"},
      // Word order: a frequency adverb after a modal, a question word inside a statement.
      {"AdvFrequenceNonPrecedayDeModalNiAuxiliaire", "always", "she/PRP always/RB is/VBZ",
       "she/PRP can/MD not/RB always/RB come/VB"},
      {"InterrogatifEnMilieuDePhrase", "where", "I/PRP wonder/VBP where/WRB he/PRP is/VBZ ./.",
       "Where/WRB is/VBZ he/PRP ?/.", "Where"},
      {"OrdinalInferieurA100SaufSecond", "third", "the/DT third/JJ day/NN", "the/DT second/JJ day/NN", "second"},
      {"PasVerbe", "blorp", "a/DT blorp/NN", "they/PRP blorp/VB"},
      {"PostpositiveAdj", "galore", "prizes/NNS galore/JJ", "prizes/NNS big/JJ", "big"},
      // Articles: a name alone, or the first word of a compound.
      {"UKPasSuiviDeNomNiTDUDebutPhrase", "UK", "UK/NNP voted/VBD to/TO leave/VB ./.",
       "UK/NNP law/NN applies/VBZ here/RB ./."},
      {"DansSNDebutPhraseSansDeterminant", "Student",
       "Student/NN/B-NP/3:nsubj must/MD/B-VP/3:aux register/VB/I-VP before/IN/B-PP the/DT/B-NP class/NN/I-NP ./.",
       "The/DT/B-NP student/NN/I-NP must/MD/B-VP register/VB/I-VP before/IN the/DT class/NN ./.", "student"},
      {"LastOuNext", "next", "next/JJ week/NN", "this/DT week/NN", "this"},
      {"VerbeBeSing", "was", "I/PRP was/VBD", "they/PRP were/VBD", "were"},
  };
  VerifieCasDeConditions(cas);
}

}  // namespace
}  // namespace parlix
