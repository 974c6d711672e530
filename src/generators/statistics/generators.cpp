/*
 * Scores the wording already in place for the statistical generators, and tells them when a node
 * directly follows an opening dash.
 */
#include "generators/statistics/generators.h"

#include "analysis/analyser.h"
#include "rules/library/shared/punctuation_marks.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {

void GenEvalStatistique::NoteLeMotEcrit(const Verdict& verdict, Vue mot, float multiplicateur) const {
  Hypothese& initiale = *analyseur_.DonneHypotheseInitiale();
  initiale.AjouteAuScoreBase(multiplicateur * verdict.DonneProbabiliteClasse(mot));
  // Both halves hold the same gap, since the written word is kept.
  initiale.DonneListePenalites(genre_).push_back({verdict.Ecart(mot), verdict.Ecart(mot)});
}

bool SuitUnTiretInitial(const NoeudEN* n) {
  return n->DonneIndice() == 1 && UnDe(Categorie::Symbol, Tiret)(Precedent(n));
}

}  // namespace parlix
