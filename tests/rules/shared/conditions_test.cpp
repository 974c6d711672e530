// The shared conditions and actions, by their registered names, on hand-tagged sentences.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "rules/engine/registry.h"
#include "sentence/candidate.h"
#include "support/annotated_sentence.h"
#include "support/callbacks.h"

namespace parlix {
namespace {

// The two sentences of a row differ as little as possible, so that a failure points at one
// distinction. Often the word is the same and only its tag changes, as "cats" tagged NNS or NN, or
// only the glue, as "make" before a hyphen with or without blanks. Elsewhere a neighbour decides:
// "'d" before "go" is unambiguous, before "gone" it is not.
TEST(ConditionsPartagees, DistinguentLesCasVoisins) {
  // After the tag, a word may carry a chunk mark such as B-NP and a link to its head such as
  // "3:det". Heads are counted from 1: in "a fine day", both "a" and "fine" point to 3, which is
  // "day". The `phrase[0]` style of index used by other tests counts from 0.
  const CasDeCondition cas[] = {
      {"Adj", "running", "running/VBG water/NN", "running/VBG fast/RB"},
      {"Det", "various", "various/JJ ways/NNS", "the/DT various/JJ ways/NNS"},
      {"NomPlur", "cats", "cats/NNS", "cats/NN"},
      {"ModalSelonTag", "Will", "Will/MD Smith/NNP sing/VB", "Will/MD Jones/NNP sings/VBZ"},
      {"Modal", "will", "she/PRP will/MD go/VB", "the/DT will/MD"},
      {"ModalPasAmbigu", "'d", "he/PRP +'d/MD go/VB", "he/PRP +'d/MD gone/VBN"},
      {"AuxDo", "do", "we/PRP do/VBP not/RB know/VB", "to/TO do/VB well/RB"},
      {"AuxPerfect", "have", "we/PRP have/VBP left/VBN", "Do/VBP you/PRP have/VB one/CD ?/."},
      {"Auxiliaire", "be", "to/TO be/VB clearly/RB seen/VBN", "to/TO be/VB happy/JJ"},
      {"VerbeBeContraction", "'s", "he/PRP +'s/VBZ here/RB", "John/NNP +'s/POS car/NN"},
      {"VerbeBase", "go", "go/VB home/RB", "go/VB +-/: +between/NN"},
      {"VerbePas3eSing", "run", "they/PRP run/VBP", "the/DT run/VBP"},
      {"Intransitif", "look", "look/VB up/RP", "look/VB after/IN"},
      {"PronomPersonnelObjet", "her", "saw/VBD her/PRP$", "saw/VBD her/PRP$ car/NN"},
      {"PronomPersonnelSujetPasAmbiguObjet", "you", "you/PRP win/VBP", "for/IN you/PRP"},
      {"MesurePhysiqueNonAbregee", "pound", "weigh/VB a/DT pound/NN", "pay/VB a/DT pound/NN"},
      {"DansGroupeNominal", "new", "a/DT new/JJ car/NN", "is/VBZ new/JJ today/RB"},
      {"DansMotAvecTDUPasDansDico", "make", "a/DT make/VB +-/: +shift/NN", "a/DT make/VB -/: shift/NN"},
      {"Tiret", "-", "yes/UH -/: no/UH", "well/RB +-/: +known/VBN"},
      {"PrecedeDeComparatif", "then", "bigger/JJR then/RB", "bigger/JJR since/IN then/RB"},
      {"AdjAvecTypeMalPlace", "red", "a/DT red/JJ big/JJ car/NN", "a/DT big/JJ red/JJ car/NN"},
      {"PasPassif", "allowed", "she/PRP allowed/VBD it/PRP", "she/PRP was/VBD not/RB allowed/VBN"},
      {"VerbeCatenatifDeTypeAssume_B", "make", "make/VB him/PRP go/VB", "make/VB sure/JJ"},
      {"VerbeBaseComplementDeVerbeCatenatif", "go", "let/VB the/DT/B-NP dog/NN/I-NP go/VB",
       "know/VBP the/DT/B-NP dog/NN/I-NP go/VB"},
      {"RelationsFillesOKPourPhraseNonVerbale", "day", "a/DT/3:det fine/JJ/3:amod day/NN", "it/PRP/2:nsubj day/NN"},
      {"Date", "5", "on/IN May/NNP 5/CD", "on/IN page/NN 5/CD"},
      {"ModalOuHaveOuBeNegatif", "can", "we/PRP can/MD not/RB go/VB", "we/PRP can/MD never/RB go/VB"},
      {"PasVerbePasPonctuationPasConjonctionCoordination", "round", "a/DT round/JJ table/NN",
       "they/PRP round/VBP it/PRP"},
      {"DansSyntagmeAdverbial", "quickly", "left/VBD very/RB/B-ADVP quickly/RB/I-ADVP", "quickly/RB/B-VP left/VBD"},
      {"PasPonctDansSN", "big", "the/DT/B-NP big/JJ/I-NP dog/NN/I-NP", "is/VBZ/B-VP big/JJ/B-ADJP"},
      {"EntreDeuxPropositionsIndependantes", "and",
       "My/PRP$ old/JJ friend/NN sold/VBD cars/NNS and/CC his/PRP$ wife/NN taught/VBD music/NN ./.",
       "My/PRP$ old/JJ friend/NN sold/VBD cars/NNS and/CC taught/VBD very/RB good/JJ music/NN ./."},
      // Title case with two slips side by side; a second lower-case word apart is sentence case.
      {"TitreEnMajusculesSaufCeMot", "modern", "A/DT Short/JJ Guide/NN to/TO modern/JJ european/JJ Cooking/NN",
       "A/DT Short/JJ Guide/NN to/TO modern/JJ Cooking/NN for/IN everyone/NN"},
      {"EstDebutDeSousTitre", "the", "Rice/NN :/: the/DT Method/NN", "Rice/NN and/CC the/DT Method/NN"},
      // A third-person verb that the tagger read as a plural noun, between its subject and its object.
      {"EntreDeuxPropositionsIndependantes", "and",
       "My/PRP$ father/NN teaches/VBZ maths/NN at/IN school/NN and/CC my/PRP$ mother/NN sells/NNS books/NNS ./.",
       "My/PRP$ father/NN teaches/VBZ maths/NN at/IN school/NN and/CC my/PRP$ mother/NN sells/NNS ./."},
  };
  // The last pair shows why both halves of a row are needed. With "books" after it, "sells" passes
  // for a verb despite its plural noun tag; without an object the same word no longer makes a
  // clause, and the condition must answer false.
  VerifieCasDeConditions(cas);
}

// The word named in a row is where the action starts, but the text may take in the words after it:
// from "DIDN'T", "DIDN'T be" becomes "weren't". Where no contraction exists the negation is spelt
// out, so "don't really be" after "I" gives "am not really".
TEST(ActionsPartagees, EcriventLeRemplacement) {
  // A null last field expects no replacement, as for "sheep", whose plural is written like its
  // singular. Casing is carried over word by word: "DO YOU" gives "ARE YOU" and "DID they" gives
  // "WERE they", but the lone capital of "You" in "Do You" is dropped, giving "Are you".
  const CasDAction cas[] = {
      {"ConjugueBe", "they/PRP DIDN'T/VBD be/VB", "DIDN'T", "weren't"},
      {"ConjugueBe", "I/PRP don't/VBP really/RB be/VB", "don't", "am not really"},
      {"ConjugueBe", "we/PRP Did/VBD not/RB be/VB", "Did", "were not"},
      {"ConjugueBeSelonDoPrecAvecSujetInversay", "Don't/VBP I/PRP be/VB", "Don't", "Am I not"},
      {"ConjugueBeSelonDoPrecAvecSujetInversay", "Does/VBZ John/NNP be/VB", "Does", "Is John"},
      {"ConjugueBeSelonDoPrecAvecSujetInversay", "DID/VBD they/PRP be/VB there/RB", "DID", "WERE they"},
      {"ConjugueBeSelonDoPrecAvecSujetInversay", "DO/VBP YOU/PRP be/VB there/RB", "DO", "ARE YOU"},
      {"ConjugueBeSelonDoPrecAvecSujetInversay", "Do/VBP You/PRP be/VB there/RB", "Do", "Are you"},
      {"ConjugueBeSelonDoPrecAvecSujetInversay", "Didn't/VBD they/PRP be/VB", "Didn't", "Weren't they"},
      {"ConjugueHaveSelonDoPrecAvecSujetInversay", "Didn't/VBD he/PRP gone/VBN", "Didn't", "Had he not"},
      {"AjoutePronomPersoObjetEtMetsVerbeEnBase", "She/PRP made/VBD to/TO laugh/VB", "to", "herself laugh"},
      {"MetsVerbeEnBase", "he/PRP doesn't/VBZ", "doesn't", "don't"},
      {"MetsVerbePasBaseAmbiguAvecBaseEnBase", "can/MD found/VB", "found", "find"},
      {"MetsMotAuPlur", "two/CD sheep/NN", "sheep", nullptr},
      {"MetsNomsPlurRepetaysAuSing", "Days/NNS after/IN days/NNS", "Days", "Day after day"},
      {"MetsNomsPlurRepetaysAuSing", "days/NNS", "days", nullptr},
      {"MetsPronomPersoObjetPourDetOuPronomPossessif", "her/PRP$", "her", nullptr},
      {"TransformeThisNomSingEnTheseNomPlur", "this/DT well/RB +-/: +made/VBN child/NN", "this",
       "these well-made children"},
      {"CorrigeLaNegation", "he/PRP knew/VBD not/RB", "knew", "did not know"},
      {"CorrigeLaNegationDeHave", "we/PRP do/VBP have/VB it/PRP", "do", nullptr},
      {"SupprimeBeDeBeAgree", "she/PRP is/VBZ totally/RB agree/VB", "is", "totally agrees"},
      {"MetsAuPlurielPossessif", "these/DT child/NN +'s/POS toys/NNS", "child", "children's"},
      {"MetsAuPlurielPossessif", "those/DT box/NN +'s/POS lids/NNS", "box", "boxes'"},
  };
  // The possessive rows cover both endings: "child" takes "'s" after its irregular plural, giving
  // "children's", while "box" becomes "boxes" and takes the apostrophe alone.
  VerifieCasDActions(cas);
}

TEST(MsgAgree, NeVoitPasDoDansUnAdverbe) {
  const FonctionMessage message = Cherche(GenreRappel::Message, "MsgAgree").message;
  // A candidate without nodes is enough here, since the message has to choose its wording from
  // `remplacement`.
  CorrectionCandidate candidat;
  // "undoubtedly" contains the letters "do", so a plain search for them would take this
  // replacement for one with an auxiliary. The verb stands without "do" here, and the message must
  // say that it isn't needed.
  candidat.remplacement = u"undoubtedly agree";
  EXPECT_TRUE(message(candidat).texte.Contient(u"doesn’t need"));
  // The same candidate is reused with a real auxiliary, and the wording has to change with it. The
  // apostrophe is the curly one, in the replacement as in the texts searched for; a straight one
  // would be a different character and would not match.
  candidat.remplacement = u"doesn’t agree";
  EXPECT_TRUE(message(candidat).texte.Contient(u"conjugated with"));
}

// Each use of a capitalised noun may lean on an earlier one. Judged again through every earlier use, each of which
// does the same, forty uses would take longer than anyone waits.
TEST(MotAvecMajInitDevantEtreMin, RepondVite) {
  // The answer has to be right as well as quick, since a condition that gave up early to save time
  // could return false.
  const FonctionCondition condition = Cherche(GenreRappel::Condition, "MotAvecMajInitDevantEtreMin").condition;
  std::string ligne = "we/PRP drink/VBP Water/NN";
  // With the first one, this makes 41 uses of "Water". If each use judged all the earlier ones
  // afresh, the work would double with each use added: 1, 2, 4 and so on, up to 2 to the power 40
  // for the last, about a million million calls.
  for (int i = 0; i < 40; ++i) ligne += " and/CC they/PRP drink/VBP Water/NN";
  const PhraseAnnotee phrase(ligne + " ./.");
  // The clock starts once the sentence is built, so only the condition is timed. A steady clock is
  // not moved by changes to the system time.
  const auto debut = std::chrono::steady_clock::now();
  // The last node is the period, so the node before it is the last "Water", the one with the most
  // earlier uses to look through.
  EXPECT_TRUE(condition(phrase.hypothese().DonneDernierNoeud()->Precedent()));
  // The limit is checked only after the condition has returned: it reports a slow answer but
  // doesn't interrupt one.
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(1));
}

}  // namespace
}  // namespace parlix
