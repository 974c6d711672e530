// Pairs the brackets and the quotation marks of a paragraph, and tells single quotes from apostrophes.
#include <algorithm>
#include <array>

#include "platform/core/text/paragraph.h"
#include "platform/core/text/string_tests.h"

namespace parlix {
namespace {

using namespace UniCaractere;
using enum eOuvertureGuillemet;

constexpr Vue kCrochetsOuvrants = u"([{";
constexpr Vue kCrochetsFermants = u")]}";
constexpr Vue kDoublesOuvrants = u"«„『《";
constexpr Vue kDoublesFermants = u"»』》";
constexpr Vue kDoublesAmbigus = u"\"“”＂";
constexpr Vue kSimplesOuvrants = u"‹「";
constexpr Vue kSimplesFermants = u"›」";
constexpr Vue kSimplesAmbigus = u"'‘’‚`´";

// Words that start with an apostrophe: "rock 'n' roll", "get 'em", and clitics typed after a space.
constexpr Vue kElisions[] = {u"em", u"tis", u"twas", u"til", u"till", u"cause", u"bout", u"n",
                             u"s",  u"ll",  u"re",   u"ve",  u"d",    u"m",     u"t"};

class Jumeleur {
 public:
  explicit Jumeleur(Paragraphe& paragraphe) : p_(paragraphe) {}

  void Jumelle(bool suivantOuvreCitation) {
    for (int i = 0; i < p_.NbJetons(); ++i) {
      if (!p_.EstMot(i) && !p_.jetons[i].exclu) Examine(i);
    }
    if (suivantOuvreCitation && !doubles_.empty() && p_.jetons[doubles_.back()].ouverture == Ouvrant) {
      p_.jetons[doubles_.back()].typeJumeau = eTypeJumeau::ApresLaPhrase;
    }
    // A straight single quote that nothing closes was an apostrophe.
    for (const int i : simples_) {
      if (!p_.EstUnDe(i, u"‘‹「")) Oublie(i);
    }
    DonneNiveaux();
    EnfonceSimples();
  }

 private:
  void Examine(int i) {
    if (const auto forme = kCrochetsOuvrants.find(p_.Car(i)); forme != Vue::npos) {
      if (!EstBinette(i)) Ouvre(crochets_[forme], i, Indetermine);
    } else if (const auto forme = kCrochetsFermants.find(p_.Car(i)); forme != Vue::npos) {
      if (!EstBinette(i)) Ferme(crochets_[forme], i, Indetermine);
    } else if (p_.EstUnDe(i, kDoublesOuvrants)) {
      Ouvre(doubles_, i, Ouvrant);
    } else if (p_.EstUnDe(i, kDoublesFermants)) {
      Ferme(doubles_, i, Fermant);
    } else if (p_.EstUnDe(i, kSimplesOuvrants)) {
      Ouvre(simples_, i, Ouvrant);
    } else if (p_.EstUnDe(i, kSimplesFermants)) {
      Ferme(simples_, i, Fermant);
    } else if (p_.EstUnDe(i, kDoublesAmbigus)) {
      ExamineDouble(i);
    } else if (p_.EstUnDe(i, kSimplesAmbigus)) {
      ExamineSimple(i);
    }
  }

  // ":)" and ";-(" standing alone.
  bool EstBinette(int i) const {
    if (!p_.EstUnDe(i, u"()") || !p_.CollayAuPrecedent(i)) return false;
    const int yeux = p_.Car(i - 1) == u'-' && p_.CollayAuPrecedent(i - 1) ? i - 2 : i - 1;
    return p_.EstUnDe(yeux, u":;") && !p_.CollayAuPrecedent(yeux);
  }

  bool PeutOuvrir(int i) const {
    if (!p_.CollayAuSuivant(i)) return false;
    return !p_.CollayAuPrecedent(i) || p_.EstUnDe(i - 1, u"([{/=-–—") || p_.jetons[i - 1].ouverture == Ouvrant;
  }

  bool PeutFermer(int i) const { return p_.CollayAuPrecedent(i) && !(p_.CollayAuSuivant(i) && p_.EstMot(i + 1)); }

  void ExamineDouble(int i) {
    const bool ouvert = !doubles_.empty();
    if (!ouvert && p_.CollayAuPrecedent(i) && EstChiffre(DernierCar(p_.Mot(i - 1)))) return;  // a 12" pipe

    const bool ouvre = PeutOuvrir(i), ferme = PeutFermer(i);
    if (ouvre != ferme) {
      ouvre ? Ouvre(doubles_, i, Ouvrant) : Ferme(doubles_, i, Fermant);
    } else if (p_.Car(i) == u'“') {
      Ouvre(doubles_, i, Ouvrant);
    } else if (ouvert || p_.Car(i) == u'”') {
      Ferme(doubles_, i, Fermant);
    } else {
      Ouvre(doubles_, i, Indetermine);  // spaced or glued on both sides: only a partner will tell
    }
  }

  void ExamineSimple(int i) {
    // '' and `` stand for a double quotation mark, which is corrected as such.
    if ((p_.CollayAuSuivant(i) && p_.Car(i + 1) == p_.Car(i)) ||
        (p_.CollayAuPrecedent(i) && p_.Car(i - 1) == p_.Car(i))) {
      return;
    }
    if (!p_.EstUnDe(i, u"’´") && PeutOuvrir(i) && !(PeutFermer(i) && !simples_.empty())) {
      if (!EstElision(i)) Ouvre(simples_, i, Ouvrant);
      return;
    }
    if (!PeutFermer(i) || p_.EstUnDe(i, u"‚`")) return;

    // In 'the dogs' bowls', the mark after "dogs" closes the quotation only until a better one comes.
    const bool peutEtrePossessif = DernierCar(p_.Mot(i - 1)) == u's' && EstMinuscule(p_.Car(i + 1));
    if (simples_.empty() && fermantDouteux_ >= 0 && !peutEtrePossessif) {
      simples_.push_back(p_.jetons[fermantDouteux_].jumeau);
      Oublie(fermantDouteux_);
    }
    if (simples_.empty()) return;
    Ferme(simples_, i, Fermant);
    fermantDouteux_ = peutEtrePossessif ? i : -1;
  }

  bool EstElision(int i) const {
    const Vue mot = p_.Mot(i + 1);
    const bool refermee = p_.CollayAuSuivant(i + 1) && EstApostrophe(p_.Car(i + 2));
    if (refermee) return mot == u"n";
    const Vue annee = DernierCar(mot) == u's' ? SansFin(mot, 1) : mot;  // the '90s, the class of '05
    return Parmi(mot, kElisions) || (annee.size() == 2 && chaineling::ContientJusteDesChiffres(annee));
  }

  void Ouvre(std::vector<int>& pile, int i, eOuvertureGuillemet ouverture) {
    p_.jetons[i].niveau = 1;
    p_.jetons[i].ouverture = ouverture;
    pile.push_back(i);
  }

  void Ferme(std::vector<int>& pile, int i, eOuvertureGuillemet ouverture) {
    Jeton& fermant = p_.jetons[i];
    fermant.niveau = 1;
    fermant.ouverture = ouverture;
    if (pile.empty()) return;
    Jeton& ouvrant = p_.jetons[pile.back()];
    if (ouverture == Fermant) ouvrant.ouverture = Ouvrant;
    ouvrant.jumeau = i;
    fermant.jumeau = pile.back();
    ouvrant.typeJumeau = fermant.typeJumeau = eTypeJumeau::DansLaPhrase;
    pile.pop_back();
  }

  void Oublie(int i) { p_.jetons[i] = {p_.jetons[i].debut, p_.jetons[i].fin}; }

  // Only pairs count as depth, so that one stray sign does not shift all that follow it.
  void DonneNiveaux() {
    constexpr std::size_t kGuillemets = kCrochetsOuvrants.size();
    std::array<int, kGuillemets + 1> profondeurs{};
    for (int i = 0; i < p_.NbJetons(); ++i) {
      Jeton& jeton = p_.jetons[i];
      if (jeton.niveau == 0) continue;
      int& profondeur =
          profondeurs[std::min({kCrochetsOuvrants.find(p_.Car(i)), kCrochetsFermants.find(p_.Car(i)), kGuillemets})];
      if (jeton.jumeau >= 0 && jeton.jumeau < i) {
        --profondeur;
        jeton.niveau = p_.jetons[jeton.jumeau].niveau;
        continue;
      }
      jeton.niveau = static_cast<std::uint8_t>(std::min(profondeur + 1, 255));
      if (jeton.typeJumeau != eTypeJumeau::Aucun) ++profondeur;
    }
  }

  // Single marks that a stray double one encloses are nested all the same, and must not be made double.
  void EnfonceSimples() {
    int debut = doubles_.empty() ? p_.NbJetons() : doubles_.front(), fin = -1;
    for (int i = 0; i < p_.NbJetons(); ++i) {
      if (p_.jetons[i].ouverture == Fermant && p_.jetons[i].typeJumeau == eTypeJumeau::Aucun) fin = i;
    }
    for (int i = 0; i < p_.NbJetons(); ++i) {
      if (p_.jetons[i].niveau == 1 && (i > debut || i < fin) && p_.EstUnDe(i, kSimplesAmbigus)) p_.jetons[i].niveau = 2;
    }
  }

  Paragraphe& p_;
  std::array<std::vector<int>, kCrochetsOuvrants.size()> crochets_;
  std::vector<int> doubles_;
  std::vector<int> simples_;
  int fermantDouteux_ = -1;
};

}  // namespace

void JumelleSignes(Paragraphe& paragraphe, bool suivantOuvreCitation) {
  Jumeleur(paragraphe).Jumelle(suivantOuvreCitation);
}

}  // namespace parlix
