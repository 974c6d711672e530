// National varieties and the senses that a capital changes, from end to end: what the writer sees under each
// variety of the settings.
#include <gtest/gtest.h>

#include <string>

#include "rules/engine/registry.h"
#include "sentence/candidate.h"
#include "support/annotated_sentence.h"
#include "support/checker.h"

namespace parlix {
namespace {

std::string Trouve(std::string_view texte, std::string_view code) {
  std::string trouve;
  for (const Trouvaille& t : Verifie(texte)) {
    if (t.code == code) trouve += t.texte + " -> " + t.remplacement.value_or("") + " | " + t.message;
  }
  return trouve;
}

TEST(VarietesNationales, SuiventLaVarieteDesReglages) {
  const struct {
    VarieteNationale variete;
    const char* texte;
    const char* attendu;
  } cas[] = {
      {VarieteNationale::Britannique, "The color of the centers is gray.", "The colour of the centres is grey."},
      {VarieteNationale::Oxford, "They organise the colour scheme.", "They organize the colour scheme."},
      {VarieteNationale::Americaine, "They organised the colour scheme.", "They organized the color scheme."},
      {VarieteNationale::Canadienne, "The color of the center is gray.", "The colour of the centre is grey."},
      {VarieteNationale::Indeterminee, "The colour of the center is gray.", "The colour of the center is gray."},
  };
  for (const auto& [variete, texte, attendu] : cas) {
    const ReglageTemporaire reglage(Cle::Variete, variete);
    EXPECT_EQ(Corrige(texte), attendu) << texte;
  }
}

TEST(VarietesNationales, NommentLaVarieteEtLeCode) {
  {
    const ReglageTemporaire oxford(Cle::Variete, VarieteNationale::Oxford);
    // -ise to -ize has a code of its own; another change under the Oxford variety keeps the British one.
    EXPECT_NE(Trouve("They organise it.", "EN_BritishSpellingOxford"), "");
    EXPECT_NE(Trouve("The color changed.", "EN_BritishSpelling"), "");
    EXPECT_EQ(Trouve("The color changed.", "EN_BritishSpellingOxford"), "");
  }
  const ReglageTemporaire americain(Cle::Variete, VarieteNationale::Americaine);
  EXPECT_EQ(Trouve("The money was got by fraud.", "EN_AmericanSpelling"),
            "got -> gotten | According to your settings (American spelling), the past participle of the verb get "
            "should be written gotten.");
}

TEST(VarietesNationales, RomanisentSelonLaCasseDuMot) {
  const struct {
    const char* action;
    const char* mot;
    const char16_t* attendu;
  } cas[] = {
      // All capitals are tested before the capital initial, which they also have.
      {"RemplaceParVerbeRomanise", "ROMANIZE", u"ROMANISE"},
      {"RemplaceParVerbeRomanise", "Romanizing", u"Romanising"},
      {"RemplaceParVerbeRomanise", "romanized", u"romanised"},
      {"RemplaceParVerbeRomanize", "romanises", u"romanizes"},
      {"RemplaceParNomRomanization", "Romanisations", u"Romanizations"},
      {"RemplaceParNomRomanisation", "ROMANIZATION", u"ROMANISATION"},
  };
  RegistreFonctionsRegles registre;
  registre.Remplis();
  for (const auto& [nom, mot, attendu] : cas) {
    const FonctionAction action = registre.Cherche(GenreRappel::Action, nom).action;
    ASSERT_TRUE(action) << nom;
    const PhraseAnnotee phrase(std::string(mot) + "/VB");
    CorrectionCandidate candidat(phrase[0], phrase[0], MessageCandidat(), GenreGenerateur::Aucun);
    EXPECT_TRUE(action(candidat)) << nom << " on " << mot;
    EXPECT_EQ(candidat.remplacement, ChaineN(attendu)) << nom << " on " << mot;
  }
}

TEST(SensSelonLaCasse, NommentLesDeuxSens) {
  EXPECT_EQ(Trouve("We had an arctic winter.", "EN_Capitalization"),
            "arctic ->  | In the sense of “very cold”, the word arctic is written in lower case. When used in the "
            "sense of “related to the North Pole”, it should be capitalized.");
  // Written with a capital, the word is described by its capitalised senses first.
  EXPECT_EQ(Trouve("They crossed the Arctic ice.", "EN_LowerCase"), "");
  EXPECT_EQ(Trouve("WE HAD AN ARCTIC WINTER.", "EN_Capitalization"), "");
  // A record without lower-case glosses speaks of other senses.
  EXPECT_EQ(
      Trouve("He worked for the Mob for years.", "EN_LowerCase"),
      "Mob ->  | In the sense of “the Mafia”, the word mob is capitalized. When used in other senses, it should be "
      "written in lower case.");
}

}  // namespace
}  // namespace parlix
