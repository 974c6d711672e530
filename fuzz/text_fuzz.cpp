// Any bytes, cut into cells and scanned for special forms: the cells must be bounded and their pairs mutual.
#include <cstdint>
#include <cstdlib>

#include "dictionary/special/detector.h"
#include "platform/core/text/cut_text.h"
#include "platform/core/text/number_format.h"

namespace parlix {
namespace {

void Exige(bool condition) {
  // Abort works in builds that drop assertions too, and the fuzzer reports it with the input that
  // led to it.
  if (!condition) std::abort();
}

// Twins are tried from both sides: if token 2 names token 5, token 5 must name token 2, and the
// level of each must be above zero.
void Eprouve(const CellulePhrase& cellule) {
  const Vue texte = cellule.DonneTexteOrigAnalyse();
  Exige(cellule.DonneNbJetons() <= TexteDecoupay::kMaxJetonsParCellule);
  Exige(!texte.empty() && Longueur(texte) <= TexteDecoupay::kMaxLongueurCellule);
  for (int i = 0; i < cellule.DonneNbJetons(); ++i) {
    if (cellule.DonneTypeJumeau(i) == eTypeJumeau::DansLaPhrase) {
      Exige(cellule.DonneNoJetonJumeau(cellule.DonneNoJetonJumeau(i)) == i && cellule.DonneNiveauIntron(i) > 0);
    }
  }

  const DetecteurFormesSpecialesEN detecteur(texte, DonneFrontieresJetons(texte));
  for (const FormeSpeciale& forme : detecteur.DonneListeFormes()) {
    // This check comes before the substr below, so that only a stretch inside the text is cut out
    // and read as a number. An empty form is refused as well.
    Exige(forme.debut >= 0 && forme.longueur > 0 && forme.Fin() <= Longueur(texte));
    if (forme.genre == GenreForme::Cardinal) {
      Exige(DetermineFormatNombre(texte.substr(forme.debut, forme.longueur)).groupesValides);
    }
  }
}

}  // namespace
}  // namespace parlix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
  const parlix::TexteDecoupay texte(sdd::DepuisUtf8({reinterpret_cast<const char*>(octets), taille}));
  for (int i = 0; i < texte.DonneNbCellules(); ++i) parlix::Eprouve(*texte.DonneCellule(i));
  return 0;
}
