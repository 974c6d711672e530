/*
 * Runs a shell command with its input and outputs in files of a temporary folder, and gives back
 * what it wrote with its exit status.
 */
#include "support/program.h"

#include <sys/wait.h>

#include <cstdlib>

#include "platform/tools/system.h"
#include "support/folders.h"

namespace parlix {

std::string CommandeParlix(const std::string& arguments) {
  // One empty folder serves the whole process, so it outlives each command that names it.
  static const DossierTemporaire sansDicoPerso;
  return "XDG_DATA_HOME='" + sansDicoPerso.Chemin() + "' '" + DossierConstruction() + "/parlix-en' " + arguments;
}

Execution ExecuteCommande(const std::string& commande, const std::string& entree) {
  const DossierTemporaire dossier;
  EcrisFichier(dossier / "in", entree);
  const std::string redirections = " <'" + dossier / "in" + "' >'" + dossier / "out" + "' 2>'" + dossier / "err" + "'";
  // The parentheses make the redirections cover the whole command, even a pipeline or a list.
  const int statut = std::system(("(" + commande + ")" + redirections).c_str());
  // The status is -1 when the shell did not exit normally.
  return {WIFEXITED(statut) ? WEXITSTATUS(statut) : -1, LisFichier(dossier / "out"), LisFichier(dossier / "err")};
}

}  // namespace parlix
