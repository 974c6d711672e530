// Saved settings are either refused whole, or leave values that can be saved and read again.
#include <cstdint>
#include <cstdlib>

#include "platform/tools/exceptions.h"
#include "settings/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
  using namespace parlix;
  static ReglagesEN reglages;
  const std::string_view texte(reinterpret_cast<const char*>(octets), taille);
  for (const auto lis : {Reglages::LisXML, Reglages::LisJSON}) {
    const Reglages::Affectations avant = reglages.Serialise();
    try {
      reglages.Deserialise(lis(texte));
    } catch (const exceptions::ExceptionFmt&) {
      if (reglages.Serialise() != avant) std::abort();
      continue;
    }
    reglages.DeserialiseDeJSON(reglages.SerialiseEnJSON());
  }
  return 0;
}
