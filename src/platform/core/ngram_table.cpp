// Linear probing without wrapping: the table ends with room for the longest probe.
#include "platform/core/ngram_table.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace parlix {
namespace {

constexpr std::string_view kSignature = "NGRAMS 2";
constexpr double kRemplissage = 0.7;
constexpr std::size_t kSondagesMax = 1024;
constexpr float kEchelle = 1024;
constexpr std::size_t kOctetsParTranche = std::size_t{1} << 20;  // a whole number of slots

struct Case {
  std::uint32_t controle;  // 0 in an empty slot
  std::int16_t logProb;
  std::int16_t repli;
};

// Keys grow from the last word backwards, as a search lengthens the history.
std::uint64_t Prolonge(std::uint64_t cle, Jeton jeton) {
  cle = (std::rotl(cle, 23) ^ jeton) * 0x9E3779B97F4A7C15;
  return (cle ^ (cle >> 32)) * 0xD6E8FEB86659FD93;
}

std::size_t Place(std::uint64_t cle, std::size_t nbCases) { return ((cle >> 32) * nbCases) >> 32; }
std::uint32_t Controle(std::uint64_t cle) { return static_cast<std::uint32_t>(cle) | 1; }
std::int16_t Arrondi(float valeur) {
  return static_cast<std::int16_t>(std::lround(std::clamp(valeur, -31.f, 31.f) * kEchelle));
}

}  // namespace

std::uint64_t TableNgrammes::DonneCle(Composante composante, std::span<const Jeton> jetons) {
  auto cle = static_cast<std::uint64_t>(composante);
  for (auto jeton = jetons.rbegin(); jeton != jetons.rend(); ++jeton) cle = Prolonge(cle, *jeton);
  return cle;
}

void TableNgrammes::Ecris(FluxSortie& flux, Genre genre, int ordre, std::span<const Entree> entrees) {
  const auto nbCases = static_cast<std::size_t>(static_cast<double>(entrees.size()) / kRemplissage);
  std::vector<Case> cases(nbCases + kSondagesMax);
  for (const auto& [cle, valeurs] : entrees) {
    const std::span<Case> sondees = std::span(cases).subspan(Place(cle, nbCases), kSondagesMax);
    const auto libre = std::ranges::find(sondees, 0u, &Case::controle);
    if (libre == sondees.end()) throw std::length_error("too many n-grams have the same place");
    *libre = {Controle(cle), Arrondi(valeurs.logProb), Arrondi(valeurs.repli)};
  }
  flux.EcrisOctets(kSignature);
  flux.Ecris(static_cast<std::uint16_t>(genre));
  flux.Ecris(static_cast<std::uint16_t>(ordre));
  flux.Ecris(static_cast<std::uint32_t>(nbCases));
  flux.Ecris(static_cast<std::uint32_t>(entrees.size()));
  flux.EcrisOctets({reinterpret_cast<const char*>(cases.data()), cases.size() * sizeof(Case)});
}

TableNgrammes::TableNgrammes(FluxEntree flux, Genre attendu, const FichierMMap* fichier) : genre_(attendu) {
  static std::atomic<std::uint64_t> tables = 0;
  numero_ = ++tables;
  flux.LisSignature(kSignature);
  const auto genre = flux.Lis<std::uint16_t>();
  flux.Exige(genre == static_cast<int>(attendu),
             attendu == Genre::Mots ? "it is no model of words" : "it is no model of tags");
  ordre_ = flux.Lis<std::uint16_t>();
  flux.Exige(ordre_ >= 1 && ordre_ <= kOrdreMax, "its order is impossible");
  nbCases_ = flux.Lis<std::uint32_t>();
  const auto nbEntrees = flux.Lis<std::uint32_t>();
  const std::string_view octets = flux.LisOctets((nbCases_ + kSondagesMax) * sizeof(Case));
  cases_ = octets.data();
  flux.Exige(flux.EstALaFin(), "it goes on after its end");
  // A block of zeros would read as n-grams never seen, and every sequence in it as unusual.
  // A search then reads a few slots of the whole table: the check need not keep it all in memory.
  std::size_t remplies = 0;
  for (std::size_t tranche = 0; tranche < octets.size(); tranche += kOctetsParTranche) {
    const std::string_view lus = octets.substr(tranche, kOctetsParTranche);
    for (std::size_t debut = 0; debut + sizeof(Case) <= lus.size(); debut += sizeof(Case)) {
      std::uint32_t controle;
      std::memcpy(&controle, lus.data() + debut, sizeof controle);
      remplies += controle != 0;
    }
    if (fichier) fichier->Relache(lus);
  }
  flux.Exige(remplies == nbEntrees, "it holds fewer or more n-grams than it says");
}

const char* TableNgrammes::DonneCase(std::uint64_t cle) const { return cases_ + Place(cle, nbCases_) * sizeof(Case); }

std::optional<TableNgrammes::Valeurs> TableNgrammes::Cherche(std::uint64_t cle) const {
  const char* octets = DonneCase(cle);
  for (std::size_t sondage = 0; sondage < kSondagesMax; ++sondage, octets += sizeof(Case)) {
    Case lue;
    std::memcpy(&lue, octets, sizeof lue);
    if (lue.controle == Controle(cle)) return Valeurs{lue.logProb / kEchelle, lue.repli / kEchelle};
    if (lue.controle == 0) break;
  }
  return std::nullopt;
}

std::optional<TableNgrammes::Valeurs> TableNgrammes::Cherche(Composante composante, Jeton jeton) const {
  return Cherche(Prolonge(static_cast<std::uint64_t>(composante), jeton));
}

std::optional<double> TableNgrammes::DonneLogProb(Composante composante, std::span<const Jeton> jetons) const {
  const std::size_t longueur = std::min<std::size_t>(jetons.size(), ordre_);
  if (longueur == 0) return std::nullopt;
  // By length of history. All are computed first, so that their slots are fetched together.
  std::array<std::uint64_t, kOrdreMax> ngrammes, historiques;
  historiques[0] = static_cast<std::uint64_t>(composante);
  ngrammes[0] = Prolonge(historiques[0], jetons.back());
  for (std::size_t i = 1; i < longueur; ++i) {
    const Jeton jeton = jetons[jetons.size() - 1 - i];
    ngrammes[i] = Prolonge(ngrammes[i - 1], jeton);
    historiques[i] = Prolonge(historiques[i - 1], jeton);
    __builtin_prefetch(DonneCase(ngrammes[i]));
  }
  const std::optional<Valeurs> seul = Cherche(ngrammes[0]);
  if (!seul) return std::nullopt;
  double logProb = seul->logProb;
  for (std::size_t i = 1; i < longueur; ++i) {
    if (const std::optional<Valeurs> ngramme = Cherche(ngrammes[i])) {
      logProb = ngramme->logProb;
    } else if (const std::optional<Valeurs> historique = Cherche(historiques[i])) {
      logProb += historique->repli;
    } else {
      break;
    }
  }
  return logProb;
}

}  // namespace parlix
