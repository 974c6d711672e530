// Opens language models, and keeps the n-grams that they are asked about.
#include "platform/core/language_model.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <mutex>

#include "platform/core/ngram_table.h"
#include "platform/core/word_model.h"
#include "platform/tools/system.h"

namespace parlix {
namespace {

constexpr double kLogProbTagInconnu = -15;

struct ModeleOuvert {
  ModeleOuvert(const std::string& chemin, TableNgrammes::Genre genre)
      : fichier(chemin), table(fichier.Flux(), genre, &fichier) {}

  FichierMMap fichier;
  TableNgrammes table;
};

std::shared_ptr<const TableNgrammes> OuvreTable(const std::string& chemin, TableNgrammes::Genre genre) {
  static std::mutex verrou;
  static std::map<std::string, std::weak_ptr<const ModeleOuvert>> ouverts;
  const std::lock_guard garde(verrou);
  std::shared_ptr<const ModeleOuvert> modele = ouverts[chemin].lock();
  if (!modele) ouverts[chemin] = modele = std::make_shared<const ModeleOuvert>(chemin, genre);
  return {modele, &modele->table};
}

}  // namespace

ModeleDeLangueJ1::ModeleDeLangueJ1(const std::string& chemin, TableNgrammes::Genre genre)
    : table_(OuvreTable(chemin, genre)) {}

double ModeleDeLangueJ1::DonneLogProb(std::span<const ChaineN> mots) const {
  if (mots.empty()) return 0;
  // The mixture of two models whose back-off weights are rounded could give a word a hair more than certainty, and
  // the search takes certainty as the most that a word can add to a text.
  if (table_->DonneGenre() == TableNgrammes::Genre::Mots) return std::min(DonneLogProbMot(*table_, mots), 0.0);
  std::array<Jeton, TableNgrammes::kOrdreMax> jetons;
  mots = mots.last(std::min(mots.size(), jetons.size()));
  std::ranges::transform(mots, jetons.begin(), Hache);
  return table_->DonneLogProb(Composante::Prose, std::span(jetons).first(mots.size())).value_or(kLogProbTagInconnu);
}

namespace {

constexpr std::size_t kCasesAuDepart = 256;
// Beyond this a cleared table starts again from kCasesAuDepart, so that one long text does not slow all the others.
constexpr std::size_t kCasesGardees = 4096;

}  // namespace

std::uint64_t CacheNgrams::Empreinte(std::span<const ChaineN> mots) {
  std::uint64_t empreinte = 0;
  for (const ChaineN& mot : mots) empreinte = std::rotl(empreinte, 13) ^ mot.hash();
  return empreinte;
}

bool CacheNgrams::EstNgram(const Entree& entree, std::span<const ChaineN> mots) const {
  std::size_t taille = 0;
  for (const ChaineN& mot : mots) taille += 2 + mot.size();
  if (taille != entree.taille) return false;
  const char16_t* lu = mots_.data() + entree.debut;
  for (const ChaineN& mot : mots) {
    const std::size_t longueur = lu[0] | std::size_t{lu[1]} << 16;
    if (longueur != mot.size() || !std::equal(mot.begin(), mot.end(), lu + 2)) return false;
    lu += 2 + longueur;
  }
  return true;
}

void CacheNgrams::Agrandis() {
  std::vector<std::uint32_t> cases(std::max(kCasesAuDepart, 2 * cases_.size()), 0);
  const std::size_t masque = cases.size() - 1;
  for (std::size_t i = 0; i < entrees_.size(); ++i) {
    std::size_t place = entrees_[i].empreinte & masque;
    while (cases[place] != 0) place = (place + 1) & masque;
    cases[place] = static_cast<std::uint32_t>(i + 1);
  }
  cases_ = std::move(cases);
}

double CacheNgrams::DonneLogProb(const ModeleDeLangue& modele, std::span<const ChaineN> mots) {
  if (2 * (entrees_.size() + 1) > cases_.size()) Agrandis();
  const std::uint64_t empreinte = Empreinte(mots);
  const std::size_t masque = cases_.size() - 1;
  std::size_t place = empreinte & masque;
  for (; cases_[place] != 0; place = (place + 1) & masque) {
    Entree& entree = entrees_[cases_[place] - 1];
    if (entree.empreinte != empreinte || !EstNgram(entree, mots)) continue;
    if (entree.modele != &modele) {
      entree.score = modele.DonneLogProb(mots);
      entree.modele = &modele;
    }
    return entree.score;
  }
  const std::size_t debut = mots_.size();
  for (const ChaineN& mot : mots) {
    mots_ += static_cast<char16_t>(mot.size() & 0xFFFF);
    mots_ += static_cast<char16_t>(mot.size() >> 16);
    mots_ += mot;
  }
  const double score = modele.DonneLogProb(mots);
  entrees_.push_back(
      {empreinte, static_cast<std::uint32_t>(debut), static_cast<std::uint32_t>(mots_.size() - debut), &modele, score});
  cases_[place] = static_cast<std::uint32_t>(entrees_.size());
  return score;
}

void CacheNgrams::clear() {
  entrees_.clear();
  mots_.clear();
  if (cases_.size() > kCasesGardees) {
    cases_.clear();
  } else {
    std::ranges::fill(cases_, 0);
  }
}

void Ngram::DonneNGramsAutourDe(std::span<const ChaineN> mots, std::vector<ChaineN>& ngrams, int position, int ordreMin,
                                int ordreMax) {
  // At most `ordreMax` n-grams of each order hold the place.
  if (ngrams.empty() && ordreMax >= ordreMin) ngrams.reserve((ordreMax - std::max(ordreMin, 1) + 1) * ordreMax);
  PourLesNGramsAutourDe(static_cast<int>(mots.size()), position, ordreMin, ordreMax, [&](int debut, int ordre) {
    const std::span<const ChaineN> suite = mots.subspan(debut, ordre);
    std::size_t longueur = suite.size() - 1;
    for (const ChaineN& mot : suite) longueur += mot.size();
    ChaineN& ngram = ngrams.emplace_back();
    ngram.reserve(longueur);
    ngram.append(suite.front());
    for (const ChaineN& mot : suite.subspan(1)) ngram.append(1, u'_').append(mot);
  });
}

}  // namespace parlix
