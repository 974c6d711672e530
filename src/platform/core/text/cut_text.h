// A whole text cut into paragraphs and sentence cells, in time linear in its length.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/text/paragraph_structure.h"
#include "platform/core/text/sentence_cell.h"
#include "platform/tools/string.h"

namespace parlix {

// Owns its cells. Once built it is only read, so any number of threads may share it.
class TexteDecoupay {
 public:
  enum class Coupe {
    EnPhrases,
    UneCelluleParParagraphe,  // for text that is already one sentence a line
  };

  // A longer sentence is continued in another cell.
  static constexpr int kMaxJetonsParCellule = 160;
  static constexpr int kMaxLongueurCellule = 2000;

  // Paragraphs end at line feeds.
  explicit TexteDecoupay(Vue texte, Coupe coupe = Coupe::EnPhrases);
  explicit TexteDecoupay(std::vector<ChaineN> paragraphes, Coupe coupe = Coupe::EnPhrases);
  // With what the host knows of each paragraph's structure; those it does not give are of unknown structure.
  TexteDecoupay(std::vector<ChaineN> paragraphes, std::vector<StructureParagraphe> structures,
                Coupe coupe = Coupe::EnPhrases);
  TexteDecoupay(const TexteDecoupay&) = delete;
  TexteDecoupay& operator=(const TexteDecoupay&) = delete;
  ~TexteDecoupay();

  int DonneNbCellules() const { return static_cast<int>(cellules_.size()); }
  const CellulePhrase* DonneCellule(int rang) const;  // null when out of range

  int DonneNbParagraphes() const { return static_cast<int>(paragraphes_.size()); }
  const ChaineN& DonneParagraphe(int numero) const { return paragraphes_.at(numero); }
  StructureParagraphe DonneStructure(int numero) const;
  // The first word of the paragraph `numero` (sens 0), or of the nearest paragraph before (sens -1) or after (+1) that
  // holds words, when that paragraph is an item of a list, as the paragraph `numero` is; empty otherwise.
  Vue DonnePremierMotDElementDeListe(int numero, int sens) const;

  int FrequenceChaineDansNPsPotentiels(Vue mot) const;
  // Whether the text writes the word, in any case, with a lower-case first letter somewhere outside its code.
  bool EcritEnMinuscules(Vue mot) const;
  // How many times the paragraphs write these words, in any case, as words of their own: "micro environment".
  int CompteEcritures(Vue mots) const;

 private:
  void DecoupeParagraphe(int numero, Coupe coupe);
  eDebutPhrase DonneDebutDeParagraphe(int numero) const;
  bool EstElementDUneListeDeLignes(int numero) const;
  void CompteNomsPropresPotentiels(const CellulePhrase& cellule);

  std::vector<ChaineN> paragraphes_;
  std::vector<StructureParagraphe> structures_;
  std::vector<std::unique_ptr<CellulePhrase>> cellules_;
  std::unordered_map<Vue, int> nomsPropresPotentiels_;
};

}  // namespace parlix
