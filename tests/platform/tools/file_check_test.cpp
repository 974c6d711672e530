// The manifest vouches for the files of the data folder, and for no file outside it.
#define XXH_INLINE_ALL
#include "platform/tools/file_check.h"

#include <gmock/gmock.h>
#include <xxhash.h>

#include <filesystem>
#include <fstream>

#include "platform/tools/system.h"
#include "support/folders.h"

namespace sdd {
namespace {

// A manifest of these lines, sealed as its writer seals it.
void EcrisManifesteScelle(const std::string& chemin, const std::string& lignes) {
  EcrisFichier(chemin, lignes + "end " + std::to_string(XXH3_64bits(lignes.data(), lignes.size())) + "\n");
}

TEST(Manifest, ANameLeavingTheFolderIsADamagedLine) {
  const parlix::DossierTemporaire dehors;
  std::ofstream(dehors / "secret") << "x";
  const parlix::DossierTemporaire dossier;
  std::ofstream(dossier / "data") << "x";
  VerificationGrimoires::EcrisManifeste(dossier.Chemin(), "manifest");
  const std::string bon = LisFichier(dossier / "manifest");
  const std::string ligne = bon.substr(0, bon.find('\n') + 1);  // "<sha> <sum> 1 data"
  const std::string prefixe = ligne.substr(0, ligne.rfind(' ') + 1);
  ASSERT_TRUE(VerificationGrimoires(dossier.Chemin(), "manifest").EffectueVerifications());

  for (const std::string& nom : {"../" + std::filesystem::path(dehors.Chemin()).filename().string() + "/secret",
                                 dehors / "secret", std::string("./data"), std::string("sub//data")}) {
    EcrisManifesteScelle(dossier / "manifest", prefixe + nom + "\n");
    VerificationGrimoires verification(dossier.Chemin(), "manifest");
    EXPECT_FALSE(verification.EffectueVerifications()) << nom;
    EXPECT_THAT(verification.DonneFautes(), testing::ElementsAre(testing::HasSubstr(":1: damaged line"))) << nom;
  }
}

// A file's pages given back read the same bytes again, and bytes that are not the file's are left alone.
TEST(MappedFile, ReadsTheSameAfterGivingItsPagesBack) {
  const parlix::DossierTemporaire dossier;
  std::string octets;
  for (int i = 0; i < 100000; ++i) octets += std::to_string(i);
  EcrisFichier(dossier / "f", octets);
  const FichierMMap fichier(dossier / "f");
  ASSERT_EQ(fichier.Octets(), octets);
  fichier.Relache(fichier.Octets().substr(3, 20000));
  fichier.Relache(fichier.Octets());
  EXPECT_EQ(fichier.Octets(), octets);
  const std::string ailleurs = octets;
  fichier.Relache(ailleurs);
  EXPECT_EQ(ailleurs, octets);
}

}  // namespace
}  // namespace sdd
