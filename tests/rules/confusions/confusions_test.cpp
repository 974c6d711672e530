// The actions of the confused-word topics, by their registered names, on hand-tagged sentences: the forms they write
// where the subject, the tense or the missing words decide.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "rules/engine/registry.h"
#include "sentence/candidate.h"
#include "support/annotated_sentence.h"
#include "support/callbacks.h"

namespace parlix {
namespace {

FonctionAction Action(std::string_view nom) {
  RegistreFonctionsRegles registre;
  registre.Remplis();
  return registre.Cherche(GenreRappel::Action, nom).action;
}

FonctionCondition Condition(std::string_view nom) {
  RegistreFonctionsRegles registre;
  registre.Remplis();
  return registre.Cherche(GenreRappel::Condition, nom).condition;
}

TEST(ConditionsDeConfusion, DistinguentLesCasVoisins) {
  const CasDeCondition cas[] = {
      // The object of lay may come through its particle.
      {"VerbeLayNonSuiviDeComplObj", "laid", "he/PRP/2:nsubj laid/VBD on/IN the/DT bed/NN",
       "He/PRP/2:nsubj laid/VBD down/RP/2:prt the/DT/5:det book/NN/2:dobj"},
      {"LayEnBaseNonSuiviDeComplObj", "lay", "I/PRP will/MD lay/VB down/RP ./.",
       "I/PRP will/MD lay/VB the/DT/4:det book/NN/3:dobj"},
      // A slash joins two titles: "Mr/Mrs Smith".
      {"MrNonSuiviDeNomPropreNiBarreOblique", "Mr", "Yes/UH ,/, Mr/NNP ,/,", "Mr/NNP +//: +Mrs/NNP Smith/NNP"},
      {"MrNonSuiviDeNomPropreNiBarreOblique", "Mr", "Mr/NNP and/CC Mrs/NNP", "Mr/NNP Smith/NNP came/VBD"},
      {"MsNonSuiviDeNomPropreNonPrecedayDeBarreOblique", "Mrs", "Thank/VB you/PRP ,/, Mrs/NNP ./.",
       "Mr/NNP +//: +Mrs/NNP Smith/NNP"},
      // Their going home has no verb of its own; their going home was sad has one.
      {"NonSuiviDUnVerbeConjuguay", "going", "Their/PRP$ going/VBG home/NN now/RB",
       "Their/PRP$ going/VBG home/NN was/VBD sad/JJ"},
      {"WhoseNonSuiviDUnVerbe", "whose", "whose/WP$ to/TO say/VB", "whose/WP$ turn/NN is/VBZ it/PRP"},
      {"PrecedeDeNegation", "too", "she/PRP doesn't/VBZ like/VB it/PRP too/RB", "she/PRP doesn't/VBZ ,/, too/RB"},
      // A noun that takes do, at the end or before a superlative; not before "more" or an adjective phrase.
      {"MotPrecedeDeDoNonSuiviDeAdj", "homework", "make/VB homework/NN", "make/VB homework/NN more/RBR"},
      {"MotPrecedeDeDoNonSuiviDeAdj", "homework", "make/VB homework/NN the/DT easiest/JJS",
       "make/VB homework/NN the/DT most/RBS"},
      {"AdjSouventMalEmploye", "cold", "I/PRP have/VBP cold/JJ ./.", "a/DT/3:det cold/JJ/B-NP drink/NN/I-NP"},
      {"FartherPourraitEtreFurther", "farther", "send/VB farther/RBR information/NN", "ten/CD miles/NNS farther/RBR"},
      // A nearer "never" hides a farther negative word.
      {"PrecedeDeMotNegatifSaufNever", "nothing", "there/EX was/VBD hardly/RB nothing/NN",
       "hardly/RB anyone/NN never/RB said/VBD nothing/NN"},
      {"EndPouvantEtreRemplacayParAnd", "End", "End/NN the/DT day/NN", "to/TO End/VB"},
      {"PrecedeDeSuperlatif", "ever", "the/DT best/JJS film/NN ever/RB", "the/DT best/JJS ,/, ever/RB"},
      // "Most" before an adjective makes a superlative; "most" alone is a quantity.
      {"PrecedeDeSuperlatif", "never", "the/DT most/RBS expensive/JJ hotel/NN I/PRP never/RB",
       "most/JJS people/NNS I/PRP never/RB"},
      // A subject that is no person leaves the test to the words before: "it is to where a coat".
      {"DansContexteDeWear", "where", "It/PRP/4:nsubj is/VBZ to/TO where/VB a/DT coat/NN",
       "It/PRP/2:nsubj where/VBZ a/DT coat/NN"},
      {"IsARemplacerParHisDerriereVerbe", "is", "he/PRP lost/VBD is/VBZ keys/NNS", "he/PRP is/VBZ here/RB"},
      // The node itself never counts in the searches of the whole sentence.
      {"DansPhraseAvecSchool", "teacher", "a/DT school/NN teacher/NN", "a/DT teacher/NN"},
      {"DansPhraseAvecSchool", "school", "the/DT school/NN and/CC another/DT school/NN", "a/DT school/NN"},
      {"SuiviDeOr", "either", "either/DT tea/NN or/CC coffee/NN", "either/DT way/NN"},
      {"NonSuiviDUnVerbeConjuguayNiDeTo", "going", "their/PRP$ going/VBG home/NN", "their/PRP$ going/VBG to/TO"},
  };
  VerifieCasDeConditions(cas);
}

TEST(ActionsDeConfusion, EcriventLaFormeQueLeContexteDemande) {
  const struct {
    const char* action;
    const char* phrase;
    const char* premier;
    const char* dernier;
    const char* attendu;  // null when the action gives up
  } cas[] = {
      // The auxiliary keeps its finite form, and nothing hangs after "never".
      {"RemplaceAlwaysParNeverAvecModalOuBeOuHave", "they/PRP always/RB aren't/VBP late/JJ ./.", "always", "aren't",
       "are never"},
      {"RemplaceAlwaysParNeverAvecModalOuBeOuHave", "she/PRP always/RB can't/MD come/VB ./.", "always", "come",
       "can never come"},
      {"RemplaceAlwaysParNeverAvecModalOuBeOuHave", "he/PRP always/RB wasn't/VBD there/RB", "always", "wasn't",
       "was never"},
      {"RemplaceAlwaysParNeverAvecAuxDo", "he/PRP always/RB doesn't/VBZ listen/VB ./.", "always", "listen",
       "never listens"},
      {"RemplaceAlwaysParNeverAvecAuxDo", "they/PRP always/RB did/VBD not/RB call/VB", "always", "call",
       "never called"},
      // A plural noun subject excuses themselves; no subject at all, himself.
      {"RemplaceParVerbeExcuseOneself", "The/DT/2:det girls/NNS/3:nsubj apologized/VBD from/IN", "apologized",
       "apologized", "excused themselves"},
      {"RemplaceParVerbeExcuseOneself", "I/PRP/2:nsubj apologize/VBP", "apologize", "apologize", "excuse myself"},
      {"RemplaceParVerbeExcuseOneself", "apologized/VBD", "apologized", "apologized", "excused himself"},
      // Be agrees with the subject, not with the tag alone.
      {"RemplaceParBeOn", "The/DT/2:det films/NNS/3:nsubj pass/VBP at/IN 8/CD", "pass", "pass", "are on"},
      {"RemplaceParBeOn", "The/DT/2:det film/NN/3:nsubj passes/VBZ at/IN 8/CD", "passes", "passes", "is on"},
      {"RemplaceParBeOn", "I/PRP/2:nsubj passed/VBD", "passed", "passed", "was on"},
      // 've is have; having gives being; what is no form of have gives nothing.
      {"RemplaceHaveParBe", "I/PRP/2:nsubj +'ve/VBP twenty/CD years/NNS", "'ve", "'ve", "'m"},
      {"RemplaceHaveParBe", "we/PRP/2:nsubj +'ve/VBP twenty/CD years/NNS", "'ve", "'ve", "'re"},
      {"RemplaceHaveParBe", "I/PRP/2:nsubj have/VBP cold/JJ", "have", "have", "am"},
      {"RemplaceHaveParBe", "you/PRP will/MD have/VB cold/JJ", "have", "have", "be"},
      {"RemplaceHaveParBe", "I/PRP/2:nsubj haven't/VBP", "haven't", "haven't", "am not"},
      {"RemplaceHaveParBe", "having/VBG cold/JJ", "having", "having", "being"},
      {"RemplaceHaveParBe", "I/PRP got/VBD cold/JJ", "got", "got", nullptr},
      // One year old, a year old; and no age without the words between have and year.
      {"RemplaceHaveParBeEtAjouteOld", "I/PRP/2:nsubj have/VBP twenty/CD years/NNS ./.", "have", "years",
       "am twenty years old"},
      {"RemplaceHaveParBeEtAjouteOld", "She/PRP/2:nsubj has/VBZ one/CD year/NN ./.", "has", "year", "is one year old"},
      {"RemplaceHaveParBeEtAjouteOld", "She/PRP/2:nsubj has/VBZ years/NNS ./.", "has", "years", nullptr},
      {"RemplaceHaveParBeEtAjouteOld", "She/PRP/2:nsubj has/VBZ ten/CD dogs/NNS ./.", "has", "dogs", nullptr},
      {"RemplaceParBeRight", "you/PRP/2:nsubj have/VBP not/RB right/JJ", "have", "right", "are not right"},
      {"RemplaceParVerbeBreak", "he/PRP braked/VBD the/DT law/NN", "braked", "braked", "broke"},
      {"RemplaceParVerbeBreak", "a/DT brake/NN", "brake", "brake", "break"},
      {"RemplaceParVerbeLie", "she/PRP was/VBD laying/VBG in/IN bed/NN", "laying", "laying", "lying"},
      {"RemplaceParVerbeLie", "I/PRP laid/VBD on/IN the/DT bed/NN", "laid", "laid", "lay"},
      // The noun after both and its determiner, in the singular; the verb agrees with it.
      {"RemplaceAllParNeitherAvecAuxDo", "both/DT my/PRP$ parents/NNS don't/VBP drive/VB", "both", "drive",
       "neither parent drives"},
      {"RemplaceAllParNeitherAvecAuxDo", "both/DT twins/NNS didn't/VBD come/VB", "both", "come", "neither twin came"},
      {"RemplaceAllParNeitherAvecModalOuBeOuHave", "both/DT the/DT guests/NNS can't/MD come/VB", "both", "come",
       "neither guest can come"},
      {"RemplaceAllParNeitherAvecModalOuBeOuHave", "both/DT guests/NNS aren't/VBP", "both", "aren't",
       "neither guest is"},
  };
  for (const auto& [nom, ligne, premier, dernier, attendu] : cas) {
    const FonctionAction action = Action(nom);
    ASSERT_TRUE(action) << nom;
    const PhraseAnnotee phrase(ligne);
    CorrectionCandidate candidat(phrase[premier], phrase[dernier], MessageCandidat(), GenreGenerateur::Regles, 0.0,
                                 nullptr);
    ASSERT_EQ(action(candidat), attendu != nullptr) << nom << ": " << ligne;
    if (attendu) {
      EXPECT_EQ(VersUtf8(candidat.remplacement), attendu) << nom << ": " << ligne;
    }
  }
}

// The messages whose text or code depends on the words of the candidate.
TEST(MessagesDeConfusion, SuiventLesMotsDuCandidat) {
  RegistreFonctionsRegles registre;
  registre.Remplis();
  const auto message = [&](std::string_view nom, const char* ligne, const char* premier, const char16_t* remplacement) {
    const PhraseAnnotee phrase(ligne);
    CorrectionCandidate candidat(phrase[premier], phrase[premier], MessageCandidat(), GenreGenerateur::Regles, 0.0,
                                 nullptr);
    candidat.remplacement = remplacement;
    return registre.Cherche(GenreRappel::Message, nom).message(candidat);
  };
  EXPECT_EQ(message("MsgFartherFurther", "Farther/RB", "Farther", u"").codeErreur, CodeErreur::EN_Further);
  EXPECT_EQ(message("MsgFartherFurther", "farthest/RBS", "farthest", u"").codeErreur, CodeErreur::EN_Furthest);
  EXPECT_TRUE(message("MsgWouldBetter", "would/MD", "would", u"rather").texte.Contient(u"would rather"));
  EXPECT_TRUE(message("MsgWouldBetter", "would/MD", "would", u"had").texte.Contient(u"had better"));
  EXPECT_TRUE(message("MsgConfusionOrNor", "nor/CC", "nor", u"or").texte.Contient(u"paired with \vGeither"));
  EXPECT_TRUE(message("MsgConfusionOrNor", "or/CC", "or", u"nor").texte.Contient(u"paired with \vGneither"));
  EXPECT_TRUE(message("MsgConfusionYourYouAre", "your/PRP$", "your", u"you are").texte.Contient(u"non-contracted"));
  EXPECT_FALSE(message("MsgConfusionYourYouAre", "you/PRP", "you", u"your").texte.Contient(u"non-contracted"));
  // The pair of words follows the word: the verbs, the process, the people.
  EXPECT_EQ(message("MsgAlerteEmigrateImmigrate", "immigrated/VBD", "immigrated", u"").codeErreur,
            CodeErreur::EN_EmigrateImmigrate);
  EXPECT_EQ(message("MsgAlerteEmigrateImmigrate", "immigration/NN", "immigration", u"").codeErreur,
            CodeErreur::EN_EmigrationImmigration);
  EXPECT_EQ(message("MsgAlerteEmigrateImmigrate", "immigrants/NNS", "immigrants", u"").codeErreur,
            CodeErreur::EN_EmigrantImmigrant);
  // Where after a time is a matter of register.
  EXPECT_EQ(message("MsgAlerteWhereWhen", "where/WRB", "where", u"").codeErreur, CodeErreur::EN_RegisterInformal);
  // Without the group "be", the contraction is said to stand before a modal.
  EXPECT_TRUE(message("MsgAposReSuperflu", "'re/VBP", "'re", u"").texte.Contient(u"modal verb"));
}

// A time, or an hour written as a number below 13: "the film passes at 8".
TEST(ConditionsDeConfusion, HeureOuEntierInferieurA13) {
  const FonctionCondition condition = Condition("HeureOuEntierInferieurA13");
  ASSERT_TRUE(condition);
  for (const auto& [mot, attendu] : {std::pair{"12", true}, {"8:30", true}, {"13", false}, {"twelve", false}}) {
    EXPECT_EQ(condition(PhraseAnnotee(std::string("at/IN ") + mot + "/CD")[mot]), attendu) << mot;
  }
}

}  // namespace
}  // namespace parlix
