// parlix-en verify: checks the data files against their manifest.
#include <sstream>

#include "host/command.h"
#include "platform/core/data_files.h"

namespace parlix::host {
namespace {

int Run(ParlixAbs& module, const Arguments&) {
  std::string faults;
  if (module.VerifieDonnees(&faults)) {
    PrintLine("The data files in " + DonneDossierDonnees() + " are intact.");
    return kExitSuccess;
  }
  std::istringstream lines(faults);
  for (std::string line; std::getline(lines, line);) PrintError(line);
  return kExitFailure;
}

const Command kVerify("verify", "Check that the data files are present and intact", {}, Run);

}  // namespace
}  // namespace parlix::host
