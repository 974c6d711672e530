// What check reads: every kind of input read once, whatever it is, and a file that changes while it is read never
// passed off as checked.
#include <gmock/gmock.h>

#include <string>

#include "platform/tools/system.h"
#include "support/folders.h"
#include "support/program.h"

namespace parlix {
namespace {

using testing::HasSubstr;

constexpr char kTexte[] = "She ate a apple.\\nIt works well.\\n";  // for printf
constexpr char kCorrige[] = "She ate an apple.\nIt works well.\n";

// A stream can be read once: a first reading for the text's code terms would leave nothing to check, or wait for a
// writer that has gone.
TEST(Inputs, AStreamIsReadOnce) {
  const DossierTemporaire dossier;
  const std::string ecris = std::string("printf '") + kTexte + "'";
  const std::string parlix =
      "timeout " + std::to_string(60 * kRalentissement) + " env " + CommandeParlix("check --fix ");
  const std::string tube = dossier / "tube", tubeMd = dossier / "tube.md";
  const std::pair<const char*, std::string> cas[] = {
      {"a pipe named /dev/stdin", ecris + " | " + parlix + "/dev/stdin"},
      {"a process substitution", "bash -c \"" + parlix + "<(" + ecris + ")\""},
      {"a named pipe", "mkfifo " + tube + " && { " + ecris + " >" + tube + " & } && " + parlix + tube},
      {"a named pipe of Markdown",
       "mkfifo " + tubeMd + " && { " + ecris + " >" + tubeMd + " & } && " + parlix + tubeMd},
  };
  for (const auto& [nom, commande] : cas) {
    const Execution execution = ExecuteCommande(commande);
    EXPECT_EQ(execution.statut, 0) << nom << ": " << execution.erreurs;
    EXPECT_EQ(execution.sortie, kCorrige) << nom;
  }
  // Reported, not only fixed: the finding is there, and the status says so.
  const Execution rapport =
      ExecuteCommande(std::string("printf '") + kTexte + "' | " + CommandeParlix("check --json /dev/stdin"));
  EXPECT_EQ(rapport.statut, 1);
  EXPECT_THAT(rapport.sortie, HasSubstr(R"("file":"/dev/stdin","line":1,"column":9,)"));
}

// A file cut short or written again while it is checked gives the whole text that it had when it was opened, or fails
// naming it; never part of a text with success. The change may come before the file is opened, when that text is the
// new one.
TEST(Inputs, AFileChangedWhileReadIsWholeOrNamed) {
  const DossierTemporaire dossier;
  const std::string fichier = dossier / "f.txt";
  std::string texte, corrige;
  for (int ligne = 0; ligne < 2000 / kRalentissement; ++ligne) {
    texte += "The dog sat by the door, and she ate a apple.\n";
    corrige += "The dog sat by the door, and she ate an apple.\n";
  }
  const std::pair<const char*, const char*> changements[] = {{": >", ""}, {"echo Short. >", "Short.\n"}};
  for (const auto& [change, nouveau] : changements) {
    EcrisFichier(fichier, texte);
    const Execution execution =
        ExecuteCommande("{ sleep 0.3; " + std::string(change) + " " + fichier + "; } & " +
                        CommandeParlix("check --fix --jobs 1 " + fichier) + "; status=$?; wait; exit $status");
    if (execution.statut == 0) {
      EXPECT_TRUE(execution.sortie == corrige || execution.sortie == nouveau)
          << change << ": " << execution.sortie.size() << " bytes";
    } else {
      EXPECT_EQ(execution.statut, 2) << change;
      EXPECT_THAT(execution.erreurs, HasSubstr(fichier + " changed while it was read")) << change;
    }
  }
}

}  // namespace
}  // namespace parlix
