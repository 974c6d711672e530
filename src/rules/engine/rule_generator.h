// The generator through which the correction rules take part in the analysis.
#pragma once

#include "generators/generator.h"
#include "rules/engine/rule_file.h"

namespace parlix {

class GenEvalRegles final : public GenEvalHyp {
 public:
  explicit GenEvalRegles(AnalyseurEN& analyseur);

  void Evalue(EvaluationHypothese& evaluation, const ListeNoeuds& noeuds) override;
  void Genere(const Hypothese& lecture, ListeHypotheses& derivees, const FenetreRecherche& fenetre,
              const ListeNoeuds& noeuds) override;

 private:
  IndexRegles::Voisinage voisinage_;  // its room serves every reading
};

}  // namespace parlix
