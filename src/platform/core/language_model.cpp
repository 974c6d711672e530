// Opens language models, and keeps the n-grams that they are asked about.
#include "platform/core/language_model.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

#include "platform/core/ngram_table.h"
#include "platform/core/word_model.h"
#include "platform/tools/system.h"

namespace parlix {
namespace {

constexpr double kLogProbTagInconnu = -15;

struct ModeleOuvert {
  ModeleOuvert(const std::string& chemin, TableNgrammes::Genre genre) : fichier(chemin), table(fichier.Flux(), genre) {}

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
  if (table_->DonneGenre() == TableNgrammes::Genre::Mots) return DonneLogProbMot(*table_, mots);
  std::array<Jeton, TableNgrammes::kOrdreMax> jetons;
  mots = mots.last(std::min(mots.size(), jetons.size()));
  std::ranges::transform(mots, jetons.begin(), Hache);
  return table_->DonneLogProb(Composante::Prose, std::span(jetons).first(mots.size())).value_or(kLogProbTagInconnu);
}

bool CompareNgrams::operator()(const CleNgram& a, const CleNgram& b) const {
  if (a.empreinte != b.empreinte) return a.empreinte < b.empreinte;
  return !std::ranges::equal(a.mots, b.mots) && std::ranges::lexicographical_compare(a.mots, b.mots);
}

Ngram::Ngram(const CleNgram& cle) : empreinte_(cle.empreinte), mots_(cle.mots.begin(), cle.mots.end()) {}

const Ngram* Ngram::DonneNgram(std::span<const ChaineN> mots, CacheNgrams& cache) {
  CleNgram cle = {0, mots};
  for (const ChaineN& mot : mots) cle.empreinte = std::rotl(cle.empreinte, 13) ^ mot.hash();
  const auto place = cache.lower_bound(cle);
  if (place != cache.end() && !CompareNgrams()(cle, *place)) return &*place;
  return &*cache.emplace_hint(place, cle);
}

void Ngram::DonneNGramsAutourDe(std::span<const ChaineN> mots, std::vector<ChaineN>& ngrams, int position, int ordreMin,
                                int ordreMax) {
  // At most `ordreMax` n-grams of each order hold the place.
  if (ngrams.empty() && ordreMax >= ordreMin) ngrams.reserve((ordreMax - std::max(ordreMin, 1) + 1) * ordreMax);
  for (int ordre = std::max(ordreMin, 1); ordre <= ordreMax; ++ordre) {
    for (int debut = std::max(position - ordre + 1, 0); debut <= position && debut + ordre <= std::ssize(mots);
         ++debut) {
      const std::span<const ChaineN> suite = mots.subspan(debut, ordre);
      std::size_t longueur = suite.size() - 1;
      for (const ChaineN& mot : suite) longueur += mot.size();
      ChaineN& ngram = ngrams.emplace_back();
      ngram.reserve(longueur);
      ngram.append(suite.front());
      for (const ChaineN& mot : suite.subspan(1)) ngram.append(1, u'_').append(mot);
    }
  }
}

double Ngram::DonneLogProb(const ModeleDeLangue& modele) const {
  if (dernierModele_ != &modele) {
    dernierScore_ = modele.DonneLogProb(mots_);
    dernierModele_ = &modele;
  }
  return dernierScore_;
}

}  // namespace parlix
