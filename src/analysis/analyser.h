// The English analyser: searches for the best reading of a segment, then has its findings turned into a result.
#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "generators/generator.h"
#include "platform/core/results/analyser.h"
#include "platform/tools/string.h"
#include "sentence/parse_cache.h"
#include "sentence/token_reference.h"

namespace parlix {
using namespace sdd;

class CellulePhrase;
class Chunkeur;
class CorrectionCandidate;
class GenEvalPrepSuperflue;
class ModeleDeLangueJ1;
class ParseurMaltCPP;
class TagueurBrill;

class AnalyseurEN final : public AnalyseurAbs {
 public:
  AnalyseurEN();
  ~AnalyseurEN() override;

  std::unique_ptr<ResAnalyseImpl> Analyse(CtrlCorr* controle, const Segment* segment) override;
  void Prepare() override;
  void Reinitialise() override;

  // Starts a segment and analyses its initial reading without correcting it: the first step of Analyse, and all that
  // trainers and tests of the sentence model need.
  const Hypothese& AnalyseSansCorriger(CtrlCorr* controle, const Segment* segment);

  // The segment in hand.
  CtrlCorr* DonneCtrlCorr() const { return controle_; }
  const Segment* DonneSegment() const { return segment_; }
  const CellulePhrase* DonneCellulePhrase() const { return cellule_; }
  int DonneDecalageSegment() const { return decalage_; }
  bool EstDebutPhrase() const { return debutPhrase_; }
  bool EspacementAIgnorer() const;
  Hypothese* DonneHypotheseInitiale() const { return initiale_; }
  Passe DonnePasse() const { return passe_; }
  // Every reading proposed for the segment, and those kept, the best first: they show why a correction won or lost.
  const ListeHypotheses& DonneHypotheses() const { return lectures_; }
  const std::vector<Hypothese*>& DonneFaisceau() const { return faisceau_; }

  // Services of the reading pipeline.
  TagueurBrill* DonneTagueur();
  Chunkeur* DonneChunkeur();
  ParseurMaltCPP* DonneParseur();
  CacheAnalyses& DonneCacheAnalyses() { return cacheAnalyses_; }
  int NouveauNoHypothese() { return prochainNumero_++; }
  // Makes the token references of the initial reading, once it has its nodes.
  void IndexeJetons();
  // The reference of the initial node that starts (ends) at a position of the original text; null when none does.
  JetonsNoeud* JetonsAuDebut(int position) const;
  JetonsNoeud* JetonsALaFin(int position) const;

  // Language models.
  const ModeleDeLangueJ1* DonneModeleMots();
  const ModeleDeLangueJ1* DonneModeleTags();
  double DonneLogProbTexte(Vue texte, bool normaliseCasse, unsigned ordre, bool majusculeInitiale);
  // Of the reading's text, as DonneLogProbTexte gives it with the settings of the search; only where the reading
  // differs from its parent, when the parent was scored so, is the model asked. Nothing once it is sure that the
  // text scores less than `plancher`.
  std::optional<double> DonneLogProbLecture(const Hypothese& lecture,
                                            double plancher = std::numeric_limits<double>::lowest());
  // Whether the text of a reading that `parent` would derive scores at least `plancher`, as DonneLogProbLecture
  // would tell once the reading is made.
  bool AtteintLePlancher(const Hypothese& parent, Vue texte, bool enMajuscules, double plancher);

  // Null unless the word is one of the seven prepositions and the statistical generators exist.
  GenEvalPrepSuperflue* DonneGenEvalPrepSuperflue(Vue preposition) const;

 private:
  using Evaluations = std::vector<EvaluationHypothese>;
  struct Modeles;
  static constexpr int kTicsParSeconde = 60;

  // generators/creation.cpp
  void CreeGenerateurs();
  void CreeGenerateursStatistiques();

  // analyser.cpp
  void DebuteSegment(CtrlCorr* controle, const Segment* segment);
  bool ContientLeDebutDePhrase() const;
  bool TrouveFauteDOrthographe();

  // search.cpp
  void ChercheHypotheses();
  void Score(Hypothese& lecture);
  void ScoreDerivee(Hypothese& derivee, double scoreParent);
  bool PeutAtteindreLePlancher(const Hypothese& lecture, const CorrectionCandidate& candidat);
  void ParcoursFenetre(const FenetreRecherche& fenetre);
  void DeveloppeFrontiere(const FenetreRecherche& fenetre, ListeHypotheses& nouvelles);
  void AppliqueCandidatsNoeuds(const Hypothese& lecture, ListeHypotheses& nouvelles, const ListeNoeuds& noeuds);
  void AppliqueGenerateurs(const FenetreRecherche& fenetre, const Hypothese& lecture, ListeHypotheses& nouvelles,
                           const ListeNoeuds& noeuds);
  void ElagueCandidatsNoeuds(const FenetreRecherche& fenetre);
  void ElagueHypotheses(ListeHypotheses nouvelles);
  bool EnregistreHypothese(Hypothese& lecture);
  bool PeutContinuer();

  // final_pass.cpp
  void AppliquePasseFinale();
  Hypothese* AppliqueUneCorrectionFinale(const Hypothese& lecture, std::unordered_set<Vue>& textes);
  Hypothese* AttribueAUneRegle(Hypothese* lecture);
  Evaluations CreeEvaluations();
  void EvalueHypotheses(Evaluations& evaluations);
  void VerifieTypographieResultats(Evaluations& evaluations, std::unique_ptr<EvaluationHypothese>& initiale);

  std::vector<std::unique_ptr<GenEvalHyp>> generateurs_;  // in calling order
  std::unique_ptr<Modeles> modeles_;

  CtrlCorr* controle_ = nullptr;
  const Segment* segment_ = nullptr;
  const CellulePhrase* cellule_ = nullptr;
  int decalage_ = 0;  // of the segment in the cell's text
  bool debutPhrase_ = false;

  ListeHypotheses lectures_;  // owns every reading
  Hypothese* initiale_ = nullptr;
  std::unordered_map<Vue, Hypothese*> connues_;  // the best reading of each text; null for one given up unmade
  std::deque<ChaineN> abandonnees_;              // the texts of the candidates given up before their readings
  std::size_t abandonneesConnues_ = 0;           // of those, the ones in connues_
  std::vector<Hypothese*> faisceau_;             // the readings kept
  std::vector<Hypothese*> frontiere_;            // the readings to expand next
  double meilleurScore_ = 0;
  int prochainNumero_ = 1;
  Passe passe_ = Passe::Mots;
  CacheAnalyses cacheAnalyses_;

  struct JetonsAPosition {
    JetonsNoeud* debutant = nullptr;
    JetonsNoeud* finissant = nullptr;
  };
  std::deque<JetonsNoeud> jetons_;  // which keeps them in place
  std::vector<JetonsAPosition> indexPositions_;

  std::int64_t debutAbsolu_ = 0;
  std::int64_t debutThread_ = 0;
  bool tempsEcoulay_ = false;
  bool arretDemanday_ = false;
};

// The data that all analysers share. Loading twice loads nothing more; no analyser may outlive the unloading.
void ChargeDonneesAnalyse();
void DechargeDonneesAnalyse();
// Opens the word and tag models, which take long to check, for the analysers to come; may run beside the loading.
void OuvreModelesDeLangue();

}  // namespace parlix
