// Where tests, benchmarks and fuzz targets find the project's files, and a folder for their own.
#pragma once

#include <string>

namespace parlix {

std::string DossierSource();
std::string DossierConstruction();
// The compiled data.
std::string DossierDonneesConstruites();

// A new empty folder, removed with all that it holds.
class DossierTemporaire {
 public:
  DossierTemporaire();
  DossierTemporaire(const DossierTemporaire&) = delete;
  ~DossierTemporaire();

  const std::string& Chemin() const { return chemin_; }
  std::string operator/(const std::string& nom) const { return chemin_ + "/" + nom; }

 private:
  std::string chemin_;
};

}  // namespace parlix
