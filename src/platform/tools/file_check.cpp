/*
 * Writes a manifest of a data folder and later checks the files against it. Writing and checking
 * share the fingerprint, the checksum, the seal on the last line and the rule for names, so a
 * change to one of these makes existing manifests fail. A check first reads the manifest, then
 * shares out the listed and required files among a few threads, and gathers one line of text for
 * each faulty file. Apart from that, the end of the file keeps one folder name under a lock,
 * against which readers compare their paths.
 */
#include "platform/tools/file_check.h"

#include <openssl/sha.h>
#include <xxhash.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <numeric>
#include <set>
#include <sstream>
#include <thread>

#include "platform/tools/exceptions.h"
#include "platform/tools/system.h"

namespace sdd {
namespace {

// Counts the calling thread, which reads along with its helpers.
constexpr std::size_t kNbLecteursMax = 4;

struct InfoVerif {
  std::string empreinte;
  std::uint64_t somme = 0, taille = 0;
};

std::string Empreinte(std::string_view octets) {
  unsigned char somme[SHA512_DIGEST_LENGTH];
  SHA512(reinterpret_cast<const unsigned char*>(octets.data()), octets.size(), somme);
  constexpr char kChiffres[] = "0123456789abcdef";
  std::string texte;
  // Two digits for each byte, the high half first: 0xA7 gives "a7", and the 64 bytes give 128
  // characters.
  for (const unsigned char octet : somme) texte += {kChiffres[octet >> 4], kChiffres[octet & 0xF]};
  return texte;
}

std::uint64_t SommeDeControle(std::string_view octets) { return XXH3_64bits(octets.data(), octets.size()); }

// Without this last line, a manifest that was cut short would vouch for the files that it no longer lists.
std::string Sceau(std::string_view lignes) { return "end " + std::to_string(SommeDeControle(lignes)) + "\n"; }

// A name of the manifest is a path inside the data folder, as the manifest's writer gives it: relative, and with no
// empty, "." or ".." step, so that no line can send the checks to a file elsewhere ("../../etc/hostname").
bool NomInterieur(std::string_view nom) {
  if (nom.empty()) return false;
  // The bound is <= so that a closing slash counts: "a/" has an empty second step and is refused.
  for (std::size_t debut = 0; debut <= nom.size();) {
    const std::size_t fin = std::min(nom.find('/', debut), nom.size());
    const std::string_view pas = nom.substr(debut, fin - debut);
    // The test on the first character refuses "." and ".." and with them every hidden file or
    // folder, which is how the manifest's writer leaves these out.
    if (pas.empty() || pas.starts_with('.')) return false;
    debut = fin + 1;
  }
  return true;
}

std::map<std::string, InfoVerif> LisManifeste(const std::string& chemin) {
  const std::string texte = LisFichier(chemin);
  // Without any "end " the body is the whole text, and the comparison below fails because a seal
  // is added to it. Anything after the seal makes it fail too.
  const std::string corps = texte.substr(0, texte.rfind("end "));
  if (texte != corps + Sceau(corps)) throw exceptions::TableNonValide(chemin + ": damaged; build the data again");

  std::map<std::string, InfoVerif> fichiers;
  std::istringstream lignes(corps);
  int numero = 1;
  for (std::string ligne; std::getline(lignes, ligne); ++numero) {
    std::istringstream champs(ligne);
    InfoVerif info;
    std::string nom;
    // The name comes last and takes the rest of the line, so it may contain spaces. A number that
    // cannot be read leaves the stream failed, and getline then fails as well.
    if (!std::getline(champs >> info.empreinte >> info.somme >> info.taille >> std::ws, nom) || !NomInterieur(nom)) {
      throw exceptions::TableNonValide(chemin + ":" + std::to_string(numero) + ": damaged line");
    }
    fichiers[nom] = info;
  }
  return fichiers;
}

// Empty when the file is sound.
std::string DecrisFaute(const std::string& chemin, const InfoVerif* attendu, bool avecEmpreinte) {
  if (!FichierExiste(chemin)) return chemin + ": missing";
  if (!attendu) return chemin + ": not in the manifest";
  try {
    const FichierMMap fichier(chemin);
    // The size is compared first, as it needs no reading of the contents.
    if (fichier.Octets().size() != attendu->taille) return chemin + ": altered (wrong size)";
    const bool intact = avecEmpreinte ? Empreinte(fichier.Octets()) == attendu->empreinte
                                      : SommeDeControle(fichier.Octets()) == attendu->somme;
    return intact ? "" : chemin + ": altered (wrong fingerprint)";
  } catch (const exceptions::ErreurFichier& erreur) {
    // An unreadable file becomes a fault of its own, and the other files are still checked.
    return erreur.what();
  }
}

}  // namespace

void VerificationGrimoires::EcrisManifeste(const std::string& dossier, const std::string& nomManifeste) {
  // The set sorts the names, so the manifest does not depend on the order in which the folder is
  // walked.
  std::set<std::string> noms;
  for (const auto& entree : std::filesystem::recursive_directory_iterator(dossier)) {
    const std::string nom = entree.path().lexically_relative(dossier);
    // The manifest leaves itself out, since its contents change with this very writing.
    if (entree.is_regular_file() && nom != nomManifeste && NomInterieur(nom)) noms.insert(nom);
  }
  std::string texte;
  for (const std::string& nom : noms) {
    const FichierMMap fichier(dossier + "/" + nom);
    texte += Empreinte(fichier.Octets()) + " " + std::to_string(SommeDeControle(fichier.Octets())) + " " +
             std::to_string(fichier.Octets().size()) + " " + nom + "\n";
  }
  EcrisFichier(dossier + "/" + nomManifeste, texte + Sceau(texte));
}

VerificationGrimoires::VerificationGrimoires(std::string dossier, std::string nomManifeste)
    : dossier_(std::move(dossier)), nomManifeste_(std::move(nomManifeste)) {}

bool VerificationGrimoires::EffectueVerifications(Examen examen) {
  fautes_.clear();
  std::map<std::string, InfoVerif> manifeste;
  try {
    manifeste = LisManifeste(dossier_ + "/" + nomManifeste_);
  } catch (const exceptions::ExceptionFmt& erreur) {
    fautes_.push_back(erreur.what());
    return false;
  }
  // A required file that the manifest lacks is thus examined and reported, and one that is both
  // required and listed is examined once.
  std::set<std::string> ensemble(requis_.begin(), requis_.end());
  for (const auto& [nom, info] : manifeste) ensemble.insert(nom);
  const std::vector<std::string> noms(ensemble.begin(), ensemble.end());
  // Files are read in parallel, the largest first, so that the last to finish is a small one.
  std::vector<std::size_t> ordre(noms.size());
  std::iota(ordre.begin(), ordre.end(), 0);
  const auto taille = [&](std::size_t i) {
    const auto info = manifeste.find(noms[i]);
    // Unlisted files count as empty and go last.
    return info == manifeste.end() ? 0 : info->second.taille;
  };
  std::ranges::stable_sort(ordre, std::greater(), taille);
  // Each thread writes only the places of the files it drew, so no lock is needed, and the faults
  // come out in the order of the names.
  std::vector<std::string> fautes(noms.size());
  std::atomic<std::size_t> suivant = 0;
  std::mutex verrou;
  std::exception_ptr erreur;
  const auto examine = [&] {
    try {
      for (std::size_t rang; (rang = suivant++) < ordre.size();) {
        const std::size_t i = ordre[rang];
        const auto info = manifeste.find(noms[i]);
        fautes[i] = DecrisFaute(dossier_ + "/" + noms[i], info == manifeste.end() ? nullptr : &info->second,
                                examen == Examen::Complet);
      }
    } catch (...) {
      const std::lock_guard garde(verrou);
      if (!erreur) erreur = std::current_exception();
      // The other threads find no rank left and stop after their current file.
      suivant = ordre.size();
    }
  };
  {
    // No file or one file gives no helper, three files give two, and a hundred give three.
    std::vector<std::jthread> aides(std::clamp<std::size_t>(noms.size(), 1, kNbLecteursMax) - 1);
    for (std::jthread& aide : aides) aide = std::jthread(examine);
    examine();
  }
  // The helpers were joined at the end of the block above, so the results can be read without the
  // lock.
  if (erreur) std::rethrow_exception(erreur);
  for (std::string& faute : fautes) {
    if (!faute.empty()) fautes_.push_back(std::move(faute));
  }
  return fautes_.empty();
}

namespace {

std::mutex gVerrouConfiance;
std::string gDossierConfiay;

}  // namespace

void ConfieParcours(std::string dossier) {
  const std::lock_guard verrou(gVerrouConfiance);
  gDossierConfiay = std::move(dossier);
}

bool ParcoursConfiay(std::string_view chemin) {
  const std::lock_guard verrou(gVerrouConfiance);
  // The slash keeps out neighbours with the same beginning: for the folder "data", "data/a" passes
  // but "database/a" does not.
  return !gDossierConfiay.empty() && chemin.size() > gDossierConfiay.size() && chemin.starts_with(gDossierConfiay) &&
         chemin[gDossierConfiay.size()] == '/';
}

}  // namespace sdd
