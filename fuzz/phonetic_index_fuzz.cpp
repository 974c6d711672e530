// A damaged phonetic file is refused; it never crashes a search or a conversion.
#include <cstdint>

#include "phonetics/phonetics.h"
#include "platform/tools/exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
  using namespace parlix;
  using namespace dicophono;
  const FluxEntree flux({reinterpret_cast<const char*>(octets), taille});
  try {
    const IndexDicoPhonetiqueEN index(flux);
    for (const InfoPhonetisation& info : index.InfosPhonetisationPourNoMotContientFlexion(1, kToutesFlexions)) {
      DonneConvertisseurPhonetiqueAPA()->DonnePrononciationFiguree(info.phonetique);
      index.ChercheMotsPourPhonetique(info.phonetique);
      index.ChercheRimes(1, info.graphie);
    }
  } catch (const exceptions::ExceptionFmt&) {
  }
  try {
    rdicophon::DonneesGenerationPhonetique(flux).Genere(u"blogging", [](Vue base) { return ChaineN(base); });
  } catch (const exceptions::ExceptionFmt&) {
  }
  return 0;
}
