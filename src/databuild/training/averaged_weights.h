// The weights of an averaged perceptron, laid out as the parser reads them.
#pragma once

#include <random>
#include <span>
#include <vector>

#include "platform/parser/weights.h"

namespace parlix::databuild {

using Random = std::mt19937;

// Unlike the standard distributions and std::shuffle, these draw alike with every library.
inline std::size_t Draw(Random& random, std::size_t bound) { return random() % bound; }
std::vector<std::size_t> ShuffledIndices(std::size_t count, Random& random);

class AveragedWeights final : public Poids {
 public:
  explicit AveragedWeights(int bits);

  void Evalue(std::span<const Trait> features, std::span<float> scores) const override;
  void Update(std::span<const Trait> features, int label, float amount);
  void NextExample() { ++examples_; }

  // Ends training: each weight becomes its mean over all the examples.
  void Average();

  // As PoidsCompacts reads them.
  void Write(FluxSortie& output) const;

 private:
  int bits_;
  std::vector<float> weights_;
  std::vector<double> timedUpdates_;  // each update, times the number of examples before it
  double examples_ = 1;
};

}  // namespace parlix::databuild
