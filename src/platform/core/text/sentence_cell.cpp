/*
 * Answers questions about one sentence from its token array, from a tree of bracketed passages
 * built once in the constructor, and from the document around it. Many token queries go through
 * DonneJeton, which turns an out-of-range number into an empty token, so they need no bounds check
 * of their own. Segments point back to their cell and to their mother, and neighbouring cells are
 * looked up by rank in the document. The cell must therefore stay where it was built, and the
 * document must outlive it.
 */
#include "platform/core/text/sentence_cell.h"

#include <algorithm>

#include "platform/core/text/cut_text.h"

namespace parlix {
namespace {

bool EstUnDe(char16_t c, Vue signes) { return signes.find(c) != Vue::npos; }

}  // namespace

Segment::Segment(const CellulePhrase& cellule, IntervalleJetons jetons, const Segment* mere)
    : cellule_(&cellule), jetons_(jetons), mere_(mere) {}

const Segment* Segment::PretePremiereFille() const { return filles_.empty() ? nullptr : &filles_.front(); }

bool Segment::EstPrecedayDeCoordonne() const { return !mere_ && cellule_->DonneTypeDebut() == eDebutPhrase::Suite; }

bool Segment::EstSuiviDeCoordonne() const {
  const CellulePhrase* suivante = cellule_->DonneCelluleSuivante();
  // Only the main segment, which has no mother, can run on into the next cell; a bracketed passage
  // answers false whatever follows.
  return !mere_ && suivante && suivante->DonneTypeDebut() == eDebutPhrase::Suite;
}

ChaineN Segment::DonneTexteIncluantFilles() const {
  return cellule_->DonneTexteDesJetons(DonnePremierJeton(), DonneDernierJeton());
}

std::vector<IntervalleJetons> Segment::DonneIntervallesInclus() const { return DonneIntervalles(false); }
std::vector<IntervalleJetons> Segment::DonneIntervallesExclus() const { return DonneIntervalles(true); }

// Groups consecutive tokens that share the same exclu flag. With flags 0, 1, 1, 0 from token 0,
// the included runs are {0,1} and {3,4}, and the excluded one is {1,3}.
std::vector<IntervalleJetons> Segment::DonneIntervalles(bool exclus) const {
  std::vector<IntervalleJetons> intervalles;
  for (int i = jetons_.premier; i < jetons_.fin; ++i) {
    if (cellule_->DonneJeton(i).exclu != exclus) continue;
    // A new run starts empty at i, and the next line extends it in either case.
    if (intervalles.empty() || intervalles.back().fin != i) intervalles.push_back({i, i});
    ++intervalles.back().fin;
  }
  return intervalles;
}

// jetons_ must stay declared before segment_, whose range is counted from the tokens already moved
// in. The partners must be set in the tokens beforehand, since the tree is built from them here.
CellulePhrase::CellulePhrase(const TexteDecoupay& document, Vue texte, std::vector<Jeton> jetons)
    : document_(&document), texte_(texte), jetons_(std::move(jetons)), segment_(*this, {0, DonneNbJetons()}, nullptr) {
  AjouteFilles(segment_);
}

// Builds one level of daughters, then descends. In "a (b [c]) d", the main segment gets {2,6} for
// "b [c]", and that daughter gets {4,5} for "c"; the brackets themselves stay with the mother.
void CellulePhrase::AjouteFilles(Segment& mere) {
  for (int i = mere.jetons_.premier; i < mere.jetons_.fin; ++i) {
    const int fermant = jetons_[i].jumeau;
    // A missing partner is -1 and a closing bracket's partner lies behind it, so both fail the
    // first test. A partner beyond the mother's end would make a daughter overflow it.
    if (fermant <= i || fermant >= mere.jetons_.fin || !EstUnDe(texte_[jetons_[i].debut], u"([{")) continue;
    // Empty brackets get no daughter, because an interval is never empty.
    if (fermant > i + 1) mere.filles_.emplace_back(*this, IntervalleJetons{i + 1, fermant}, &mere);
    i = fermant;
  }
  // Descend only once the vector is complete: growing it moves the daughters, and the mother
  // pointers of their own daughters would dangle.
  for (Segment& fille : mere.filles_) AjouteFilles(fille);
}

Jeton CellulePhrase::DonneJeton(int jeton) const {
  if (jeton < 0) return {};
  return jeton < DonneNbJetons() ? jetons_[jeton] : Jeton{jetons_.back().fin, jetons_.back().fin};
}

Vue CellulePhrase::DonneTexteTexteur(bool avecBlancsFinaux) const {
  return avecBlancsFinaux ? texte_ : texte_.substr(0, jetons_.back().fin);
}

ChaineN CellulePhrase::DonneTexteDesJetons(int premier, int dernier) const {
  const int debut = DonneJeton(premier).debut;
  // A reversed range yields an empty text instead of a negative length.
  return texte_.substr(debut, std::max(0, DonneJeton(dernier).fin - debut));
}

char16_t CellulePhrase::DernierCar() const { return texte_[jetons_.back().fin - 1]; }

char16_t CellulePhrase::DonneSeparateur() const {
  const CellulePhrase* precedente = DonneCellulePrecedente();
  return precedente ? precedente->DernierCar() : u'\0';
}

int CellulePhrase::DebutJetonDansTexteOrigAnalyse(int jeton) const { return DebutJetonDansTexteTexteur(jeton); }

int CellulePhrase::FinJetonDansTexteOrigAnalyse(int jeton, bool avecBlancs) const {
  return FinJetonDansTexteTexteur(jeton, avecBlancs);
}

int CellulePhrase::DebutJetonDansTexteTexteur(int jeton) const { return DonneJeton(jeton).debut; }

int CellulePhrase::FinJetonDansTexteTexteur(int jeton, bool avecBlancs) const {
  return DonneJeton(jeton).fin + (avecBlancs ? DonneNbBlancsOrig(jeton) : 0);
}

int CellulePhrase::DebutJetonPourHote(int jeton) const { return debutPourHote_ + DebutJetonDansTexteTexteur(jeton); }

int CellulePhrase::FinJetonPourHote(int jeton, bool avecBlancs) const {
  return debutPourHote_ + FinJetonDansTexteTexteur(jeton, avecBlancs);
}

int CellulePhrase::FinPourHote(bool avecBlancs) const { return FinJetonPourHote(DonneNbJetons() - 1, avecBlancs); }

int CellulePhrase::DonneNoJetonSelonPosOrigAnalyse(int position, bool& dansJeton) const {
  // Tokens are in text order, so a binary search works. With tokens at 0-3 and 4-7, position 3
  // gives token 1 with dansJeton false, 5 gives token 1 with true, and 7 gives 2.
  const auto jeton =
      std::partition_point(jetons_.begin(), jetons_.end(), [position](const Jeton& j) { return j.fin <= position; });
  dansJeton = jeton != jetons_.end() && jeton->debut < position;
  return static_cast<int>(jeton - jetons_.begin());
}

int CellulePhrase::DonneNoJetonSelonPosOrigAnalyse(int position) const {
  bool dansJeton = false;
  return DonneNoJetonSelonPosOrigAnalyse(position, dansJeton);
}

Vue CellulePhrase::DonneBlancsOrig(int jeton) const {
  if (jeton < 0 || jeton >= DonneNbJetons()) return {};
  // After the last token, the blanks run to the end of the cell's text.
  const int fin = jeton + 1 < DonneNbJetons() ? jetons_[jeton + 1].debut : Longueur(texte_);
  return texte_.substr(jetons_[jeton].fin, fin - jetons_[jeton].fin);
}

int CellulePhrase::DonneNbBlancsOrig(int jeton) const { return Longueur(DonneBlancsOrig(jeton)); }

eTypeEspace CellulePhrase::DonneTypeEspaceOrig(int jeton) const {
  return DonneTypeEspace(PremierCar(DonneBlancsOrig(jeton)));
}

eNiveauIntron CellulePhrase::DonneNiveauIntron(int jeton) const { return DonneJeton(jeton).niveau; }
eTypeJumeau CellulePhrase::DonneTypeJumeau(int jeton) const { return DonneJeton(jeton).typeJumeau; }
eOuvertureGuillemet CellulePhrase::DonneTypeOuverture(int jeton) const { return DonneJeton(jeton).ouverture; }

int CellulePhrase::DonneNoJetonJumeau(int jeton) const {
  switch (DonneTypeJumeau(jeton)) {
    case eTypeJumeau::DansLaPhrase:
      // Direct indexing holds here because an out-of-range number reads as Aucun.
      return jetons_[jeton].jumeau;
    case eTypeJumeau::AvantLaPhrase:
      return 0;
    case eTypeJumeau::ApresLaPhrase:
      return DonneNbJetons();
    case eTypeJumeau::Aucun:
      break;
  }
  return jeton;
}

// Finds the innermost segment around each token and compares addresses. In "a (b) c", tokens 1 and
// 4 share the main segment, but 2 and 4 do not. Numbers out of range fall to the main segment.
bool CellulePhrase::PosDansMemeSegment(int jeton, int autre) const {
  const auto segmentDe = [this](int numero) {
    const Segment* segment = &segment_;
    while (true) {
      const auto fille = std::find_if(segment->filles_.begin(), segment->filles_.end(), [numero](const Segment& s) {
        return s.jetons_.premier <= numero && numero < s.jetons_.fin;
      });
      if (fille == segment->filles_.end()) return segment;
      segment = &*fille;
    }
  };
  return segmentDe(jeton) == segmentDe(autre);
}

const CellulePhrase* CellulePhrase::DonneCellulePrecedente() const { return document_->DonneCellule(rang_ - 1); }
const CellulePhrase* CellulePhrase::DonneCelluleSuivante() const { return document_->DonneCellule(rang_ + 1); }

bool CellulePhrase::EstEnDebutDeParagr() const {
  const CellulePhrase* precedente = DonneCellulePrecedente();
  return !precedente || precedente->noParagraphe_ != noParagraphe_;
}

bool CellulePhrase::EstEnFinDeParagr() const {
  const CellulePhrase* suivante = DonneCelluleSuivante();
  return !suivante || suivante->noParagraphe_ != noParagraphe_;
}

bool CellulePhrase::FinitParPonctuationFinale() const {
  const Vue texte = DonneTexteTexteur();
  // Steps back over closers and spaces, so a sentence ending in ?”) is judged by its question
  // mark. Text made only of such signs finds nothing and answers false.
  const auto dernier = texte.find_last_not_of(u")]}\"”’'»› ");
  return dernier != Vue::npos && EstUnDe(texte[dernier], u".?!…");
}

StructureParagraphe CellulePhrase::DonneStructureParagraphe() const { return document_->DonneStructure(noParagraphe_); }

Vue CellulePhrase::DonnePremierMotDElementDeListe(int sens) const {
  return document_->DonnePremierMotDElementDeListe(noParagraphe_, sens);
}

bool CellulePhrase::EstTitre() const {
  if (DonneStructureParagraphe().genre == eGenreParagraphe::Titre) return true;
  const auto finDieses = texte_.find_first_not_of(u'#');
  // "## Results" stops at 2, on a space, and passes; "#Results" stops at 1, on a letter, and does
  // not. A line of hashes alone gives npos, which must be ruled out before indexing.
  return EstSeuleSurSaLigne() && finDieses > 0 && finDieses != Vue::npos && texte_[finDieses] == u' ';
}

int CellulePhrase::FrequenceChaineDansNPsPotentiels(Vue mot) const {
  return document_->FrequenceChaineDansNPsPotentiels(mot);
}

bool CellulePhrase::TexteEcritEnMinuscules(Vue mot) const { return document_->EcritEnMinuscules(mot); }

int CellulePhrase::TexteEcritAinsi(Vue mots) const { return document_->CompteEcritures(mots); }

}  // namespace parlix
