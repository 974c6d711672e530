// The word-order actions on hand-tagged sentences: what they write, and when they give up.
#include <gtest/gtest.h>

#include <string>

#include "rules/engine/registry.h"
#include "sentence/candidate.h"
#include "support/annotated_sentence.h"

namespace parlix {
namespace {

TEST(ActionsOrdreDesMots, EcriventLeRemplacement) {
  RegistreFonctionsRegles registre;
  registre.Remplis();
  const struct {
    const char* action;
    const char* phrase;
    const char* premier;
    const char* dernier;
    const char* attendu;  // null when the action gives up
  } cas[] = {
      // A contraction is spelt out by what follows it.
      {"InverseSujetAuxiliaire", "Never/RB I/PRP +'d/MD go/VB", "I", "'d", "would I"},
      {"InverseSujetAuxiliaire", "Never/RB I/PRP +'d/VBD seen/VBN it/PRP", "I", "'d", "had I"},
      {"InverseSujetAuxiliaire", "Rarely/RB she/PRP +'s/VBZ been/VBN late/JJ", "she", "'s", "has she"},
      {"InverseSujetAuxiliaire", "Rarely/RB she/PRP +'s/VBZ late/JJ", "she", "'s", "is she"},
      {"InverseSujetAuxiliaire", "Never/RB we/PRP +'ll/MD know/VB", "we", "'ll", "will we"},
      {"InverseSujetAuxiliaire", "Seldom/RB they/PRP +'ve/VBP left/VBN", "they", "'ve", "have they"},
      {"InverseSujetAuxiliaire", "Seldom/RB I/PRP went/VBD out/RP", "I", "went", "did I go"},
      {"InverseSujetAuxiliaire", "Never/RB she/PRP sings/VBZ", "she", "sings", "does she sing"},
      // A word that leaves the start of the sentence loses the capital of the position only.
      {"InverseLesNoeuds", "Always/RB is/VBZ late/JJ", "Always", "is", "Is always"},
      {"InverseLesNoeuds", "Paris/NNP always/RB is/VBZ", "Paris", "always", "Always Paris"},
      {"InverseLesNoeuds", "I/PRP always/RB am/VBP", "I", "always", "Always I"},
      {"InverseLesNoeuds", "NASA/NNP often/RB is/VBZ", "NASA", "often", "Often NASA"},
      // The subject before the auxiliary; a positive do goes, and the verb takes its tense and person.
      {"CorrigeOrdreDesMotsDansInterInd", "where/WRB +'s/VBZ he/PRP", "'s", "he", "he's"},
      {"CorrigeOrdreDesMotsDansInterInd", "where/WRB does/VBZ she/PRP live/VB", "does", "live", "she lives"},
      {"CorrigeOrdreDesMotsDansInterInd", "what/WP did/VBD I/PRP want/VB", "did", "want", "I wanted"},
      {"CorrigeOrdreDesMotsDansInterInd", "why/WRB can't/MD she/PRP come/VB", "can't", "come", "she can't come"},
      {"CorrigeOrdreDesMotsDansInterInd", "why/WRB is/VBZ it/PRP not/RB", "is", "not", "it is not"},
      {"CorrigeOrdreDesMotsDansInterInd", "where/WRB is/VBZ the/DT old/JJ station/NN", "is", "station",
       "the old station is"},
      {"CorrigeOrdreDesMotsDansInterInd", "where/WRB is/VBZ", "is", "is", nullptr},
      // Without "and" there is no coordination to reorder.
      {"PlaceLeIALaFinDuSujet", "I/PRP and/CC my/PRP$ friend/NN went/VBD", "I", "friend", "my friend and I"},
      {"PlaceLeIALaFinDuSujet", "I/PRP ,/, John/NNP", "I", "John", nullptr},
      {"PlaceVeryMuchApresComplement", "like/VB very/RB much/RB the/DT film/NN", "very", "film", "the film very much"},
      {"PlaceVeryMuchApresComplement", "like/VB very/RB much/RB", "very", "much", nullptr},
      // The article goes after "too" and its adjective; "below" after the noun.
      {"MetsAApresAdjectif", "a/DT too/RB big/JJ house/NN", "a", "big", "too big a"},
      {"MetsAApresAdjectifEtMuchDevantToo", "a/DT too/RB much/RB long/JJ trip/NN", "a", "long", "much too long a"},
      {"MetsBelowApresLeNom", "the/DT below/RB form/NN", "the", "form", "the form below"},
      {"MetsBelowApresLeNom", "the/DT big/JJ form/NN", "the", "form", nullptr},
      {"MetsAdvFrequenceEntreBeEtNot", "She/PRP always/RB isn't/VBZ late/JJ", "always", "isn't", "isn't always"},
      {"MetsAdvFrequenceEntreBeEtNot", "Always/RB isn't/VBZ late/JJ", "Always", "isn't", "Isn't always"},
      // Adverbs move to the end or to the front of the span; a name keeps its capital.
      {"MetsLAdverbeALaFin", "I/PRP yesterday/NN went/VBD home/NN", "yesterday", "home", "went home yesterday"},
      {"MetsLAdverbeALaFin", "Quickly/RB he/PRP left/VBD", "Quickly", "left", "He left quickly"},
      {"MetsLeDernierNoeudAuDebut", "She/PRP well/RB sings/VBZ", "well", "sings", "sings well"},
      {"MetsLeDernierNoeudAuDebut", "Paris/NNP I/PRP loved/VBD", "Paris", "loved", "Loved Paris I"},
      {"PlaceLesAdverbesAvantLeReste", "He/PRP doesn't/VBZ probably/RB know/VB", "doesn't", "probably",
       "probably doesn't"},
      {"PlaceLesAdverbesAvantLeReste", "I/PRP have/VBP to/TO go/VB", "have", "to", nullptr},
      {"PlaceLesAdverbesAvantLeResteAvecCan", "I/PRP can/MD probably/RB not/RB come/VB", "can", "come",
       "probably cannot come"},
      // The second person first; a pronoun on both sides leaves nothing to reorder.
      {"PlacePronomPersoAuDebutDuSujet", "My/PRP$ brother/NN and/CC you/PRP are/VBP", "My", "you",
       "You and my brother"},
      {"PlacePronomPersoAuDebutDuSujet", "he/PRP and/CC you/PRP", "he", "you", nullptr},
      {"InverseLesAdjectifsEnGardantLaVirgule", "a/DT red/JJ ,/, big/JJ car/NN", "red", "big", "big, red"},
      {"InverseLesAdjectifsEnSupprimantLaVirgule", "a/DT red/JJ ,/, big/JJ car/NN", "red", "big", "big red"},
      // The article before a sentence-initial word: a word in capitals of its own keeps them.
      {"InsereTheDevantDebutPhrase", "Dog/NN is/VBZ here/RB", "Dog", "Dog", "The dog"},
      {"InsereTheDevantDebutPhrase", "USA/NNP is/VBZ big/JJ", "USA", "USA", "The USA"},
      {"InsereAOuAnDevantDebutPhrase", "Egg/NN is/VBZ here/RB", "Egg", "Egg", "An egg"},
  };
  for (const auto& [nom, ligne, premier, dernier, attendu] : cas) {
    const PhraseAnnotee phrase(ligne);
    CorrectionCandidate candidat(phrase[premier], phrase[dernier], MessageCandidat(), GenreGenerateur::Regles, 0.0,
                                 nullptr);
    const FonctionAction action = registre.Cherche(GenreRappel::Action, nom).action;
    ASSERT_TRUE(action) << nom;
    ASSERT_EQ(action(candidat), attendu != nullptr) << ligne;
    EXPECT_TRUE(!attendu || VersUtf8(candidat.remplacement) == attendu)
        << ligne << ": " << VersUtf8(candidat.remplacement) << " for " << attendu;
  }
}

}  // namespace
}  // namespace parlix
