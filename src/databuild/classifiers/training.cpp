// Trains the sixteen classifiers of articles and prepositions on edited prose, and compiles them into data files.
// A model is kept as text, one feature a line: its template, its value and its weights.
#include <fmt/format.h>
#include <linear.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <random>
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
constexpr double kCost = 1;  // of LIBLINEAR: the lower, the fewer features keep a weight
constexpr std::size_t kHeldOutOneIn = 20;

// Mistakes are planted as often as learners of English make them, in shares of the places where each can be made.
// About 13% of their noun groups have a wrong article: two thirds lack one, a quarter have one too many and a tenth
// have the other one; a little over a third of the places of an article have one. About one preposition in seven is
// wrong: mostly another one stands there, and some are left out. More often, one stands where none should before a
// noun group, each preposition as often as it is written, and most often between a verb and its object ("discuss
// about the plan", "give to students the chance"); that rate is higher than learners', or the models would not remove
// such a preposition.
constexpr unsigned kArticleOmittedPerMille = 230;  // of the articles
constexpr unsigned kArticleChangedPerMille = 40;
constexpr unsigned kArticleAddedPerMille = 50;         // of the places without an article
constexpr unsigned kPrepositionChangedPerMille = 100;  // of the prepositions
constexpr unsigned kPrepositionOmittedPerMille = 30;
// Of the noun groups that no preposition governs, right after a verb and elsewhere.
constexpr unsigned kPrepositionAddedAfterVerbPerMille = 300;
constexpr unsigned kPrepositionAddedPerMille = 80;

constexpr Vue kPrepositions[] = {u"about", u"at", u"by", u"for", u"from", u"in", u"of", u"on", u"to", u"with"};

struct Task {
  std::optional<int> Label(Vue word) const {
    const auto found =
        std::find_if(classes.begin(), classes.end(), [&](const auto& known) { return known.first == word; });
    return found == classes.end() ? std::nullopt : std::optional(found->second);
  }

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
  for (Vue word : kPrepositions) {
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

// Places described by one kind of features, each with the word that stands there and the one that should.
class Examples {
 public:
  struct Example {
    ChaineN written;
    ChaineN outcome;
    std::vector<int> features;
  };

  void Add(Vue written, Vue outcome, const JeuDeTraits& traits) {
    Example& example = examples.emplace_back(Example{written, outcome, {}});
    for (const JeuDeTraits::Trait& feature : traits.DonneTraits()) {
      if (feature.valeur.size() > ModeleGenEval::kLongueurMaxValeur || Contient(feature.valeur, u'\t')) continue;
      const auto [entry, isNew] = numbers_.try_emplace(fmt::format("{}\t{}", feature.gabarit, VersUtf8(feature.valeur)),
                                                       static_cast<int>(names.size()));
      if (isNew) names.push_back(entry->first);
      example.features.push_back(entry->second);
    }
  }

  std::deque<Example> examples;
  std::vector<std::string_view> names;

 private:
  std::unordered_map<std::string, int> numbers_;
};

// How often each of kPrepositionsStatistiques is written in the prose read so far, so that each is planted where none
// should stand in the same share of its uses.
class PrepositionCounts {
 public:
  PrepositionCounts() { counts_.fill(1); }

  void Count(const Hypothese& reading) {
    for (const NoeudEN* node : reading.DonneNoeuds()) {
      for (std::size_t i = 0; i < counts_.size(); ++i) {
        if (node->EstPrepOuParticule() && Est(node, kPrepositionsStatistiques[i])) ++counts_[i];
      }
    }
  }

  Vue Draw(std::minstd_rand& random) const {
    std::discrete_distribution<std::size_t> choice(counts_.begin(), counts_.end());
    return kPrepositionsStatistiques[choice(random)];
  }

 private:
  std::array<double, std::size(kPrepositionsStatistiques)> counts_;
};

// A sentence in which some articles and prepositions were left out, added or changed, at any word of it. It is
// analysed anew, so that the classifiers learn from the tags that such errors really get.
class Spoiled {
 public:
  Spoiled(const Hypothese& reading, const PrepositionCounts& counts, std::minstd_rand& random) : reading_(reading) {
    const auto chance = [&](unsigned perMille) { return random() % 1000 < perMille; };
    const auto articlePlaces = GenEvalArticle::DonnePlaces(reading);
    const ListeNoeuds groups = GenEvalPrepManquante::DonnePlaces(reading);
    for (const NoeudEN* node : reading.DonneNoeuds()) {
      if (node->EstCollayAuPrecedent() || node->EstCollayAuSuivant()) continue;
      if (node->DonneDebut() < free_) continue;  // one error at a place
      const bool articlePlace =
          std::any_of(articlePlaces.begin(), articlePlaces.end(), [&](auto place) { return place.noeud == node; });
      const Vue article = GenEvalArticle::DonneClasseEcrite(node);
      const ChaineN written = EnMinuscules(node->DonneMot());
      if (articlePlace && !article.empty()) {
        const unsigned draw = random() % 1000;
        if (draw < kArticleOmittedPerMille) {
          Plant(articles, node, article, kAucunMot);
        } else if (draw < kArticleOmittedPerMille + kArticleChangedPerMille) {
          Plant(articles, node, article, article == u"the" ? Vue(u"a") : Vue(u"the"));
        }
      } else if (articlePlace && chance(kArticleAddedPerMille)) {
        Plant(articles, node, kAucunMot, chance(500) ? Vue(u"the") : Vue(u"a"));
      } else if (GenEvalPrep::EstPrepositionConnue(node)) {
        const unsigned draw = random() % 1000;
        if (draw < kPrepositionChangedPerMille) {
          Vue other = written;
          while (other == Vue(written)) other = kPrepositions[random() % std::size(kPrepositions)];
          Plant(prepositions, node, written, other);
        } else if (draw < kPrepositionChangedPerMille + kPrepositionOmittedPerMille) {
          Plant(prepositions, node, written, kAucunMot);
        }
      } else if (std::count(groups.begin(), groups.end(), node) != 0 &&
                 chance(Est(Precedent(node), &NoeudEN::EstVerbe) ? kPrepositionAddedAfterVerbPerMille
                                                                 : kPrepositionAddedPerMille)) {
        Plant(prepositions, node, kAucunMot, counts.Draw(random));
      }
    }
    text += SousVue(reading.DonneTexte(), copied_);
  }

  // The right word, by position in the spoiled text.
  using Meant = std::map<int, ChaineN>;
  static Vue RightWord(const Meant& meant, const NoeudEN* node, Vue written) {
    const auto found = meant.find(node->DonneDebut());
    return found == meant.end() ? written : Vue(found->second);
  }

  ChaineN text;
  Meant articles;
  Meant prepositions;

 private:
  // Puts `wrong` where `right` should stand, at `node` when `right` is written there and before it otherwise. At the
  // start of a sentence the capital goes with the first word: "Dog barks.", "The Paris is", "A dogs bark".
  void Plant(Meant& meant, const NoeudEN* node, Vue right, Vue wrong) {
    const Vue original = reading_.DonneTexte();
    text += SousVue(original, copied_, node->DonneDebut() - copied_);
    meant[text.Longueur()] = right;
    const bool first = !Precedent(node);
    const NoeudEN* next = right.empty() ? node : Suivant(node);
    copied_ = next ? next->DonneDebut() : static_cast<int>(original.size());
    free_ = copied_ + 2;
    if (wrong == u"a" && next) wrong = next->DonneArticleAOuAn() == u"an" ? Vue(u"an") : Vue(u"a");
    if (!wrong.empty()) text += Joins({first ? AvecMajusculeInitiale(wrong) : ChaineN(wrong), u" "});
    if (!first || !next || next->EstTagNomPropre() || EstExactement(next, u"I")) return;
    const char16_t initial = CarA(original, copied_);
    if (!UniCaractere::EstLettre(initial)) return;
    text += wrong.empty() ? AvecMajusculeInitiale(ChaineN(1, initial)) : EnMinuscules(ChaineN(1, initial));
    ++copied_;
  }

  const Hypothese& reading_;
  int copied_ = 0;
  int free_ = 0;  // where the next mistake may go
};

struct Corpus {
  void Read(const Hypothese& reading, const Spoiled& spoiled) {
    for (const auto& [place, noun] : GenEvalArticle::DonnePlaces(reading)) {
      const Vue written = GenEvalArticle::DonneClasseEcrite(place);
      articles.Add(written, Spoiled::RightWord(spoiled.articles, place, written), TraitsArticle(place, noun));
    }
    for (const NoeudEN* node : reading.DonneNoeuds()) {
      if (!GenEvalPrep::EstPrepositionConnue(node)) continue;
      const ChaineN written = EnMinuscules(node->DonneMot());
      const Vue right = Spoiled::RightWord(spoiled.prepositions, node, written);
      if (!right.empty()) choices.Add(written, right, TraitsPrep(written, Precedent(node), Suivant(node)));
      gaps.Add(written, right.empty() ? kAucunMot : Vue(written), TraitsPrep(Precedent(node), Suivant(node)));
    }
    for (const NoeudEN* place : GenEvalPrepManquante::DonnePlaces(reading)) {
      groups.Add(kAucunMot, Spoiled::RightWord(spoiled.prepositions, place, kAucunMot),
                 TraitsPrepManquante(Precedent(place), place));
    }
  }

  const Examples& For(const Task& task) const {
    return task.name == "articles"            ? articles
           : task.name == "prepositions"      ? choices
           : task.name.starts_with("missing") ? groups
                                              : gaps;
  }

  Examples articles, choices, groups, gaps;
};

// The examples of one task, as LIBLINEAR takes them: features are renumbered from 1, without the rare ones.
struct Problem {
  Problem(const Task& task, const Examples& source) {
    std::vector<int> counts(source.names.size()), numbers(source.names.size());
    std::vector<const Examples::Example*> kept;
    for (const auto& example : source.examples) {
      const std::optional<int> written = task.Label(example.written);
      if (!written) continue;
      kept.push_back(&example);
      labels.push_back(task.Label(example.outcome).value_or(*written));  // another preposition is missing, not this one
      writtenLabels.push_back(*written);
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
  std::vector<double> writtenLabels;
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
  int right = 0, count = 0, commonest = 0, asWritten = 0;
  for (std::size_t i = 0; i < data.rows.size(); ++i) {
    if (!IsHeldOut(i)) continue;
    ++count;
    asWritten += data.writtenLabels[i] == data.labels[i];
    right += predict(&trained, data.rows[i].data()) == data.labels[i];
    commonest = std::max(commonest, ++totals[data.labels[i]]);
  }
  fmt::print("| {} | {} | {:.1f} | {:.1f} | {:.1f} |\n", task.name, data.rows.size(), 100.0 * right / count,
             100.0 * commonest / count, 100.0 * asWritten / count);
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
  PrepositionCounts counts;
  std::minstd_rand random;
  for (const std::string& path : ListFiles(arguments[0], ".txt")) {
    const TexteDecoupay text(DepuisUtf8(ReadText(path)), TexteDecoupay::Coupe::UneCelluleParParagraphe);
    for (int i = 0; i < text.DonneNbCellules(); ++i) {
      const Hypothese& reading = analyser.AnalyseSansCorriger(&control, text.DonneCellule(i)->DonneSegment());
      counts.Count(reading);
      const Spoiled spoiled(reading, counts, random);
      const TexteDecoupay sentence(spoiled.text, TexteDecoupay::Coupe::UneCelluleParParagraphe);
      if (sentence.DonneNbCellules() == 1)
        corpus.Read(analyser.AnalyseSansCorriger(&control, sentence.DonneCellule(0)->DonneSegment()), spoiled);
      analyser.Reinitialise();
    }
  }
  fmt::print("| Model | Examples | Accuracy | Commonest class | As written |\n|---|---|---|---|---|\n");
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
    EcrisModeleGenEval(bytes, task.dataFile, std::move(description));
    EcrisFichier(context.Output(task.dataFile), bytes.Octets());
  }
}

const Command kTrain("train-classifiers", "PROSE-FOLDER MODEL-FOLDER", Train);
const Step kStep({.name = "classifiers",
                  .inputs = {kModelFolder, "src/databuild/classifiers", "src/generators/statistics/classifier.cpp"},
                  .run = Compile});

}  // namespace
}  // namespace parlix::databuild
