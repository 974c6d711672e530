// What follows the search: the sure corrections, the evaluators and the typographic checks.
#include <algorithm>

#include "analysis/analyser.h"
#include "analysis/evaluation.h"
#include "platform/core/preferences.h"
#include "sentence/reading.h"
#include "typography/typography.h"

namespace parlix {
namespace {

// Two rules may lengthen the text in turn for ever. No sentence needs more sure corrections than this and its words.
constexpr int kNbCorrectionsFinalesEnPlus = 4;

bool EstStatistique(GenreGenerateur genre) {
  return genre == GenreGenerateur::Article || genre == GenreGenerateur::Prep ||
         genre == GenreGenerateur::PrepSuperflue || genre == GenreGenerateur::PrepManquante;
}

void VerifieTypographieEvaluation(EvaluationHypothese& evaluation) {
  VerifieTypographie(evaluation, *evaluation.hypothese);
  VerifieEspacement(evaluation, *evaluation.hypothese);
}

}  // namespace

void AnalyseurEN::AppliquePasseFinale() {
  if (arretDemanday_) return;
  passe_ = Passe::Finale;
  std::vector<Hypothese*> corrigees;
  for (Hypothese* lecture : faisceau_) {
    lecture = AttribueAUneRegle(lecture);
    std::unordered_set<Vue> textes = {lecture->DonneTexte()};
    for (int reste = initiale_->DonneNbNoeuds() + kNbCorrectionsFinalesEnPlus; reste > 0 && gAnalyseurEnMarche;
         --reste) {
      lecture->Analyse();
      Hypothese* suivante = AppliqueUneCorrectionFinale(*lecture, textes);
      if (!suivante) break;
      suivante->MetsScore(lecture->DonneScore());
      lecture = suivante;
    }
    const auto memeTexte = [lecture](const Hypothese* autre) { return autre->DonneTexte() == lecture->DonneTexte(); };
    if (std::none_of(corrigees.begin(), corrigees.end(), memeTexte)) corrigees.push_back(lecture);
  }
  faisceau_ = std::move(corrigees);
}

// The first derived reading whose text is not among `textes`, which gains those that were tried; null when none is.
Hypothese* AnalyseurEN::AppliqueUneCorrectionFinale(const Hypothese& lecture, std::unordered_set<Vue>& textes) {
  const FenetreRecherche fenetre{0, initiale_->DonneTexte().Longueur(), true};
  const ListeNoeuds noeuds = lecture.DonneNoeudsNonExclus();
  for (const auto& generateur : generateurs_) {
    if (!ParticipeALaPasse(generateur->DonneGenre(), passe_)) continue;
    ListeHypotheses derivees;
    generateur->Genere(lecture, derivees, fenetre, noeuds);
    for (auto& nouvelle : derivees) {
      Hypothese* derivee = lectures_.emplace_back(std::move(nouvelle)).get();
      if (textes.insert(derivee->DonneTexte()).second &&
          !derivee->DonneCorrection().EstRepetitionDe(lecture.DonneCorrection())) {
        return derivee;
      }
    }
  }
  return nullptr;
}

// A rule that makes the change that a classifier made says better why: "consists on" becomes "consists of" by the
// rule of "consist of", not as the likelier preposition. Its reading takes the place and the score of the other.
Hypothese* AnalyseurEN::AttribueAUneRegle(Hypothese* lecture) {
  const Hypothese* parent = lecture->DonneParent();
  if (!parent || !EstStatistique(lecture->DonneCorrection().genre)) return lecture;
  const FenetreRecherche fenetre{0, initiale_->DonneTexte().Longueur(), true};
  const ListeNoeuds noeuds = parent->DonneNoeudsNonExclus();
  for (const auto& generateur : generateurs_) {
    if (!ParticipeALaPasse(generateur->DonneGenre(), passe_)) continue;
    ListeHypotheses derivees;
    generateur->Genere(*parent, derivees, fenetre, noeuds);
    for (auto& nouvelle : derivees) {
      if (nouvelle->DonneTexte() != lecture->DonneTexte()) continue;
      Hypothese* derivee = lectures_.emplace_back(std::move(nouvelle)).get();
      derivee->MetsScore(lecture->DonneScore());
      return derivee;
    }
  }
  return lecture;
}

AnalyseurEN::Evaluations AnalyseurEN::CreeEvaluations() {
  Evaluations evaluations;
  for (Hypothese* lecture : faisceau_) {
    lecture->Analyse();
    evaluations.emplace_back(*lecture);
  }
  return evaluations;
}

void AnalyseurEN::EvalueHypotheses(Evaluations& evaluations) {
  for (EvaluationHypothese& evaluation : evaluations) {
    const ListeNoeuds noeuds = evaluation.hypothese->DonneNoeudsNonExclus();
    for (const auto& generateur : generateurs_) generateur->Evalue(evaluation, noeuds);
  }
}

// `initiale` gets the findings on the text as it was written, when some kept reading differs from it.
void AnalyseurEN::VerifieTypographieResultats(Evaluations& evaluations,
                                              std::unique_ptr<EvaluationHypothese>& initiale) {
  if (!gPrefsLing.FaitTypographieEtAlertes() || gPrefsLing.orthographeDAbord) return;
  for (EvaluationHypothese& evaluation : evaluations) {
    VerifieTypographieEvaluation(evaluation);
    if (evaluation.hypothese == initiale_ || initiale) continue;
    initiale = std::make_unique<EvaluationHypothese>(*initiale_);
    VerifieTypographieEvaluation(*initiale);
  }
}

}  // namespace parlix
