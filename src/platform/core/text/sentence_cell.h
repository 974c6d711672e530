// The sentence as the host hands it to a language module: its tokens, the blanks and paired signs
// among them, and its place in the text. Cells are made by TexteDecoupay and never change.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/text/paragraph_structure.h"
#include "platform/core/text/tokens.h"
#include "platform/tools/string.h"

namespace parlix {

class CellulePhrase;
class TexteDecoupay;

// Where the partner of a quotation mark or a bracket stands.
enum class eTypeJumeau : std::uint8_t {
  Aucun = 0,
  DansLaPhrase = 1,
  AvantLaPhrase = 2,
  ApresLaPhrase = 3,
};

// Of quotation marks only: brackets, apostrophes and words are all Indetermine.
enum class eOuvertureGuillemet : std::uint8_t { Ouvrant = 0, Indetermine = 1, Fermant = 2 };

// Depth of a quotation mark among quotations, or of a bracket among those of its shape, from 1.
// A sign without a partner has one too; every other token, apostrophes included, has 0.
using eNiveauIntron = int;

// What stands before a sentence, and so whether it must take a capital.
enum class eDebutPhrase : std::uint8_t {
  Paragraphe = 0,
  ApresPointVirgule = 1,
  ApresPoint = 2,
  ApresInterroOuExclam = 3,
  Incertain = 4,  // after an abbreviation or an ellipsis
  Suite = 5,      // the rest of a sentence that was too long, or wrapped over two lines
};

struct Jeton {
  int debut = 0;
  int fin = 0;
  int jumeau = -1;  // number of the partner, when it is in the same sentence
  std::uint8_t niveau = 0;
  eTypeJumeau typeJumeau = eTypeJumeau::Aucun;
  eOuvertureGuillemet ouverture = eOuvertureGuillemet::Indetermine;
  bool exclu = false;  // not to be analysed: another script, control characters, an endless word
};

// Tokens from premier up to, not including, fin. Never empty.
struct IntervalleJetons {
  int premier = 0;
  int fin = 0;

  bool operator==(const IntervalleJetons&) const = default;
};

// What an analyser is given. The main segment of a cell covers all of it; each passage in brackets
// is a daughter, which is analysed as part of its mother.
class Segment {
 public:
  Segment(const CellulePhrase& cellule, IntervalleJetons jetons, const Segment* mere);

  const CellulePhrase* DonneCellule() const { return cellule_; }
  int DonnePremierJeton() const { return jetons_.premier; }
  int DonneDernierJeton() const { return jetons_.fin - 1; }
  bool EstSousSegment() const { return mere_ != nullptr; }
  const Segment* PretePremiereFille() const;

  // The sentence goes on in the neighbouring cell.
  bool EstPrecedayDeCoordonne() const;
  bool EstSuiviDeCoordonne() const;

  // From the start of the first token to the end of the last one.
  ChaineN DonneTexteIncluantFilles() const;

  // Each in text order; together they cover the segment, without overlap.
  std::vector<IntervalleJetons> DonneIntervallesInclus() const;
  std::vector<IntervalleJetons> DonneIntervallesExclus() const;

 private:
  friend class CellulePhrase;

  std::vector<IntervalleJetons> DonneIntervalles(bool exclus) const;

  const CellulePhrase* cellule_;
  IntervalleJetons jetons_;
  const Segment* mere_;
  std::vector<Segment> filles_;
};

// Positions "dans le texte" (analysed or the editor's: the two are the same text) count from the
// cell's first token; positions "pour l'hôte" count from the start of the paragraph.
// A cell has at least one token. A token number out of range reads as an empty token at the nearer
// end of the text, so no query throws.
class CellulePhrase {
 public:
  CellulePhrase(const CellulePhrase&) = delete;
  CellulePhrase& operator=(const CellulePhrase&) = delete;

  const Segment* DonneSegment() const { return &segment_; }

  // Text
  Vue DonneTexteOrigAnalyse() const { return DonneTexteTexteur(false); }
  Vue DonneTexteTexteur(bool avecBlancsFinaux = false) const;
  ChaineN DonneTexteDesJetons(int premier, int dernier) const;
  char16_t DernierCar() const;
  // Last character of the cell before this one, on the same line or not; 0 for the first cell.
  char16_t DonneSeparateur() const;

  // Tokens
  int DonneNbJetons() const { return static_cast<int>(jetons_.size()); }
  int DebutJetonDansTexteOrigAnalyse(int jeton) const;
  int FinJetonDansTexteOrigAnalyse(int jeton, bool avecBlancs = false) const;
  int DebutJetonDansTexteTexteur(int jeton) const;
  int FinJetonDansTexteTexteur(int jeton, bool avecBlancs = false) const;
  int DebutJetonPourHote(int jeton) const;
  int FinJetonPourHote(int jeton, bool avecBlancs = false) const;
  int DebutPourHote() const { return debutPourHote_; }
  int FinPourHote(bool avecBlancs = false) const;
  // The token that holds the position, or the next one when the position is in a blank (the number
  // of tokens past the last one). dansJeton tells that the position is after its token's start.
  int DonneNoJetonSelonPosOrigAnalyse(int position, bool& dansJeton) const;
  int DonneNoJetonSelonPosOrigAnalyse(int position) const;

  // Blanks typed after a token; the type is that of the first one.
  Vue DonneBlancsOrig(int jeton) const;
  int DonneNbBlancsOrig(int jeton) const;
  eTypeEspace DonneTypeEspaceOrig(int jeton) const;

  // Paired signs
  eNiveauIntron DonneNiveauIntron(int jeton) const;
  eTypeJumeau DonneTypeJumeau(int jeton) const;
  eOuvertureGuillemet DonneTypeOuverture(int jeton) const;
  // 0 for a partner before the sentence, the number of tokens for one after it, the token itself
  // when it has none.
  int DonneNoJetonJumeau(int jeton) const;
  // No bracket encloses one of the two tokens without the other.
  bool PosDansMemeSegment(int jeton, int autre) const;
  // The sentence opens with a quotation mark, or inside a quotation opened earlier.
  bool CommenceDansCitation() const { return commenceDansCitation_; }

  // Place in the text. A line is a paragraph; blank lines have no cell.
  const CellulePhrase* DonneCellulePrecedente() const;
  const CellulePhrase* DonneCelluleSuivante() const;
  int DonneRang() const { return rang_; }                  // among all the cells of the text, from 0
  int DonneNoParagraphe() const { return noParagraphe_; }  // from 0, blank lines counted
  eDebutPhrase DonneTypeDebut() const { return typeDebut_; }
  bool EstEnDebutDeParagr() const;
  bool EstEnFinDeParagr() const;
  bool DebuteLigne() const { return EstEnDebutDeParagr(); }
  // Fills its line, as headings, greetings and list items do.
  bool EstSeuleSurSaLigne() const { return EstEnDebutDeParagr() && EstEnFinDeParagr(); }
  // Ends with ".", "?", "!" or an ellipsis, closing quotation marks and brackets aside.
  bool FinitParPonctuationFinale() const;
  // Marked as a heading in the text itself ("## Results"), or said to be one by the host.
  bool EstTitre() const;
  // What the host knows of the paragraph from the markup of its document.
  StructureParagraphe DonneStructureParagraphe() const;
  // When its paragraph is an item of a list, the first word of that item (sens 0) or of the item before (-1) or after
  // (+1) it; else empty.
  Vue DonnePremierMotDElementDeListe(int sens) const;
  // Not a heading, a list item or a caption, nor a paragraph whose sentence goes on after a block, as the
  // host reads the document: the last sentence of its paragraph may be due a final period.
  bool DemandePointFinal() const { return !EstEnFinDeParagr() || DonneStructureParagraphe().DemandePointFinal(); }

  // How often the word stands with a capital, anywhere in the text, other than first in a sentence.
  int FrequenceChaineDansNPsPotentiels(Vue mot) const;
  // The text writes the word with a lower-case first letter somewhere, code aside.
  bool TexteEcritEnMinuscules(Vue mot) const;
  // How many times the text around writes these words so, this sentence included.
  int TexteEcritAinsi(Vue mots) const;

 private:
  friend class Segment;
  friend class TexteDecoupay;

  // texte includes the blanks after the last token, and belongs to the whole text.
  CellulePhrase(const TexteDecoupay& document, Vue texte, std::vector<Jeton> jetons);

  Jeton DonneJeton(int jeton) const;
  void AjouteFilles(Segment& mere);

  const TexteDecoupay* document_;
  Vue texte_;
  std::vector<Jeton> jetons_;
  Segment segment_;
  int rang_ = 0;
  int noParagraphe_ = 0;
  int debutPourHote_ = 0;
  eDebutPhrase typeDebut_ = eDebutPhrase::Paragraphe;
  bool commenceDansCitation_ = false;
};

// The cells from `voisines` before `cellule` to `voisines` after it, in order: what a writer wrote around a sentence.
template <class Action>
void PourLesCellulesAlentour(const CellulePhrase* cellule, int voisines, Action action) {
  if (!cellule) return;
  const int derniere = cellule->DonneRang() + voisines;
  for (int i = 0; i < voisines && cellule->DonneCellulePrecedente(); ++i) cellule = cellule->DonneCellulePrecedente();
  for (; cellule && cellule->DonneRang() <= derniere; cellule = cellule->DonneCelluleSuivante()) action(*cellule);
}

}  // namespace parlix
