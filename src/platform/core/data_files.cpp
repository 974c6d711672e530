#include "platform/core/data_files.h"

#include <filesystem>
#include <mutex>

#include "platform/tools/file_check.h"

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

// The checksum reads every byte some twenty times faster than the fingerprint: fast enough for every start.
std::vector<std::string> DonneFautesFichiersDonnees() {
  sdd::VerificationGrimoires verification(DonneDossierDonnees(), kNomManifeste);
  for (const std::string& nom : DonneFichiersRequis()) verification.Ajoute(nom);
  verification.EffectueVerifications(sdd::VerificationGrimoires::Examen::Rapide);
  return verification.DonneFautes();
}

}  // namespace parlix
