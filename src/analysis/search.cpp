// The beam search: window after window, the best readings are expanded with the corrections that generators propose.
#include <algorithm>

#include "analysis/analyser.h"
#include "analysis/models/text_scoring.h"
#include "analysis/search_windows.h"
#include "platform/core/preferences.h"
#include "platform/tools/system.h"
#include "rules/engine/rule_type.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/token_reference.h"

namespace parlix {
namespace {

using enum GenreGenerateur;

constexpr double kLargeurFaisceau = 0.07;   // a reading this close to the best is kept too
constexpr double kMargeExploration = 10;    // one further behind is not worth expanding
constexpr double kToleranceArrondi = 1e-6;  // of a score added up in another order
constexpr std::size_t kTailleFrontiere = 10;
constexpr double kCoutMotInconnu = 2;  // given back by the correction that replaces the word
constexpr int kNbNoeudsMinFenetre = 4;
constexpr int kBudget = 90;  // in clock ticks
constexpr int kBudgetSansLimite = 9000000;

bool EstDansRegleDeType(const NoeudEN* noeud, TypeRegle type) { return noeud && noeud->EstDansCorrectionDeCode(type); }

// A corrected word may still gain an article or a preposition, unless it is one itself.
bool AccepteDesCandidats(const NoeudEN* noeud, Passe passe) {
  if (!noeud->EstCorrige()) return true;
  const JetonsNoeud* jetons = noeud->DonneRefJetonsDebut();
  return passe == Passe::Statistique && !AOuThe(noeud) && !(jetons && AOuThe(jetons->noeud)) &&
         !noeud->EstCorrigePar(Prep) && !noeud->EstCorrigePar(PrepSuperflue);
}

// The place has just been given its article or its preposition, or the noun has just become a plural.
bool ContreditUneCorrection(const CorrectionCandidate& candidat, const NoeudEN* noeud) {
  const NoeudEN* precedent = noeud->Precedent();
  const auto apres = [precedent](GenreGenerateur genre) { return precedent && precedent->EstCorrigePar(genre); };
  if (candidat.genre == PrepManquante) {
    return apres(PrepManquante) || apres(PrepSuperflue) || EstDansRegleDeType(precedent, TypeRegle::Preposition);
  }
  if (candidat.genre != Article) return false;
  return apres(Article) || EstDansRegleDeType(precedent, TypeRegle::Article) ||
         (EstDansRegleDeType(noeud, TypeRegle::NombreNom) && noeud->EstNomPluriel() &&
          !CommencePar(SansBlancs(candidat.remplacement), u"the", Malgray::Casse));
}

// Statistical generators propose their words in lower case: the capital follows the start of the sentence.
void AjusteCasseDebutPhrase(CorrectionCandidate& candidat, const NoeudEN* noeud) {
  const NoeudEN* puce = noeud->DonneIndice() == 1 ? noeud->Precedent() : nullptr;
  const bool apresPuce = Est(puce, Categorie::Symbol) || Est(puce, {u"-", u"—", u"–"});
  if (!(candidat.debut == 0 && Est(noeud, ClasseCasse::InitialePhrase)) &&
      !(apresPuce && Est(noeud, ClasseCasse::Initiale))) {
    return;
  }
  const bool insere = candidat.genre == PrepManquante || (candidat.genre == Article && !AOuThe(noeud));
  const bool supprime = candidat.genre == PrepSuperflue || (candidat.genre == Article && candidat.remplacement.empty());
  if (insere) {
    const bool gardeSaMajuscule = noeud->EstTagNomPropre() || Est(noeud, Mot::I);
    const ChaineN mot = gardeSaMajuscule ? noeud->DonneMot() : AvecMinusculeInitiale(noeud->DonneMot());
    candidat.remplacement = AvecMajusculeInitiale(Joins({SansBlancs(candidat.remplacement), u" ", mot}));
    candidat.fin = noeud->DonneFin();
  } else if (supprime && Est(noeud->Suivant(), ClasseCasse::Minuscules)) {
    candidat.remplacement = AvecMajusculeInitiale(noeud->Suivant()->DonneMot());
    candidat.fin = noeud->Suivant()->DonneFin();
  } else {
    return;
  }
  candidat.debut = noeud->DonneDebut();
  candidat.EnleveDrapeau(DrapeauCandidat::BlancAvant | DrapeauCandidat::BlancApres);
}

int DonneDebutDuSuivant(const NoeudEN* noeud) {
  return noeud->Suivant() ? noeud->Suivant()->DonneDebut() : noeud->DonneFin();
}

}  // namespace

std::vector<FenetreRecherche> DecoupeFenetres(const Hypothese& lecture) {
  std::vector<FenetreRecherche> fenetres;
  int debut = 0;
  int nbNoeuds = 0;
  const auto ferme = [&](int fin, int suite) {
    if (nbNoeuds > 0) fenetres.push_back({debut, fin});
    debut = suite;
    nbNoeuds = 0;
  };
  for (const NoeudEN* noeud : lecture.DonneNoeuds()) {
    if (noeud->EstExclu()) {
      ferme(noeud->DonneDebut(), DonneDebutDuSuivant(noeud));
      continue;
    }
    if (nbNoeuds >= kNbNoeudsMinFenetre && noeud->EstDebutFenetre()) ferme(noeud->DonneDebut(), noeud->DonneDebut());
    if (++nbNoeuds >= kNbNoeudsMinFenetre && noeud->EstFinFrontiereFenetre()) {
      ferme(DonneDebutDuSuivant(noeud), DonneDebutDuSuivant(noeud));
    }
  }
  const int longueur = lecture.DonneTexte().Longueur();
  if (nbNoeuds < kNbNoeudsMinFenetre && !fenetres.empty() && fenetres.back().fin == debut) {
    fenetres.back().fin = longueur;
  } else {
    fenetres.push_back({debut, longueur});
  }
  return fenetres;
}

void AnalyseurEN::ChercheHypotheses() {
  if (arretDemanday_) return;
  initiale_->EstTitre();  // derived readings inherit the answer
  for (const auto& generateur : generateurs_) generateur->DebutePhrase();
  for (const NoeudEN* noeud : initiale_->DonneNoeuds()) {
    if (noeud->EstMotInconnuEnMinuscules()) initiale_->AjouteAuScoreBase(-kCoutMotInconnu);
  }
  Score(*initiale_);
  meilleurScore_ = initiale_->DonneScore();
  EnregistreHypothese(*initiale_);
  faisceau_.push_back(initiale_);

  for (const FenetreRecherche& fenetre : DecoupeFenetres(*initiale_)) {
    if (!PeutContinuer()) break;
    ParcoursFenetre(fenetre);
  }
}

void AnalyseurEN::Score(Hypothese& lecture) { lecture.MetsScoreModeleLangue(*DonneLogProbLecture(lecture)); }

// A reading that scores kMargeExploration less than the one that it was derived from can neither be kept nor expanded,
// nor make its candidate be tried again: once the model shows that it will, the reading is left with the lowest score
// and the rest of its words are not asked about. Most readings that the statistical generators propose are such.
void AnalyseurEN::ScoreDerivee(Hypothese& derivee, double scoreParent) {
  const double plancher = scoreParent - kMargeExploration - derivee.DonneScoreHorsModele() - kToleranceArrondi;
  if (const std::optional<double> logProb = DonneLogProbLecture(derivee, plancher)) {
    derivee.MetsScoreModeleLangue(*logProb);
  } else {
    derivee.MetsScore(kScoreMinimal);
  }
}

// The same test before the reading is made, which most candidates fail: the text alone is scored. The text of one
// given up is kept known, as its reading would have been.
bool AnalyseurEN::PeutAtteindreLePlancher(const Hypothese& lecture, const CorrectionCandidate& candidat) {
  ChaineN& texte = abandonnees_.emplace_back();
  texte.reserve(lecture.DonneTexte().size() + candidat.remplacement.size());
  texte.AjouteFin(lecture.DonneTexte()).Remplace(candidat.debut, candidat.fin - candidat.debut, candidat.remplacement);
  const double plancher =
      lecture.DonneScore() - kMargeExploration - lecture.DonneScoreHorsModeleDerivee(candidat) - kToleranceArrondi;
  const bool atteint =
      AtteintLePlancher(lecture, texte, lecture.DonneCasseDerivee(texte) == ClasseCasse::Majuscules, plancher);
  if (atteint) abandonnees_.pop_back();
  return atteint;
}

void AnalyseurEN::ParcoursFenetre(const FenetreRecherche& fenetre) {
  for (const Passe passe : {Passe::Mots, Passe::Statistique}) {
    passe_ = passe;
    frontiere_ = faisceau_;
    while (!frontiere_.empty()) {
      ListeHypotheses nouvelles;
      DeveloppeFrontiere(fenetre, nouvelles);
      ElagueHypotheses(std::move(nouvelles));
    }
  }
}

void AnalyseurEN::DeveloppeFrontiere(const FenetreRecherche& fenetre, ListeHypotheses& nouvelles) {
  for (Hypothese* lecture : frontiere_) {
    if (!PeutContinuer()) break;
    lecture->Analyse();
    const ListeNoeuds noeuds = lecture->DonneNoeudsNonExclusEntre(fenetre.debut, fenetre.fin);
    AppliqueCandidatsNoeuds(*lecture, nouvelles, noeuds);
    AppliqueGenerateurs(fenetre, *lecture, nouvelles, noeuds);
  }
  ElagueCandidatsNoeuds(fenetre);
}

void AnalyseurEN::AppliqueCandidatsNoeuds(const Hypothese& lecture, ListeHypotheses& nouvelles,
                                          const ListeNoeuds& noeuds) {
  for (const NoeudEN* noeud : noeuds) {
    JetonsNoeud* jetons = noeud->DonneRefJetonsDebut();
    if (!jetons || jetons->candidats.empty() || !AccepteDesCandidats(noeud, passe_)) continue;
    double meilleur = lecture.DonneScore();
    for (CorrectionCandidate& prepare : jetons->candidats) {
      if (!ParticipeALaPasse(prepare.genre, passe_)) continue;
      prepare.meilleurScoreDerive = kScoreMinimal;
      if (ContreditUneCorrection(prepare, noeud)) continue;
      CorrectionCandidate candidat = prepare;
      lecture.TransposeBornesDepuisOriginal(candidat);
      AjusteCasseDebutPhrase(candidat, noeud);
      if (candidat.debut < 0 || candidat.fin < candidat.debut || candidat.fin > lecture.DonneTexte().Longueur())
        continue;
      // A reading of a rule is made whatever its score, for whoever asks which rules proposed one.
      if (!candidat.regle && !PeutAtteindreLePlancher(lecture, candidat)) continue;
      Hypothese& derivee = *nouvelles.emplace_back(CreeHypotheseDerivee(&lecture, candidat));
      ScoreDerivee(derivee, lecture.DonneScore());
      prepare.meilleurScoreDerive = derivee.DonneScore();
      meilleur = std::max(meilleur, derivee.DonneScore());
    }
    for (CorrectionCandidate& prepare : jetons->candidats) {
      if (!ParticipeALaPasse(prepare.genre, passe_)) continue;
      prepare.prometteur |= prepare.meilleurScoreDerive + kMargeExploration >= meilleur;
    }
  }
}

void AnalyseurEN::AppliqueGenerateurs(const FenetreRecherche& fenetre, const Hypothese& lecture,
                                      ListeHypotheses& nouvelles, const ListeNoeuds& noeuds) {
  const std::size_t premiere = nouvelles.size();
  for (const auto& generateur : generateurs_) {
    if (ParticipeALaPasse(generateur->DonneGenre(), passe_)) generateur->Genere(lecture, nouvelles, fenetre, noeuds);
  }
  for (std::size_t i = premiere; i < nouvelles.size(); ++i) ScoreDerivee(*nouvelles[i], lecture.DonneScore());
}

// A prepared candidate is tried again only while it leads to a reading near the best.
void AnalyseurEN::ElagueCandidatsNoeuds(const FenetreRecherche& fenetre) {
  for (JetonsNoeud& jetons : jetons_) {
    const int debut = jetons.noeud->DonneDebut();
    if (debut < fenetre.debut || debut >= fenetre.fin) continue;
    std::erase_if(jetons.candidats, [this](const CorrectionCandidate& candidat) {
      return ParticipeALaPasse(candidat.genre, passe_) && !candidat.prometteur;
    });
    for (CorrectionCandidate& candidat : jetons.candidats) candidat.prometteur = false;
  }
}

void AnalyseurEN::ElagueHypotheses(ListeHypotheses nouvelles) {
  std::stable_sort(nouvelles.begin(), nouvelles.end(),
                   [](const auto& a, const auto& b) { return a->DonneScore() > b->DonneScore(); });
  const double scoreABattre = meilleurScore_;
  frontiere_.clear();
  for (auto& nouvelle : nouvelles) {
    Hypothese* lecture = lectures_.emplace_back(std::move(nouvelle)).get();
    if (!EnregistreHypothese(*lecture)) continue;
    const double score = lecture->DonneScore();
    if (score > meilleurScore_) {
      meilleurScore_ = score;
      std::erase_if(faisceau_, [&](const Hypothese* gardee) {
        const bool distancee = gardee->DonneScore() < score - kLargeurFaisceau;
        arretDemanday_ |= distancee && gardee == initiale_ && gPrefsLing.orthographeDAbord;
        return distancee;
      });
    }
    if (score >= meilleurScore_ - kLargeurFaisceau) faisceau_.push_back(lecture);
    if (score > scoreABattre && frontiere_.size() < kTailleFrontiere && meilleurScore_ - score <= kMargeExploration) {
      frontiere_.push_back(lecture);
    }
  }
  // After all the readings made, as they would have come last, at the lowest score.
  for (; abandonneesConnues_ < abandonnees_.size(); ++abandonneesConnues_) {
    connues_.emplace(abandonnees_[abandonneesConnues_], nullptr);
  }
}

// False when a reading with the same text is known and stays the better one.
bool AnalyseurEN::EnregistreHypothese(Hypothese& lecture) {
  const auto [entree, nouvelle] = connues_.emplace(lecture.DonneTexte(), &lecture);
  if (nouvelle) return true;
  Hypothese*& connue = entree->second;
  const double scoreConnu = connue ? connue->DonneScore() : kScoreMinimal;
  if (lecture.DonneScore() <= scoreConnu || !lecture.MarqueSiDescendDe(connue)) return false;
  std::erase(faisceau_, connue);
  connue = &lecture;
  return true;
}

// The cheap wall clock decides while it is within the budget; then only the time that this thread ran counts.
bool AnalyseurEN::PeutContinuer() {
  if (!gAnalyseurEnMarche || tempsEcoulay_ || arretDemanday_) return false;
  const int budget = gPrefsLing.sansLimiteDeTemps ? kBudgetSansLimite : kBudget;
  const std::int64_t maintenant = DonneTempsAbsolu(kTicsParSeconde);
  if (maintenant - debutAbsolu_ < budget) return true;
  const std::int64_t travail = DonneTempsThread(kTicsParSeconde) - debutThread_;
  debutAbsolu_ = maintenant - travail;
  tempsEcoulay_ = travail >= budget;
  return !tempsEcoulay_;
}

}  // namespace parlix
