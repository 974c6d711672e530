// Any text through the whole checker: no analysis fails, and a text without errors comes out as it went in.
#include <algorithm>
#include <cstdlib>

#include "support/checker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
  using namespace parlix;
  const std::string_view texte(reinterpret_cast<const char*>(octets), taille);
  if (!EstUtf8Valide(texte) || texte.find_first_of("\r\n") != std::string_view::npos) return 0;
  const std::vector<Trouvaille> trouvailles = Verifie(texte, kToutesLesVues);
  const bool aUneErreur = std::any_of(trouvailles.begin(), trouvailles.end(),
                                      [](const Trouvaille& trouvaille) { return trouvaille.remplacement.has_value(); });
  if (Corrige(texte, kToutesLesVues) != texte && !aUneErreur) std::abort();
  return 0;
}
