// Buckets of a few n-grams each, one after the other, that a small directory finds: no slot is left empty. An entry
// is a check word, whose lowest bit tells whether a back-off weight follows the log-probability; the entries of a
// bucket follow the order of their checks.
#include "platform/core/ngram_table.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <stdexcept>

#include "platform/tools/concurrency.h"
#include "platform/tools/file_check.h"

namespace parlix {
namespace {

constexpr std::string_view kSignature = "NGRAMS 3";
constexpr std::size_t kEntreesParSeau = 8;
constexpr int kBitsGroupe = 7;  // buckets to a group, whose entries lie within 64 KiB of its start
constexpr float kEchelle = 1024;
constexpr std::size_t kOctetsParTranche = std::size_t{1} << 20;
constexpr std::size_t kNbPartsMax = 4;
constexpr std::size_t kSeauxParPartMin = std::size_t{1} << 16;
constexpr std::uint32_t kAUnRepli = 1;
constexpr std::size_t kOctetsEntree = sizeof(std::uint32_t) + sizeof(std::int16_t);
constexpr std::size_t kOctetsRepli = sizeof(std::int16_t);

// Keys grow from the last word backwards, as a search lengthens the history.
std::uint64_t Prolonge(std::uint64_t cle, Jeton jeton) {
  cle = (std::rotl(cle, 23) ^ jeton) * 0x9E3779B97F4A7C15;
  return (cle ^ (cle >> 32)) * 0xD6E8FEB86659FD93;
}

// The bucket comes from the high half of the key, the check from the low half.
std::size_t Place(std::uint64_t cle, std::size_t nbSeaux) { return ((cle >> 32) * nbSeaux) >> 32; }
std::uint32_t Controle(std::uint64_t cle) { return static_cast<std::uint32_t>(cle) & ~kAUnRepli; }
std::int16_t Arrondi(float valeur) {
  return static_cast<std::int16_t>(std::lround(std::clamp(valeur, -31.f, 31.f) * kEchelle));
}

template <class T>
T LisA(const char* octets) {
  T valeur;
  std::memcpy(&valeur, octets, sizeof valeur);
  return valeur;
}

template <class T>
void Ajoute(std::string& octets, T valeur) {
  octets.append(reinterpret_cast<const char*>(&valeur), sizeof valeur);
}

std::size_t NbGroupes(std::size_t nbSeaux) { return (nbSeaux >> kBitsGroupe) + 1; }

}  // namespace

std::uint64_t TableNgrammes::DonneCle(Composante composante, std::span<const Jeton> jetons) {
  auto cle = static_cast<std::uint64_t>(composante);
  for (auto jeton = jetons.rbegin(); jeton != jetons.rend(); ++jeton) cle = Prolonge(cle, *jeton);
  return cle;
}

void TableNgrammes::Ecris(FluxSortie& flux, Genre genre, int ordre, std::span<const Entree> entrees) {
  const std::size_t nbSeaux = std::max<std::size_t>(1, (entrees.size() + kEntreesParSeau - 1) / kEntreesParSeau);
  // Of the same bucket and check, the first given is the one found, as it was given first.
  std::vector<std::size_t> ordreEntrees(entrees.size());
  std::iota(ordreEntrees.begin(), ordreEntrees.end(), 0);
  const auto rang = [&](std::size_t i) { return std::pair(Place(entrees[i].cle, nbSeaux), Controle(entrees[i].cle)); };
  std::ranges::stable_sort(ordreEntrees, {}, rang);
  std::string octets;
  std::vector<std::uint32_t> debuts;
  debuts.reserve(nbSeaux + 1);
  auto suivante = ordreEntrees.begin();
  for (std::size_t seau = 0; seau <= nbSeaux; ++seau) {
    debuts.push_back(static_cast<std::uint32_t>(octets.size()));
    for (; suivante != ordreEntrees.end() && Place(entrees[*suivante].cle, nbSeaux) == seau; ++suivante) {
      const auto& [cle, valeurs] = entrees[*suivante];
      const std::int16_t repli = Arrondi(valeurs.repli);
      Ajoute(octets, Controle(cle) | (repli != 0 ? kAUnRepli : 0));
      Ajoute(octets, Arrondi(valeurs.logProb));
      if (repli != 0) Ajoute(octets, repli);
    }
  }
  if (octets.size() > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("too many n-grams");
  std::string repertoire;
  for (std::size_t groupe = 0; groupe < NbGroupes(nbSeaux); ++groupe) Ajoute(repertoire, debuts[groupe << kBitsGroupe]);
  for (std::size_t seau = 0; seau <= nbSeaux; ++seau) {
    const std::uint32_t ecart = debuts[seau] - debuts[seau >> kBitsGroupe << kBitsGroupe];
    if (ecart > std::numeric_limits<std::uint16_t>::max()) throw std::length_error("too many n-grams in one place");
    Ajoute(repertoire, static_cast<std::uint16_t>(ecart));
  }
  flux.EcrisOctets(kSignature);
  flux.Ecris(static_cast<std::uint16_t>(genre));
  flux.Ecris(static_cast<std::uint16_t>(ordre));
  flux.Ecris(static_cast<std::uint32_t>(nbSeaux));
  flux.Ecris(static_cast<std::uint32_t>(entrees.size()));
  flux.Ecris(static_cast<std::uint32_t>(octets.size()));
  flux.EcrisOctets(repertoire);
  flux.EcrisOctets(octets);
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
  nbSeaux_ = flux.Lis<std::uint32_t>();
  flux.Exige(nbSeaux_ >= 1, "it has no bucket");
  const auto nbEntrees = flux.Lis<std::uint32_t>();
  const auto nbOctets = flux.Lis<std::uint32_t>();
  groupes_ = flux.LisOctets(NbGroupes(nbSeaux_) * sizeof(std::uint32_t)).data();
  seaux_ = flux.LisOctets((nbSeaux_ + 1) * sizeof(std::uint16_t)).data();
  const std::string_view octets = flux.LisOctets(nbOctets);
  entrees_ = octets.data();
  flux.Exige(flux.EstALaFin(), "it goes on after its end");
  // Every bucket must hold whole entries in the order of their checks, so that a search reads only inside the file;
  // a block of zeros would read as entries out of order, or too many of them. A large table is walked in parts at
  // once, since nothing can be checked before it; not at all in a state of the file in which it was walked already.
  flux.Exige(DonneDebut(0) == 0 && DonneDebut(nbSeaux_) == octets.size(), "a bucket lies outside it");
  if (ParcoursConfiay(flux.Nom())) return;
  const std::size_t nbParts = nbSeaux_ >= kSeauxParPartMin * kNbPartsMax ? kNbPartsMax : 1;
  std::array<std::optional<std::size_t>, kNbPartsMax> comptes;
  {
    const auto compte = [&, nbParts](std::size_t part) {
      comptes[part] = CompteEntrees(part * nbSeaux_ / nbParts, (part + 1) * nbSeaux_ / nbParts, octets, fichier);
    };
    GroupeOperations autres;  // after what its operations use, so that it waits for them before that goes
    for (std::size_t part = 1; part < nbParts; ++part) autres.AjouteOperationBloc([&compte, part] { compte(part); });
    compte(0);
    autres.AttendreLaFinDesOperations();
  }
  std::size_t comptees = 0;
  for (std::size_t part = 0; part < nbParts; ++part) {
    flux.Exige(comptes[part].has_value(), "a bucket holds n-grams out of order, or cut short");
    comptees += *comptes[part];
  }
  flux.Exige(comptees == nbEntrees, "it holds fewer or more n-grams than it says");
}

std::optional<std::size_t> TableNgrammes::CompteEntrees(std::size_t premier, std::size_t dernier,
                                                        std::string_view octets, const FichierMMap* fichier) const {
  std::size_t comptees = 0;
  std::size_t debut = DonneDebut(premier);
  std::size_t relachay = debut;
  bool sain = true;
  for (std::size_t seau = premier; seau < dernier && sain; ++seau) {
    const std::size_t fin = DonneDebut(seau + 1);
    sain = fin >= debut && fin <= octets.size();
    std::uint32_t precedent = 0;
    // An entry that passes the end of its bucket leaves `debut` beyond it.
    while (sain && debut + kOctetsEntree <= fin) {
      const std::uint32_t controle = LisA<std::uint32_t>(entrees_ + debut);
      sain = (controle & ~kAUnRepli) >= precedent;
      precedent = controle & ~kAUnRepli;
      debut += kOctetsEntree + (controle & kAUnRepli) * kOctetsRepli;
      ++comptees;
    }
    sain = sain && debut == fin;
    if (fichier && debut - relachay >= kOctetsParTranche) {
      fichier->Relache(octets.substr(relachay, debut - relachay));
      relachay = debut;
    }
  }
  if (!sain) return std::nullopt;
  if (fichier) fichier->Relache(octets.substr(relachay, debut - relachay));
  return comptees;
}

std::size_t TableNgrammes::DonneSeau(std::uint64_t cle) const { return Place(cle, nbSeaux_); }

std::size_t TableNgrammes::DonneDebut(std::size_t seau) const {
  return LisA<std::uint32_t>(groupes_ + (seau >> kBitsGroupe) * sizeof(std::uint32_t)) +
         LisA<std::uint16_t>(seaux_ + seau * sizeof(std::uint16_t));
}

std::optional<TableNgrammes::Valeurs> TableNgrammes::Cherche(std::uint64_t cle) const {
  const std::size_t seau = DonneSeau(cle);
  const char* lu = entrees_ + DonneDebut(seau);
  const char* const fin = entrees_ + DonneDebut(seau + 1);
  const std::uint32_t voulu = Controle(cle);
  while (lu < fin) {
    const auto controle = LisA<std::uint32_t>(lu);
    if ((controle & ~kAUnRepli) == voulu) {
      const auto logProb = LisA<std::int16_t>(lu + sizeof controle);
      const auto repli = (controle & kAUnRepli) ? LisA<std::int16_t>(lu + kOctetsEntree) : std::int16_t{0};
      return Valeurs{logProb / kEchelle, repli / kEchelle};
    }
    if ((controle & ~kAUnRepli) > voulu) break;
    lu += kOctetsEntree + ((controle & kAUnRepli) ? kOctetsRepli : 0);
  }
  return std::nullopt;
}

std::optional<TableNgrammes::Valeurs> TableNgrammes::Cherche(Composante composante, Jeton jeton) const {
  return Cherche(Prolonge(static_cast<std::uint64_t>(composante), jeton));
}

TableNgrammes::Historique::Historique(const TableNgrammes& table, Composante composante, std::span<const Jeton> jetons)
    : table_(table),
      composante_(composante),
      longueur_(std::min<std::size_t>(jetons.size(), static_cast<std::size_t>(table.ordre_) - 1)) {
  std::uint64_t cle = static_cast<std::uint64_t>(composante);
  for (std::size_t i = 1; i <= longueur_; ++i) {
    jetons_[i] = jetons[jetons.size() - i];
    cles_[i] = cle = Prolonge(cle, jetons_[i]);
    __builtin_prefetch(table.seaux_ + table.DonneSeau(cles_[i]) * sizeof(std::uint16_t));
  }
}

std::optional<TableNgrammes::Valeurs> TableNgrammes::Historique::Donne(std::size_t i) {
  if (!(lues_ & (1u << i))) {
    valeurs_[i] = table_.Cherche(cles_[i]);
    lues_ |= 1u << i;
  }
  return valeurs_[i];
}

std::optional<double> TableNgrammes::DonneLogProb(Composante composante, std::span<const Jeton> jetons) const {
  if (jetons.empty()) return std::nullopt;
  Historique historique(*this, composante, jetons.first(jetons.size() - 1));
  return DonneLogProb(historique, jetons.back());
}

std::optional<double> TableNgrammes::DonneLogProb(Historique& historique, Jeton jeton) const {
  const std::size_t longueur = historique.longueur_ + 1;
  // By length of history. All are computed first, so that their buckets are fetched together: first where the
  // directory tells them, then the buckets themselves. Those of the history are fetched once.
  std::array<std::uint64_t, kOrdreMax> ngrammes;
  ngrammes[0] = Prolonge(static_cast<std::uint64_t>(historique.composante_), jeton);
  for (std::size_t i = 1; i < longueur; ++i) {
    ngrammes[i] = Prolonge(ngrammes[i - 1], historique.jetons_[i]);
    __builtin_prefetch(seaux_ + DonneSeau(ngrammes[i]) * sizeof(std::uint16_t));
  }
  for (std::size_t i = 1; i < longueur; ++i) {
    __builtin_prefetch(entrees_ + DonneDebut(DonneSeau(ngrammes[i])));
    if (!historique.annonce_) __builtin_prefetch(entrees_ + DonneDebut(DonneSeau(historique.cles_[i])));
  }
  historique.annonce_ = true;
  const std::optional<Valeurs> seul = Cherche(ngrammes[0]);
  if (!seul) return std::nullopt;
  double logProb = seul->logProb;
  for (std::size_t i = 1; i < longueur; ++i) {
    if (const std::optional<Valeurs> ngramme = Cherche(ngrammes[i])) {
      logProb = ngramme->logProb;
    } else if (const std::optional<Valeurs> repli = historique.Donne(i)) {
      logProb += repli->repli;
    } else {
      break;
    }
  }
  return logProb;
}

}  // namespace parlix
