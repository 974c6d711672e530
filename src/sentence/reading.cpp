// A reading's place among the others: derivation, score, positions across corrections and the chain of corrections.
#include "sentence/reading.h"

#include <algorithm>

#include "analysis/analyser.h"
#include "generators/weights.h"
#include "sentence/token_reference.h"

namespace parlix {
namespace {

// Derives a reading by applying one correction to its parent's text, scores it, and carries
// positions through the chain of corrections. Walks follow parent_ from a reading towards the
// root. The score adds the language model's score, the weights summed along the chain and the
// statistical penalties; a derived reading copies its penalty lists from its parent, so the parent
// must be scored first. TransposeVersParent takes a position one step back and
// TransposePositionDepuisParent one step forward. This mask picks the flags that a child copies;
// PenaliteConnue is not among them, so each child works out its own penalties.
constexpr auto kDrapeauxHerites = static_cast<std::uint8_t>(DrapeauHypothese::Titre) |
                                  static_cast<std::uint8_t>(DrapeauHypothese::ReferenceBibliographique);

int NouveauNumero(AnalyseurEN* analyseur) { return analyseur ? analyseur->NouveauNoHypothese() : 0; }

// The four lists fit only if their kinds follow one another in the enum, beginning with Article. A
// kind before Article wraps round to a huge index, which at() refuses with an exception.
std::size_t IndiceListePenalites(GenreGenerateur genre) {
  return static_cast<std::size_t>(genre) - static_cast<std::size_t>(GenreGenerateur::Article);
}

// When two corrections meet on one edge, each takes the blank that the other takes there.
void PartageBlanc(CorrectionCandidate& ancienne, CorrectionCandidate& nouvelle,
                  const CorrectionCandidate& telleQueFaite, DrapeauCandidat blanc) {
  // The test reads the correction as it was made, not `nouvelle`, which may already have borrowed
  // the blank from another correction in the same loop and would pass it on as its own.
  if (telleQueFaite.ADrapeau(blanc)) {
    ancienne.MetsDrapeau(blanc);
  } else if (ancienne.ADrapeau(blanc)) {
    nouvelle.MetsDrapeau(blanc);
  }
}

}  // namespace

Hypothese::Hypothese(AnalyseurEN* analyseur, Vue texte)
    : analyseur_(analyseur), initiale_(this), texte_(texte), id_(NouveauNumero(analyseur)) {}

// The correction's bounds are offsets in the parent's text. scoreBase_ adds this weight to the
// parent's sum, so it holds the weights of the whole chain, and initiale_ gives the root without a
// walk.
Hypothese::Hypothese(const Hypothese* parent, const CorrectionCandidate& correction)
    : analyseur_(parent->analyseur_),
      parent_(parent),
      initiale_(parent->initiale_),
      id_(NouveauNumero(analyseur_)),
      correction_(correction),
      scoreBase_(parent->scoreBase_ + correction.poids),
      drapeaux_(parent->drapeaux_ & kDrapeauxHerites),
      casse_(parent->casse_) {
  texte_.reserve(parent->texte_.size() + correction.remplacement.size());
  // With "a apple", replacing [0, 1) by "an" gives "an apple".
  texte_.AjouteFin(parent->texte_)
      .Remplace(correction.debut, correction.fin - correction.debut, correction.remplacement);
}

Hypothese::~Hypothese() = default;

std::unique_ptr<Hypothese> CreeHypotheseDerivee(const Hypothese* parent, const CorrectionCandidate& correction) {
  return std::make_unique<Hypothese>(parent, correction);
}

void Hypothese::MetsDrapeau(DrapeauHypothese drapeau, bool valeur) const {
  const auto bit = static_cast<std::uint8_t>(drapeau);
  drapeaux_ = valeur ? drapeaux_ | bit : drapeaux_ & ~bit;
}

// A reading that does not descend from `autre` may take its place without being marked. The walk
// tests the flag before the identity, so an `autre` that is itself marked Revenue is refused too.
bool Hypothese::MarqueSiDescendDe(const Hypothese* autre) {
  for (const Hypothese* ancetre = parent_; ancetre; ancetre = ancetre->parent_) {
    // Coming back to the same text a second time would let two corrections undo each other for ever.
    if (ancetre->ADrapeau(DrapeauHypothese::Revenue)) return false;
    if (ancetre == autre) {
      MetsDrapeau(DrapeauHypothese::Revenue);
      break;
    }
  }
  return true;
}

// ---- Score ----

float Hypothese::MetsScoreModeleLangue(double scoreModeleLangue) {
  scoreModeleLangue_ = scoreModeleLangue;
  const float penalites = DonnePenalites();
  // This is a snapshot: a weight added later with AjouteAuScoreBase does not reach score_ until
  // the model's score is set again.
  score_ = penalites + (scoreBase_ + scoreModeleLangue_);
  return penalites;
}

std::vector<PenaliteStatistique>& Hypothese::DonneListePenalites(GenreGenerateur genre) {
  return penalites_.at(IndiceListePenalites(genre));
}

float Hypothese::DonnePenalites() {
  // The sum is computed once. A change to a penalty list after that has no effect on it unless the
  // flag is cleared.
  if (!ADrapeau(DrapeauHypothese::PenaliteConnue)) {
    penalite_ =
        DonnePenaliteArticle() + DonnePenalitePrep() + DonnePenalitePrepManquante() + DonnePenalitePrepSuperflue();
    MetsDrapeau(DrapeauHypothese::PenaliteConnue);
  }
  return penalite_;
}

float Hypothese::DonnePenaliteArticle() {
  return DonnePenalite(GenreGenerateur::Article, kPoidsGenEval.penaliteArticle);
}
float Hypothese::DonnePenalitePrep() { return DonnePenalite(GenreGenerateur::Prep, kPoidsGenEval.penalitePrep); }

float Hypothese::DonnePenalitePrepSuperflue() {
  return DonnePenalite(GenreGenerateur::PrepSuperflue, kPoidsGenEval.penaliteArticle);
}

float Hypothese::DonnePenalitePrepManquante() {
  if (!parent_) return 0;
  const float penalite = DonnePenalite(GenreGenerateur::PrepManquante, kPoidsGenEval.penalitePrepManquante);
  // A product at the float maximum or beyond is left out of the sum instead of swamping the other
  // terms.
  return penalite < std::numeric_limits<float>::max() ? penalite : 0;
}

// Only the worst decision counts, once the reading's own correction has changed the one that it was made for.
float Hypothese::DonnePenalite(GenreGenerateur genre, float poids) {
  std::vector<PenaliteStatistique>& liste = DonneListePenalites(genre);
  // The parent's list is copied as it stands, so it must already hold the parent's own change. The
  // root keeps what its generators put in.
  if (parent_) {
    liste = parent_->penalites_[IndiceListePenalites(genre)];
    if (correction_.genre == genre) {
      // Only the first entry that matches is changed. When none does, the list stays equal to the
      // parent's and the correction adds nothing to it.
      const auto decision = std::find_if(liste.begin(), liste.end(), [&](const PenaliteStatistique& entree) {
        return entree.cle == correction_.penalite.cle ||
               (genre == GenreGenerateur::PrepManquante && entree.cle == kCleJoker);
      });
      if (decision != liste.end()) decision->penalite = correction_.penalite.penalite;
    }
  }
  if (liste.empty()) return 0;
  std::sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.penalite > b.penalite; });
  // With penalties 0.2 and 0.7 and a weight of 2 the result is 1.4. If the reading's correction
  // lowers 0.7 to 0.1, the worst is 0.2 and the result 0.4.
  return poids * liste.front().penalite;
}

double Hypothese::DonneScoreHorsModeleDerivee(const CorrectionCandidate& correction) const {
  // The derived reading takes this one's decisions; its own correction changes the first of the same key.
  const auto penalite = [&](GenreGenerateur genre, float poids) {
    const std::vector<PenaliteStatistique>& liste = penalites_.at(IndiceListePenalites(genre));
    if (liste.empty()) return 0.f;
    // Starting at true for another kind leaves all the values alone. Otherwise it turns true at
    // the first match, so later entries with the same key keep their penalty, as with the find_if
    // of DonnePenalite.
    bool changee = correction.genre != genre;
    float pire = std::numeric_limits<float>::lowest();
    for (const PenaliteStatistique& entree : liste) {
      float valeur = entree.penalite;
      if (!changee && (entree.cle == correction.penalite.cle ||
                       (genre == GenreGenerateur::PrepManquante && entree.cle == kCleJoker))) {
        valeur = correction.penalite.penalite;
        changee = true;
      }
      pire = std::max(pire, valeur);
    }
    return poids * pire;
  };
  const float manquante = penalite(GenreGenerateur::PrepManquante, kPoidsGenEval.penalitePrepManquante);
  // The terms are added in the order of DonnePenalites, because the last bits of a float sum can
  // change with the order.
  const float penalites = penalite(GenreGenerateur::Article, kPoidsGenEval.penaliteArticle) +
                          penalite(GenreGenerateur::Prep, kPoidsGenEval.penalitePrep) +
                          (manquante < std::numeric_limits<float>::max() ? manquante : 0) +
                          penalite(GenreGenerateur::PrepSuperflue, kPoidsGenEval.penaliteArticle);
  return penalites + (scoreBase_ + correction.poids);
}

ClasseCasse Hypothese::DonneCasseDerivee(Vue texteDerive) const {
  // The constructor copies a casing already computed, so the derived reading would hold this same
  // value whatever its text.
  if (casse_ != ClasseCasse::NonCalculee) return casse_;
  return EstToutEnMajuscules(texteDerive) ? ClasseCasse::Majuscules : DonneClasseCasseMot(texteDerive);
}

// ---- Positions ----

int Hypothese::TransposeVersParent(int position, bool coteFin, bool echecDansCorrection) const {
  const int debut = correction_.debut;
  const int fin = correction_.fin;
  const int finRemplacement = FinRemplacement();
  // An insertion replaces nothing, so the parent has no text to match the inserted characters.
  const bool sansContrepartie = echecDansCorrection && debut == fin;
  if (position < debut) return position;
  if (position == debut) {
    if (coteFin) return debut;
    if (sansContrepartie) return -1;
    // A start at a deletion belongs to the word after the gap. When "the the cat" loses [4, 8),
    // "cat" starts at 4 here and at 8 in the parent.
    return finRemplacement > debut ? debut : fin;
  }
  if (position < finRemplacement) {
    if (echecDansCorrection) return -1;
    return coteFin ? fin : debut;
  }
  // An end here closes the inserted text and fails, while a start here opens the old text that
  // follows and maps to `fin`.
  if (position == finRemplacement && coteFin && sansContrepartie) return -1;
  // For "a apple" made into "an apple", the start of "apple" goes from 3 to 3 + 1 - 2 = 2.
  return position + fin - finRemplacement;
}

int Hypothese::TransposePositionVersAncetre(int position, const Hypothese* ancetre, bool coteFin,
                                            bool echecDansCorrection) const {
  // One step is taken before the comparison with `ancetre`, so passing the reading itself leads to
  // the root. A position of -1 stops the walk and is returned.
  for (const Hypothese* lecture = this; lecture->parent_ && position >= 0;) {
    position = lecture->TransposeVersParent(position, coteFin, echecDansCorrection);
    lecture = lecture->parent_;
    if (lecture == ancetre) break;
  }
  return position;
}

int Hypothese::TransposePositionDepuisParent(int position, bool coteFin) const {
  const int debut = correction_.debut;
  const int fin = correction_.fin;
  const bool suppression = correction_.remplacement.empty();
  if (!parent_ || position < debut) return position;
  if (position == debut) {
    if (coteFin) return debut;
    // At an insertion point, a start moves past the inserted text, while an end stays before it.
    if (debut == fin) return FinRemplacement();
    return suppression ? -1 : debut;
  }
  // The inside of a replaced span has no counterpart, nor has the end of a deleted one.
  if (position < fin || (position == fin && coteFin && suppression)) return -1;
  return position + FinRemplacement() - fin;
}

void Hypothese::TransposeBornesDepuisOriginal(CorrectionCandidate& candidat) const {
  if (!parent_) return;
  // The ancestors go first, because this correction's bounds are in the parent's positions and the
  // candidate must be there before they are compared.
  parent_->TransposeBornesDepuisOriginal(candidat);
  const int fin = correction_.fin;
  const bool debutSuit = candidat.debut >= fin;
  // An empty candidate moves as a whole or not at all. For others, an insertion exactly at the end
  // does not stretch them: inserting 3 characters at 5 leaves [2, 5) alone and turns [5, 7) into
  // [8, 10).
  const bool finSuit = candidat.debut == candidat.fin
                           ? debutSuit
                           : candidat.fin > fin || (candidat.fin == fin && correction_.debut != fin);
  if (debutSuit) candidat.debut += FinRemplacement() - fin;
  if (finSuit) candidat.fin += FinRemplacement() - fin;
}

JetonsNoeud* Hypothese::DonneRefJetonsAuDebut(const NoeudEN* noeud, bool echecDansCorrection) const {
  if (!analyseur_ || !noeud) return nullptr;
  const int position = noeud->DonneDebutDansTexteOriginal(echecDansCorrection);
  return position < 0 ? nullptr : analyseur_->JetonsAuDebut(position);
}

JetonsNoeud* Hypothese::DonneRefJetonsALaFin(const NoeudEN* noeud, bool echecDansCorrection) const {
  if (!analyseur_ || !noeud) return nullptr;
  const int position = noeud->DonneFinDansTexteOriginal(false, echecDansCorrection);
  return position < 0 ? nullptr : analyseur_->JetonsALaFin(position);
}

const NoeudEN* Hypothese::DonneNoeudOriginal(const NoeudEN* noeud) const {
  const JetonsNoeud* jetons = DonneRefJetonsAuDebut(noeud, true);
  return jetons ? jetons->noeud : nullptr;
}

const NoeudEN* Hypothese::DonneNoeudALaPosition(int position) const {
  for (const NoeudEN* noeud : noeuds_) {
    // In "an apple", the blank at 2 falls to "an", since the next node starts at 3. A position
    // before the first node gives that node; one at or past the end of the last gives null.
    if (position < (noeud->Suivant() ? noeud->Suivant()->DonneDebut() : noeud->DonneFin())) return noeud;
  }
  return nullptr;
}

const CorrectionCandidate* Hypothese::DonneCorrectionCouvrant(const NoeudEN* noeud) const {
  // Touching the replacement is not enough. After a deletion, a node is covered only if the cut
  // lies strictly inside it.
  const bool couvre =
      parent_ && noeud && correction_.debut < noeud->DonneFin() && FinRemplacement() > noeud->DonneDebut();
  return couvre ? &correction_ : nullptr;
}

// ---- The chain of corrections ----

bool Hypothese::RetablitTexteDuGrandParent(const CorrectionCandidate& precedente, bool fusionnee) const {
  const Hypothese* grandParent = parent_->parent_;
  if (!grandParent || precedente.debut != correction_.debut || precedente.fin != FinRemplacement()) return false;
  // A merged pair is measured outwards, so the sides are swapped. If "the " is deleted from "the
  // the cat" at [4, 8) and put back at 4, the bounds 4 and 8 return to 4 and 8; unswapped they
  // would give 8 and 4.
  const int debut = TransposePositionVersAncetre(precedente.debut, grandParent, fusionnee, false);
  const int fin = TransposePositionVersAncetre(precedente.fin, grandParent, !fusionnee, false);
  return debut >= 0 && debut < fin && fin <= grandParent->texte_.Longueur() &&
         SousVue(grandParent->texte_, debut, fin - debut) == Vue(correction_.remplacement);
}

void Hypothese::AjouteCorrections(std::vector<CorrectionCandidate>& liste) const {
  if (!parent_) return;
  // The parent fills the list first, so the entries are in the parent's positions when the loop
  // below moves them into this reading's.
  parent_->AjouteCorrections(liste);

  const int debut = correction_.debut;
  const int fin = correction_.fin;
  const int finRemplacement = FinRemplacement();
  CorrectionCandidate propre = correction_;
  for (CorrectionCandidate& ancienne : liste) {
    const bool derniere = &ancienne == &liste.back();
    // An insertion just where the last correction left an empty span is its continuation, so that
    // correction takes the inserted text as its own span.
    const bool fusionnee = derniere && debut == fin && ancienne.debut == debut && ancienne.fin == debut;
    if (fusionnee) {
      ancienne.fin = finRemplacement;
    } else {
      const bool debutDedans = debut <= ancienne.debut && ancienne.debut < fin;
      const bool finDedans = debut < ancienne.fin && ancienne.fin <= fin;
      // An earlier correction that lies wholly inside this one is no longer reported if its text
      // has been deleted or this correction is marked as covering it.
      if (debutDedans && finDedans && ancienne.genre < GenreGenerateur::Typographie &&
          (correction_.remplacement.empty() || correction_.ADrapeau(DrapeauCandidat::Recouvrante))) {
        ancienne.MetsDrapeau(DrapeauCandidat::NonSignale);
      }
      if (debutDedans) {
        // An edge inside the replaced span moves out to the edge of the replacement: if [2, 6)
        // becomes 7 characters long, an earlier [4, 6) becomes [2, 9).
        ancienne.debut = debut;
        PartageBlanc(ancienne, propre, correction_, DrapeauCandidat::BlancAvant);
      } else if (ancienne.debut >= fin) {
        ancienne.debut += finRemplacement - fin;
      }
      if (finDedans) {
        ancienne.fin = finRemplacement;
        PartageBlanc(ancienne, propre, correction_, DrapeauCandidat::BlancApres);
      } else if (ancienne.fin > fin) {
        ancienne.fin += finRemplacement - fin;
      }
      // An empty earlier span at an insertion point would end up reversed: with 3 characters
      // inserted at 5, [5, 5) gets the start 8 but keeps the end 5.
      ancienne.fin = std::max(ancienne.fin, ancienne.debut);
    }
    if (derniere && RetablitTexteDuGrandParent(ancienne, fusionnee)) {
      ancienne.MetsDrapeau(DrapeauCandidat::NonSignale);
      propre.MetsDrapeau(DrapeauCandidat::NonSignale);
    }
  }

  // The start is the same in both texts, so only the end has to change to bring the correction
  // into this reading's positions.
  propre.fin = finRemplacement;
  // A replacement that starts with a blank (" is" for "'s") begins at its first word, not at the word before.
  int premierCar = debut;
  while (premierCar < finRemplacement && UniCaractere::EstBlanc(CarA(texte_, premierCar))) ++premierCar;
  if (debut < finRemplacement) {
    // A replacement made of blanks alone has no first word, so its start is used.
    propre.premierCorrige = DonneNoeudALaPosition(premierCar < finRemplacement ? premierCar : debut);
    propre.dernierCorrige = DonneNoeudALaPosition(finRemplacement - 1);
  }
  liste.push_back(std::move(propre));
}

}  // namespace parlix
