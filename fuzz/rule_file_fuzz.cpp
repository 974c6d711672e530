// Damaged rules or a damaged index, under a right checksum, are refused, or can check a sentence.
#include "platform/core/data_files.h"
#include "platform/tools/system.h"
#include "rules/engine/rule_file.h"
#include "support/checker.h"
#include "support/damaged_file.h"

namespace parlix {
namespace {

void LisRegles(const std::string& chemin) {
  static RegistreFonctionsRegles registre;
  [[maybe_unused]] static const bool pret = (registre.Remplis(), AnalyseurDeTest(), true);
  // The signature and the checksums, which are made anew.
  static const FichiersRegles enTetes = ScelleRegles("", "");
  const auto corps = [dossier = chemin.substr(0, chemin.rfind('/') + 1)](const char* nom, const std::string& enTete) {
    return LisFichier(dossier + nom).erase(0, enTete.size());
  };
  MetsReglesCorrection(
      ScelleRegles(corps(kNomReglesCorrAnglais, enTetes.regles), corps(kNomIndexReglesCorrAnglais, enTetes.index)),
      registre);
  Verifie("He don't has a apple, doesn't he?");
}

constexpr LecteurDeFichier kLecteurs[] = {{kNomReglesCorrAnglais, LisRegles}, {kNomIndexReglesCorrAnglais, LisRegles}};

}  // namespace
}  // namespace parlix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
  parlix::EprouveLecteur(parlix::kLecteurs, {octets, taille});
  return 0;
}
