#include "platform/core/data_files.h"

#include <filesystem>
#include <mutex>

namespace parlix {
namespace {

std::mutex gVerrou;
std::string gDossier;

std::string DossierParDefaut() {
  namespace fs = std::filesystem;
  std::error_code erreur;
  const fs::path programme = fs::read_symlink("/proc/self/exe", erreur).parent_path();
  const fs::path voisin = programme / "data";
  const fs::path installay = programme.parent_path() / "share" / "parlix-en";
  return !fs::is_directory(voisin, erreur) && fs::is_directory(installay, erreur) ? installay : voisin;
}

}  // namespace

std::string DonneDossierDonnees() {
  const std::lock_guard verrou(gVerrou);
  if (gDossier.empty()) gDossier = DossierParDefaut();
  return gDossier;
}

void MetsDossierDonnees(std::string dossier) {
  const std::lock_guard verrou(gVerrou);
  gDossier = std::move(dossier);
}

std::string CheminDonnees(std::string_view nom) { return DonneDossierDonnees().append("/").append(nom); }

}  // namespace parlix
