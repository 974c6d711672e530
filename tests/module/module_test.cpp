/*
 * Checks the built library from outside, by the symbols it exports, and then the manifest that
 * guards a folder of data files. The second test writes a manifest for a small folder, damages the
 * files one way each, and reads the faults back from the same checker.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/core/module_interface.h"
#include "platform/tools/file_check.h"
#include "platform/tools/system.h"
#include "support/folders.h"
#include "support/program.h"

namespace parlix {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

TEST(Module, ExportsItsTwoFunctionsAndNothingElse) {
  // nm lists the names in alphabetical order, which fixes the order expected below.
  const Execution symboles = ExecuteCommande("nm -D --defined-only -j '" + DossierConstruction() + "/libParlixEN.so'");
  EXPECT_EQ(symboles.sortie, "PreteParlix\nVersionParlix\n");
  EXPECT_EQ(VersionParlix(), 151327895);
  EXPECT_EQ(PreteParlix(), PreteParlix());
}

TEST(DataCheck, NamesEachMissingOrAlteredFile) {
  const DossierTemporaire dossier;
  std::filesystem::create_directory(dossier / "sub");
  for (const char* nom : {"a", "b", "c", "sub/d"}) EcrisFichier(dossier / nom, "four");
  VerificationGrimoires::EcrisManifeste(dossier.Chemin(), "manifest");
  VerificationGrimoires verification(dossier.Chemin(), "manifest");
  EXPECT_TRUE(verification.EffectueVerifications());

  // "five" is as long as "four", so only the fingerprint can tell them apart; "three" is a byte
  // longer and fails on size.
  EcrisFichier(dossier / "a", "five");
  EcrisFichier(dossier / "b", "three");
  std::filesystem::remove(dossier / "sub/d");
  verification.Ajoute("never-built");
  EXPECT_FALSE(verification.EffectueVerifications());
  EXPECT_THAT(verification.DonneFautes(),
              ElementsAre(EndsWith("/a: altered (wrong fingerprint)"), EndsWith("/b: altered (wrong size)"),
                          EndsWith("/never-built: missing"), EndsWith("/sub/d: missing")));

  // With the manifest itself damaged, the faults of the earlier run are gone and this one stands
  // alone.
  EcrisFichier(dossier / "manifest", "junk\n");
  EXPECT_FALSE(verification.EffectueVerifications());
  EXPECT_THAT(verification.DonneFautes(), ElementsAre(HasSubstr("manifest: damaged")));
}

}  // namespace
}  // namespace parlix
