// Any bytes as the body of the rule file or of its index, under a right checksum: loaded, or refused with an error.
#include "platform/tools/exceptions.h"
#include "rules/engine/rule_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
  using namespace parlix;
  static RegistreFonctionsRegles registre;
  const std::string_view entree(reinterpret_cast<const char*>(octets), taille);
  const std::size_t coupe = entree.empty() ? 0 : taille - std::min<std::size_t>(octets[taille - 1], taille);
  const FichiersRegles fichiers = ScelleRegles(entree.substr(0, coupe), entree.substr(coupe));
  try {
    IndexRegles(FluxEntree(fichiers.regles), FluxEntree(fichiers.index), registre).DonneRegles(u"a", Passe::Finale);
  } catch (const exceptions::TableNonValide&) {
  }
  return 0;
}
