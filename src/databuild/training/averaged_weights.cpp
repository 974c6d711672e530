// Perceptron updates, averaging, and rounding to one byte a weight.
#include "databuild/training/averaged_weights.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace parlix::databuild {

std::vector<std::size_t> ShuffledIndices(std::size_t count, Random& random) {
  std::vector<std::size_t> indices(count);
  std::iota(indices.begin(), indices.end(), 0);
  // Fisher-Yates from the end: for three indices, place 2 swaps with a draw below 3, then place 1
  // with a draw below 2.
  for (; count > 1; --count) std::swap(indices[count - 1], indices[Draw(random, count)]);
  return indices;
}

AveragedWeights::AveragedWeights(int bits) : bits_(bits), weights_(Taille(bits)), timedUpdates_(Taille(bits)) {}

void AveragedWeights::Evalue(std::span<const Trait> features, std::span<float> scores) const {
  for (Trait feature : features) __builtin_prefetch(&weights_[Place(feature, bits_)]);
  // Bounds the labels: scores may have at most kNbClassesMax places.
  std::array<float, kNbClassesMax> sums{};
  for (Trait feature : features) {
    const float* row = &weights_[Place(feature, bits_)];
    for (std::size_t label = 0; label < scores.size(); ++label) sums[label] += row[label];
  }
  std::copy_n(sums.begin(), scores.size(), scores.begin());
}

void AveragedWeights::Update(std::span<const Trait> features, int label, float amount) {
  for (Trait feature : features) {
    weights_[Place(feature, bits_) + label] += amount;
    timedUpdates_[Place(feature, bits_) + label] += amount * examples_;
  }
}

// An update of 1 made when examples_ was 1 counts as 1 - 1/4 = 0.75 once examples_ has reached 4.
// The weights change in place, so this is called once, after the last Update.
void AveragedWeights::Average() {
  for (std::size_t i = 0; i < weights_.size(); ++i) weights_[i] -= static_cast<float>(timedUpdates_[i] / examples_);
}

void AveragedWeights::Write(FluxSortie& output) const {
  // Starting at 1 avoids a division by zero when all weights are zero. With a largest weight of 4,
  // a weight of 2 becomes 63.5, rounded to 64.
  float largest = 1;
  for (float weight : weights_) largest = std::max(largest, std::abs(weight));
  output.Ecris(static_cast<std::uint8_t>(bits_));
  for (float weight : weights_) output.Ecris(static_cast<std::int8_t>(std::lround(weight * INT8_MAX / largest)));
}

}  // namespace parlix::databuild
