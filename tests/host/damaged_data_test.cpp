// Each data file in turn missing, emptied, cut short or altered, through the real program.
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/core/data_files.h"
#include "platform/tools/file_check.h"
#include "support/damaged_file.h"
#include "support/folders.h"
#include "support/program.h"

namespace parlix {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> FichiersDeDonnees() {
  std::vector<std::string> noms;
  std::error_code absent;  // GoogleTest reports a suite without cases
  for (const auto& entree : fs::recursive_directory_iterator(DossierDonneesConstruites(), absent)) {
    if (entree.is_regular_file()) noms.push_back(entree.path().lexically_relative(DossierDonneesConstruites()));
  }
  std::sort(noms.begin(), noms.end());
  return noms;
}

class DamagedData : public testing::TestWithParam<std::string> {};

TEST_P(DamagedData, IsNamedBeforeAnythingIsShown) {
  const DossierTemporaire dossier;
  const std::string chemin = dossier / GetParam();
  const auto exigeUnRefus = [&](const char* degat, const std::string& arguments) {
    const Execution execution = ExecuteParlix("--data " + dossier.Chemin() + " " + arguments, "She ate a apple.\n");
    EXPECT_EQ(execution.statut, 2) << degat;
    EXPECT_EQ(execution.sortie, "") << degat;
    EXPECT_THAT(execution.erreurs, testing::HasSubstr(chemin)) << degat;
  };
  LieDonnees(dossier.Chemin(), GetParam());
  exigeUnRefus("missing", "analyse -");

  fs::copy_file(DossierDonneesConstruites() + "/" + GetParam(), chemin);
  const auto milieu = fs::file_size(chemin) / 2;
  {
    std::fstream fichier(chemin, std::ios::in | std::ios::out | std::ios::binary);
    const int octet = fichier.seekg(milieu).get();
    fichier.seekp(milieu).put(static_cast<char>(octet ^ 1));
  }
  fs::last_write_time(chemin, fs::last_write_time(dossier / kNomManifeste) - std::chrono::hours(1));
  exigeUnRefus("one bit changed, under an old date", "check -");
  fs::resize_file(chemin, milieu);
  exigeUnRefus("cut short", "define apple");
  fs::resize_file(chemin, 0);
  exigeUnRefus("emptied", "marks -");
  // Its reader's own checks: `verify` opens every file as the commands do.
  if (GetParam() == kNomManifeste) return;
  fs::resize_file(chemin, fs::file_size(DossierDonneesConstruites() + "/" + GetParam()));
  sdd::VerificationGrimoires::EcrisManifeste(dossier.Chemin(), kNomManifeste);
  exigeUnRefus("zeroed, under a resealed manifest", "verify");
}

INSTANTIATE_TEST_SUITE_P(Host, DamagedData, testing::ValuesIn(FichiersDeDonnees()), [](const auto& info) {
  std::string nom = info.param;
  std::replace_if(
      nom.begin(), nom.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
  return nom;
});

// A start remembers a folder that it found sound and sums it no more, until one of its files changes in any way.
TEST(RememberedData, AFileChangedAfterASoundStartIsNamed) {
  const DossierTemporaire dossier, cache;
  const std::string nom = kNomsCombiAnglais[0];
  const std::string chemin = dossier / nom;
  LieDonnees(dossier.Chemin(), nom);
  fs::copy_file(DossierDonneesConstruites() + "/" + nom, chemin);
  const auto check = [&] {
    return ExecuteCommande(
        "XDG_CACHE_HOME='" + cache.Chemin() + "' " + CommandeParlix("--data " + dossier.Chemin() + " check -"),
        "She ate a apple.\n");
  };
  ASSERT_EQ(check().statut, 1);
  ASSERT_TRUE(fs::exists(cache / "parlix-en/checked-data"));
  ASSERT_EQ(check().statut, 1);
  const auto date = fs::last_write_time(chemin);
  {
    std::fstream fichier(chemin, std::ios::in | std::ios::out | std::ios::binary);
    const int octet = fichier.seekg(100).get();
    fichier.seekp(100).put(static_cast<char>(octet ^ 1));
  }
  fs::last_write_time(chemin, date);  // the time of the last status change still moves
  const Execution execution = check();
  EXPECT_EQ(execution.statut, 2);
  EXPECT_THAT(execution.erreurs, testing::HasSubstr(chemin));
}

// The module itself would go on without these, and a report made so would look clean.
TEST(ForeignData, AnUnreadableModelIsNamedThoughTheManifestVouchesForIt) {
  for (const char* nom : {kNomModeleParseurAnglais, kNomModeleChunkeurAnglais, kNomDonneesGenEvalArticlesAnglais}) {
    const DossierTemporaire dossier;
    LieDonnees(dossier.Chemin(), nom);
    std::ofstream(dossier / nom) << "the model of another version";
    sdd::VerificationGrimoires::EcrisManifeste(dossier.Chemin(), kNomManifeste);
    const Execution execution = ExecuteParlix("--data " + dossier.Chemin() + " check -", "She ate an apple.\n");
    EXPECT_EQ(execution.statut, 2) << nom;
    EXPECT_THAT(execution.erreurs, testing::HasSubstr(nom));
  }
}

// A file of zeros reads as an empty model, with which agreement findings would silently vanish.
TEST(ForeignData, AZeroedModelIsNamedThoughTheManifestVouchesForIt) {
  for (const char* nom : {kNomDonneesTagueurAnglais}) {
    const DossierTemporaire dossier;
    LieDonnees(dossier.Chemin(), nom);
    const auto taille = fs::file_size(DossierDonneesConstruites() + "/" + nom);
    std::ofstream(dossier / nom, std::ios::binary) << std::string(taille, '\0');
    sdd::VerificationGrimoires::EcrisManifeste(dossier.Chemin(), kNomManifeste);
    const Execution execution = ExecuteParlix("--data " + dossier.Chemin() + " check -", "He go home.\n");
    EXPECT_EQ(execution.statut, 2) << nom << execution.sortie;
    EXPECT_THAT(execution.erreurs, testing::HasSubstr(nom));
  }
}

// Files of one layout, each in the place of another under a manifest that vouches for it: each reader knows its own.
TEST(ForeignData, AFileInThePlaceOfAnotherIsNamed) {
  const struct {
    const char* place;
    const char* fichier;
    const char* arguments;
  } kCas[] = {
      {kNomsCombiAnglais[3], kNomsCombiAnglais[4], "collocations decision"},
      {kNomsCombiAnglais[1], kNomsCombiAnglais[0], "collocations rain"},
      {kNomsCombiAnglais[9], kNomsCombiAnglais[8], "collocations rain"},
      {kNomModeleDeLangueAnglais, kNomModeleDeTagsAnglais, "check -"},
      {kNomDonneesGenEvalPrepManquanteAtAnglais, kNomDonneesGenEvalPrepManquanteAboutAnglais, "check -"},
      {kNomDonneesGenEvalArticlesAnglais, kNomDonneesGenEvalPrepAnglais, "check -"},
      {kNomDonneesTagueurAnglais, kNomModeleChunkeurAnglais, "check -"},
  };
  for (const auto& cas : kCas) {
    const DossierTemporaire dossier;
    LieDonnees(dossier.Chemin(), cas.place);
    fs::copy_file(DossierDonneesConstruites() + "/" + cas.fichier, dossier / cas.place);
    sdd::VerificationGrimoires::EcrisManifeste(dossier.Chemin(), kNomManifeste);
    const Execution execution =
        ExecuteParlix("--data " + dossier.Chemin() + " " + cas.arguments, "She ate an apple in the rain.\n");
    EXPECT_EQ(execution.statut, 2) << cas.fichier << " for " << cas.place << ": " << execution.sortie;
    EXPECT_THAT(execution.erreurs, testing::HasSubstr(dossier / cas.place)) << cas.fichier << " for " << cas.place;
  }
}

// Zeroed slots of the model of tags would read as sequences never seen, and give false alerts of unusual ones.
TEST(ForeignData, AZeroedBlockIsNamedThoughTheManifestVouchesForIt) {
  for (const char* nom : {kNomModeleDeTagsAnglais}) {
    const DossierTemporaire dossier;
    LieDonnees(dossier.Chemin(), nom);
    fs::copy_file(DossierDonneesConstruites() + "/" + nom, dossier / nom);
    {
      std::fstream fichier(dossier / nom, std::ios::in | std::ios::out | std::ios::binary);
      fichier.seekp(fs::file_size(dossier / nom) / 2 / 4096 * 4096).write(std::string(4096, '\0').data(), 4096);
    }
    sdd::VerificationGrimoires::EcrisManifeste(dossier.Chemin(), kNomManifeste);
    const Execution execution = ExecuteParlix("--data " + dossier.Chemin() + " check -", "She ate an apple.\n");
    EXPECT_EQ(execution.statut, 2) << nom << execution.sortie;
    EXPECT_THAT(execution.erreurs, testing::HasSubstr(dossier / nom));
  }
}

void Zero(const std::string& chemin, std::uintmax_t debut, std::uintmax_t taille) {
  std::fstream fichier(chemin, std::ios::in | std::ios::out | std::ios::binary);
  fichier.seekp(static_cast<std::streamoff>(debut)).write(std::string(taille, '\0').data(), taille);
}

void Rescelle(const std::string& chemin) {
  sdd::VerificationGrimoires::EcrisManifeste(fs::path(chemin).parent_path(), kNomManifeste);
}

// A start that walked the files it loads remembers it beside the sums, and the next start in that state leaves the
// walks out; a manifest written again over damaged bytes changes the state, so the walks come back and refuse them.
TEST(RememberedData, WalksLeftOutUntilAFileChanges) {
  const DossierTemporaire dossier, cache;
  const std::string nom = kNomModeleDeTagsAnglais;
  const std::string chemin = dossier / nom;
  LieDonnees(dossier.Chemin(), nom);
  fs::copy_file(DossierDonneesConstruites() + "/" + nom, chemin);
  Rescelle(chemin);
  const auto check = [&] {
    return ExecuteCommande(
        "XDG_CACHE_HOME='" + cache.Chemin() + "' " + CommandeParlix("--data " + dossier.Chemin() + " check -"),
        "She ate a apple.\n");
  };
  const auto champs = [&] {
    std::ifstream examens(cache / "parlix-en/checked-data");
    std::string ligne;
    std::getline(examens, ligne);
    return std::count(ligne.begin(), ligne.end(), ' ') + 1;
  };
  ASSERT_EQ(check().statut, 1);
  EXPECT_EQ(champs(), 3);  // the sums, and the code that walked the files
  ASSERT_EQ(check().statut, 1);
  EXPECT_EQ(champs(), 3);
  Zero(chemin, fs::file_size(chemin) / 2 / 4096 * 4096, 4096);
  Rescelle(chemin);
  const Execution execution = check();
  EXPECT_EQ(execution.statut, 2) << execution.sortie;
  EXPECT_THAT(execution.erreurs, testing::HasSubstr(chemin));
}

// A manifest written again over damaged bytes vouches for them: the readers' own walks must still refuse the file
// before anything reads it in place, or a lookup would follow an arc out of the file.
TEST(DamagedData, AScrambledAutomatonIsRefusedThoughTheManifestVouchesForIt) {
  const DossierTemporaire dossier;
  LieDonnees(dossier.Chemin(), kNomDicoAutomatePropALaFrappeAnglais);
  const std::string chemin = dossier / kNomDicoAutomatePropALaFrappeAnglais;
  fs::copy_file(DossierDonneesConstruites() + "/" + kNomDicoAutomatePropALaFrappeAnglais, chemin);
  {
    std::fstream fichier(chemin, std::ios::in | std::ios::out | std::ios::binary);
    const std::uintmax_t taille = fs::file_size(chemin);
    std::uint64_t alea = 11;
    for (int i = 0; i < 300; ++i) {
      alea = alea * 6364136223846793005ULL + 1442695040888963407ULL;
      fichier.seekp(static_cast<std::streamoff>(64 + (alea >> 16) % (taille - 64))).put(static_cast<char>(alea >> 56));
    }
  }
  Rescelle(chemin);
  const Execution execution =
      ExecuteParlix("--data " + dossier.Chemin() + " check -", "She recieved the leter yesterday.\n");
  EXPECT_EQ(execution.statut, 2) << execution.erreurs;
  EXPECT_THAT(execution.erreurs, testing::HasSubstr(chemin));
}

// `verify` and start-up share one check of the files and then of their readers, so they never disagree on a folder.
TEST(VerifyCommand, JudgesTheDataAsStartUpDoes) {
  const struct {
    const char* degat;
    const char* nom;
    void (*abime)(const std::string& chemin);
    bool refuse;
  } kCas[] = {
      {"as built", kNomModeleDeTagsAnglais, [](const std::string&) {}, false},
      {"a required file left out of the manifest", kNomDonneesGenEvalPrepAnglais,
       [](const std::string& chemin) {
         fs::rename(chemin, chemin + ".away");
         Rescelle(chemin);
         fs::rename(chemin + ".away", chemin);
       },
       true},
      {"a zeroed model, resealed", kNomDonneesTagueurAnglais,
       [](const std::string& chemin) {
         Zero(chemin, 0, fs::file_size(chemin));
         Rescelle(chemin);
       },
       true},
      {"a zeroed block, resealed", kNomModeleDeTagsAnglais,
       [](const std::string& chemin) {
         Zero(chemin, 4096, 4096);
         Rescelle(chemin);
       },
       true},
      {"a block zeroed under an old date", kNomModeleChunkeurAnglais,
       [](const std::string& chemin) {
         Zero(chemin, 4096, 4096);
         fs::last_write_time(chemin, fs::last_write_time(chemin) - std::chrono::hours(1));
       },
       true},
  };
  for (const auto& cas : kCas) {
    const DossierTemporaire dossier;
    LieDonnees(dossier.Chemin(), cas.nom);
    fs::copy_file(DossierDonneesConstruites() + "/" + cas.nom, dossier / cas.nom);
    cas.abime(dossier / cas.nom);
    const Execution verification = ExecuteParlix("--data " + dossier.Chemin() + " verify");
    const Execution demarrage = ExecuteParlix("--data " + dossier.Chemin() + " check -", "She ate an apple.\n");
    EXPECT_EQ(verification.statut, cas.refuse ? 2 : 0) << cas.degat << ": " << verification.erreurs;
    EXPECT_EQ(demarrage.statut, cas.refuse ? 2 : 0) << cas.degat << ": " << demarrage.erreurs;
    if (cas.refuse) {
      EXPECT_THAT(verification.erreurs, testing::HasSubstr(dossier / cas.nom)) << cas.degat;
      EXPECT_THAT(demarrage.erreurs, testing::HasSubstr(dossier / cas.nom)) << cas.degat;
    }
  }
}

// A named pipe in the place of a file would make open wait forever for a writer.
TEST(SpecialFiles, AreRefusedWithTheirNames) {
  const DossierTemporaire dossier;
  LieDonnees(dossier.Chemin(), kNomManifeste);
  const std::string tube = dossier / kNomManifeste;
  ASSERT_EQ(mkfifo(tube.c_str(), 0600), 0);
  const std::string personnel = dossier / "personal.txt";
  ASSERT_EQ(mkfifo(personnel.c_str(), 0600), 0);
  const struct {
    std::string arguments;
    const std::string& nomme;
  } kCas[] = {
      {"--data " + dossier.Chemin() + " check -", tube},
      {"--personal " + personnel + " personal list", personnel},
      {"--personal " + personnel + " check -", personnel},
  };
  for (const auto& cas : kCas) {
    const Execution execution =
        ExecuteCommande("timeout " + std::to_string(20 * kRalentissement) + " env " + CommandeParlix(cas.arguments),
                        "She ate an apple.\n");
    EXPECT_EQ(execution.statut, 2) << cas.arguments;
    EXPECT_THAT(execution.erreurs, testing::HasSubstr(cas.nomme + ": not a regular file")) << cas.arguments;
  }
}

}  // namespace
}  // namespace parlix
