// Tries, at each node, the rules of its word, those of its lemma and those that want no word in particular.
#include "rules/engine/rule_generator.h"

#include "analysis/analyser.h"
#include "analysis/evaluation.h"
#include "rules/engine/rule_file.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// Calls `traite` on each match until it answers false.
template <class Traite>
void PourChaqueAppariement(const Hypothese& lecture, const ListeNoeuds& noeuds, Passe passe,
                           IndexRegles::Voisinage& voisinage, Traite traite) {
  const IndexRegles& index = DonneIndexRegles();
  // One object serves the whole walk, so what a match leaves in it holds only until `traite`
  // returns.
  Appariement appariement(lecture.DonneNoeuds());
  std::uint64_t& essais = appariement.compteurs.essais;
  // The neighbourhood outlives the call, so it is set to this reading and pass before the index
  // consults it.
  voisinage.Recommence(lecture.DonneNoeuds(), passe);
  for (const NoeudEN* noeud : noeuds) {
    for (const IndexRegles::Liste regles : index.DonneReglesAEssayer(noeud->DonneIndice(), voisinage)) {
      for (const RegleCorrection* regle : regles) {
        // Counted before the test: a rule that fails to match is a trial too.
        ++essais;
        if (!regle->Apparie(noeud->DonneIndice(), appariement)) continue;
        // Leaves the three loops at once, so later nodes are not tried either.
        if (!traite(*regle, appariement)) return;
      }
    }
  }
}

}  // namespace

GenEvalRegles::GenEvalRegles(AnalyseurEN& analyseur) : GenEvalHyp(analyseur, GenreGenerateur::Regles) {}

void GenEvalRegles::Evalue(EvaluationHypothese& evaluation, const ListeNoeuds& noeuds) {
  // The pass is fixed to Evaluation, whatever the analyser's own, and the callback never stops the
  // walk.
  PourChaqueAppariement(*evaluation.hypothese, noeuds, Passe::Evaluation, voisinage_,
                        [&](const RegleCorrection& regle, const Appariement& appariement) {
                          regle.AjouteDetection(appariement, evaluation);
                          return true;
                        });
}

void GenEvalRegles::Genere(const Hypothese& lecture, ListeHypotheses& derivees, const FenetreRecherche& fenetre,
                           const ListeNoeuds& noeuds) {
  // An action that gives null is skipped. In the final pass the first reading obtained ends the
  // walk: if a rule's first action gives null and its second a reading, its third is not tried,
  // nor any later rule or node.
  PourChaqueAppariement(lecture, noeuds, analyseur_.DonnePasse(), voisinage_,
                        [&](const RegleCorrection& regle, const Appariement& appariement) {
                          for (const ActionRegle& action : regle.actions) {
                            std::unique_ptr<Hypothese> derivee = regle.AppliqueAction(lecture, appariement, action);
                            if (!derivee) continue;
                            derivees.push_back(std::move(derivee));
                            if (fenetre.passeFinale) return false;
                          }
                          return true;
                        });
}

}  // namespace parlix
