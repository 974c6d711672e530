// The actions of the confused-word topics, by their registered names, on hand-tagged sentences: the forms they write
// where the subject, the tense or the missing words decide.
#include <gtest/gtest.h>

#include "rules/engine/registry.h"
#include "sentence/candidate.h"
#include "support/annotated_sentence.h"

namespace parlix {
namespace {

FonctionAction Action(std::string_view nom) {
  RegistreFonctionsRegles registre;
  registre.Remplis();
  return registre.Cherche(GenreRappel::Action, nom).action;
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

}  // namespace
}  // namespace parlix
