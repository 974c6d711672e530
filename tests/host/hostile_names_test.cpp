// File names that no one would choose: shown escaped, never obeyed by the terminal, never stopping the other files.
#include <gmock/gmock.h>

#include "platform/tools/system.h"
#include "support/folders.h"
#include "support/program.h"

namespace parlix {
namespace {

using testing::HasSubstr;

struct Nom {
  std::string octets;
  std::string montre;
};

const Nom kNoms[] = {
    {"a\x1b]0;TITLE\x07\x1b[2J.txt", R"(a\x1b]0;TITLE\x07\x1b[2J.txt)"},
    {"b\xC2\x9B"
     "31m.txt",
     R"(b\x9b31m.txt)"},
    {"c\xE2\x80\xAEtxt.exe.txt", R"(c\u202etxt.exe.txt)"},
    {"d caf\xE9.txt", R"(d caf\xe9.txt)"},
};

bool EstSur(const std::string& sortie) {
  return sortie.find_first_of("\x1b\x07") == std::string::npos && sortie.find("\xC2\x9B") == std::string::npos &&
         sortie.find("\xE2\x80\xAE") == std::string::npos && sdd::EstUtf8Valide(sortie);
}

TEST(HostileNames, AreShownEscapedAndEveryFileIsChecked) {
  const DossierTemporaire dossier;
  for (const Nom& nom : kNoms) EcrisFichier(dossier / nom.octets, "He go home.\n");
  EcrisFichier(dossier / "e.txt", "She ate a apple.\n");
  for (const bool json : {false, true}) {
    const Execution execution = ExecuteParlix((json ? "check --json " : "check ") + dossier.Chemin());
    EXPECT_EQ(execution.statut, 1) << execution.erreurs;
    EXPECT_TRUE(EstSur(execution.sortie)) << execution.sortie;
    for (const Nom& nom : kNoms) {
      // JSON doubles the backslash of each escape.
      std::string montre;
      for (const char c : nom.montre) montre += json && c == '\\' ? std::string(2, c) : std::string(1, c);
      EXPECT_THAT(execution.sortie, HasSubstr(json ? montre + "\",\"line\":1,\"column\":4," : montre + ":1:4:"));
    }
    EXPECT_THAT(execution.sortie, HasSubstr("e.txt"));
  }
  // A name in a message: that of a file which cannot be read.
  const Execution manque = ExecuteParlix("check '" + dossier / kNoms[0].octets + ".missing'");
  EXPECT_EQ(manque.statut, 2);
  EXPECT_TRUE(EstSur(manque.erreurs)) << manque.erreurs;
  EXPECT_THAT(manque.erreurs, HasSubstr(kNoms[0].montre));
}

// Appending the output to the input would feed the program its own output for ever.
TEST(HostileNames, TheOutputIsNeverTheInput) {
  const DossierTemporaire dossier;
  const std::string fichier = dossier / "f.txt";
  EcrisFichier(fichier, "She ate a apple.\n");
  for (const std::string& commande :
       {"check --fix " + fichier, "check --json " + fichier, "check --fix - <" + fichier}) {
    const Execution execution = ExecuteCommande("ulimit -t 60; " + CommandeParlix(commande) + " >>" + fichier);
    EXPECT_EQ(execution.statut, 2) << commande;
    EXPECT_THAT(execution.erreurs, HasSubstr("the input is also the output")) << commande;
    EXPECT_EQ(LisFichier(fichier), "She ate a apple.\n");
  }
  // Another file, or a pipe, is as it ever was.
  EXPECT_EQ(ExecuteCommande(CommandeParlix("check --fix " + fichier) + " >" + dossier / "g.txt").statut, 0);
  EXPECT_EQ(LisFichier(dossier / "g.txt"), "She ate an apple.\n");
}

}  // namespace
}  // namespace parlix
