#include "platform/core/data_files.h"

#include <xxhash.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <sstream>

#include "platform/tools/file_check.h"
#include "platform/tools/system.h"

namespace parlix {
namespace {

std::mutex gVerrou;
std::string gDossier;

std::string DossierParDefaut() {
  namespace fs = std::filesystem;
  std::error_code erreur;
  const fs::path programme = fs::read_symlink("/proc/self/exe", erreur).parent_path();
  const fs::path voisin = programme / "data";
  const fs::path installay = programme.parent_path() / "share" / "parlix-en";
  return !fs::is_directory(voisin, erreur) && fs::is_directory(installay, erreur) ? installay : voisin;
}

// The data folders last found sound, most recent first: a line each, the sum of the folder's path and the sum of
// the state of all its files.
constexpr std::size_t kDossiersRetenus = 16;

std::string FichierDesExamens() {
  const std::string nom = "/parlix-en/checked-data";
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return cache + nom;
  if (const char* home = std::getenv("HOME"); home && *home) return home + ("/.cache" + nom);
  return {};
}

std::uint64_t Somme(std::string_view texte) { return XXH3_64bits(texte.data(), texte.size()); }

// Every file of the folder with its state, in order: a file added, removed, rewritten or touched changes it.
std::string EtatDuDossier(const std::string& dossier) {
  namespace fs = std::filesystem;
  std::vector<std::string> lignes;
  std::error_code erreur;
  for (fs::recursive_directory_iterator entree(dossier, erreur), fin; !erreur && entree != fin;
       entree.increment(erreur)) {
    const std::string chemin = entree->path();
    lignes.push_back(chemin + '\t' + DonneEtatFichier(chemin));
  }
  if (erreur) return {};
  std::sort(lignes.begin(), lignes.end());
  std::string etat = dossier;
  for (const std::string& ligne : lignes) etat += '\n' + ligne;
  return etat;
}

std::string LigneDExamen(const std::string& dossier, const std::string& etat) {
  return std::to_string(Somme(dossier)) + ' ' + std::to_string(Somme(etat));
}

// The line kept for this state of the folder, if any: its sums and, once its files were walked, the sum of the code
// that walked them.
std::optional<std::string> LigneRetenue(const std::string& fichier, const std::string& ligne) {
  if (fichier.empty() || !FichierExiste(fichier)) return std::nullopt;
  try {
    std::istringstream lignes(LisFichier(fichier));
    for (std::string lue; std::getline(lignes, lue);) {
      if (lue == ligne || lue.starts_with(ligne + ' ')) return lue;
    }
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

bool DejaTrouvaySain(const std::string& fichier, const std::string& ligne) {
  return LigneRetenue(fichier, ligne).has_value();
}

// What cannot be written only costs the sums at the next start.
void RetiensSain(const std::string& fichier, const std::string& dossier, const std::string& ligne) {
  if (fichier.empty()) return;
  try {
    std::filesystem::create_directories(std::filesystem::path(fichier).parent_path());
    const std::string prefixe = std::to_string(Somme(dossier)) + ' ';
    std::string texte = ligne + '\n';
    std::size_t retenus = 1;
    if (FichierExiste(fichier)) {
      std::istringstream lignes(LisFichier(fichier));
      for (std::string lue; retenus < kDossiersRetenus && std::getline(lignes, lue);) {
        if (lue.starts_with(prefixe) || lue.empty()) continue;
        texte += lue + '\n';
        ++retenus;
      }
    }
    EcrisFichier(fichier, texte);
  } catch (const std::exception&) {
  }
}

}  // namespace

std::string DonneDossierDonnees() {
  const std::lock_guard verrou(gVerrou);
  if (gDossier.empty()) gDossier = DossierParDefaut();
  return gDossier;
}

void MetsDossierDonnees(std::string dossier) {
  const std::lock_guard verrou(gVerrou);
  gDossier = std::move(dossier);
}

std::string CheminDonnees(std::string_view nom) { return DonneDossierDonnees().append("/").append(nom); }

const std::vector<std::string>& DonneFichiersRequis() {
  static const std::vector<std::string> noms = [] {
    std::vector<std::string> requis = {
        kNomModeleParseurAnglais,
        kNomDicoDefinitionsAnglais,
        kNomDicoIndexDefEtLocAnglais,
        kNomDicoIndexRechercheAvanceeAnglais,
        kNomDicoSynsAnglais,
        kNomDicoSensAnglais,
        kNomDicoMotNoSensAnglais,
        kNomDicoFamilleAnglais,
        kNomDicoFauxAmisAnglais,
        kNomDicoFlexionsVariantesAnglais,
        kNomListesTransitionsProbabilistes,
        kNomDicoAutomateAnagrammesAnglais,
        kNomDicoAutomateJetonsMotsAnglais,
        kNomDicoAutomatePropALaFrappeAnglais,
        kNomGuideAutomatePropALaFrappeAnglais,
        kNomDicoPhonetiqueAnglais,
        kNomDicoGenPhonetiqueAnglais,
        kNomMotsRaresAnglais,
        kNomReglesCorrAnglais,
        kNomIndexReglesCorrAnglais,
        kNomDonneesTagueurAnglais,
        kNomModeleChunkeurAnglais,
        kNomModeleDeLangueAnglais,
        kNomModeleDeTagsAnglais,
        kNomDonneesGenEvalArticlesAnglais,
        kNomDonneesGenEvalPrepManquanteAboutAnglais,
        kNomDonneesGenEvalPrepManquanteAtAnglais,
        kNomDonneesGenEvalPrepManquanteForAnglais,
        kNomDonneesGenEvalPrepManquanteInAnglais,
        kNomDonneesGenEvalPrepManquanteOfAnglais,
        kNomDonneesGenEvalPrepManquanteOnAnglais,
        kNomDonneesGenEvalPrepManquanteToAnglais,
        kNomDonneesGenEvalPrepSuperflueAboutAnglais,
        kNomDonneesGenEvalPrepSuperflueAtAnglais,
        kNomDonneesGenEvalPrepSuperflueForAnglais,
        kNomDonneesGenEvalPrepSuperflueInAnglais,
        kNomDonneesGenEvalPrepSuperflueOfAnglais,
        kNomDonneesGenEvalPrepSuperflueOnAnglais,
        kNomDonneesGenEvalPrepSuperflueToAnglais,
        kNomDonneesGenEvalPrepAnglais,
    };
    requis.insert(requis.end(), std::begin(kNomsCombiAnglais), std::end(kNomsCombiAnglais));
    return requis;
  }();
  return noms;
}

// The checksum reads every byte some twenty times faster than the fingerprint; still, at 188 MB it was a third of a
// short run's work, so a start sums only a folder whose files changed since they were last found sound.
std::vector<std::string> DonneFautesFichiersDonnees(Depuis depuis) {
  const std::string dossier = DonneDossierDonnees();
  const std::string examens = FichierDesExamens();
  const std::string etat = EtatDuDossier(dossier);
  const std::string ligne = LigneDExamen(dossier, etat);
  if (depuis == Depuis::DernierExamen && !etat.empty() && DejaTrouvaySain(examens, ligne)) return {};
  sdd::VerificationGrimoires verification(dossier, kNomManifeste);
  for (const std::string& nom : DonneFichiersRequis()) verification.Ajoute(nom);
  verification.EffectueVerifications(sdd::VerificationGrimoires::Examen::Rapide);
  // The state is taken again, so that a file replaced during the sums is not vouched for.
  if (verification.DonneFautes().empty() && !etat.empty() && EtatDuDossier(dossier) == etat) {
    RetiensSain(examens, dossier, ligne);
  }
  return verification.DonneFautes();
}

ParcoursDesDonnees::ParcoursDesDonnees(const std::string& code)
    : dossier_(DonneDossierDonnees()), etat_(EtatDuDossier(dossier_)) {
  if (etat_.empty()) return;
  ligne_ = LigneDExamen(dossier_, etat_);
  // The walks are in this library, which may change without the module.
  const std::string walks = DonneEtatFichier(CheminDuCode(reinterpret_cast<const void*>(&DonneFautesFichiersDonnees)));
  marque_ = ligne_ + ' ' + std::to_string(Somme(code + '\n' + walks));
  connus_ = LigneRetenue(FichierDesExamens(), ligne_) == marque_;
}

// Only on top of sums that passed in this very state, and when no file changed while they were read.
void ParcoursDesDonnees::Retiens() const {
  const std::string examens = FichierDesExamens();
  if (connus_ || etat_.empty() || !DejaTrouvaySain(examens, ligne_) || EtatDuDossier(dossier_) != etat_) return;
  RetiensSain(examens, dossier_, marque_);
}

}  // namespace parlix
