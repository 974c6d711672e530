// Cuts a text into the words of the word model, and adds up their scores.
#include "analysis/models/text_scoring.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>

namespace parlix {
namespace {

using namespace UniCaractere;

constexpr Vue kSuspension = u"...";
constexpr Vue kMotsSoudes[] = {u"cannot", u"gimme", u"gonna", u"gotta", u"lemme", u"wanna"};
constexpr int kLongueurPremierMotSouday = 3;
constexpr auto kLongueursSoudees = std::ranges::minmax(kMotsSoudes, {}, &Vue::size);

// Their lengths turn nearly every word away before a comparison.
bool PeutEtreSoude(Vue mot) {
  return mot.size() >= kLongueursSoudees.min.size() && mot.size() <= kLongueursSoudees.max.size() &&
         Parmi(mot, kMotsSoudes, Malgray::Casse);
}
constexpr int kLongueurNegation = 3;

// "n't" as the end of a word.
bool EstNegationContractee(Vue texte, int position) {
  return LettreDeBase(texte[position]) == u'n' && EstApostrophe(CarA(texte, position + 1)) &&
         LettreDeBase(CarA(texte, position + 2)) == u't' && !EstLettre(CarA(texte, position + kLongueurNegation));
}

// Of the clitic that starts with the apostrophe at `position`; 0 when there is none.
int DonneLongueurClitique(Vue texte, int position) {
  for (Vue clitique : {u"s", u"m", u"d", u"ll", u"re", u"ve"}) {
    const int longueur = Longueur(clitique) + 1;
    if (ContientALaPos(texte, clitique, position + 1, Malgray::CasseEtVariante) &&
        !EstLettre(CarA(texte, position + longueur))) {
      return longueur;
    }
  }
  return 0;
}

ChaineN DansLaCasseDe(Vue mot, Vue modele) {
  if (EstToutEnMajuscules(modele)) return EnMajuscules(mot);
  const bool initialeSeule = CommenceParMajuscule(modele) && std::ranges::none_of(modele.substr(1), EstMajuscule);
  return initialeSeule ? AvecMajusculeInitiale(mot) : ChaineN(mot);
}

// What "can't", "shan't" and "won't" leave before their "n't".
ChaineN RestaureRadicalNegation(Vue radical) {
  static constexpr std::pair<Vue, Vue> kRadicaux[] = {
      {u"n't", u"not"}, {u"ca", u"can"}, {u"sha", u"shall"}, {u"wo", u"will"}};
  for (const auto& [court, complet] : kRadicaux) {
    if (Egal(radical, court, Malgray::CasseEtVariante)) return DansLaCasseDe(complet, radical);
  }
  return radical;
}

// The cutter looks this many characters beyond a word before it ends it: "n't", "'ll", "...".
constexpr int kRegardEnAvant = 4;

int DonneDernierAlphanumerique(Vue texte) {
  int position = Longueur(texte);
  while (--position >= 0 && !EstAlphanumerique(texte[position])) {
  }
  return position;
}

class Decoupeur {
 public:
  Decoupeur(Vue texte, std::vector<ChaineN>& mots, std::vector<TexteNote::Reprise>* reprises = nullptr)
      : texte_(texte), mots_(mots), reprises_(reprises), dernierAlphanumerique_(DonneDernierAlphanumerique(texte)) {}

  void Decoupe() {
    DecoupeDepuis(0, [](int) { return false; });
  }

  // From `debut`, where a cut of the whole text would start again too, up to the first place where it starts again
  // and `arrete` holds, which it gives; or to the end.
  template <class Arret>
  int DecoupeDepuis(int debut, Arret arrete) {
    position_ = debut;
    while (position_ < Longueur(texte_)) {
      if (arrete(position_)) return position_;
      if (reprises_) reprises_->push_back({position_, mots_.size()});
      if (EstAlphanumerique(texte_[position_])) {
        LisMot();
      } else {
        LisSigne();
      }
      NormaliseDernier();
      while (EstBlanc(CarA(texte_, position_))) ++position_;
    }
    return position_;
  }

 private:
  Vue Prends(int longueur) {
    position_ += longueur;
    return texte_.substr(position_ - longueur, longueur);
  }

  // Appends the word, or both halves of a contraction. Each is written where it stays.
  void LisMot() {
    const int debut = position_++;
    PasseLettresSimples();
    mots_.emplace_back(texte_.substr(debut, position_ - debut));
    for (;;) {
      const char16_t c = CarA(texte_, position_);
      const bool apostropheInterne = EstApostrophe(c) && EstAlphanumerique(CarA(texte_, position_ + 1));
      if (EstAlphanumerique(c) && EstNegationContractee(texte_, position_)) {
        mots_.back() = RestaureRadicalNegation(mots_.back());
        mots_.push_back(DansLaCasseDe(u"not", Prends(kLongueurNegation)));
      } else if (const int clitique = apostropheInterne ? DonneLongueurClitique(texte_, position_) : 0) {
        mots_.push_back(ChaineN(Prends(clitique)).NormaliseApostrophe());
      } else if (EstAlphanumerique(c) || apostropheInterne || (c == u'.' && PointResteDansLeMot())) {
        ChaineN& mot = mots_.back();
        mot += texte_[position_++];
        const int suite = position_;
        PasseLettresSimples();
        mot.append(texte_.substr(suite, position_ - suite));
      } else {
        return;
      }
    }
  }

  // Most letters can neither begin "n't" nor be an apostrophe, and so only go on the word: a run of them is taken at
  // once.
  void PasseLettresSimples() {
    while (position_ < Longueur(texte_) && EstAlphanumerique(texte_[position_]) && !EstApostrophe(texte_[position_]) &&
           LettreDeBase(texte_[position_]) != u'n') {
      ++position_;
    }
  }

  // "e.g. this"
  bool PointResteDansLeMot() const {
    return position_ < dernierAlphanumerique_ && !ContientALaPos(texte_, kSuspension, position_);
  }

  void LisSigne() {
    if (ContientALaPos(texte_, kSuspension, position_) && CarA(texte_, position_ + Longueur(kSuspension)) != u'.') {
      mots_.emplace_back(Prends(Longueur(kSuspension)));
    } else {
      mots_.emplace_back(
          Prends(EstApostrophe(texte_[position_]) && EstApostrophe(CarA(texte_, position_ + 1)) ? 2 : 1));
    }
  }

  // The quotes and apostrophes of the last word as the model writes them; a fused word in two.
  void NormaliseDernier() {
    ChaineN& mot = mots_.back();
    if (mot.size() == 1) {
      if (mot[0] == u'“' || mot[0] == u'”') mot[0] = u'"';
      if (mot[0] == u'‘') mot[0] = u'\'';
    }
    mot.NormaliseApostrophe();
    if (PeutEtreSoude(mot)) {
      ChaineN reste = mot.SousChaine(kLongueurPremierMotSouday);
      mot.resize(kLongueurPremierMotSouday);
      mots_.push_back(std::move(reste));
    }
  }

  Vue texte_;
  std::vector<ChaineN>& mots_;
  std::vector<TexteNote::Reprise>* reprises_;
  int dernierAlphanumerique_;
  int position_ = 0;
};

void NormaliseCasse(std::span<ChaineN> mots, bool majusculeInitiale) {
  for (ChaineN& mot : mots) {
    if (majusculeInitiale && &mot == &mots.front()) {
      if (mot.Longueur() > 1) mot.Minusculise().MajusculisePremiereLettre();
    } else if (mot != u"I") {
      mot.Minusculise();
    }
  }
}

// A text cut as Decoupeur would, where the words before the `milieu` and after it are those of a neighbour, which the
// note copies only once it is complete: most readings that the search scores are given up long before.
struct MotsEnTrois {
  std::span<const ChaineN> avant;
  std::span<const ChaineN> milieu;
  std::span<const ChaineN> apres;

  std::size_t size() const { return avant.size() + milieu.size() + apres.size(); }
  const ChaineN& operator[](std::size_t i) const {
    if (i < avant.size()) return avant[i];
    i -= avant.size();
    return i < milieu.size() ? milieu[i] : apres[i - milieu.size()];
  }
  // The words [debut, fin), in one piece when they lie in one part; otherwise copied into `tampon`.
  std::span<const ChaineN> Entre(std::size_t debut, std::size_t fin, std::vector<ChaineN>& tampon) const {
    std::size_t base = 0;
    for (const std::span<const ChaineN> partie : {avant, milieu, apres}) {
      if (debut >= base && fin <= base + partie.size()) return partie.subspan(debut - base, fin - debut);
      base += partie.size();
    }
    tampon.resize(fin - debut);
    for (std::size_t i = debut; i < fin; ++i) tampon[i - debut] = (*this)[i];
    return tampon;
  }
};

// What DecoupeDepuisVoisin found: the words of the neighbour to keep at each end, and where the cutter started again in
// each part, the middle's counted from the start of the text.
struct DecoupeVoisine {
  std::size_t motsAvant = 0;
  std::size_t reprisesAvant = 0;
  std::vector<ChaineN> milieu;
  std::vector<TexteNote::Reprise> reprisesMilieu;
  std::size_t motsApres = 0;      // the first word of the neighbour kept at the end
  std::size_t reprisesApres = 0;  // and its first start again
  int decalage = 0;               // of a position of the neighbour's common end in this text
};

// Cuts `texte` as Decoupeur would, taking the words of `voisin` where the two texts read the same far enough from
// where they differ. Nothing when that cannot be known: the last letter or digit must lie where both read the same at
// their end, since it tells whether a full stop stays on its word ("e.g.").
std::optional<DecoupeVoisine> DecoupeDepuisVoisin(Vue texte, const TexteNote& voisin) {
  const Vue autre = voisin.texte;
  if (voisin.casseNormalisee || (autre.empty() && !voisin.mots.empty())) return std::nullopt;
  const std::size_t communDebut = std::ranges::mismatch(texte, autre).in1 - texte.begin();
  std::size_t communFin = 0;
  const std::size_t communFinMax = std::min(texte.size(), autre.size()) - communDebut;
  while (communFin < communFinMax && texte[texte.size() - 1 - communFin] == autre[autre.size() - 1 - communFin]) {
    ++communFin;
  }
  const int finTexte = Longueur(texte) - static_cast<int>(communFin);
  const int finAutre = Longueur(autre) - static_cast<int>(communFin);
  if (DonneDernierAlphanumerique(texte) < finTexte || DonneDernierAlphanumerique(autre) < finAutre) return std::nullopt;
  const std::vector<TexteNote::Reprise>& reprises = voisin.reprises;
  // The last start far enough before the difference for the words before it to have looked at none of it.
  const auto apres = std::ranges::upper_bound(reprises, static_cast<int>(communDebut) - kRegardEnAvant, {},
                                              &TexteNote::Reprise::position);
  const TexteNote::Reprise depart = apres == reprises.begin() ? TexteNote::Reprise{0, 0} : *std::prev(apres);
  DecoupeVoisine decoupe;
  // Most readings differ from their neighbour in a word or two, which the cutter takes again with a few around them.
  constexpr std::size_t kMotsDuMilieu = 8;
  decoupe.milieu.reserve(kMotsDuMilieu);
  decoupe.reprisesMilieu.reserve(kMotsDuMilieu);
  decoupe.motsAvant = depart.mot;
  decoupe.reprisesAvant = apres == reprises.begin() ? 0 : std::prev(apres) - reprises.begin();
  decoupe.decalage = finAutre - finTexte;
  // Where both start again at the same place of their common end, the rest is cut alike.
  const auto repriseCommune = [&](int position) {
    const auto trouvee =
        std::ranges::lower_bound(reprises, position + decoupe.decalage, {}, &TexteNote::Reprise::position);
    return trouvee != reprises.end() && trouvee->position == position + decoupe.decalage ? trouvee : reprises.end();
  };
  const int arret =
      Decoupeur(texte, decoupe.milieu, &decoupe.reprisesMilieu).DecoupeDepuis(depart.position, [&](int position) {
        return position >= finTexte && repriseCommune(position) != reprises.end();
      });
  for (TexteNote::Reprise& reprise : decoupe.reprisesMilieu) reprise.mot += decoupe.motsAvant;
  decoupe.motsApres = voisin.mots.size();
  decoupe.reprisesApres = reprises.size();
  if (arret < Longueur(texte)) {
    const auto suite = repriseCommune(arret);
    decoupe.motsApres = suite->mot;
    decoupe.reprisesApres = suite - reprises.begin();
  }
  return decoupe;
}

// The whole of the words and starts again, once the note is complete.
void Assemble(const TexteNote& voisin, DecoupeVoisine& decoupe, TexteNote& note) {
  const auto debut = [](const auto& liste, std::size_t n) { return liste.begin() + static_cast<std::ptrdiff_t>(n); };
  note.mots.reserve(decoupe.motsAvant + decoupe.milieu.size() + voisin.mots.size() - decoupe.motsApres);
  note.mots.assign(voisin.mots.begin(), debut(voisin.mots, decoupe.motsAvant));
  std::ranges::move(decoupe.milieu, std::back_inserter(note.mots));
  note.mots.insert(note.mots.end(), debut(voisin.mots, decoupe.motsApres), voisin.mots.end());
  note.reprises.reserve(decoupe.reprisesAvant + decoupe.reprisesMilieu.size() + voisin.reprises.size() -
                        decoupe.reprisesApres);
  note.reprises.assign(voisin.reprises.begin(), debut(voisin.reprises, decoupe.reprisesAvant));
  note.reprises.insert(note.reprises.end(), decoupe.reprisesMilieu.begin(), decoupe.reprisesMilieu.end());
  const std::size_t ecart = decoupe.motsAvant + decoupe.milieu.size() - decoupe.motsApres;
  for (auto reprise = debut(voisin.reprises, decoupe.reprisesApres); reprise != voisin.reprises.end(); ++reprise) {
    note.reprises.push_back({reprise->position - decoupe.decalage, reprise->mot + ecart});
  }
}

std::vector<ChaineN> DecoupeEtNormalise(Vue texte, bool normaliseCasse, bool majusculeInitiale) {
  std::vector<ChaineN> mots;
  mots.reserve(texte.size() / 4 + 1);
  DecoupeMotsPourModeleDeLangue(texte, mots);
  if (normaliseCasse) NormaliseCasse(mots, majusculeInitiale);
  return mots;
}

// Of the word before `fin`, after at most `ordre - 1` others.
double DonneLogProbDuMot(const ModeleDeLangue& modele, CacheNgrams& cache, std::span<const ChaineN> mots,
                         std::size_t fin, unsigned ordre) {
  const std::span<const ChaineN> ngram = mots.first(fin).last(std::min<std::size_t>(fin, ordre));
  return cache.DonneLogProb(modele, ngram);
}

}  // namespace

void DecoupeMotsPourModeleDeLangue(Vue texte, std::vector<ChaineN>& mots) { Decoupeur(texte, mots).Decoupe(); }

double DonneLogProbTexte(const ModeleDeLangue& modele, CacheNgrams& cache, Vue texte, bool normaliseCasse,
                         unsigned ordre, bool majusculeInitiale) {
  const std::vector<ChaineN> mots = DecoupeEtNormalise(texte, normaliseCasse, majusculeInitiale);
  double somme = 0;
  for (std::size_t fin = 1; fin <= mots.size(); ++fin) somme += DonneLogProbDuMot(modele, cache, mots, fin, ordre);
  return somme;
}

double TexteNote::DonneSomme() const {
  double somme = 0;
  for (const double logProb : logProbs) somme += logProb;
  return somme;
}

TexteNote NoteTexte(const ModeleDeLangue& modele, CacheNgrams& cache, Vue texte, bool normaliseCasse, unsigned ordre,
                    bool majusculeInitiale, const TexteNote* voisin, double plancher) {
  TexteNote note;
  note.texte = texte;
  note.casseNormalisee = normaliseCasse;
  std::optional<DecoupeVoisine> decoupe;
  if (!normaliseCasse && voisin) decoupe = DecoupeDepuisVoisin(texte, *voisin);
  const std::span<const ChaineN> autres = voisin ? std::span(voisin->mots) : std::span<const ChaineN>();
  MotsEnTrois mots;
  if (decoupe) {
    mots = {autres.first(decoupe->motsAvant), decoupe->milieu, autres.subspan(decoupe->motsApres)};
  } else {
    note.mots.reserve(texte.size() / 4 + 1);
    note.reprises.reserve(texte.size() / 4 + 1);
    Decoupeur(texte, note.mots, &note.reprises).Decoupe();
    if (normaliseCasse) NormaliseCasse(note.mots, majusculeInitiale);
    mots = {{}, note.mots, {}};
  }
  // The neighbour's own words read the same as themselves.
  const std::size_t nbCommuns = std::min(mots.size(), autres.size());
  std::size_t debutCommun = mots.avant.size();
  while (debutCommun < nbCommuns && mots[debutCommun] == autres[debutCommun]) ++debutCommun;
  std::size_t finCommune = mots.apres.size();
  while (finCommune < nbCommuns && mots[mots.size() - 1 - finCommune] == autres[autres.size() - 1 - finCommune]) {
    ++finCommune;
  }
  // The words from `depuisLaFin` on read the same as the last ones of `voisin`, and so do the n-grams ending with them
  // from `depuisLaFin + ordre - 1` on.
  const std::size_t depuisLaFin = mots.size() - finCommune;
  const std::ptrdiff_t decalage = std::ssize(autres) - static_cast<std::ptrdiff_t>(mots.size());
  const auto estRepris = [&](std::size_t fin) { return fin <= debutCommun || fin >= depuisLaFin + ordre; };
  note.logProbs.resize(mots.size());
  double plafond = 0;  // the most that the text can still score
  std::size_t aDemander = 0;
  for (std::size_t fin = 1; fin <= mots.size(); ++fin) {
    if (estRepris(fin)) {
      note.logProbs[fin - 1] = voisin->logProbs[fin <= debutCommun ? fin - 1 : fin - 1 + decalage];
      plafond += note.logProbs[fin - 1];
    } else {
      ++aDemander;
    }
  }
  plafond += static_cast<double>(aDemander) * kLogProbMaxMot;
  std::vector<ChaineN> tampon;
  for (std::size_t fin = 1; fin <= mots.size(); ++fin) {
    if (estRepris(fin)) continue;
    if (plafond < plancher) {
      note.complete = false;
      return note;
    }
    note.logProbs[fin - 1] =
        cache.DonneLogProb(modele, mots.Entre(fin - std::min<std::size_t>(fin, ordre), fin, tampon));
    plafond += note.logProbs[fin - 1] - kLogProbMaxMot;
  }
  if (decoupe) Assemble(*voisin, *decoupe, note);
  return note;
}

}  // namespace parlix
