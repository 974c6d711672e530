// The folders of a language module, as it tells them to the host.
#pragma once

#include <string>

#include "platform/core/data_files.h"

namespace parlix {

// All data lie in one folder, so that the folder that is checked is the folder that is opened.
class EmplacementFichiers {
 public:
  virtual ~EmplacementFichiers() = default;

  virtual std::string DonneCheminDeBaseDonnees() const = 0;
  virtual std::string DonneCodeLangue() const = 0;
  std::string RepDicos() const { return DonneCheminDeBaseDonnees(); }
  std::string DonneCheminDeBaseDesGuides() const { return DonneCheminDeBaseDonnees(); }
};

}  // namespace parlix
