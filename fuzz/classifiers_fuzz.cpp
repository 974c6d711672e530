// A damaged classifier is refused when it is opened, or else gives probabilities.
#include <cstdlib>

#include "generators/statistics/classifier.h"
#include "platform/core/data_files.h"
#include "platform/tools/system.h"
#include "support/annotated_sentence.h"
#include "support/damaged_file.h"

namespace parlix {
namespace {

// The others differ only in their number of classes and of templates.
void LisPrepManquante(const std::string& chemin) {
  static const PhraseAnnotee phrase("She/PRP talked/VBD the/DT plan/NN");
  const auto& noeuds = phrase.hypothese().DonneNoeuds();
  const FichierMMap fichier(chemin);
  const ModeleGenEval modele(fichier.Flux(), kNomDonneesGenEvalPrepManquanteAboutAnglais,
                             TraitsPrepManquante::kNbGabarits);
  const float probabilite = Verdict(modele, TraitsPrepManquante(noeuds[1], noeuds[2])).DonneProbabiliteClasse(u"about");
  if (!(probabilite >= 0 && probabilite <= 1)) std::abort();
}

constexpr LecteurDeFichier kLecteurs[] = {{kNomDonneesGenEvalPrepManquanteAboutAnglais, LisPrepManquante}};

}  // namespace
}  // namespace parlix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
  parlix::EprouveLecteur(parlix::kLecteurs, {octets, taille});
  return 0;
}
