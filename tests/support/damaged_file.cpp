/*
 * Damages a built data file in one of two ways, hands it to a reader, then undoes the damage so
 * that the next input starts from the same state. EprouveLecteur takes the reader and the way from
 * the first two bytes of the input. DossierPour keeps one folder for each pair of file name and
 * way until the process ends, so the links and the large copy are made once. Altere runs before
 * and after the reader with the same description, and the second pass restores the file.
 */
#include "support/damaged_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/tools/exceptions.h"
#include "platform/tools/system.h"
#include "support/folders.h"

namespace parlix {
namespace {

namespace fs = std::filesystem;
using namespace sdd;

// Eight bytes, copied as they stand from the input, so the order and width of the fields set what
// a saved input means.
struct Alteration {
  std::uint32_t position;
  std::uint8_t echelle;  // makes places near either end, where the counts are, as likely as the others
  std::uint8_t masque;
  std::uint8_t repetitions;
  std::uint8_t pas;
};

// Its own inverse.
void Altere(const std::string& chemin, std::string_view description) {
  const std::uint64_t taille = fs::file_size(chemin);
  std::fstream fichier(chemin, std::ios::in | std::ios::out | std::ios::binary);
  for (FluxEntree flux(description); flux.Reste() >= sizeof(Alteration);) {
    const auto alteration = flux.Lis<Alteration>();
    // The top bit of echelle picks the end to count from and its low five bits the shift. With
    // position 0x01000000, echelle 16 gives byte 256, and echelle 144 the byte 256 places before
    // the last.
    const bool depuisLaFin = alteration.echelle >= 128;
    for (int i = 0; i <= alteration.repetitions % 16; ++i) {
      const std::uint64_t distance =
          ((alteration.position >> alteration.echelle % 32) + i * (alteration.pas + 1ull)) % taille;
      const std::uint64_t position = depuisLaFin ? taille - 1 - distance : distance;
      const int octet = fichier.seekg(position).get();
      // The byte is read back from the file, so alterations that meet on one place add up, and a
      // second pass cancels them in whatever order they fall. A stream open both ways needs the
      // seek between reading and writing.
      fichier.seekp(position).put(static_cast<char>(octet ^ alteration.masque));
    }
  }
}

const DossierTemporaire& DossierPour(const char* nom, bool remplace) {
  // A map's elements stay where they are when others are added, so the references returned stay
  // valid.
  static std::map<std::pair<std::string, bool>, DossierTemporaire> dossiers;
  const auto [entree, nouveau] = dossiers.try_emplace({nom, remplace});
  const DossierTemporaire& dossier = entree->second;
  if (nouveau) LieDonnees(dossier.Chemin(), nom);
  // A true copy, since writing through a link would change the built data itself.
  if (nouveau && !remplace) fs::copy_file(DossierDonneesConstruites() + "/" + nom, dossier / nom);
  return dossier;
}

}  // namespace

void EprouveLecteur(std::span<const LecteurDeFichier> lecteurs, std::span<const std::uint8_t> entree) {
  if (entree.size() < 2) return;
  const LecteurDeFichier& lecteur = lecteurs[entree[0] % lecteurs.size()];
  const bool remplace = entree[1] % 2;
  const std::string reste(entree.begin() + 2, entree.end());
  const std::string chemin = DossierPour(lecteur.nom, remplace) / lecteur.nom;
  if (remplace) {
    const FichierMMap intact(DossierDonneesConstruites() + "/" + lecteur.nom);
    // An odd second byte keeps 0 to 127 bytes of the real file: 9 keeps four. The unnamed stream
    // closes at the end of the statement, so all is on disk before the reader opens it.
    std::ofstream(chemin, std::ios::binary) << intact.Octets().substr(0, entree[1] / 2) << reste;
  } else {
    Altere(chemin, reste);
  }
  try {
    lecteur.lis(chemin);
  } catch (const exceptions::TableNonValide&) {
  }
  if (remplace) {
    fs::remove(chemin);
  } else {
    Altere(chemin, reste);
  }
}

void LieDonnees(const std::string& dossier, const std::string& sauf) {
  const fs::path donnees = DossierDonneesConstruites();
  // The iterator gives a folder before what it holds, so the folder exists by the time its links
  // are made.
  for (const auto& entree : fs::recursive_directory_iterator(donnees)) {
    const fs::path nom = entree.path().lexically_relative(donnees);
    if (entree.is_directory()) {
      fs::create_directory(dossier / nom);
    } else if (nom != sauf) {
      fs::create_symlink(entree, dossier / nom);
    }
  }
}

}  // namespace parlix
