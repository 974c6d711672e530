// Any text through the whole checker, marks included: no analysis fails, and all that is found lies within the text.
#include <cstdlib>

#include "analysis/analyser.h"
#include "module/parlix_en.h"
#include "platform/core/preferences.h"
#include "platform/core/text/cut_text.h"
#include "support/checker.h"

// Decodes the bytes as UTF-8, cuts the text into cells and analyses each in turn, then checks the
// findings against the paragraph and the marks against the cell's tokens. One analyser serves all
// the inputs and is reset after each.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
  using namespace parlix;
  // The comma grafts the filters before the analyser is obtained, once, on the first input.
  static AnalyseurEN& analyseur = (DonneParlixEN()->GreffeFiltres(), AnalyseurDeTest());
  gPrefsLing.detecteMentionsPieceJointe = true;

  const TexteDecoupay texte(DepuisUtf8({reinterpret_cast<const char*>(octets), taille}));
  for (int rang = 0; rang < texte.DonneNbCellules(); ++rang) {
    const CellulePhrase& cellule = *texte.DonneCellule(rang);
    CtrlCorr controle;
    const auto resultat = analyseur.Analyse(&controle, cellule.DonneSegment());
    if (resultat->EstAnalysePartielle()) throw std::runtime_error(resultat->DonneCauseEchec());

    const Vue paragraphe = texte.DonneParagraphe(cellule.DonneNoParagraphe());
    const std::vector<Constat> constats = DonneConstats(*resultat, kToutesLesVues);
    for (const Constat& constat : constats) {
      // An empty range passes, even at the very end of the paragraph; a mark, below, must cover at
      // least one token.
      if (constat.etendue.debut < 0 || constat.etendue.Longueur() < 0 || constat.etendue.fin > Longueur(paragraphe))
        std::abort();
      // Called for its own sake, so that writing the message is tried too.
      constat.erreur->DonneTexte();
    }
    AppliqueConstats(paragraphe, constats);
    for (const GraPhrase& phrase : resultat->DonnePhrases()) {
      for (const BorneLumex& marque : phrase.bornesLumex) {
        if (marque.debut < 0 || marque.fin <= marque.debut || marque.fin > cellule.DonneNbJetons()) std::abort();
      }
    }
  }
  analyseur.Reinitialise();
  return 0;
}
