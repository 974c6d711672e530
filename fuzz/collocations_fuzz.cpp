// A damaged file of collocations or of lexical fields is refused, or can be searched.
#include "dictionary/collocation_data.h"
#include "platform/core/data_files.h"
#include "support/damaged_file.h"

namespace parlix {
namespace {

// Opens a collocation folder around the file under test and runs look-ups for word numbers 0 to
// 63. The answers are dropped: what counts is that each look-up returns.
constexpr std::uint32_t kNbMotsLus = 64;

// Keeps what precedes the last "/Combi/": "/d/Combi/x" gives "/d". A path without it comes back
// whole.
std::string DossierDe(const std::string& chemin) { return chemin.substr(0, chemin.rfind("/Combi/")); }

void LisCombis(const std::string& chemin) {
  const DonneesCombis combis(DossierDe(chemin));
  for (std::uint32_t no = 0; no < kNbMotsLus; ++no) {
    // The preposition's number comes from the file itself, so it may be any value.
    for (const FicheCombi& fiche : combis.DonneCombisDeDependant(no)) combis.DonnePreposition(fiche.noPreposition);
    for (const FicheCombi& fiche : combis.DonneCombisDeTete(no)) {
      combis.DonneScore({.noMotTete = no, .noMotDependant = fiche.noMotDependant, .relation = Relation::amod});
    }
  }
}

void LisChamps(const std::string& chemin) {
  const DonneesCombis combis(DossierDe(chemin));
  for (std::uint32_t no = 0; no < kNbMotsLus; ++no) {
    combis.DonneChampLexical(no);
    // The second number reaches 64, one more than the loop's last.
    combis.EstDansChampLexical(no, no + 1);
  }
}

constexpr LecteurDeFichier kLecteurs[] = {{kNomsCombiAnglais[0], LisCombis},
                                          {kNomsCombiAnglais[kNoFichierChampsLexicaux], LisChamps},
                                          {kNomsCombiAnglais[1], LisCombis}};

}  // namespace
}  // namespace parlix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
  parlix::EprouveLecteur(parlix::kLecteurs, {octets, taille});
  return 0;
}
