#include "platform/core/dictionary/recovery.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <typeinfo>

namespace parlix {

bool SontTouchesVoisines(char16_t a, char16_t b) {
  a = UniCaractere::Minuscule(a);
  b = UniCaractere::Minuscule(b);
  // Each row is shifted half a key to the right of the one above.
  constexpr Vue kClavier = u"qwertyuiopasdfghjkl;zxcvbnm";
  constexpr int kTouchesParRangee = 10;
  const int i = static_cast<int>(kClavier.find(a)), j = static_cast<int>(kClavier.find(b));
  if (i < 0 || j < 0) return false;
  const int rangees = i / kTouchesParRangee - j / kTouchesParRangee;
  const int colonnes = i % kTouchesParRangee - j % kTouchesParRangee;
  return std::abs(rangees) <= 1 && std::abs(2 * colonnes + rangees) <= 2;
}

namespace {

using Etat = AutomateAcycliqueMin::Etat;

// A writer leaves a letter out more often than he adds one, and seldom gets the first letter wrong.
constexpr int kOmetSigne = 10;
constexpr int kOmetDouble = 10;
constexpr int kOmetE = 15;
constexpr int kOmetVoyelle = 19;
constexpr int kOmetConsonne = 16;
constexpr int kOmetAutre = 34;
constexpr int kAjouteSigne = 14;
constexpr int kAjouteDouble = 10;
constexpr int kAjouteE = 21;
constexpr int kAjouteVoyelle = 26;
constexpr int kAjouteConsonne = 28;
constexpr int kConfondSignes = 10;
constexpr int kAjouteSyllabeRepetee = 28;
constexpr int kConfondVoyellesProches = 18;
constexpr int kConfondVoyelles = 24;
constexpr int kDeuxVoyellesPourUne = 32;
constexpr int kConfondSons = 24;
constexpr int kConfondTouches = 30;
constexpr int kConfondAutres = 40;
constexpr int kInverseVoisines = 16;
constexpr int kInverseEloignees = 31;
constexpr int kSurcoutInitiale = 8;

// Slips this cheap do not count towards the number of slips allowed in a word.
constexpr int kCoutNegligeable = 14;
constexpr int kLongueurPourTroisFautes = 9;
// With a word one slip away, those that cost this much more are not worth weighing.
constexpr int kCoutDUneFaute = 24;
constexpr int kEcartMax = 30;
// Nothing longer is a misspelt word, and the walk would be slow.
constexpr int kLongueurMaxRequete = 48;

bool EstSigne(char16_t c) { return c == u'-' || c == u'\'' || c == u' '; }

bool FormentUnePaire(char16_t a, char16_t b, std::span<const Vue> paires) {
  const char16_t paire[] = {std::min(a, b), std::max(a, b)};
  return std::find(paires.begin(), paires.end(), Vue(paire, 2)) != paires.end();
}

// Unstressed, these are hard to tell apart: "seperate", "definate".
bool SontVoyellesProches(char16_t a, char16_t b) {
  static constexpr Vue kPaires[] = {u"ae", u"ai", u"ei", u"iy", u"ao", u"eo"};
  return FormentUnePaire(a, b, kPaires);
}

bool SonnentPareil(char16_t a, char16_t b) {
  static constexpr Vue kPaires[] = {u"cs", u"ck", u"sz", u"dt", u"mn", u"bp", u"fv", u"gj", u"lr",
                                    u"bv", u"st", u"ct", u"kq", u"cq", u"cg", u"vw", u"sx", u"uw"};
  return FormentUnePaire(a, b, kPaires);
}

// How a writer may put one letter for another.
enum class Confusion : std::uint8_t { Autre, VoyellesProches, Voyelles, Sons, Touches };

Confusion ClasseConfusion(char16_t ecrit, char16_t c) {
  if (UniCaractere::EstVoyelle(ecrit) && UniCaractere::EstVoyelle(c)) {
    return SontVoyellesProches(ecrit, c) ? Confusion::VoyellesProches : Confusion::Voyelles;
  }
  if (SonnentPareil(ecrit, c)) return Confusion::Sons;
  if (SontTouchesVoisines(ecrit, c)) return Confusion::Touches;
  return Confusion::Autre;
}

// Each search weighs every letter against each of the query's: for the small letters, worked out once.
Confusion DonneConfusion(char16_t ecrit, char16_t c) {
  constexpr int kLettres = 26;
  static const auto kConfusions = [] {
    std::array<std::array<Confusion, kLettres>, kLettres> confusions{};
    for (int i = 0; i < kLettres; ++i) {
      for (int j = 0; j < kLettres; ++j) {
        confusions[i][j] = ClasseConfusion(static_cast<char16_t>(u'a' + i), static_cast<char16_t>(u'a' + j));
      }
    }
    return confusions;
  }();
  const auto minuscule = [](char16_t lettre) { return lettre >= u'a' && lettre <= u'z'; };
  return minuscule(ecrit) && minuscule(c) ? kConfusions[ecrit - u'a'][c - u'a'] : ClasseConfusion(ecrit, c);
}

int SurcoutDePosition(int position) { return position == 0 ? kSurcoutInitiale : 0; }

// A word of three letters has a budget of one cheap slip, which a slip of the finger must fit: "tje", "ofo".
int CoutFauteDeFrappe(Vue requete, int cout) { return requete.size() == 3 ? std::min(cout, kCoutDUneFaute) : cout; }

int CoutAjout(Vue requete, int position) {
  const char16_t c = requete[position];
  if (c == CarA(requete, position - 1)) return kAjouteDouble;
  if (EstSigne(c)) return kAjouteSigne + SurcoutDePosition(position);
  const int cout = c == u'e' ? kAjouteE : UniCaractere::EstVoyelle(c) ? kAjouteVoyelle : kAjouteConsonne;
  return CoutFauteDeFrappe(requete, cout + SurcoutDePosition(position));
}

// A depth-first walk that spends the budget on slips. The costs are worked out once for each place of the query.
class Parcours {
 public:
  Parcours(const RecuperationForme& recuperation, const AutomateAcycliqueMin& automate, Vue requete)
      : automate_(automate),
        requete_(requete),
        budget_(recuperation.DonneBudget() * kCoutParNiveau + (kCoutParNiveau - 1) / 2),
        places_(requete.size() + 1) {
    for (int position = 0; position <= Longueur(requete); ++position) Prepare(recuperation, position);
    for (int position = Longueur(requete) - 1; position >= 0; --position) {
      places_[position].moindreCoutJusquAuBout =
          std::min(places_[position].moindreCoutJusquAuBout, places_[position + 1].moindreCoutJusquAuBout);
    }
  }

  std::vector<FormeRecuperee> Formes() && {
    // A quick look at the nearest words tells how far it is worth going. Every way to a word counts, the query's own
    // reached through slips that undo each other too ("accidentally" with a "c" added and one left out): a walk that
    // kept only the least cost of each word would look further.
    Explore(std::min(budget_, kCoutDUneFaute));
    int plafond = budget_;
    for (const FormeRecuperee& forme : formes_) {
      if (forme.cout > 0) plafond = std::min(plafond, forme.cout + kEcartMax);
    }
    if (plafond > plafond_) Explore(plafond);
    std::sort(formes_.begin(), formes_.end(),
              [](const auto& a, const auto& b) { return a.no != b.no ? a.no < b.no : a.cout < b.cout; });
    const auto fin = std::unique(formes_.begin(), formes_.end(), [](auto& a, auto& b) { return a.no == b.no; });
    formes_.erase(fin, formes_.end());
    return std::move(formes_);
  }

 private:
  // The last character stands for all the others.
  static constexpr Vue kAlphabet = u"abcdefghijklmnopqrstuvwxyz-' ?";
  static constexpr int kImpossible = 1000;

  struct Place {
    std::array<std::int16_t, kAlphabet.size()> omission;
    std::array<std::int16_t, kAlphabet.size()> remplacement;
    std::array<std::int16_t, kAlphabet.size()> moindreCout;  // of the two
    RecuperationForme::Transformations transformations;      // the cheapest first
    int moindreCoutParArc = kImpossible;
    // Of a slip here or further on: a walk that cannot afford it only reads the rest of the query.
    int moindreCoutJusquAuBout = kImpossible;
  };

  static std::size_t Indice(char16_t c) {
    return c >= u'a' && c <= u'z' ? c - u'a' : std::min(kAlphabet.find(c, 26), kAlphabet.size() - 1);
  }

  void Prepare(const RecuperationForme& recuperation, int position) {
    Place& place = places_[position];
    const bool auBout = position == Longueur(requete_);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
      const int omission = recuperation.CoutOmission(requete_, position, kAlphabet[i]);
      const int remplacement = auBout ? kImpossible : recuperation.CoutRemplacement(requete_, position, kAlphabet[i]);
      place.omission[i] = static_cast<std::int16_t>(omission);
      place.remplacement[i] = static_cast<std::int16_t>(remplacement);
      place.moindreCout[i] = static_cast<std::int16_t>(std::min(omission, remplacement));
      place.moindreCoutParArc = std::min({place.moindreCoutParArc, omission, remplacement});
    }
    if (!auBout) recuperation.Accepte(requete_, position, place.transformations);
    std::ranges::stable_sort(place.transformations, {}, &RecuperationFormeTransformation::cout);
    place.moindreCoutJusquAuBout = place.moindreCoutParArc;
    if (!place.transformations.empty()) {
      place.moindreCoutJusquAuBout = std::min(place.moindreCoutJusquAuBout, place.transformations.front().cout);
    }
  }

  void Explore(int plafond) {
    plafond_ = plafond;
    formes_.clear();
    Descends(automate_.Racine(), 0, 0, Longueur(requete_) >= kLongueurPourTroisFautes ? 3 : 2);
  }

  int Reste(int cout, int fautesPermises) const {
    return fautesPermises > 0 ? plafond_ - cout : std::min(plafond_ - cout, kCoutNegligeable);
  }

  // Follows the query from `position`, trying at each place the slips that are still affordable.
  void Descends(Etat etat, int position, int cout, int fautesPermises) {
    const Essai essai{cout, fautesPermises, Reste(cout, fautesPermises)};
    for (; places_[position].moindreCoutJusquAuBout <= essai.reste; ++position) {
      if (places_[position].moindreCoutParArc <= essai.reste) EssaieArcs(etat, position, essai);
      EssaieTransformations(etat, position, essai);
      if (position == Longueur(requete_)) break;
      const std::optional<Etat> suite = automate_.Suis(etat, requete_[position]);
      if (!suite) return;
      etat = *suite;
    }
    Lis(etat, position, cout);
  }

  // Past the last slip that the walk can afford, only the rest of the query leads to a word.
  void Lis(Etat etat, int position, int cout) {
    for (; position < Longueur(requete_); ++position) {
      const std::optional<Etat> suite = automate_.Suis(etat, requete_[position]);
      if (!suite) return;
      etat = *suite;
    }
    if (etat.final) formes_.push_back({etat.no, cout});
  }

  // Where the walk stands at a place of the query.
  struct Essai {
    int cout;
    int fautesPermises;
    int reste;  // what it can still spend on a slip
  };

  void Essaie(const Essai& essai, const Etat& cible, int suite, int prix) {
    if (prix > essai.reste) return;
    const int fautes = essai.fautesPermises - (prix > kCoutNegligeable);
    if (places_[suite].moindreCoutJusquAuBout <= Reste(essai.cout + prix, fautes)) {
      Descends(cible, suite, essai.cout + prix, fautes);
    } else {
      Lis(cible, suite, essai.cout + prix);
    }
  }

  // Leaves out or replaces a letter.
  void EssaieArcs(const Etat& etat, int position, const Essai& essai) {
    const Place& place = places_[position];
    const char16_t ecrit = CarA(requete_, position);
    const auto abordable = [&](char16_t c) { return place.moindreCout[Indice(c)] <= essai.reste; };
    automate_.PourChaqueArcSi(etat, abordable, [&](char16_t c, const Etat& cible) {
      const std::size_t indice = Indice(c);
      Essaie(essai, cible, position, place.omission[indice]);
      if (c != ecrit) Essaie(essai, cible, position + 1, place.remplacement[indice]);
    });
  }

  void EssaieTransformations(const Etat& etat, int position, const Essai& essai) {
    for (const RecuperationFormeTransformation& transformation : places_[position].transformations) {
      if (transformation.cout > essai.reste) break;
      if (transformation.sousLeBudget && essai.cout + transformation.cout > budget_ - kCoutParNiveau) continue;
      std::optional<Etat> cible = etat;
      for (auto c = transformation.remplacement.begin(); cible && c != transformation.remplacement.end(); ++c) {
        cible = automate_.Suis(*cible, *c);
      }
      if (cible) Essaie(essai, *cible, position + transformation.nbRemplaces, transformation.cout);
    }
  }

  const AutomateAcycliqueMin& automate_;
  Vue requete_;
  int budget_;
  int plafond_ = 0;  // of the current exploration
  std::vector<Place> places_;
  std::vector<FormeRecuperee> formes_;
};

// A text names the same rare word or name again and again, and the readings of a sentence ask for the same words.
class DernieresRecuperations {
 public:
  // Null when the query is not among them.
  const std::vector<FormeRecuperee>* Cherche(const AutomateAcycliqueMin& automate, const std::type_info& genre,
                                             int budget, Vue requete) const {
    for (const Recuperation& recuperation : recuperations_) {
      if (recuperation.automate == automate.DonneIdentite() && recuperation.budget == budget &&
          *recuperation.genre == genre && recuperation.requete == requete) {
        return &recuperation.formes;
      }
    }
    return nullptr;
  }

  void Garde(const AutomateAcycliqueMin& automate, const std::type_info& genre, int budget, Vue requete,
             const std::vector<FormeRecuperee>& formes) {
    Recuperation recuperation{automate.DonneIdentite(), &genre, budget, ChaineN(requete), formes};
    if (recuperations_.size() < kNombre) {
      recuperations_.push_back(std::move(recuperation));
    } else {
      recuperations_[suivante_] = std::move(recuperation);
    }
    suivante_ = (suivante_ + 1) % kNombre;
  }

 private:
  // On web text, one search in six asks again for one of the last thousand words.
  static constexpr std::size_t kNombre = 1024;

  struct Recuperation {
    std::uint64_t automate;
    const std::type_info* genre;
    int budget;
    ChaineN requete;
    std::vector<FormeRecuperee> formes;
  };

  std::vector<Recuperation> recuperations_;
  std::size_t suivante_ = 0;  // the oldest, once all are taken
};

}  // namespace

std::vector<FormeRecuperee> RecuperationForme::FormesPour(const AutomateAcycliqueMin& automate, Vue requete) const {
  if (requete.empty() || Longueur(requete) > kLongueurMaxRequete) return {};
  if (!DependDeLaSeuleRequete() || automate.DonneIdentite() == 0) return Parcours(*this, automate, requete).Formes();
  thread_local DernieresRecuperations dernieres;
  const std::type_info& genre = typeid(*this);
  if (const std::vector<FormeRecuperee>* formes = dernieres.Cherche(automate, genre, budget_, requete)) return *formes;
  std::vector<FormeRecuperee> formes = Parcours(*this, automate, requete).Formes();
  dernieres.Garde(automate, genre, budget_, requete, formes);
  return formes;
}

bool RecuperationGraphiqueForme::Accepte(Vue requete, int position, Transformations& transformations) const {
  transformations.clear();
  if (position < 0 || position >= Longueur(requete)) return false;
  transformations.push_back({CoutAjout(requete, position), 1});
  const char16_t a = requete[position], b = CarA(requete, position + 1), c = CarA(requete, position + 2);
  // "recieve"
  if (b && a != b) transformations.push_back({kInverseVoisines + SurcoutDePosition(position), 2, {b, a}});
  // "revelant"
  if (c && a != c) transformations.push_back({kInverseEloignees + SurcoutDePosition(position), 3, {c, b, a}});
  // "durining"
  if (b && position >= 2 && requete.substr(position - 2, 2) == requete.substr(position, 2)) {
    transformations.push_back({kAjouteSyllabeRepetee, 2});
  }
  // "maintainance"
  if (UniCaractere::EstVoyelle(a) && UniCaractere::EstVoyelle(b)) {
    for (char16_t voyelle : Vue(u"aeiou")) {
      if (voyelle != a && voyelle != b) transformations.push_back({kDeuxVoyellesPourUne, 2, {voyelle}});
    }
  }
  return true;
}

int RecuperationGraphiqueForme::CoutOmission(Vue requete, int position, char16_t c) const {
  // A sign at either end would turn a word into an affix.
  if (EstSigne(c)) return position == 0 || position == Longueur(requete) ? kOmetAutre : kOmetSigne;
  if (!UniCaractere::EstLettre(c)) return kOmetAutre;
  if (c == CarA(requete, position - 1)) return kOmetDouble;
  const int cout = c == u'e' ? kOmetE : UniCaractere::EstVoyelle(c) ? kOmetVoyelle : kOmetConsonne;
  return cout + SurcoutDePosition(position);
}

int RecuperationGraphiqueForme::CoutRemplacement(Vue requete, int position, char16_t c) const {
  const char16_t ecrit = requete[position];
  if (EstSigne(ecrit) && EstSigne(c) && ecrit != c) return kConfondSignes;
  switch (DonneConfusion(ecrit, c)) {
    case Confusion::VoyellesProches:
      return kConfondVoyellesProches + SurcoutDePosition(position);
    case Confusion::Voyelles:
      return kConfondVoyelles + SurcoutDePosition(position);
    case Confusion::Sons:
      return CoutFauteDeFrappe(requete, kConfondSons + SurcoutDePosition(position));
    case Confusion::Touches:
      return CoutFauteDeFrappe(requete, kConfondTouches + SurcoutDePosition(position));
    case Confusion::Autre:
      break;
  }
  return kConfondAutres + SurcoutDePosition(position);
}

}  // namespace parlix
