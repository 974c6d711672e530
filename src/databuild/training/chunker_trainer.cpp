// Trains the chunker: a sparse linear support-vector classifier for each pair of labels.
#include <linear.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>

#include "analysis/models/chunk_classifier.h"
#include "databuild/training/trainers.h"

namespace parlix::databuild {
namespace {

constexpr double kCost = 0.25;
constexpr double kTolerance = 0.02;
// Weights are stored as 16-bit integers in thousandths: 0.0123 becomes 12, and one below 0.0005 in
// size rounds to zero and is dropped.
constexpr double kWeightScale = 1000;
constexpr int kMinOccurrences = 3;

// The simple features pair an offset with a column of ChunkerRows: words up to two tokens away,
// tags from two before to three after. The labels are those of the two tokens before.
const GabaritTraits& Template() {
  static const GabaritTraits kTemplate = {
      .simples = {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}, {-2, 1}, {-1, 1}, {0, 1}, {1, 1}, {2, 1}, {3, 1}},
      .sacsDeMots = {},
      .etiquettes = {-2, -1}};
  return kTemplate;
}

// Only pairs that hold a feature of the token, of a neighbour or the last label repay the room that they take.
bool IsWorthPairing(std::string_view a, std::string_view b) {
  const auto isCentral = [](std::string_view feature) {
    return feature.starts_with("F:+0") || feature.starts_with("T:-1");
  };
  // A feature's text has the digit of its offset at index 3 and, unless it is a label, its column
  // at index 5.
  const auto isNear = [](std::string_view feature) { return feature[3] <= '1'; };
  const auto isTag = [](std::string_view feature) { return feature[0] == 'T' || feature[5] == '1'; };
  // Two tags or labels pair when either is near: tags at +1 and +3, but not at +2 and +3. Once a
  // word is involved, both must be near and one central: the word at 0 with the tag at +1, but not
  // the words at -1 and +1.
  if (isTag(a) && isTag(b)) return isNear(a) || isNear(b);
  return isNear(a) && isNear(b) && (isCentral(a) || isCentral(b));
}

// Turns the corpus into examples, lists of combination numbers grouped by label, then trains a
// classifier for each two labels. The numbers that the maps hand out are positions in the vectors
// beside them. Train adds to weights_, so it is meant to run once for each object.
class ChunkerTrainer {
 public:
  explicit ChunkerTrainer(const Corpus& corpus) {
    for (const Sentence& sentence : corpus) AddSentence(sentence);
    for (auto& [chunk, examples] : examples_) {
      for (Example& example : examples) {
        // Waits until the whole corpus is counted, since a combination rare so far may still
        // recur. One seen twice goes, one seen three times stays.
        std::erase_if(example, [&](int combination) { return occurrences_[combination] < kMinOccurrences; });
      }
    }
  }

  std::string Train() {
    std::vector<std::string> classes;
    std::vector<ClassifieurDePaire> classifiers;
    for (auto first = examples_.begin(); first != examples_.end(); ++first) {
      const auto positive = static_cast<std::uint32_t>(classes.size());
      classes.emplace_back(DonneNomChunk(first->first));
      std::uint32_t negative = positive;
      for (auto second = std::next(first); second != examples_.end(); ++second) {
        // With three labels the pairs are 0-1, 0-2 and 1-2, for classifiers 0, 1 and 2: the size
        // before the push is the new classifier's number.
        classifiers.push_back(
            {positive, ++negative, TrainPair(first->second, second->second, std::ssize(classifiers))});
      }
    }
    // Only the features that kept a weight get a number.
    std::map<std::string, std::int32_t> numbers;
    std::map<std::string, std::vector<PoidsDeClassifieur>> runs;
    for (const auto& [combination, run] : weights_) {
      std::vector<std::uint32_t> key;
      for (int feature : {combinations_[combination].first, combinations_[combination].second}) {
        key.push_back(numbers.try_emplace(features_[feature], std::ssize(numbers)).first->second);
      }
      // Numbers go by first use, so a pair may come out of order; sorting gives it one form. A
      // feature combined with itself keeps one number: 5, 5 becomes 5.
      std::ranges::sort(key);
      if (key[0] == key[1]) key.pop_back();
      runs[ModeleChunkeur::CleDeTraits(key)] = run;
    }
    FluxSortie output;
    ModeleChunkeur::Ecris(output, Template(), classes, classifiers, numbers, runs);
    return output.Octets();
  }

 private:
  using Example = std::vector<int>;  // its combinations

  int Feature(const std::string& text) {
    const auto [entry, added] = featureNumbers_.try_emplace(text, std::ssize(features_));
    if (added) features_.push_back(text);
    return entry->second;
  }

  // A feature alone is its combination with itself.
  int Combination(int a, int b) {
    const auto key = static_cast<std::uint64_t>(a) << 32 | static_cast<std::uint64_t>(b);
    const auto [entry, added] = combinationNumbers_.try_emplace(key, std::ssize(combinations_));
    if (added) {
      combinations_.emplace_back(a, b);
      occurrences_.push_back(0);
    }
    ++occurrences_[entry->second];
    return entry->second;
  }

  void AddSentence(const Sentence& sentence) {
    const std::vector<LigneChunkeur> rows = ChunkerRows(sentence);
    std::vector<std::string_view> labels;
    // The features of the preceding labels are thus learnt from the corpus's own labels, not from
    // predicted ones.
    for (const Token& token : sentence) labels.push_back(DonneNomChunk(token.chunk));
    TraitsChunkeur builder;
    for (int i = 0; i < std::ssize(sentence); ++i) {
      const std::span<const std::string> texts = builder.ConstruitTraits(Template(), rows, labels, i);
      std::vector<int> features;
      for (const std::string& text : texts) features.push_back(Feature(text));
      Example& example = examples_[sentence[i].chunk].emplace_back();
      for (std::size_t a = 0; a < texts.size(); ++a) {
        // Starts at a itself: three texts give three single features and at most three pairs.
        for (std::size_t b = a; b < texts.size(); ++b) {
          if (a == b || IsWorthPairing(texts[a], texts[b])) example.push_back(Combination(features[a], features[b]));
        }
      }
    }
  }

  // Records the classifier's weights, and returns its bias.
  double TrainPair(const std::vector<Example>& positives, const std::vector<Example>& negatives, int classifier) {
    constexpr int kConstant = 1;  // the column that every example has
    std::vector<int> columns(combinations_.size());
    // LIBLINEAR counts columns from 1, so entry 0 is unused and entry 1 stands for the constant.
    // Combinations begin at column 2, which leaves 0 in columns to mean "not met yet".
    std::vector<int> combinationOfColumn = {0, 0};
    std::vector<feature_node> nodes;
    std::vector<std::size_t> starts;
    std::vector<double> labels;
    for (const auto* examples : {&positives, &negatives}) {
      for (const Example& example : *examples) {
        starts.push_back(nodes.size());
        labels.push_back(examples == &positives ? 1 : -1);
        nodes.push_back({kConstant, 1});
        for (int combination : example) {
          if (columns[combination] == 0) {
            columns[combination] = std::ssize(combinationOfColumn);
            combinationOfColumn.push_back(combination);
          }
          nodes.push_back({columns[combination], 1});
        }
        nodes.push_back({-1, 0});
      }
    }
    // Pointers are taken only now, since a growing vector may move its elements.
    std::vector<feature_node*> rows;
    for (std::size_t start : starts) rows.push_back(&nodes[start]);
    const int columnCount = std::ssize(combinationOfColumn) - 1;
    // A negative bias tells LIBLINEAR to add no bias term; the constant column takes its place.
    const problem data = {
        .l = static_cast<int>(rows.size()), .n = columnCount, .y = labels.data(), .x = rows.data(), .bias = -1};
    parameter settings{};
    // The L1 penalty brings many weights to exactly zero, which keeps the model sparse.
    settings.solver_type = L1R_L2LOSS_SVC;
    settings.eps = kTolerance;
    settings.C = kCost;
    set_print_string_function([](const char*) {});
    model* trained = train(&data, &settings);
    for (int column = kConstant + 1; column <= columnCount; ++column) {
      // The array w counts from 0, so column 2 is at w[1]. Classifiers are trained in ascending
      // order, so each combination's run is ascending too.
      const auto weight = static_cast<std::int16_t>(std::lround(trained->w[column - 1] * kWeightScale));
      if (weight != 0) weights_[combinationOfColumn[column]].push_back({static_cast<std::int16_t>(classifier), weight});
    }
    // Negated, so that a sum of weights above the bias speaks for the positive label. A constant
    // weight of 0.2 gives a bias of -200.
    const double bias = -trained->w[kConstant - 1] * kWeightScale;
    free_and_destroy_model(&trained);
    return bias;
  }

  std::vector<std::string> features_;
  std::unordered_map<std::string, int> featureNumbers_;
  std::vector<std::pair<int, int>> combinations_;
  std::unordered_map<std::uint64_t, int> combinationNumbers_;
  std::vector<int> occurrences_;
  std::map<Chunk, std::vector<Example>> examples_;
  std::map<int, std::vector<PoidsDeClassifieur>> weights_;
};

}  // namespace

std::vector<LigneChunkeur> ChunkerRows(const Sentence& sentence) {
  std::vector<LigneChunkeur> rows;
  for (const Token& token : sentence) rows.push_back({token.word, VersUtf8(DonneNomTag(token.tag))});
  return rows;
}

std::string TrainChunker(const Corpus& corpus) { return ChunkerTrainer(corpus).Train(); }

// Rewrites a model with the signature below, which keeps its features and combinations in tries,
// in the form that ModeleChunkeur::Ecris writes; any other comes back unchanged. The reads must
// follow the order of the data.
std::string UpgradeChunker(std::string model) {
  constexpr std::string_view kTrieSignature = "CHUNKER 1";
  if (!model.starts_with(kTrieSignature)) return model;
  FluxEntree input(model, "the trained chunker");
  // Reads a count, then the elements as raw bytes, so their types must have the same layout in
  // memory as in the model.
  const auto readList = [&](auto& list) {
    constexpr std::size_t kSize = sizeof(typename std::remove_reference_t<decltype(list)>::value_type);
    list.resize(input.LisCompte(kSize));
    if (!list.empty()) std::memcpy(list.data(), input.LisOctets(list.size() * kSize).data(), list.size() * kSize);
  };
  input.LisSignature(kTrieSignature);
  GabaritTraits featureTemplate;
  readList(featureTemplate.simples);
  readList(featureTemplate.sacsDeMots);
  readList(featureTemplate.etiquettes);
  std::vector<std::string> classes(input.LisCompte());
  for (std::string& name : classes) readList(name);
  std::vector<ClassifieurDePaire> classifiers;
  readList(classifiers);
  // A run went on while its classifiers increased.
  std::vector<PoidsDeClassifieur> weights;
  readList(weights);
  const DoubleTableau features(input);
  const DoubleTableau combinations(input);
  input.Exige(input.EstALaFin(), "it goes on after its end");

  const auto featureKeys = features.DonneCles(features.NombreUnites());
  // A combination has at most two numbers of four bytes each, so 8 bytes bound its key.
  const auto combinationKeys = combinations.DonneCles(2 * sizeof(std::uint32_t));
  input.Exige(featureKeys && combinationKeys, "a trie has a key too long");
  std::map<std::string, std::int32_t> numbers;
  for (const auto& [text, number] : *featureKeys) numbers[text] = static_cast<std::int32_t>(number);
  std::map<std::string, std::vector<PoidsDeClassifieur>> runs;
  for (const auto& [key, start] : *combinationKeys) {
    std::vector<PoidsDeClassifieur>& run = runs[key];
    // Below every classifier number, so that 0 is taken too. From the classifiers 0, 4, 7, 2, a
    // run that starts at the first takes three weights and stops at 2.
    int previous = -1;
    for (std::size_t i = start; i < weights.size() && weights[i].classifieur > previous; ++i) {
      previous = weights[i].classifieur;
      run.push_back(weights[i]);
    }
  }
  FluxSortie output;
  ModeleChunkeur::Ecris(output, featureTemplate, classes, classifiers, numbers, runs);
  return output.Octets();
}

}  // namespace parlix::databuild
