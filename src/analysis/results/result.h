// The English result of the analysis of a segment.
#pragma once

#include <vector>

#include "platform/core/results/result.h"

namespace parlix {

class CorrectionCandidate;
class Hypothese;
struct EvaluationHypothese;

class ResAnalyseEN final : public ResAnalyseImpl {
 public:
  // `initiale` is the analysed reading of the text as it was written; it belongs to the analyser.
  ResAnalyseEN(const Segment* segment, CtrlCorr* controle, const Hypothese& initiale);

  void CollecteMentionsPieceJointe();
  // One sentence record for each kept reading. `initiale`, which may be null, has the typographic findings of the text
  // as it was written.
  void ConstruisResultat(const std::vector<EvaluationHypothese>& evaluations, const EvaluationHypothese* initiale);

  std::vector<MotAnalyse> DonneMotsAnalyses() const override;
  std::vector<NoeudAnalyse> DonneSyntaxe() const override;
  std::unique_ptr<MotResultatImpl> DonneMotResultatAPosition(Etendue& selection) const override;
  std::vector<std::unique_ptr<MotResultatImpl>> DonneMotsNonAmbigus() const override;
  bool EstFiltreActif(const Filtre* filtre) const override;
  bool DoitDelimiterRuptures() const override;
  ChaineN DonneTitreRupture() const override;
  const ErrInfoImpl& DonneErrInfoRupture() const override;
  const ErrInfoImpl& DonneErrInfoIncoherence() const override;

 private:
  const Hypothese& initiale_;
};

// The rule that made a candidate, or else its kind of check.
std::string_view DonneOrigine(const CorrectionCandidate& candidat);

// Keeps the first of periods that only emphasis markers or tags separate: "after \vGetc.\vg."
void EnlevePointsDoubles(ChaineN& texte);

// At unloading: the next request makes it anew.
void DetruisErrInfoIncoherence();

}  // namespace parlix
