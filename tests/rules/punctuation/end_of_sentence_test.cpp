// The actions and messages of the rules on how a sentence ends, by their registered names, on hand-tagged sentences.
#include <gtest/gtest.h>

#include <string>

#include "rules/engine/registry.h"
#include "sentence/candidate.h"
#include "support/annotated_sentence.h"
#include "support/callbacks.h"

namespace parlix {
namespace {

// From the node written `premier` to the last one of the sentence, or to the node written `dernier`.
CorrectionCandidate Candidat(const PhraseAnnotee& phrase, std::string_view premier, const char* dernier = nullptr) {
  // Without `dernier` the span runs to the sentence's last node. For "it ended ." and `premier`
  // ".", both ends are then the same node. A named `dernier` keeps the rest of the sentence out:
  // "early" to "however" leaves "the roads" outside the span.
  const NoeudEN* fin = dernier ? phrase[dernier] : phrase.hypothese().DonneDernierNoeud();
  // The candidate is handed pointers to nodes of `phrase`, so the caller's sentence has to outlive
  // the candidate. The message passed here is a default one, since the tests read only what the
  // callback writes into the candidate or returns.
  return CorrectionCandidate(phrase[premier], fin, MessageCandidat(), GenreGenerateur::Regles, 0.0, nullptr);
}

// The expected text replaces the span alone, not the sentence. For "it was raining so , we left",
// the span from "raining" to "," gives "raining, so", and "we left" is no part of the result. The
// sign-inserting action goes further: its span starts at "going", yet the replacement is just "?",
// without the word.
TEST(FinDePhrase, LesSignesEnTropSontRetires) {
  const struct {
    const char* action;
    const char* phrase;
    // Written as the word stands in the sentence, without the leading plus or the tags. The plus
    // glues a word to the one before it: "one +, +two" has no blank on either side of the comma.
    const char* premier;
    // Null takes the span to the end of the sentence, so a row whose span stops earlier has to
    // name its last word.
    const char* dernier;
    const char* attendu;  // null when the action gives up
  } cas[] = {
      {"SupprimePointOuCaractereFinal", "it/PRP ended/VBD +././.", ".", nullptr, ""},
      {"SupprimePointOuCaractereFinal", "it/PRP ended/VBD +.,/.", ".,", nullptr, ","},
      {"SupprimePointOuCaractereFinal", "he/PRP left/VBD +?./.", "?.", nullptr, "?"},
      {"SupprimePointOuCaractereFinal", "and/CC etc../FW", "etc..", nullptr, "etc."},
      // The closing mark and the sign change places, the straight mark made curly.
      {"InverseGuilFermantEtPonct", "said/VBD stop/VB +\"/'' +././.", "\"", nullptr, ".”"},
      {"InverseGuilFermantEtPonct", "called/VBD it/PRP bargain/NN +././. +”/''", ".", nullptr, "”."},
      // "etc.”." would keep two periods.
      {"InverseGuilFermantEtPonct", "apples/NNS etc./FW +”/'' +././.", "”", nullptr, nullptr},
      {"SupprimePointSuperfluDansPointGuilFermantPoint", "said/VBD +“/`` Stop/VB +././. +”/'' +././.", ".", nullptr,
       ".”"},
      {"AjoutePointHoweverOuMoreover", "we/PRP left/VBD early/RB +,/, however/RB the/DT roads/NNS", "early", "however",
       "early. However"},
      // The comma goes before the conjunction that it followed.
      {"DeplaceVirgDeFinAApresPremierMot", "it/PRP was/VBD raining/VBG so/RB +,/, we/PRP left/VBD", "raining", ",",
       "raining, so"},
      {"DeplaceVirgDeFinAApresPremierMot", "that/IN of/IN course/NN +,/, he/PRP left/VBD", "that", ",",
       "that, of course"},
      // The sign that the sentence lacks: a question mark after an inversion, a period after a statement.
      {"InserePointOuPointInterro", "Where/WRB are/VBP you/PRP going/VBG", "going", nullptr, "?"},
      {"InserePointOuPointInterro", "It/PRP was/VBD late/JJ", "late", nullptr, "."},
      {"RemplaceParPointOuPointInterro", "Can/MD you/PRP help/VB +.?/.", ".?", nullptr, "?"},
      {"RemplaceParPointOuPointInterro", "It/PRP ended/VBD +.?/.", ".?", nullptr, "."},
  };
  // The names are bound by position, not by field name: `nom` takes `action` and `ligne` takes
  // `phrase`. All five fields are C strings, so swapping two of them in the struct would still
  // compile and silently mix the columns.
  for (const auto& [nom, ligne, premier, dernier, attendu] : cas) {
    const PhraseAnnotee phrase(ligne);
    CorrectionCandidate candidat = Candidat(phrase, premier, dernier);
    // The action both fills the candidate and returns whether it has something to propose, so it
    // has to run before `remplacement` is read. A row with a null `attendu` passes here when the
    // action returns false.
    ASSERT_EQ(Cherche(GenreRappel::Action, nom).action(candidat), attendu != nullptr) << nom << ": " << ligne;
    // The test for null comes first because a string can't be compared with a null pointer. For a
    // row where the action gives up, `remplacement` is therefore not checked at all.
    EXPECT_TRUE(!attendu || VersUtf8(candidat.remplacement) == attendu)
        << nom << ": " << VersUtf8(candidat.remplacement) << " for " << attendu;
  }
}

// "Is" at the head may start a statement cut short, so the language model decides there; elsewhere the question
// mark wins.
TEST(FinDePhrase, LePointDInterrogationLaisseDecideLeModeleDevantIs) {
  const FonctionAction action = Cherche(GenreRappel::Action, "RemplaceParPointInterroEtAjusteScore").action;
  const struct {
    const char* ligne;
    double poids;
  } cas[] = {{"Is/VBZ it/PRP late/JJ +././.", 0.0},
             {"IS/VBZ it/PRP late/JJ +././.", 10.0},
             {"Can/MD you/PRP come/VB +././.", 10.0}};
  // The replacement is the same in the three rows and only `poids` tells them apart. "Is" leaves
  // it at 0.0, while "IS" and "Can" give 10.0, so the casing of the head word matters: folding
  // case before the comparison would break the second row.
  for (const auto& [ligne, poids] : cas) {
    const PhraseAnnotee phrase(ligne);
    CorrectionCandidate candidat = Candidat(phrase, ".");
    // The span is first built on the final period alone, then its start is moved to the first word
    // while its end stays on the period. The action thus gets a candidate that starts at the head
    // word, and still has to write only "?".
    candidat.premier = phrase[0];
    ASSERT_TRUE(action(candidat));
    EXPECT_EQ(VersUtf8(candidat.remplacement), "?");
    EXPECT_EQ(candidat.poids, poids) << ligne;
  }
}

TEST(FinDePhrase, LesMessagesNommentLesSignes) {
  const struct {
    const char* message;
    const char* phrase;
    const char* premier;
    const char* texte;
  } cas[] = {
      {"MsgPasDeuxPonctEnFinDePhrase", "it/PRP ended/VBD +././. +,/,", ".",
       "A period (.) should not be followed by a comma (,)."},
      {"MsgPasDeuxPonctEnFinDePhrase", "he/PRP left/VBD +?./.", "?.",
       "A question mark (?) should not be followed by a period (.)."},
      {"MsgSigneNonJumelay", "he/PRP said/VBD (/( quietly/RB", "(",
       "This opening parenthesis does not seem to have a corresponding closing parenthesis."},
      {"MsgSigneNonJumelay", "the/DT end/NN ]/)", "]",
       "This closing square bracket does not seem to have a corresponding opening square bracket."},
      {"MsgParenthesesVides", "fill/VB (/( +)/)", ")", "These parentheses are empty."},
      {"MsgPasPointDevantGuilSuiviDePointInterroOuExclam", "say/VB stop/VB +././. +”/'' +?/.", ".",
       "The period is unnecessary because the quoted text is followed by a question mark."},
  };
  // The candidate runs from `premier` to the end, so a message may find its signs in one node or
  // in several. "?." is a single node that holds both signs, whereas ". ," is two nodes, and both
  // have to yield the names in the order written.
  for (const auto& [nom, ligne, premier, texte] : cas) {
    const PhraseAnnotee phrase(ligne);
    const FonctionMessage message = Cherche(GenreRappel::Message, nom).message;
    // A registered message may be a fixed text instead of a function. These rows need the
    // function, because the wording depends on the signs in the candidate, so the test stops here
    // before calling an empty one.
    ASSERT_TRUE(message) << nom;
    EXPECT_EQ(VersUtf8(message(Candidat(phrase, premier)).texte), texte) << nom << ": " << ligne;
  }
}

TEST(FinDePhrase, DeuxSignesDifferentsEnFin) {
  const FonctionCondition condition = Cherche(GenreRappel::Condition, "PonctFinaleAvecDeuxSignesDiff").condition;
  // One of the two signs is a period here, in either order, next to a question or exclamation
  // mark.
  for (const char* signes : {"?.", "!.", ".?"}) {
    const std::string ligne = std::string("it/PRP ended/VBD +") + signes + "/.";
    // The sentence is a temporary that lives until the whole expression has been evaluated, so the
    // node is still valid while the condition runs. Keeping the node in a variable for a later
    // statement would leave it dangling.
    EXPECT_TRUE(condition(PhraseAnnotee(ligne)[signes])) << signes;
  }
  // Being different is not enough: "?!" and "!?" are accepted endings, like the doubled "..", and
  // so is an ellipsis character followed by a period.
  for (const char* signes : {"..", "!!", "?!", "!?", "…."}) {
    const std::string ligne = std::string("it/PRP ended/VBD +") + signes + "/.";
    EXPECT_FALSE(condition(PhraseAnnotee(ligne)[signes])) << signes;
  }
}

// Each condition holds on its word in the first sentence and not in the second.
TEST(FinDePhrase, ConditionsDeLaFinDePhrase) {
  // A row holds the condition, the word to judge, the sentence where it holds and the one where it
  // doesn't. The fifth field names the word for the second sentence and is needed only when that
  // differs: "night" stands in both sentences, but "3.5" gives way to "rev1.2".
  const CasDeCondition cas[] = {
      {"DernierMotPhraseSansPointFinal", "night", "we/PRP stayed/VBD at/IN home/NN for/IN the/DT night/NN",
       "Chapter/NN One/CD for/IN the/DT night/NN"},
      // "3.5" may end a sentence, "rev1.2" is a code.
      {"DernierMotPhraseSansPointFinal", "3.5", "we/PRP installed/VBD the/DT new/JJ software/NN version/NN 3.5/CD",
       "we/PRP installed/VBD the/DT new/JJ software/NN version/NN rev1.2/NN", "rev1.2"},
      {"DernierMotPhraseSansPointFinal", ")", "we/PRP stayed/VBD at/IN home/NN (/( all/DT day/NN +)/)",
       "we/PRP stayed/VBD at/IN home/NN (/( see/VB Appendix/NNP K./NNP +)/)"},
      {"NeFinitPasParPoint", "ended", "it/PRP ended/VBD", "and/CC etc./FW", "etc."},
      {"PointInterroOuExclamSimpleOuMultiple", "?!", "you/PRP did/VBD what/WP +?!/.", "you/PRP did/VBD it/PRP +./.",
       "."},
      {"VirguleSansBlancSuiv", ",", "one/CD +,/, +two/CD", "one/CD +,/, two/CD"},
      {"PonctFinalePasDansPaireDiffDePrec", "!", "stop/VB +?/. +!/.", "stop/VB +!/. +!/.", "!"},
      {"AuxInversay", "Are", "Are/VBP you/PRP coming/VBG", "he/PRP is/VBZ coming/VBG", "is"},
      {"DansPhraseInterrogativeSansPointInterro", "going", "Where/WRB are/VBP you/PRP going/VBG",
       "Had/VBD I/PRP known/VBN +,/, I/PRP would/MD have/VB come/VBN", "come"},
      {"PointInterroDansPhraseDeclarative", "?", "I/PRP think/VBP it/PRP starts/VBZ at/IN noon/NN +?/.",
       "does/VBZ it/PRP start/VB at/IN noon/NN +?/."},
      {"PronomPremierePersonneSing", "my", "my/PRP$ book/NN", "your/PRP$ book/NN", "your"},
      {"GuilFermantOuParentFermanteDevantEtrePrecedayDePoint", ")", "(/( It/PRP rained/VBD +)/)",
       "(/( It/PRP rained/VBD +./. +)/)"},
      {"GuillemetDoubleColleAGaucheEtADroite", "\"", "the/DT word/NN +\"/'' +s/NN", "the/DT \"/`` +word/NN"},
      {"MotConnuPasConjCoordNiSubordCommenceParMinEtSuiviDeVerbe", "the",
       "we/PRP left/VBD early/RB the/DT roads/NNS were/VBD empty/JJ",
       "we/PRP left/VBD early/RB and/CC roads/NNS were/VBD empty/JJ", "and"},
      {"CommenceParMajFormeCanoniqueCommenceParMin", "The", "we/PRP saw/VBD The/DT roads/NNS",
       "we/PRP saw/VBD Paris/NNP", "Paris"},
      {"ToutEnMinusculesOuVirgOuNomPropre", "Paris", "we/PRP saw/VBD Paris/NNP", "we/PRP saw/VBD The/DT roads/NNS",
       "The"},
  };
  VerifieCasDeConditions(cas);
}

}  // namespace
}  // namespace parlix
