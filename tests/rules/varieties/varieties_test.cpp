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

// Runs the checker on the text and keeps only the findings whose code equals the one asked for,
// each written as "text -> replacement | message" with nothing between two findings. A finding
// without a replacement leaves the middle empty, so "judgment ->  | ..." with two blanks means
// reported but not corrected. An empty result means that nothing was found under that code, though
// another code may have found something.
std::string Trouve(std::string_view texte, std::string_view code) {
  std::string trouve;
  for (const Trouvaille& t : Verifie(texte)) {
    if (t.code == code) trouve += t.texte + " -> " + t.remplacement.value_or("") + " | " + t.message;
  }
  return trouve;
}

// Under Oxford only the -ise ending changes: "organise" becomes "organize" while "colour" stays.
// Under the American variety both words of the same sentence change. The last row mixes "colour"
// and "center" on purpose: with an undetermined variety neither spelling is touched.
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
    // The setting object lives for one pass of the loop, so that of a row is destroyed before the
    // next row sets its own variety.
    const ReglageTemporaire reglage(Cle::Variete, variete);
    EXPECT_EQ(Corrige(texte), attendu) << texte;
  }
}

TEST(VarietesNationales, NommentLaVarieteEtLeCode) {
  {
    // The block ends the life of the Oxford setting before the American one is made below; without
    // it both would be alive at once.
    const ReglageTemporaire oxford(Cle::Variete, VarieteNationale::Oxford);
    // -ise to -ize has a code of its own; another change under the Oxford variety keeps the British one.
    EXPECT_NE(Trouve("They organise it.", "EN_BritishSpellingOxford"), "");
    // The same sentence is asked for under both codes. Since Trouve compares the whole code,
    // "EN_BritishSpelling" doesn't match "EN_BritishSpellingOxford", and the pair shows that the
    // change is filed under one of them and not the other.
    EXPECT_NE(Trouve("The color changed.", "EN_BritishSpelling"), "");
    EXPECT_EQ(Trouve("The color changed.", "EN_BritishSpellingOxford"), "");
  }
  const ReglageTemporaire americain(Cle::Variete, VarieteNationale::Americaine);
  // The whole text is compared, so this also checks that there is one finding under the code: a
  // second one would be appended to the string.
  EXPECT_EQ(Trouve("The money was got by fraud.", "EN_AmericanSpelling"),
            "got -> gotten | According to your settings (American spelling), the past participle of the verb get "
            "should be written gotten.");
}

// Calls the replacement actions directly by their registered names, without going through the
// checker. Each row gives a word and the spelling that the action must produce in the same casing,
// so "ROMANIZE" must give "ROMANISE" and not "Romanise". The noun rows also keep the plural:
// "Romanisations" gives "Romanizations".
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
  // The registry is filled before the loop looks actions up by name.
  registre.Remplis();
  for (const auto& [nom, mot, attendu] : cas) {
    const FonctionAction action = registre.Cherche(GenreRappel::Action, nom).action;
    // Stops the test at a name without an action, since the lines below call what was found.
    ASSERT_TRUE(action) << nom;
    // Every word gets the tag VB, the nouns included, so the nouns' expected results must come out
    // under a verb's tag as well.
    const PhraseAnnotee phrase(std::string(mot) + "/VB");
    // The candidate starts and ends on the same node and is given no replacement. The action has
    // to write it, which is what the check on "remplacement" reads after the call.
    CorrectionCandidate candidat(phrase[0], phrase[0], MessageCandidat(), GenreGenerateur::Aucun);
    EXPECT_TRUE(action(candidat)) << nom << " on " << mot;
    EXPECT_EQ(candidat.remplacement, ChaineN(attendu)) << nom << " on " << mot;
  }
}

// In the first two rows the word is reported with an advised spelling, yet the corrected text must
// equal the original. The last two rows expect silence: "judgment" is the advised American form,
// and an undetermined variety prefers neither.
TEST(VarietesNationales, UneGraphieSurtoutDUneAutreVarieteEstSignaleeSansEtreCorrigee) {
  const struct {
    VarieteNationale variete;
    const char* texte;
    const char* code;
    const char* attendu;
  } cas[] = {
      {VarieteNationale::Britannique, "The judgment was fair.", "EN_BritishSpelling",
       "judgment ->  | The spelling judgment is uncommon in British English. You should use judgement instead."},
      {VarieteNationale::Americaine, "The judgement was fair.", "EN_AmericanSpelling",
       "judgement ->  | The spelling judgement is uncommon in American English. You should use judgment instead."},
      {VarieteNationale::Americaine, "The judgment was fair.", "EN_AmericanSpelling", ""},
      {VarieteNationale::Indeterminee, "The judgement was fair.", "EN_AmericanSpelling", ""},
  };
  for (const auto& [variete, texte, code, attendu] : cas) {
    const ReglageTemporaire reglage(Cle::Variete, variete);
    // Checked in every row, with or without a finding: a report alone must not alter the text.
    EXPECT_EQ(Corrige(texte), texte);
    EXPECT_EQ(Trouve(texte, code), attendu) << texte;
  }
}

// A form that belongs to one field is reported without a replacement, because the writer may be
// working in that field. The message names both the field and the form to use elsewhere.
TEST(AlertesDeMots, UneGraphieDUnDomaineNommeLeDomaineEtLaGraphieUsuelle) {
  EXPECT_EQ(Trouve("The bank needs your indorsement on the cheque.", "EN_Spelling"),
            "indorsement ->  | The form indorsement is only used in the legal field. Otherwise, it is preferable to "
            "use the form endorsement.");
  // The form that the message advises must not be reported in its turn, or the writer would be
  // sent back and forth between the two.
  EXPECT_EQ(Trouve("The bank needs your endorsement on the cheque.", "EN_Spelling"), "");
  {
    // A spelling of one variety names it; the other variety corrects it.
    const ReglageTemporaire britannique(Cle::Variete, VarieteNationale::Britannique);
    // The finding comes under the code of the variety instead of "EN_Spelling", and its message
    // opens with "In British English".
    EXPECT_EQ(Trouve("The lamp burned kerosine.", "EN_BritishSpelling"),
              "kerosine ->  | In British English, the form kerosine is only used in the domain of chemistry. "
              "Otherwise, it is preferable to use the form kerosene.");
  }
  const ReglageTemporaire americain(Cle::Variete, VarieteNationale::Americaine);
  // The same sentence that was only reported under the British setting is rewritten here, so this
  // checks Corrige and not the message.
  EXPECT_EQ(Corrige("The lamp burned kerosine."), "The lamp burned kerosene.");
}

TEST(AlertesDeMots, SuiventLeNombreEtLaGraphieDuMot) {
  // The number of a form of two words is that of its last word; capitals show as written.
  EXPECT_EQ(Trouve("They warmed their hands over the fire pots.", "EN_Spelling"),
            "fire pots ->  | The form fire pots is only used when speaking about a furnace. Otherwise, it is "
            "preferable to use the form firepots.");
  // "CC" and "cc" differ by their capitals alone, yet the finding is filed under "EN_Spelling",
  // unlike that for "Web" below.
  EXPECT_EQ(Trouve("He rode a 125 CC motorbike.", "EN_Spelling"),
            "CC ->  | The form CC is only used as an abbreviation of carbon copy. Otherwise, it is preferable to use "
            "the form cc.");
  // The two forms would be hard to tell apart in the message, so each is followed by a note in
  // brackets that says which letter is a capital or a lowercase one.
  EXPECT_EQ(Trouve("She spun a Web of lies.", "EN_Capitalization"),
            "Web ->  | The form Web (with a capital W) is only used when speaking about the Internet. Otherwise, it is "
            "preferable to use the form web (with a lowercase w).");
  // When there are two usual forms the message gives both, joined by "or".
  EXPECT_EQ(Trouve("The cars wiz past the house.", "EN_Spelling"),
            "wiz ->  | The form wiz is only used when speaking about an expert. Otherwise, it is preferable to use the "
            "form whiz or whizz.");
}

// One word has one sense in lower case and another with a capital. The message opens with the
// sense that fits the word as written and then gives the other, without choosing a replacement.
TEST(SensSelonLaCasse, NommentLesDeuxSens) {
  EXPECT_EQ(Trouve("The arctic explorers reached the coast.", "EN_Capitalization"),
            "arctic ->  | In the sense of “very cold”, the word arctic is written in lower case. When used in the "
            "sense of “related to the North Pole”, it should be capitalized.");
  // A word that the dictionary writes with a capital shows as written.
  EXPECT_EQ(Trouve("The oracle gave a delphic answer.", "EN_Capitalization"),
            "delphic ->  | In the sense of “cryptic”, the word delphic is written in lower case. When used in the "
            "sense of “relating to Delphi”, it should be capitalized.");
  // Written with a capital, the word is described by its capitalised senses first.
  EXPECT_EQ(Trouve("They crossed the Arctic ice.", "EN_LowerCase"), "");
  // In a sentence all in capitals the casing of a single word tells nothing about its sense, so no
  // finding is expected.
  EXPECT_EQ(Trouve("WE HAD AN ARCTIC WINTER.", "EN_Capitalization"), "");
  // A capital or its absence that the model finds only a little less likely is the writer's choice.
  for (const char* texte : {"Likewise, the states have their own courts.", "They hoped to enter Heaven or Hell."}) {
    // The results for both codes are joined, so one comparison with the empty string rules out a
    // finding in either direction.
    EXPECT_EQ(Trouve(texte, "EN_Capitalization") + Trouve(texte, "EN_LowerCase"), "") << texte;
  }
  // A record without lower-case glosses speaks of other senses.
  EXPECT_EQ(
      Trouve("He worked for the Mob for years.", "EN_LowerCase"),
      "Mob ->  | In the sense of “the Mafia”, the word Mob is capitalized. When used in other senses, it should be "
      "written in lower case.");
}

}  // namespace
}  // namespace parlix
