// A damaged list of rare words is refused; it never crashes a search.
#include "dictionary/rare_words.h"
#include "platform/core/data_files.h"
#include "platform/tools/system.h"
#include "support/damaged_file.h"

namespace parlix {
namespace {

void LisListe(const std::string& chemin) {
  const FichierMMap fichier(chemin);
  const ListeMotsRares liste(fichier.Flux());
  for (const char* mot : {"quern", "a", "zzzz", ""}) liste.Contient(mot);
}

constexpr LecteurDeFichier kLecteurs[] = {{kNomMotsRaresAnglais, LisListe}};

}  // namespace
}  // namespace parlix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
  parlix::EprouveLecteur(parlix::kLecteurs, {octets, taille});
  return 0;
}
