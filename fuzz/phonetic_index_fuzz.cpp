// A damaged phonetic file is refused; it never crashes a search or a conversion.
#include "phonetics/phonetics.h"
#include "platform/core/data_files.h"
#include "platform/tools/system.h"
#include "support/damaged_file.h"

namespace parlix {
namespace {

using namespace dicophono;

// Feeds pronunciations read from the phonetic index back into conversion and search, and runs word
// generation on the affix file. The entry point gives both readers to EprouveLecteur with the
// fuzzer's bytes.
constexpr std::uint32_t kNbMotsLus = 16;

void LisIndex(const std::string& chemin) {
  const FichierMMap fichier(chemin);
  const IndexDicoPhonetiqueEN index(fichier.Flux());
  for (std::uint32_t no = 0; no < kNbMotsLus; ++no) {
    for (const InfoPhonetisation& info : index.InfosPhonetisationPourNoMotContientFlexion(no, kToutesFlexions)) {
      DonneConvertisseurPhonetiqueAPA()->DonnePrononciationFiguree(info.phonetique);
      index.ChercheMotsPourPhonetique(info.phonetique);
      // Rhymes are searched for word 1 alone, once per pronunciation it has.
      if (no == 1) index.ChercheRimes(no, info.graphie);
    }
  }
}

void LisAffixes(const std::string& chemin) {
  // Chained in one expression so that the temporary mapping is still alive while Genere runs. The
  // callback hands each base back unchanged.
  rdicophon::DonneesGenerationPhonetique(FichierMMap(chemin).Flux()).Genere(u"blogging", [](Vue base) {
    return ChaineN(base);
  });
}

constexpr LecteurDeFichier kLecteurs[] = {{kNomDicoPhonetiqueAnglais, LisIndex},
                                          {kNomDicoGenPhonetiqueAnglais, LisAffixes}};

}  // namespace
}  // namespace parlix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
  parlix::EprouveLecteur(parlix::kLecteurs, {octets, taille});
  return 0;
}
