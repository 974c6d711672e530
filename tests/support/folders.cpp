/*
 * Gives the folders fixed when the project is built, and makes temporary ones that live as long as
 * their object.
 */
#include "support/folders.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace parlix {

std::string DossierSource() { return PARLIX_SOURCE_DIR; }
std::string DossierConstruction() { return PARLIX_BUILD_DIR; }
std::string DossierDonneesConstruites() { return DossierConstruction() + "/data"; }

DossierTemporaire::DossierTemporaire() : chemin_(std::filesystem::temp_directory_path() / "parlix-XXXXXX") {
  // mkdtemp writes the final name over the six X, in chemin_ itself.
  if (!mkdtemp(chemin_.data())) throw std::runtime_error("cannot create " + chemin_);
}

DossierTemporaire::~DossierTemporaire() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignoree;
  std::filesystem::remove_all(chemin_, ignoree);
}

}  // namespace parlix
