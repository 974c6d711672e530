// Trains the sixteen classifiers of articles and prepositions on edited prose, and compiles them into data files.
// A model is kept as text, one feature a line: its template, its value and its weights.
#include <fmt/format.h>
#include <linear.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <numeric>
#include <unordered_map>

#include "analysis/analyser.h"
#include "databuild/files.h"
#include "databuild/step.h"
#include "generators/statistics/generators.h"
#include "generators/weights.h"
#include "platform/core/text/correction_control.h"
#include "platform/core/text/cut_text.h"
#include "platform/tools/system.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix::databuild {
namespace {

constexpr std::string_view kModelFolder = "data/models/classifiers";
constexpr int kLeastCount = 4;  // rarer features are left out
constexpr double kLeastWeight = 0.02;
constexpr double kCost = 0.35;  // of LIBLINEAR: the lower, the fewer features keep a weight
constexpr std::size_t kHeldOutOneIn = 20;
constexpr std::size_t kPlacesKeptOneIn = 3;  // of the places without a preposition, which are the most numerous

struct Task {
  std::string name;
  const char* dataFile;
  int templates;
  std::vector<std::pair<ChaineN, int>> classes;
};

// Articles, the choice of a preposition, then for each preposition whether it is missing and whether it is superfluous.
std::vector<Task> Tasks() {
  std::vector<Task> tasks = {{"articles",
                              kNomDonneesGenEvalArticlesAnglais,
                              TraitsArticle::kNbGabarits,
                              {{kAucunMot, 0}, {u"a", 1}, {u"the", 2}}},
                             {"prepositions", kNomDonneesGenEvalPrepAnglais, TraitsPrep::kNbGabarits, {}}};
  for (Vue word : {u"about", u"at", u"by", u"for", u"from", u"in", u"of", u"on", u"to", u"with"}) {
    tasks[1].classes.emplace_back(word, static_cast<int>(tasks[1].classes.size()));
  }
  for (std::size_t i = 0; i < std::size(kPrepositionsStatistiques); ++i) {
    const Vue word = kPrepositionsStatistiques[i];
    tasks.push_back({"missing-" + VersUtf8(word),
                     kModelesPrepManquante[i],
                     TraitsPrepManquante::kNbGabarits,
                     {{word, 1}, {kAucunMot, -1}}});
    tasks.push_back({"superfluous-" + VersUtf8(word),
                     kModelesPrepSuperflue[i],
                     TraitsPrep::kNbGabaritsSansGraphie,
                     {{kAucunMot, 1}, {word, -1}}});
  }
  return tasks;
}

// Places described by one kind of features, each with the word that the text has there.
class Examples {
 public:
  struct Example {
    ChaineN outcome;
    std::vector<int> features;
  };

  // The written word is the answer, so the template that holds it is hidden.
  void Add(Vue outcome, const JeuDeTraits& traits, int hiddenTemplate = -1) {
    Example& example = examples.emplace_back(Example{outcome, {}});
    for (const auto& [slot, value] : traits.DonneTraits()) {
      if (slot == hiddenTemplate || value.Longueur() > AutomateAcycliqueMin::kLongueurMax || value.Contient(u'\t'))
        continue;
      const auto [entry, isNew] =
          numbers_.try_emplace(fmt::format("{}\t{}", slot, VersUtf8(value)), static_cast<int>(names.size()));
      if (isNew) names.push_back(entry->first);
      example.features.push_back(entry->second);
    }
  }

  std::deque<Example> examples;
  std::vector<std::string_view> names;

 private:
  std::unordered_map<std::string, int> numbers_;
};

struct Corpus {
  void Read(const Hypothese& reading) {
    for (const auto& [place, noun] : GenEvalArticle::DonnePlaces(reading)) {
      articles.Add(GenEvalArticle::DonneClasseEcrite(place), TraitsArticle(place, noun), 0);
    }
    for (const NoeudEN* node : reading.DonneNoeuds()) {
      if (!GenEvalPrep::EstPrepositionConnue(node)) continue;
      const ChaineN word = EnMinuscules(node->DonneMot());
      const NoeudEN *before = Precedent(node), *after = Suivant(node);
      choices.Add(word, TraitsPrep(word, before, after), 0);
      gaps.Add(word, TraitsPrep(before, after));
      if (Est(after, Chunk::B_NP) && ++seen % kPlacesKeptOneIn == 0)
        groups.Add(word, TraitsPrepManquante(before, after));
    }
    for (const NoeudEN* place : GenEvalPrepManquante::DonnePlaces(reading)) {
      groups.Add(kAucunMot, TraitsPrepManquante(Precedent(place), place));
      if (Precedent(place) && ++seen % kPlacesKeptOneIn == 0) gaps.Add(kAucunMot, TraitsPrep(Precedent(place), place));
    }
  }

  const Examples& For(const Task& task) const {
    return task.name == "articles"            ? articles
           : task.name == "prepositions"      ? choices
           : task.name.starts_with("missing") ? groups
                                              : gaps;
  }

  Examples articles, choices, groups, gaps;
  std::size_t seen = 0;
};

// The examples of one task, as LIBLINEAR takes them: features are renumbered from 1, without the rare ones.
struct Problem {
  Problem(const Task& task, const Examples& source) {
    std::vector<int> counts(source.names.size()), numbers(source.names.size());
    std::vector<const Examples::Example*> kept;
    for (const auto& example : source.examples) {
      const auto found = std::find_if(task.classes.begin(), task.classes.end(),
                                      [&](const auto& c) { return c.first == example.outcome; });
      if (found == task.classes.end()) continue;
      kept.push_back(&example);
      labels.push_back(found->second);
      for (int feature : example.features) ++counts[feature];
    }
    for (std::size_t i = 0; i < counts.size(); ++i) {
      if (counts[i] < kLeastCount) continue;
      names.push_back(source.names[i]);
      numbers[i] = static_cast<int>(names.size());
    }
    for (const auto* example : kept) {
      std::vector<feature_node>& row = rows.emplace_back();
      for (int feature : example->features) {
        if (numbers[feature] != 0) row.push_back({numbers[feature], 1});
      }
      std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
      row.push_back({-1, 0});
    }
  }

  std::vector<std::string_view> names;
  std::vector<std::vector<feature_node>> rows;
  std::vector<double> labels;
};

// Whole stretches are held out, since neighbouring sentences share their words.
bool IsHeldOut(std::size_t example) { return example / 500 % kHeldOutOneIn == 0; }

using Model = std::unique_ptr<model, void (*)(model*)>;

Model Fit(Problem& data) {
  std::vector<feature_node*> rows;
  std::vector<double> labels;
  for (std::size_t i = 0; i < data.rows.size(); ++i) {
    if (IsHeldOut(i)) continue;
    rows.push_back(data.rows[i].data());
    labels.push_back(data.labels[i]);
  }
  const problem training{static_cast<int>(rows.size()), static_cast<int>(data.names.size()), labels.data(), rows.data(),
                         -1};
  parameter options{};
  options.solver_type = L1R_LR;
  options.eps = 0.005;
  options.C = kCost;
  set_print_string_function([](const char*) {});
  return {train(&training, &options), [](model* trained) { free_and_destroy_model(&trained); }};
}

void Report(const Task& task, const Problem& data, const model& trained) {
  std::map<double, int> totals;
  int right = 0, count = 0, commonest = 0;
  for (std::size_t i = 0; i < data.rows.size(); ++i) {
    if (!IsHeldOut(i)) continue;
    ++count;
    right += predict(&trained, data.rows[i].data()) == data.labels[i];
    commonest = std::max(commonest, ++totals[data.labels[i]]);
  }
  fmt::print("| {} | {} | {:.1f} | {:.1f} |\n", task.name, data.rows.size(), 100.0 * right / count,
             100.0 * commonest / count);
}

// The weights follow the order of the task's classes, which is not that of LIBLINEAR's labels.
std::string AsText(const Task& task, const Problem& data, const model& trained) {
  std::string text;
  for (std::size_t feature = 0; feature < data.names.size(); ++feature) {
    std::string weights;
    bool matters = false;
    for (std::size_t i = 0; i < (task.classes.size() == 2 ? 1 : task.classes.size()); ++i) {
      const auto label =
          std::find(trained.label, trained.label + trained.nr_class, task.classes[i].second) - trained.label;
      const double weight = get_decfun_coef(&trained, static_cast<int>(feature) + 1, static_cast<int>(label));
      matters |= std::abs(weight) >= kLeastWeight;
      weights += std::abs(weight) < kLeastWeight ? "\t0" : fmt::format("\t{:.2f}", weight);
    }
    if (matters) text += fmt::format("{}{}\n", data.names[feature], weights);
  }
  return text;
}

int Train(const Command::Arguments& arguments) {
  if (arguments.size() != 2)
    throw std::invalid_argument("train-classifiers takes the folder of the prose and that of the models");
  ChargeDonneesAnalyse();
  AnalyseurEN analyser;
  CtrlCorr control;
  Corpus corpus;
  for (const std::string& path : ListFiles(arguments[0], ".txt")) {
    const TexteDecoupay text(DepuisUtf8(ReadText(path)), TexteDecoupay::Coupe::UneCelluleParParagraphe);
    for (int i = 0; i < text.DonneNbCellules(); ++i) {
      corpus.Read(analyser.AnalyseSansCorriger(&control, text.DonneCellule(i)->DonneSegment()));
      analyser.Reinitialise();
    }
  }
  fmt::print("| Model | Examples | Accuracy | Commonest class |\n|---|---|---|---|\n");
  for (const Task& task : Tasks()) {
    Problem data(task, corpus.For(task));
    const Model trained = Fit(data);
    Report(task, data, *trained);
    WriteCompressed(fmt::format("{}/{}.tsv.gz", arguments[1], task.name), AsText(task, data, *trained));
  }
  return 0;
}

void Compile(const StepContext& context) {
  for (const Task& task : Tasks()) {
    DescriptionModele description{task.classes, task.templates, {}};
    const std::string text = ReadText(fmt::format("{}/{}.tsv.gz", context.Source(kModelFolder), task.name));
    for (std::string_view line : Lines(text)) {
      const std::vector<std::string_view> fields = Split(line, '\t');
      auto& feature = description.traits.emplace_back(
          DescriptionModele::Trait{std::stoi(std::string(fields.at(0))), DepuisUtf8(fields.at(1)), {}});
      for (std::size_t i = 2; i < fields.size(); ++i) feature.poids.push_back(std::stof(std::string(fields[i])));
    }
    FluxSortie bytes;
    EcrisModeleGenEval(bytes, std::move(description));
    EcrisFichier(context.Output(task.dataFile), bytes.Octets());
  }
}

const Command kTrain("train-classifiers", "PROSE-FOLDER MODEL-FOLDER", Train);
const Step kStep({.name = "classifiers",
                  .inputs = {kModelFolder, "src/databuild/classifiers", "src/generators/statistics/classifier.cpp"},
                  .run = Compile});

}  // namespace
}  // namespace parlix::databuild
