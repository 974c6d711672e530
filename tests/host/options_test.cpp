// The options that all commands share, and the commands that show the module's own state.
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/tools/system.h"
#include "support/folders.h"
#include "support/program.h"

namespace parlix {
namespace {

using testing::HasSubstr;

long Lignes(const std::string& texte) { return std::count(texte.begin(), texte.end(), '\n'); }

TEST(Host, UnsetSettingsFollowTheVarietyAndAllSurviveAFile) {
  const std::string choix = "--set varieteNationale.variete=3 settings --set reglagesEN.typographie.tiretSeparateur=1";
  const std::string attendu = ExecuteParlix(choix).sortie;
  EXPECT_EQ(Lignes(attendu), 108);
  EXPECT_THAT(attendu, HasSubstr("\nreglagesEN.typographie.tiretIncident=2\n"));
  EXPECT_THAT(attendu, HasSubstr("\nreglagesEN.typographie.tiretSeparateur=1\n"));
  const DossierTemporaire dossier;
  for (const char* format : {" --xml", " --json"}) {
    EcrisFichier(dossier / "saved", ExecuteParlix(choix + format).sortie);
    EXPECT_EQ(ExecuteParlix("settings --settings " + dossier / "saved").sortie, attendu) << format;
  }
}

// A file may use the short keys of --set, and what it leaves out keeps the program's defaults for plain text.
TEST(Host, ASettingsFileTakesShortKeys) {
  const DossierTemporaire dossier;
  EcrisFichier(dossier / "s.json", R"({"auteur.habilete": 0, "reglagesEN.varieteNationale.variete": 2})");
  EcrisFichier(dossier / "s.xml", R"(<reglages><reglage cle="auteur.habilete" valeur="0" /></reglages>)");
  for (const char* fichier : {"s.json", "s.xml"}) {
    const std::string reglages = ExecuteParlix("settings --settings " + dossier / fichier).sortie;
    EXPECT_THAT(reglages, HasSubstr("\nreglagesEN.auteur.habilete=0\n")) << fichier;
    EXPECT_THAT(reglages, HasSubstr("\nreglagesEN.typographie.apostrophe=0\n")) << fichier;
  }
  EXPECT_EQ(ExecuteParlix("settings --settings " + dossier / "s.json").statut, 0);
}

// The version names the data too, by the seal of their manifest, which changes with any byte of them.
TEST(Host, VersionNamesTheProgramAndTheData) {
  const std::string manifeste = LisFichier(DossierDonneesConstruites() + "/manifest.txt");
  const std::string sceau = manifeste.substr(manifeste.rfind("end ") + 4);
  const Execution execution = ExecuteParlix("--version");
  EXPECT_EQ(execution.statut, 0);
  EXPECT_THAT(execution.sortie,
              testing::ContainsRegex("^parlix-en [0-9]+\\.[0-9]+\\.[0-9]+ \\(module interface [0-9]+\\)\n"));
  EXPECT_THAT(execution.sortie, HasSubstr("\ndata " + sceau.substr(0, sceau.size() - 1) + " in "));
}

TEST(Host, AFailureIsOneLineAndStatusTwo) {
  const DossierTemporaire dossier;
  EcrisFichier(dossier / "bad.json", "{\"reglagesEN.auteur\":");
  const std::pair<std::string, std::string> cas[] = {
      {"", "no command"},
      {"frobnicate", "frobnicate"},
      {"settings --set nope=1", "unknown setting 'reglagesEN.nope'"},
      {"settings --set auteur.habilete=7", "it takes 0, 1, 2"},
      {"settings --set auteur.habilete", "KEY=VALUE"},
      {"settings --settings " + dossier / "bad.json", "bad.json: malformed"},
      {"settings --settings " + dossier / "absent", "absent"},
      {"settings >/dev/full", "cannot write"},
      {"verify --data " + dossier.Chemin(), "manifest"},
      // An empty path names no file: it is not the default.
      {"verify --data ''", "--data takes a path"},
      {"settings --settings ''", "--settings takes a path"},
      {"check --personal '' -", "--personal takes a path"},
      {"personal add zorble --personal " + dossier / "no/such/words", "there is no folder"},
      {"personal add zorble --category Thing --personal " + dossier / "words", "Noun, Adj"},
  };
  for (const auto& [arguments, message] : cas) {
    const Execution execution = ExecuteParlix(arguments);
    EXPECT_EQ(execution.statut, 2) << arguments;
    EXPECT_EQ(execution.sortie, "") << arguments;
    EXPECT_EQ(Lignes(execution.erreurs), 1) << execution.erreurs;
    EXPECT_THAT(execution.erreurs, HasSubstr(message));
  }
}

// After a command, "--" ends its options: what follows is a file or a word, whatever it begins with.
TEST(Host, TwoDashesEndTheOptionsOfACommand) {
  const DossierTemporaire dossier;
  EcrisFichier(dossier / "-notes.txt", "She ate a apple.\n");
  const Execution fichier =
      ExecuteCommande("cd " + dossier.Chemin() + " && " + CommandeParlix("check --fix -- -notes.txt"));
  EXPECT_EQ(fichier.statut, 0) << fichier.erreurs;
  EXPECT_EQ(fichier.sortie, "She ate an apple.\n");
  const Execution deux = ExecuteCommande(
      "cd " + dossier.Chemin() + " && " + CommandeParlix("check --json -- - -notes.txt"), "It is a apple.\n");
  EXPECT_THAT(deux.sortie, HasSubstr(R"({"file":"<stdin>","line":1,)"));
  EXPECT_THAT(deux.sortie, HasSubstr(R"({"file":"-notes.txt","line":1,)"));
  // A look-up of a suffix reaches the dictionary, which names it as the word looked up.
  const Execution suffixe = ExecuteParlix("define -- -zqism");
  EXPECT_EQ(suffixe.statut, 1);
  EXPECT_THAT(suffixe.erreurs, HasSubstr("'-zqism' is not in the dictionary"));
  // With nothing after it, the command still lacks its files.
  EXPECT_THAT(ExecuteParlix("check --").erreurs, HasSubstr("files is required"));
}

// Each value of a list is explained, the one in force among them, and a sentence has one period.
TEST(Host, ExplainsEveryValueOfASetting) {
  const std::string explications = ExecuteParlix("settings --explain").sortie;
  EXPECT_THAT(explications, HasSubstr("#   0: Accepts the spellings of every variety.\n#   2: Writes color, center"));
  EXPECT_THAT(explications, HasSubstr("#   0: Uses no space before a.m. and p.m.\n"));
  EXPECT_THAT(explications, testing::Not(HasSubstr("p.m..")));
}

TEST(Host, ListsTheGuides) {
  const Execution guides = ExecuteParlix("guides");
  EXPECT_EQ(Lignes(guides.sortie), 490);
  EXPECT_THAT(guides.sortie, HasSubstr("\n    1080 A and An\n"));
}

}  // namespace
}  // namespace parlix
