// What the host receives for one analysed segment. The result owns all that it holds.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/results/error.h"
#include "platform/core/text/correction_control.h"
#include "platform/core/text/sentence_cell.h"

namespace parlix {

class InfoMot;
class MotResultatImpl;

struct MotAffiche {
  ChaineN mot;
  ChaineN role;  // "Nominal subject of ..."
  std::shared_ptr<const InfoMot> info;
};

// A display item: one word, or the few words that a correction rewrites together.
struct Affiche {
  IntervalleJetons jetons;
  Etendue etendue;                                    // in the cell's text
  std::optional<ChaineN> texteCorrige;                // what the reading has in its place, when that differs
  std::vector<MotAffiche> mots;                       // of the reading; none when the control asks for no marks
  std::vector<std::unique_ptr<ErrInfoImpl>> erreurs;  // those that start in the item
};

// One kept reading of the segment.
struct GraPhrase {
  std::vector<Affiche> affiches;  // in text order
  BornesLumex ruptures;
  BornesLumex bornesLumex;
  bool contientDiscoursDirect = false;
};

// A word of the text as it was written. Positions count in the cell's text.
struct MotAnalyse {
  int debut = -1;
  int fin = -1;
  int finAvecBlancs = -1;
  ChaineN graphie;
  ChaineN lexie;  // as the dictionary writes it
  int noCateg = 0;
  std::uint32_t noMot = 0;
  bool sansArticle = false;  // the dictionary has no page for it
  bool estInferay = false;   // the dictionary does not know it as written
  bool estAutreLangue = false;
  bool estCorrige = false;  // the reading kept first writes it otherwise: "teh" as "the"
  bool estRepete = false;   // the same word as the one before it: the second "the" of "the the"
};

// A word in the syntax of its sentence.
struct NoeudAnalyse {
  ChaineN mot;
  std::string tag;
  std::string chunk;
  int tete = 0;  // counted from 1; 0 for the root
  std::string relation;
};

class ResAnalyseImpl {
 public:
  ResAnalyseImpl(const Segment* segment, CtrlCorr* controle) : segment_(segment), controle_(controle) {}
  virtual ~ResAnalyseImpl() = default;

  const CellulePhrase& DonneCellule() const { return *segment_->DonneCellule(); }
  // The best first. None when the control asked for no correction or no detections, or the analysis was stopped.
  const std::vector<GraPhrase>& DonnePhrases() const { return phrases_; }

  // A stage of the analysis failed, so that the absence of findings means nothing.
  bool EstAnalysePartielle() const { return echec_.has_value(); }
  std::string DonneCauseEchec() const { return echec_.value_or(""); }
  void MarquePartielle(std::string cause) {
    if (!echec_) echec_ = std::move(cause);
  }

  bool MentionnePieceJointe() const { return !mentionsPieceJointe_.empty(); }
  const std::vector<ChaineN>& DonneMentionsPieceJointe() const { return mentionsPieceJointe_; }

  virtual std::vector<MotAnalyse> DonneMotsAnalyses() const = 0;
  virtual std::vector<NoeudAnalyse> DonneSyntaxe() const = 0;  // of the sentence as written
  // These two need the control's query interface, and give nothing without it.
  // The dictionary word under a selection in the paragraph, which then becomes that word's span. Null when the
  // selection holds no such word, or several content words.
  virtual std::unique_ptr<MotResultatImpl> DonneMotResultatAPosition(Etendue& selection) const = 0;
  // The words that have a single reading in this sentence.
  virtual std::vector<std::unique_ptr<MotResultatImpl>> DonneMotsNonAmbigus() const = 0;
  // Whether the settings ask for the marks of this filter.
  virtual bool EstFiltreActif(const Filtre* filtre) const = 0;

  // Sentence breaks: whether to show them, under which title, and the alert that explains them all.
  virtual bool DoitDelimiterRuptures() const = 0;
  virtual ChaineN DonneTitreRupture() const = 0;
  virtual const ErrInfoImpl& DonneErrInfoRupture() const = 0;
  // Explains a word that the host found spelt in two ways.
  virtual const ErrInfoImpl& DonneErrInfoIncoherence() const = 0;

 protected:
  const Segment* segment_;
  CtrlCorr* controle_;
  std::vector<GraPhrase> phrases_;
  std::vector<ChaineN> mentionsPieceJointe_;

 private:
  std::optional<std::string> echec_;
};

}  // namespace parlix
