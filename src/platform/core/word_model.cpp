// Turns the words asked about into the tokens of each component, and mixes the two answers.
#include "platform/core/word_model.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/core/unknown_words.h"

namespace parlix {
namespace {

using namespace UniCaractere;

// The share of the large model in the mixture. It knows nothing of punctuation, so it counts for less after a mark.
constexpr double kPartCourante = 0.65;
constexpr double kPartCouranteApresPonctuation = 0.25;
constexpr double kProbMaxPonctuation = 0.95;

// A word outside the prose model's vocabulary takes its share of the rare words by its frequency in the large model.
constexpr double kLogPartDesMotsRares = -5.3;
constexpr double kLogPartMaxDUnMotRare = -5;
constexpr double kLogFrequenceMin = -21;

constexpr double kLogProbMajusculeDUnNom = -1.6;  // a word that has a capital this often may be a name
constexpr double kCoutMajuscule = 4;              // on an ordinary word, inside a sentence
constexpr double kCoutCapitales = 2;

Jeton JetonDe(Vue mot) { return std::ranges::any_of(mot, EstChiffre) ? Hache(NormaliseChiffres(mot)) : Hache(mot); }

// JetonDe(EnMinuscules(mot)), with no copy on the heap but of a very long word.
Jeton JetonEnMinuscules(Vue mot) {
  std::array<char16_t, 32> minuscules;
  if (mot.size() > minuscules.size()) return JetonDe(EnMinuscules(mot));
  std::ranges::transform(mot, minuscules.begin(), Minuscule);
  return JetonDe(Vue(minuscules.data(), mot.size()));
}

bool EstClitique(Vue mot) { return mot.size() > 1 && mot[0] == u'\'' && EstLettre(mot[1]); }
bool FinitUnePhrase(Vue mot) { return mot == u"." || mot == u"!" || mot == u"?"; }

template <class Element>
class PetiteListe {
 public:
  void Ajoute(const Element& element) { elements_[taille_++] = element; }
  void Vide() { taille_ = 0; }
  std::size_t Taille() const { return taille_; }
  Element& Dernier() { return elements_[taille_ - 1]; }
  std::span<const Element> Derniers(std::size_t nombre) const {
    return std::span(elements_).first(taille_).last(std::min(nombre, taille_));
  }

 private:
  // Each word may bring a full stop and the start of a sentence with it.
  std::array<Element, 3 * TableNgrammes::kOrdreMax> elements_{};
  std::size_t taille_ = 0;
};

// A table and tokens as 64 bits, never 0: the tokens are hashes of words already, and two keys that share a fingerprint
// are as unlikely as two words that share a token.
std::uint64_t Empreinte(std::uint64_t table, std::uint64_t sorte, std::span<const Jeton> jetons) {
  const auto melange = [](std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
  };
  std::uint64_t h = melange(table * 0x9E3779B97F4A7C15ull + sorte);
  for (const Jeton jeton : jetons) h = melange(h ^ jeton);
  return h | 1;
}

// What ProbPonctuation gave after a history of the prose model, since the readings of a sentence and the n-grams
// around one place share most of theirs: half of the asking, on web text. Each thread keeps the last few thousand,
// one a slot, a history by its fingerprint.
class MemoPonctuation {
 public:
  struct Case {
    std::uint64_t cle = 0;  // 0 for an empty slot
    double prob = 0;
  };

  static std::uint64_t Cle(const TableNgrammes& table, std::span<const Jeton> historique) {
    return Empreinte(table.DonneNumero(), historique.size(), historique);
  }
  static MemoPonctuation& DuFil() {
    thread_local MemoPonctuation memo;
    return memo;
  }
  // The slot of the key, which holds it or is to be given it.
  Case& Donne(std::uint64_t cle) { return cases_[cle >> (64 - kBitsCases)]; }

 private:
  static constexpr int kBitsCases = 12;
  std::vector<Case> cases_ = std::vector<Case>(std::size_t{1} << kBitsCases);
};

// What the table holds for one word of a component. A reading asks about the same few words at every n-gram around
// its correction, and its sentence's other readings about the same again: each thread keeps the last few thousand
// answers, one a slot, a word by its fingerprint.
class MemoMots {
 public:
  static MemoMots& DuFil() {
    thread_local MemoMots memo;
    return memo;
  }
  std::optional<TableNgrammes::Valeurs> Cherche(const TableNgrammes& table, Composante composante, Jeton jeton) {
    const Jeton jetons[] = {jeton};
    const std::uint64_t cle = Empreinte(table.DonneNumero(), static_cast<std::uint64_t>(composante), jetons);
    Case& place = cases_[cle >> (64 - kBitsCases)];
    if (place.cle != cle) {
      const std::optional<TableNgrammes::Valeurs> valeurs = table.Cherche(composante, jeton);
      place = {cle, valeurs ? *valeurs : TableNgrammes::Valeurs{kAbsent, 0}};
    }
    if (std::isnan(place.valeurs.logProb)) return std::nullopt;
    return place.valeurs;
  }

 private:
  static constexpr float kAbsent = std::numeric_limits<float>::quiet_NaN();  // no log-probability is one
  struct Case {
    std::uint64_t cle = 0;  // 0 for an empty slot
    TableNgrammes::Valeurs valeurs{};
  };
  static constexpr int kBitsCases = 12;
  std::vector<Case> cases_ = std::vector<Case>(std::size_t{1} << kBitsCases);
};

// Reads words one after the other, keeping the history of both components.
class Melange {
 public:
  // The thread's memos are found once for all the words read.
  Melange(const TableNgrammes& table, bool auDebutDuTexte)
      : table_(table),
        memoMots_(MemoMots::DuFil()),
        memoPonctuation_(MemoPonctuation::DuFil()),
        apresFinDePhrase_(auDebutDuTexte) {}

  // Gives the word's log-probability when `evalue` is set.
  double Lis(Vue mot, bool evalue) {
    // The cutter leaves a full stop on a word when more text follows: "left." in "He left. She stayed."
    if (mot.size() > 1 && mot.ends_with(u'.') && !Cherche(Composante::Prose, JetonDe(mot))) {
      const double logProb = LisJeton(SansFin(mot, 1), evalue);
      return logProb + LisJeton(u".", evalue);
    }
    return LisJeton(mot, evalue);
  }

 private:
  static constexpr std::size_t kOrdreCourant = 3;

  std::optional<TableNgrammes::Valeurs> Cherche(Composante composante, Jeton jeton) const {
    return memoMots_.Cherche(table_, composante, jeton);
  }

  struct Mot {
    Vue texte;
    bool aUneMajuscule;
    bool debutePhrase;
    Jeton minuscules;
  };

  double LisJeton(Vue texte, bool evalue) {
    static const Jeton kDebut = Hache(kDebutDePhrase);
    const bool debutePhrase =
        apresFinDePhrase_ && (prose_.Taille() == 0 ? !EstMinuscule(PremierCar(texte)) : CommenceParMajuscule(texte));
    if (debutePhrase) {
      for (auto* historique : {&prose_, &courante_}) {
        historique->Vide();
        historique->Ajoute(kDebut);
      }
    }
    const bool aUneMajuscule = std::ranges::any_of(texte, EstMajuscule);
    const Mot mot = {texte, aUneMajuscule, debutePhrase || apresFinDePhrase_,
                     aUneMajuscule ? JetonEnMinuscules(texte) : JetonDe(texte)};
    const double part = apresPonctuation_ ? kPartCouranteApresPonctuation : kPartCourante;
    // The word and the marks that might come in its place follow the same history. The marks count only where the
    // large model has an opinion, which it has on no sign and no word unknown to it.
    std::optional<TableNgrammes::Historique> historique;
    std::uint64_t clePonctuation = 0;
    if (evalue) {
      historique.emplace(table_, Composante::Prose, prose_.Derniers(TableNgrammes::kOrdreMax - 1));
      clePonctuation = MemoPonctuation::Cle(table_, prose_.Derniers(TableNgrammes::kOrdreMax - 1));
    }
    const double prose = LisDansProse(mot, historique);
    const std::optional<double> courante = LisDansCourante(mot, evalue);
    apresFinDePhrase_ = FinitUnePhrase(texte) || (apresFinDePhrase_ && texte == u"\"");
    apresPonctuation_ = !EstLettre(PremierCar(texte)) && !EstClitique(texte) && texte != u"-";
    precedent_ = texte;
    if (!evalue || !courante) return prose;
    const double partDesMots = 1 - ProbPonctuation(*historique, clePonctuation);
    return std::log((1 - part) * std::exp(prose) + part * partDesMots * std::exp(*courante));
  }

  // That a mark comes next. The large model must leave room for it, or a missing comma would cost nothing.
  // `cle` is MemoPonctuation::Cle of the history.
  double ProbPonctuation(TableNgrammes::Historique& historique, std::uint64_t cle) const {
    static const Jeton kMarques[] = {Hache(u","), Hache(u"."), Hache(u"-")};
    MemoPonctuation::Case& memo = memoPonctuation_.Donne(cle);
    if (memo.cle == cle) return memo.prob;
    double prob = 0;
    for (Jeton marque : kMarques) {
      const auto logProb = table_.DonneLogProb(historique, marque);
      prob += logProb ? std::exp(*logProb) : 0;
    }
    memo = {cle, std::min(prob, kProbMaxPonctuation)};
    return memo.prob;
  }

  // Scores the word after `historique`, that of the words before it, when there is one.
  double LisDansProse(const Mot& mot, std::optional<TableNgrammes::Historique>& historique) {
    const bool evalue = historique.has_value();
    Jeton jeton = mot.aUneMajuscule ? JetonDe(mot.texte) : mot.minuscules;
    double logPart = 0;
    if (!Cherche(Composante::Prose, jeton)) std::tie(jeton, logPart) = DonneRemplacant(mot, evalue);
    prose_.Ajoute(jeton);
    if (!evalue) return 0;
    return logPart + table_.DonneLogProb(*historique, jeton).value_or(kLogPartDesMotsRares);
  }

  // The token that stands for a word outside the prose model's vocabulary, and the word's share of it, which only a
  // word that is scored needs.
  std::pair<Jeton, double> DonneRemplacant(const Mot& mot, bool evalue) const {
    const auto casse = Cherche(Composante::Casse, mot.minuscules);
    const bool peutEtreUnNom = mot.aUneMajuscule && (!casse || casse->repli > kLogProbMajusculeDUnNom);
    if (mot.aUneMajuscule && !peutEtreUnNom && Cherche(Composante::Prose, mot.minuscules)) {
      return {mot.minuscules, mot.debutePhrase ? 0 : -kCoutMajuscule};
    }
    if (!evalue) return {Hache(peutEtreUnNom ? kNomRare : kMotRare), 0};
    // Codes and signs are no more misspellings than names are.
    double logFrequence = peutEtreUnNom || !EstLettre(PremierCar(mot.texte))
                              ? EstimeLogFrequenceDuNom(mot.texte)
                              : EstimeLogFrequenceDuMot(table_, EnMinuscules(mot.texte));
    if (const auto connu = Cherche(Composante::Courante, mot.minuscules)) {
      logFrequence = std::max(logFrequence, connu->logProb + LogProbCasse(mot));
    }
    return {Hache(peutEtreUnNom ? kNomRare : kMotRare),
            std::min(logFrequence - kLogPartDesMotsRares, kLogPartMaxDUnMotRare)};
  }

  double LogProbCasse(const Mot& mot) const {
    if (mot.debutePhrase && mot.aUneMajuscule) return 0;
    const auto casse = Cherche(Composante::Casse, mot.minuscules);
    if (!casse) return std::log(0.5);
    if (!mot.aUneMajuscule) return casse->logProb;
    const bool enCapitales = mot.texte.size() > 1 && EstToutEnMajuscules(mot.texte);
    return casse->repli - (enCapitales && casse->repli <= kLogProbMajusculeDUnNom ? kCoutCapitales : 0);
  }

  // The word as the large model writes it together with the one before: "it's", "don't". Empty when it does not.
  ChaineN DonneContraction(Vue texte) const {
    if (precedent_.empty() || !EstLettre(precedent_[0])) return {};
    if (EstClitique(texte)) return EnMinuscules(Joins({precedent_, texte}));
    if (texte != u"not") return {};
    const ChaineN verbe = EnMinuscules(precedent_);
    return verbe == u"can" ? u"can't" : verbe == u"will" ? u"won't" : Joins({verbe, u"n't"});
  }

  std::optional<double> LogProbCourante() const {
    return table_.DonneLogProb(Composante::Courante, courante_.Derniers(kOrdreCourant));
  }

  // Nothing where the large model has no opinion.
  std::optional<double> LisDansCourante(const Mot& mot, bool evalue) {
    const ChaineN contraction = DonneContraction(mot.texte);
    if (!contraction.empty() && Cherche(Composante::Courante, Hache(contraction))) {
      const std::optional<double> sansContraction = evalue ? LogProbCourante() : std::nullopt;
      courante_.Dernier() = Hache(contraction);
      if (!sansContraction) return std::nullopt;
      // The first half has been paid for: what is left is the odds that the contraction follows.
      return -std::log1p(std::exp(*sansContraction - LogProbCourante().value_or(kLogFrequenceMin)));
    }
    if (!EstLettre(PremierCar(mot.texte))) {
      if (EstChiffre(PremierCar(mot.texte)) || EstClitique(mot.texte)) courante_.Vide();
      return std::nullopt;
    }
    courante_.Ajoute(mot.minuscules);
    const std::optional<double> logProb = evalue ? LogProbCourante() : std::nullopt;
    return logProb ? std::optional(*logProb + LogProbCasse(mot)) : std::nullopt;
  }

  const TableNgrammes& table_;
  MemoMots& memoMots_;
  MemoPonctuation& memoPonctuation_;
  PetiteListe<Jeton> prose_;
  PetiteListe<Jeton> courante_;
  Vue precedent_;
  bool apresFinDePhrase_;
  bool apresPonctuation_ = false;
};

}  // namespace

ChaineN NormaliseChiffres(Vue mot) {
  if (mot == u"1") return mot;
  ChaineN normal;
  for (char16_t c : mot) {
    if (!EstChiffre(c) || !normal.ends_with(u'0')) normal += EstChiffre(c) ? u'0' : c;
  }
  return normal;
}

double DonneLogProbMot(const TableNgrammes& table, std::span<const ChaineN> mots) {
  // No marker tells where a text starts, but only there is an n-gram shorter than the order.
  const auto ordre = static_cast<std::size_t>(table.DonneOrdre());
  Melange melange(table, mots.size() < ordre);
  double logProb = 0;
  for (const ChaineN& mot : mots.last(std::min(ordre, mots.size()))) logProb = melange.Lis(mot, &mot == &mots.back());
  return logProb;
}

}  // namespace parlix
