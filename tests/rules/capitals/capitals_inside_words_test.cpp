// The conditions and actions on capitals inside a word, by their registered names, on hand-tagged sentences.
#include <gtest/gtest.h>

#include "rules/engine/registry.h"
#include "sentence/candidate.h"
#include "support/annotated_sentence.h"

namespace parlix {
namespace {

// The rows that expect false mark the limits of each condition. With O and an apostrophe, exactly
// one of the two capitals must be missing: o'brien, which lacks both, is left alone. Two initial
// capitals count in MOnday, but not in the three letters of MOn, nor in MONday, which has three
// capitals.
TEST(CapitalesDansLesMots, TrouventLaCasseFautive) {
  const struct {
    const char* condition;
    const char* phrase;
    // Counts the words of the sentence from 0: in the first row, 1 is iphone.
    int noeud;
    bool attendu;
  } cas[] = {
      {"IPhoneAvecMauvaiseCasse", "an/DT iphone/NN", 1, true},
      {"IPhoneAvecMauvaiseCasse", "an/DT Iphone/NN", 1, true},
      {"IPhoneAvecMauvaiseCasse", "an/DT iPHONE/NN", 1, true},
      {"IPhoneAvecMauvaiseCasse", "an/DT iPhone/NN", 1, false},
      {"IPhoneAvecMauvaiseCasse", "two/CD iPods/NNS", 1, false},
      {"IPhoneAvecMauvaiseCasse", "an/DT IPHONE/NN case/NN", 1, false},
      {"IPhoneAvecMauvaiseCasse", "a/DT phone/NN", 1, false},
      {"MotCommencantParOAposMauvaiseCasse", "Mr/NNP o'Brien/NNP", 1, true},
      {"MotCommencantParOAposMauvaiseCasse", "Mr/NNP O’brien/NNP", 1, true},
      {"MotCommencantParOAposMauvaiseCasse", "Mr/NNP O'Brien/NNP", 1, false},
      {"MotCommencantParOAposMauvaiseCasse", "Mr/NNP o'brien/NNP", 1, false},
      {"MotCommencantParOAposMauvaiseCasse", "ten/CD o'clock/RB", 1, false},
      {"MotAvecDeuxLettresInitMaj", "on/IN MOnday/NNP", 1, true},
      {"MotAvecDeuxLettresInitMaj", "the/DT MOn/NNP", 1, false},
      {"MotAvecDeuxLettresInitMaj", "on/IN MONday/NNP", 1, false},
      {"MotAvecDeuxLettresInitMaj", "on/IN Monday/NNP", 1, false},
      {"GentilayEnMinusculesDevantEtreMajusculisay", "she/PRP speaks/VBZ french/JJ", 2, true},
      {"GentilayEnMinusculesDevantEtreMajusculisay", "she/PRP speaks/VBZ French/JJ", 2, false},
      {"GentilayEnMinusculesDevantEtreMajusculisay", "the/DT alpine/JJ meadows/NNS", 1, false},
      {"GentilayEnMinusculesDevantEtreMajusculisay", "in/IN roman/JJ type/NN", 1, false},
  };
  RegistreFonctionsRegles registre;
  // The registry must be filled before the lookups, which go by name at run time: a condition
  // renamed in the code but not here fails in this test, not at compile time.
  registre.Remplis();
  for (const auto& [nom, ligne, noeud, attendu] : cas) {
    const FonctionCondition condition = registre.Cherche(GenreRappel::Condition, nom).condition;
    // Stops here on an unknown name, since the call below needs a function to run.
    ASSERT_TRUE(condition) << nom;
    const PhraseAnnotee phrase(ligne);
    ASSERT_TRUE(phrase[noeud]) << ligne;
    EXPECT_EQ(condition(phrase[noeud]), attendu) << nom << ": " << ligne;
  }
}

// An action returns whether it could correct the word, and leaves the new text in the candidate.
// o' gives up because no letter follows the apostrophe. IPHONE shows that the action on the second
// letter also lowers the others, the first included.
TEST(CapitalesDansLesMots, Recrivent) {
  const struct {
    const char* action;
    const char* mot;
    const char16_t* attendu;  // null when the action gives up
  } cas[] = {
      {"MajusculiseNPCommencantParOApos", "o'brien", u"O'Brien"},
      {"MajusculiseNPCommencantParOApos", "O'hara", u"O'Hara"},
      {"MajusculiseNPCommencantParOApos", "o'", nullptr},
      {"MajusculiseDeuxiemeLettre", "IPHONE", u"iPhone"},
      {"MinusculiseSaufPremiereLettre", "MOnday", u"Monday"},
  };
  RegistreFonctionsRegles registre;
  registre.Remplis();
  for (const auto& [nom, mot, attendu] : cas) {
    const FonctionAction action = registre.Cherche(GenreRappel::Action, nom).action;
    ASSERT_TRUE(action) << nom;
    const PhraseAnnotee phrase(std::string(mot) + "/NNP");
    // The candidate covers one word, so the same node is both its start and its end. It has an
    // empty message and no generator, as the test looks only at the replacement.
    CorrectionCandidate candidat(phrase[0], phrase[0], MessageCandidat(), GenreGenerateur::Aucun);
    EXPECT_EQ(action(candidat), attendu != nullptr) << nom << " on " << mot;
    if (attendu) {
      // The replacement is compared only when a correction is expected; after a refusal, the
      // return value alone is checked.
      EXPECT_EQ(candidat.remplacement, ChaineN(attendu)) << nom << " on " << mot;
    }
  }
}

}  // namespace
}  // namespace parlix
