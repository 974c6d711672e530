/*
 * Checks the beam search of the parser against a plain search written here, and the compact
 * weights against a direct sum of their bytes. The plain search drives the same Faisceau states
 * step by step, but asks the weights for scores on the features of each state it expands. Both
 * searches must then give every word the same head, so they have to agree on scores, on ties and
 * on which states the beam keeps.
 */
#include "platform/parser/beam.h"

#include <string>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>
#include <vector>

namespace parlix {
namespace {

// Weights that give each feature scores of its own, so that two states score alike only where their features agree.
class PoidsDisperses final : public Poids {
 public:
  void Evalue(std::span<const Trait> traits, std::span<float> scores) const override {
    for (std::size_t classe = 0; classe < scores.size(); ++classe) {
      int somme = 0;
      for (const Trait trait : traits) {
        // The shift leaves the top five bits, 0 to 31, so each feature adds between -16 and 15.
        // Sums are made in whole numbers, so they do not depend on the order of the features.
        somme += static_cast<int>(((trait ^ classe) * 0x9E3779B97F4A7C15ull) >> 59) - 16;
      }
      scores[classe] = static_cast<float>(somme);
    }
  }
};

// The beam search with every state evaluated on its own features.
std::vector<int> TetesSansPartage(std::span<const MotParseur> mots, const Poids& poids, int largeur) {
  Faisceau etats(mots, poids, largeur);
  // State 0 is the start, before any transition; the walk back at the end stops on it.
  std::vector<int> faisceau = {0};
  for (int pas = 0; pas < etats.NombreDePas(); ++pas) {
    std::vector<std::tuple<float, int, Transition>> candidats;
    for (const int i : faisceau) {
      std::array<float, kNbTransitions> scores;
      poids.Evalue(etats.DonneTraits(i), scores);
      const Faisceau::Etat& etat = etats.DonneEtat(i);
      for (const Transition transition : {Transition::Empile, Transition::AttacheGauche, Transition::AttacheDroite}) {
        // Words count from 1 in a state, so with 19 words the last push happens when suivant is 19
        // or 20 at most. Both attachments need something under the top, and 0 in dessous means
        // there is nothing.
        const bool possible = transition == Transition::Empile ? etat.suivant <= std::ssize(mots) : etat.dessous != 0;
        if (possible) candidats.emplace_back(etat.score + scores[static_cast<int>(transition)], i, transition);
      }
    }
    // Best score first, then the lower state index, then the transition's own order. A pair of
    // state and transition occurs once, so no two candidates are equal and the cut at the width is
    // repeatable. Another tie rule could keep other states and change the heads.
    std::ranges::sort(candidats, [](const auto& a, const auto& b) {
      return std::get<0>(a) != std::get<0>(b)
                 ? std::get<0>(a) > std::get<0>(b)
                 : std::tie(std::get<1>(a), std::get<2>(a)) < std::tie(std::get<1>(b), std::get<2>(b));
    });
    faisceau.clear();
    for (const auto& [score, etat, transition] : candidats) {
      if (std::ssize(faisceau) == largeur) break;
      faisceau.push_back(etats.Applique(etat, transition, score));
    }
  }
  std::vector<int> tetes(mots.size(), kSansTete);
  // The candidates were applied in sorted order, so the front is the best final state. Following
  // precedent visits its transitions from last to first.
  for (int i = faisceau.front(); i != 0; i = etats.DonneEtat(i).precedent) {
    const Faisceau::Etat& etat = etats.DonneEtat(i);
    // The first entry of gauches is the dependent that this transition has just attached. States
    // number words from 1 and tetes from 0, hence the two subtractions.
    if (etat.transition == Transition::AttacheGauche) tetes[etat.gauches[0] - 1] = etat.tete - 1;
    if (etat.transition == Transition::AttacheDroite) tetes[etat.droites[0] - 1] = etat.tete - 1;
  }
  return tetes;
}

// A state that reads the same as another takes its scores: the heads are those of a search that evaluates every
// state, whatever the width of the beam.
TEST(Faisceau, StatesThatReadAlikeScoreAsTheirOwnFeaturesWould) {
  const std::pair<std::string_view, std::string_view> phrase[] = {
      {"The", "DT"},  {"old", "JJ"},  {"man", "NN"},   {"who", "WP"},   {"lives", "VBZ"},
      {"near", "IN"}, {"the", "DT"},  {"river", "NN"}, {"gave", "VBD"}, {"his", "PRP$"},
      {"dog", "NN"},  {"a", "DT"},    {"bone", "NN"},  {",", ","},      {"and", "CC"},
      {"it", "PRP"},  {"was", "VBD"}, {"happy", "JJ"}, {".", "."}};
  std::vector<MotParseur> mots;
  for (const auto& [graphie, tag] : phrase) mots.emplace_back(graphie, tag);
  const PoidsDisperses poids;
  for (const int largeur : {2, 8, 64, 256}) {
    EXPECT_EQ(Faisceau(mots, poids, largeur).DonneTetes(), TetesSansPartage(mots, poids, largeur)) << largeur;
  }
}

// Rows of signed bytes, however many features: each class sums the byte of its place, the lowest weights too.
TEST(PoidsCompacts, ShortRowsSumTheirSignedBytes) {
  constexpr int kBits = 4;
  std::string octets(1, static_cast<char>(kBits));
  // A feature reads one byte per class from its place onwards, so the table runs past its 16
  // places: a feature at place 15 with three classes reads bytes 15, 16 and 17.
  for (int place = 0; place < (1 << kBits) + Poids::kNbClassesMax; ++place) {
    octets += static_cast<char>(place % 3 == 0 ? -128 + place : 127 - 2 * place);
  }
  FluxEntree flux(octets);
  const PoidsCompacts poids(flux);
  // The first byte holds the number of bits, so place 0 is at index 1. The cast matters because
  // plain char may be unsigned, which would turn -128 into 128.
  const auto poidsA = [&](std::size_t place) { return static_cast<std::int8_t>(octets[1 + place]); };
  for (const std::size_t nombre : {1, 7, 256, 300}) {
    std::vector<Trait> traits;
    // The place sits in the top four bits of the feature. With 7 features, i = 1 gives (7 + 7) %
    // 16 = 14, shifted left by 60. As 7 and 16 share no factor, 16 features in a row cover every
    // place.
    for (std::size_t i = 0; i < nombre; ++i) traits.push_back(Trait{(i * 7 + nombre) % (1 << kBits)} << (64 - kBits));
    for (const std::size_t classes : {1, 2, 3}) {
      std::vector<float> scores(classes), attendus(classes);
      for (const Trait trait : traits) {
        for (std::size_t classe = 0; classe < classes; ++classe)
          attendus[classe] += poidsA((trait >> (64 - kBits)) + classe);
      }
      poids.Evalue(traits, scores);
      EXPECT_EQ(scores, attendus) << nombre << " features, " << classes << " classes";
    }
  }
}

}  // namespace
}  // namespace parlix
