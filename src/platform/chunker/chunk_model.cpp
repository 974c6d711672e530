// Writes and reads the chunker's model.
#include "platform/chunker/chunk_model.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/tools/exceptions.h"

namespace parlix {
namespace {

// Turns the trained model into a flat stream and loads it back. Writing lays all weights end to
// end in one list and hashes the combinations into a table whose entries point into that list.
// Loading reads the sections in the order they were written, so both sides must change together.
// It also checks the numbers that look-ups and sums later use as indexes without testing them.
constexpr std::string_view kSignature = "CHUNKER 2";

// Written as it is in memory: padding would put bytes in the file that no source decides.
static_assert(sizeof(ModeleChunkeur::Combinaison) == 16);

template <class Liste>
void EcrisListe(FluxSortie& flux, const Liste& liste) {
  flux.EcrisElias(liste.size());
  for (const auto& element : liste) flux.Ecris(element);
}

template <class Liste>
void LisListe(FluxEntree& flux, Liste& liste) {
  constexpr std::size_t kTaille = sizeof(typename Liste::value_type);
  liste.resize(flux.LisCompte(kTaille));
  // The copy gives the elements their own aligned storage, whatever their position in the stream.
  // An empty list skips it, since its data pointer may be null.
  if (!liste.empty()) std::memcpy(liste.data(), flux.LisOctets(liste.size() * kTaille).data(), liste.size() * kTaille);
}

}  // namespace

// The raw bytes of the numbers: 4 for one feature, 8 for a pair. Ecris tells the two apart by that
// length alone.
std::string ModeleChunkeur::CleDeTraits(std::span<const std::uint32_t> traits) {
  return std::string(reinterpret_cast<const char*>(traits.data()), traits.size_bytes());
}

void ModeleChunkeur::Ecris(FluxSortie& flux, const GabaritTraits& gabarit, std::span<const std::string> classes,
                           std::span<const ClassifieurDePaire> classifieurs,
                           const std::map<std::string, std::int32_t>& traits,
                           const std::map<std::string, std::vector<PoidsDeClassifieur>>& combinaisons) {
  constexpr std::size_t kTailleNumero = sizeof(std::uint32_t);
  std::vector<PoidsDeClassifieur> suites;
  std::map<std::pair<std::uint32_t, std::uint32_t>, Combinaison> rangees;
  // Finds or creates the entry without resetting its other fields. A pair may create the entry of
  // a lone feature before that feature's own key comes up, and the flag set then must survive.
  const auto range = [&](std::uint32_t premier, std::uint32_t second) -> Combinaison& {
    Combinaison& combinaison = rangees[{premier, second}];
    combinaison.premier = premier;
    combinaison.second = second;
    return combinaison;
  };
  for (const auto& [cle, suite] : combinaisons) {
    if (cle.size() != kTailleNumero && cle.size() != 2 * kTailleNumero) {
      throw exceptions::ExceptionFmt("a combination of the chunker is neither one feature nor two");
    }
    // A 4-byte key overwrites only the first number, which leaves kAucun as the second.
    std::uint32_t numeros[2] = {0, Combinaison::kAucun};
    std::memcpy(numeros, cle.data(), cle.size());
    Combinaison& combinaison = range(numeros[0], numeros[1]);
    // Taken before the weights are appended: with 10 weights already stored, a run of 3 starts at
    // 10 and the next one at 13.
    combinaison.debut = static_cast<std::uint32_t>(suites.size());
    combinaison.longueur = static_cast<std::uint16_t>(suite.size());
    suites.insert(suites.end(), suite.begin(), suite.end());
    if (numeros[1] != Combinaison::kAucun) {
      // Each member of a pair gets an entry of its own even if it has no weights, with an empty
      // run, so that its flags can be found.
      range(numeros[0], Combinaison::kAucun).debutDePaire = true;
      range(numeros[1], Combinaison::kAucun).finDePaire = true;
    }
  }
  // At most half full, so that a probe rarely goes further than its slot, and never full, so that every probe ends.
  std::size_t nombreCases = 2;
  while (nombreCases < 2 * rangees.size()) nombreCases *= 2;
  // For 5 entries the size grows 2, 4, 8, 16. A power of two lets size - 1 serve as the mask, and
  // default entries mark the empty slots.
  std::vector<Combinaison> table(nombreCases);
  for (const auto& [cle, combinaison] : rangees) {
    // Must probe as Cherche does: same hash, then slot by slot, wrapping from the last to 0.
    // Cherche gives up at the first empty slot, so no gap may precede an entry.
    std::size_t place = Place(combinaison.premier, combinaison.second, nombreCases - 1);
    while (table[place].premier != Combinaison::kAucun) place = (place + 1) & (nombreCases - 1);
    table[place] = combinaison;
  }

  flux.EcrisOctets(kSignature);
  EcrisListe(flux, gabarit.simples);
  EcrisListe(flux, gabarit.sacsDeMots);
  EcrisListe(flux, gabarit.etiquettes);
  flux.EcrisElias(classes.size());
  for (const std::string& classe : classes) EcrisListe(flux, classe);
  EcrisListe(flux, classifieurs);
  EcrisListe(flux, suites);
  DoubleTableau::Ecris(flux, traits);
  EcrisListe(flux, table);
}

ModeleChunkeur::ModeleChunkeur(FluxEntree flux) {
  flux.LisSignature(kSignature);
  for (auto* places : {&gabarit_.simples, &gabarit_.sacsDeMots}) {
    LisListe(flux, *places);
    for (const GabaritTraits::Place& place : *places) {
      flux.Exige(place.colonne >= 0 && place.colonne < GabaritTraits::kNbColonnes, "a feature names no column");
    }
  }
  LisListe(flux, gabarit_.etiquettes);
  classes_.resize(flux.LisCompte());
  flux.Exige(!classes_.empty(), "it has no class");
  for (std::string& classe : classes_) LisListe(flux, classe);
  LisListe(flux, classifieurs_);
  for (const ClassifieurDePaire& classifieur : classifieurs_) {
    // The class numbers are unsigned, so the upper bound is enough.
    flux.Exige(classifieur.classePositive < classes_.size() && classifieur.classeNegative < classes_.size(),
               "a classifier names no class");
  }
  LisListe(flux, suites_);
  for (const PoidsDeClassifieur& poids : suites_) {
    // The classifier number is signed, so both ends are tested; AjouteSuite uses it directly as an
    // index into the sums.
    flux.Exige(poids.classifieur >= 0 && poids.classifieur < std::ssize(classifieurs_), "a weight names no classifier");
  }
  traits_ = DoubleTableau(flux);
  LisListe(flux, combinaisons_);
  flux.Exige(flux.EstALaFin(), "it goes on after its end");
  // Cherche masks with size - 1 and stops only on a match or an empty slot, so it needs a power of
  // two and at least one empty slot. A table of size 0 fails the first test.
  flux.Exige(
      std::has_single_bit(combinaisons_.size()) &&
          std::ranges::any_of(
              combinaisons_, [](const Combinaison& combinaison) { return combinaison.premier == Combinaison::kAucun; }),
      "its table of combinations is not hashed");
  for (const Combinaison& combinaison : combinaisons_) {
    // Widened before the addition, so that a start near the 32-bit limit does not wrap to a small
    // sum. Empty slots pass with 0 + 0.
    flux.Exige(std::size_t{combinaison.debut} + combinaison.longueur <= suites_.size(),
               "a combination has its weights outside the model");
  }
}

}  // namespace parlix
