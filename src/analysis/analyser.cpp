// The life of an analyser, and the order of the stages of an analysis.
#include "analysis/analyser.h"

#include <algorithm>
#include <mutex>

#include "analysis/evaluation.h"
#include "analysis/models/chunker.h"
#include "analysis/models/parser.h"
#include "analysis/models/tagger.h"
#include "analysis/models/text_scoring.h"
#include "analysis/results/result.h"
#include "platform/core/data_files.h"
#include "platform/core/preferences.h"
#include "platform/core/skipped_data.h"
#include "platform/core/text/string_tests.h"
#include "platform/tools/concurrency.h"
#include "platform/tools/system.h"
#include "rules/engine/rule_file.h"
#include "sentence/reading.h"
#include "sentence/token_reference.h"

namespace parlix {

// Each is made on first use.
struct AnalyseurEN::Modeles {
  std::unique_ptr<TagueurBrill> tagueur;
  std::unique_ptr<Chunkeur> chunkeur;
  std::unique_ptr<ParseurMaltCPP> parseur;
  std::unique_ptr<ModeleDeLangueJ1> mots;
  std::unique_ptr<ModeleDeLangueJ1> tags;
  CacheNgrams ngrams;
  // Keyed by address, so it has to be emptied whenever lectures_ is: a new reading made at a
  // reused address would otherwise find the score of an old one.
  std::unordered_map<const Hypothese*, TexteNote> lecturesNotees;  // of the segment
};

// Gives each node of the reading its entry in espacements at once, so that a node's index can be
// used without a test. The reading is only pointed to and must outlive the evaluation.
EvaluationHypothese::EvaluationHypothese(const Hypothese& lecture)
    : hypothese(&lecture), espacements(lecture.DonneNoeuds().size()) {}

AnalyseurEN::AnalyseurEN() : modeles_(std::make_unique<Modeles>()) {}
// Defined here and not in the header, because unique_ptr can destroy Modeles only where that type
// is complete.
AnalyseurEN::~AnalyseurEN() = default;

// Makes ahead of time what the first analysis would otherwise make on demand. Calling it again
// makes no second copy of the models.
void AnalyseurEN::Prepare() {
  CreeGenerateurs();
  CreeGenerateursStatistiques();
  DonneTagueur();
  DonneChunkeur();
  DonneParseur();
  DonneModeleMots();
  DonneModeleTags();
}

// Forgets the segment but keeps the loaded models and the generators, which are costly to make.
// The maps and lists that point to readings or view their texts are emptied before lectures_,
// which owns them.
void AnalyseurEN::Reinitialise() {
  indexPositions_.clear();
  jetons_.clear();
  modeles_->ngrams.clear();
  modeles_->lecturesNotees.clear();
  cacheAnalyses_.Vide();
  connues_.clear();
  abandonnees_.clear();
  abandonneesConnues_ = 0;
  faisceau_.clear();
  frontiere_.clear();
  initiale_ = nullptr;
  lectures_.clear();
  for (const auto& generateur : generateurs_) generateur->Reinitialise();
  // The models are made on demand, so any of them may still be null here.
  if (modeles_->chunkeur) modeles_->chunkeur->Reinitialise();
  if (modeles_->tagueur) modeles_->tagueur->Reinitialise();
  if (modeles_->parseur) modeles_->parseur->Reinitialise();
}

// The result is made from the initial reading first, so there is something to return when
// corrections are off or a later stage throws. The stages then run in a fixed order: search, sort,
// final pass, evaluation, typography, each working on the beam that the one before it left.
std::unique_ptr<ResAnalyseImpl> AnalyseurEN::Analyse(CtrlCorr* controle, const Segment* segment) {
  auto resultat = std::make_unique<ResAnalyseEN>(segment, controle, AnalyseSansCorriger(controle, segment));
  if (gPrefsLing.detecteMentionsPieceJointe) resultat->CollecteMentionsPieceJointe();
  if (controle->SansCorrection()) return resultat;

  // A stage that fails does not take the others with it, but the host learns that findings may be missing.
  const auto execute = [&resultat](auto etape) {
    // A stopped analysis skips the stages still to come without an exception, which is why the
    // flag is tested once more at the end.
    try {
      if (gAnalyseurEnMarche) etape();
    } catch (const std::exception& erreur) {
      resultat->MarquePartielle(erreur.what());
    }
  };
  CreeGenerateursStatistiques();
  // When this is set, the final pass returns at once, and the typographic checks are left out by
  // the preference itself.
  arretDemanday_ = gPrefsLing.orthographeDAbord && TrouveFauteDOrthographe();
  execute([this] { ChercheHypotheses(); });
  // A search that failed or kept nothing leaves the initial reading as the only candidate, so the
  // evaluators still have a text to examine. After a stop the beam stays as it is.
  if (faisceau_.empty() && gAnalyseurEnMarche) faisceau_.push_back(initiale_);
  // Being stable, the sort leaves readings of equal score in the order the search gave them, so
  // the winner of a tie does not change from run to run.
  std::stable_sort(faisceau_.begin(), faisceau_.end(),
                   [](const Hypothese* a, const Hypothese* b) { return a->DonneScore() > b->DonneScore(); });
  execute([this] { AppliquePasseFinale(); });

  Evaluations evaluations = CreeEvaluations();
  // Stays null unless the typographic checks meet a kept reading other than the initial one.
  std::unique_ptr<EvaluationHypothese> initiale;
  execute([&] { EvalueHypotheses(evaluations); });
  execute([&] { VerifieTypographieResultats(evaluations, initiale); });
  if (!controle->SansDetections()) resultat->ConstruisResultat(evaluations, initiale.get());
  if (!gAnalyseurEnMarche) resultat->MarquePartielle("the analysis was stopped");
  return resultat;
}

// The reference is to a reading that lectures_ owns: it holds until the next segment starts or
// Reinitialise is called.
const Hypothese& AnalyseurEN::AnalyseSansCorriger(CtrlCorr* controle, const Segment* segment) {
  DebuteSegment(controle, segment);
  initiale_->Analyse();
  return *initiale_;
}

void AnalyseurEN::DebuteSegment(CtrlCorr* controle, const Segment* segment) {
  // A non-null initial reading marks that a segment was handled before. A new analyser, or one
  // just reset, has nothing to clear.
  if (initiale_) Reinitialise();
  controle_ = controle;
  segment_ = segment;
  cellule_ = segment->DonneCellule();
  decalage_ = cellule_->DebutJetonDansTexteOrigAnalyse(segment->DonnePremierJeton());
  // Reads cellule_ and decalage_, so both must be set by now.
  debutPhrase_ = ContientLeDebutDePhrase();
  debutAbsolu_ = DonneTempsAbsolu(kTicsParSeconde);
  debutThread_ = DonneTempsThread(kTicsParSeconde);
  tempsEcoulay_ = arretDemanday_ = false;
  prochainNumero_ = 1;
  // The reading receives this analyser, so the fields of the segment and the numbering are set
  // before it is made. lectures_ owns it, and initiale_ only points to it.
  initiale_ = lectures_.emplace_back(std::make_unique<Hypothese>(this, segment->DonneTexteIncluantFilles())).get();
}

// The sentence starts with its first letter: no letter of the cell stands before the segment. A segment is read with
// the passages in brackets that it holds, so "(the cat sleeps.)" starts its sentence too.
bool AnalyseurEN::ContientLeDebutDePhrase() const {
  // With an offset of 1 in a cell that opens with a quotation mark, only that mark is looked at,
  // and the answer is true. With an offset of 0 the view is empty and the answer is true as well.
  return !chaineling::ContientUneLettre(SousVue(cellule_->DonneTexteOrigAnalyse(), 0, decalage_));
}

// Runs the spelling generators alone on the initial reading, and keeps only whether they found
// something. The findings themselves are dropped, and EvalueHypotheses makes them again for the
// kept readings.
bool AnalyseurEN::TrouveFauteDOrthographe() {
  EvaluationHypothese evaluation(*initiale_);
  for (const auto& generateur : generateurs_) {
    if (generateur->DonneGenre() != GenreGenerateur::Ortho) continue;
    generateur->Evalue(evaluation, initiale_->DonneNoeudsNonExclus());
  }
  return !evaluation.detections.empty();
}

bool AnalyseurEN::EspacementAIgnorer() const { return controle_->EspacementAIgnorer(); }

TagueurBrill* AnalyseurEN::DonneTagueur() {
  if (!modeles_->tagueur) {
    // Stored only once its lexicon is open: if opening throws, the member stays null and the next
    // call starts afresh.
    auto tagueur = std::make_unique<TagueurBrill>();
    tagueur->OuvreLexique();
    modeles_->tagueur = std::move(tagueur);
  }
  return modeles_->tagueur.get();
}

Chunkeur* AnalyseurEN::DonneChunkeur() {
  if (!modeles_->chunkeur) modeles_->chunkeur = std::make_unique<Chunkeur>();
  return modeles_->chunkeur.get();
}

ParseurMaltCPP* AnalyseurEN::DonneParseur() {
  if (!modeles_->parseur) {
    modeles_->parseur = std::make_unique<ParseurMaltCPP>();
    modeles_->parseur->Initialise();
  }
  return modeles_->parseur.get();
}

const ModeleDeLangueJ1* AnalyseurEN::DonneModeleMots() {
  if (!modeles_->mots)
    modeles_->mots = std::make_unique<ModeleDeLangueJ1>(CheminDonnees(kNomModeleDeLangueAnglais), GenreNgrammes::Mots);
  return modeles_->mots.get();
}

const ModeleDeLangueJ1* AnalyseurEN::DonneModeleTags() {
  if (!modeles_->tags)
    modeles_->tags = std::make_unique<ModeleDeLangueJ1>(CheminDonnees(kNomModeleDeTagsAnglais), GenreNgrammes::Tags);
  return modeles_->tags.get();
}

double AnalyseurEN::DonneLogProbTexte(Vue texte, bool normaliseCasse, unsigned ordre, bool majusculeInitiale) {
  // The namespace must be written out, since the member of the same name hides the free function.
  return parlix::DonneLogProbTexte(*DonneModeleMots(), modeles_->ngrams, texte, normaliseCasse, ordre,
                                   majusculeInitiale);
}

std::optional<double> AnalyseurEN::DonneLogProbLecture(const Hypothese& lecture, double plancher) {
  // The initial reading has no parent, and null is never a key of the map, so its text is scored
  // in full. The same happens when the parent was never scored to the end.
  const auto parent = modeles_->lecturesNotees.find(lecture.DonneParent());
  TexteNote note =
      NoteTexte(*DonneModeleMots(), modeles_->ngrams, lecture.DonneTexte(), lecture.EstEnMajuscules(), kOrdreModeleMots,
                true, parent != modeles_->lecturesNotees.end() ? &parent->second : nullptr, plancher);
  // A note cut short at the floor is not stored, as it could not serve as the base for the
  // readings derived from this one.
  if (!note.complete) return std::nullopt;
  // Taken before the note is moved into the map, which empties it.
  const double somme = note.DonneSomme();
  modeles_->lecturesNotees[&lecture] = std::move(note);
  return somme;
}

// Must pass NoteTexte the same order and settings as DonneLogProbLecture, or a candidate could be
// given up here that would pass there. Nothing is stored, for there is no reading yet to file the
// note under.
bool AnalyseurEN::AtteintLePlancher(const Hypothese& parent, Vue texte, bool enMajuscules, double plancher) {
  const auto notee = modeles_->lecturesNotees.find(&parent);
  return NoteTexte(*DonneModeleMots(), modeles_->ngrams, texte, enMajuscules, kOrdreModeleMots, true,
                   notee != modeles_->lecturesNotees.end() ? &notee->second : nullptr, plancher)
      .complete;
}

void AnalyseurEN::IndexeJetons() {
  // One entry more than the text has characters: in a text of 10, the last node may end at
  // position 10.
  indexPositions_.assign(initiale_->DonneTexte().size() + 1, {});
  for (const NoeudEN* noeud : initiale_->DonneNoeuds()) {
    JetonsNoeud* jetons = &jetons_.emplace_back(noeud, cellule_, decalage_);
    // A position where one node ends and the next starts holds both references, each in its own
    // field. Positions inside a node keep two nulls.
    indexPositions_.at(noeud->DonneDebut()).debutant = jetons;
    indexPositions_.at(noeud->DonneFin()).finissant = jetons;
  }
}

// Before IndexeJetons has run the index is empty, so every position gives null, as do negative
// ones and those past the end.
JetonsNoeud* AnalyseurEN::JetonsAuDebut(int position) const {
  return position >= 0 && position < std::ssize(indexPositions_) ? indexPositions_[position].debutant : nullptr;
}

JetonsNoeud* AnalyseurEN::JetonsALaFin(int position) const {
  return position >= 0 && position < std::ssize(indexPositions_) ? indexPositions_[position].finissant : nullptr;
}

namespace {

// Held from loading to unloading, so that every analyser made in between finds them open and checked.
std::mutex gVerrouModelesDeLangue;
std::unique_ptr<const ModeleDeLangueJ1> gModeleMots;
std::unique_ptr<const ModeleDeLangueJ1> gModeleTags;

}  // namespace

void OuvreModelesDeLangue() {
  // Both models are opened before the lock is taken, so others wait only for two moves. If either
  // fails to open, the exception leaves the shared pair as it was.
  auto mots = std::make_unique<const ModeleDeLangueJ1>(CheminDonnees(kNomModeleDeLangueAnglais), GenreNgrammes::Mots);
  auto tags = std::make_unique<const ModeleDeLangueJ1>(CheminDonnees(kNomModeleDeTagsAnglais), GenreNgrammes::Tags);
  const std::lock_guard garde(gVerrouModelesDeLangue);
  gModeleMots = std::move(mots);
  gModeleTags = std::move(tags);
}

// The tagger's reader walks every record of its file, the longest of these walks: it runs beside the other two.
void ChargeDonneesAnalyse() {
  GroupeOperations tagueur;
  tagueur.AjouteOperationBloc([] { ChargeDonneesTagueur(); });
  try {
    ChargeModeleChunkeur();
    ChargeDonneesGenerateurs();
  } catch (...) {
    // The failure is passed on only after the tagger's task has ended, so that the caller does not
    // begin to unload or retry while that task is still loading.
    tagueur.AttendreLaFinDesOperations();
    throw;
  }
  tagueur.AttendreLaFinDesOperations();
}

void DechargeDonneesAnalyse() {
  {
    // The lock covers only the two shared models, and is released before the other data is freed.
    const std::lock_guard garde(gVerrouModelesDeLangue);
    gModeleMots.reset();
    gModeleTags.reset();
  }
  LibereParseurMalt();
  DechargeReglesCorrection();
  DechargeDonneesGenerateurs();
  DechargeDonneesTagueur();
  LibereModeleChunkeur();
  OublieCauseModeleEcartay();
}

}  // namespace parlix
