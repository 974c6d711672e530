// File names that no one would choose: shown escaped, never obeyed by the terminal, never stopping the other files.
#include <gmock/gmock.h>

#include "platform/tools/system.h"
#include "support/folders.h"
#include "support/json_name.h"
#include "support/program.h"

namespace parlix {
namespace {

using testing::HasSubstr;

struct Nom {
  std::string octets;
  std::string montre;
  std::string json;  // the exact name, bytes that are not UTF-8 as U+DC80 to U+DCFF
};

const Nom kNoms[] = {
    {"a\x1b]0;TITLE\x07\x1b[2J.txt", R"(a\x1b]0;TITLE\x07\x1b[2J.txt)", R"(a\u001b]0;TITLE\u0007\u001b[2J.txt)"},
    {"b\xC2\x9B"
     "31m.txt",
     R"(b\x9b31m.txt)", R"(b\u009b31m.txt)"},
    {"c\xE2\x80\xAEtxt.exe.txt", R"(c\u202etxt.exe.txt)", R"(c\u202etxt.exe.txt)"},
    {"d caf\xE9.txt", R"(d caf\xe9.txt)", R"(d caf\udce9.txt)"},
    {"e new\nline.txt", R"(e new\x0aline.txt)", R"(e new\u000aline.txt)"},
    {R"(f new\x0aline.txt)", R"(f new\x0aline.txt)", R"(f new\\x0aline.txt)"},
    {"g \xED\xA0\x80\xC0\x80\"\\.txt", R"(g \xed\xa0\x80\xc0\x80"\.txt)",
     R"(g \udced\udca0\udc80\udcc0\udc80\"\\.txt)"},
};

bool EstSur(const std::string& sortie) {
  return sortie.find_first_of("\x1b\x07") == std::string::npos && sortie.find("\xC2\x9B") == std::string::npos &&
         sortie.find("\xE2\x80\xAE") == std::string::npos && sdd::EstUtf8Valide(sortie);
}

TEST(HostileNames, AreShownEscapedAndEveryFileIsChecked) {
  const DossierTemporaire dossier;
  for (const Nom& nom : kNoms) EcrisFichier(dossier / nom.octets, "He go home.\n");
  EcrisFichier(dossier / "z.txt", "She ate a apple.\n");
  for (const bool json : {false, true}) {
    const Execution execution = ExecuteParlix((json ? "check --json " : "check ") + dossier.Chemin());
    EXPECT_EQ(execution.statut, 1) << execution.erreurs;
    EXPECT_TRUE(EstSur(execution.sortie)) << execution.sortie;
    for (const Nom& nom : kNoms) {
      // JSON gives the name itself, which a program can open again.
      const std::string attendu =
          json ? "{\"file\":\"" + dossier.Chemin() + "/" + nom.json + "\",\"line\":1,\"column\":4,"
               : nom.montre + ":1:4:";
      EXPECT_THAT(execution.sortie, HasSubstr(attendu));
      if (json) {
        EXPECT_EQ(OctetsDuNomJson('"' + nom.json + '"'), nom.octets) << nom.json;
      }
    }
    EXPECT_THAT(execution.sortie, HasSubstr("z.txt"));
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

// Whatever the output is, a file is read only as far as it went when it was opened: appended to through a pipe, which
// no guard can see, the input would otherwise grow for ever. The file ends with its text, then the corrected one.
TEST(HostileNames, AFileIsReadOnlyAsFarAsItWentWhenOpened) {
  const DossierTemporaire dossier;
  const std::string fichier = dossier / "f.txt";
  std::string texte, corrige;
  for (int ligne = 0; ligne < 400; ++ligne) {
    texte += "She ate a apple.\n";
    corrige += "She ate an apple.\n";
  }
  for (const std::string& commande : {"check --fix " + fichier, "check --fix - <" + fichier}) {
    EcrisFichier(fichier, texte);
    const Execution execution =
        ExecuteCommande("{ timeout " + std::to_string(120 * kRalentissement) + " env " + CommandeParlix(commande) +
                        "; echo $? >" + dossier / "status" + "; } | tee -a " + fichier + " >/dev/null");
    EXPECT_EQ(LisFichier(dossier / "status"), "0\n") << commande << execution.erreurs;
    EXPECT_EQ(LisFichier(fichier), texte + corrige) << commande;
  }
}

}  // namespace
}  // namespace parlix
