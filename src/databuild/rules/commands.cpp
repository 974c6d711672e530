// The step that compiles the rules into the data, and the two commands of whoever writes rules.
#include <fmt/core.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>

#include "analysis/analyser.h"
#include "analysis/results/result.h"
#include "databuild/files.h"
#include "databuild/rules/live_callers.h"
#include "databuild/rules/standings.h"
#include "databuild/rules/trial.h"
#include "databuild/step.h"
#include "platform/core/data_files.h"
#include "platform/core/preferences.h"
#include "platform/tools/system.h"
#include "rules/engine/rule_file.h"
#include "sentence/reading.h"

namespace parlix::databuild {
namespace {

// Compiles the rule sources afresh on every run, either for the build step, which writes them out
// as data, or for commands that examine them. Each path starts from a CompiledRules; the step then
// serializes the rules and loads them back through the index, while the commands pass the compiler
// to a RuleTrial, to the standings or to a listing. The step resolves its folders through its
// context, whereas the commands take them relative to the working directory. A RuleTrial runs the
// analyser on a text and returns findings, and callbacks given to its Check see the analyser
// itself.
constexpr char kRulesFolder[] = "data/rules";
constexpr std::size_t kReadingsShown = 25;
constexpr int kContextShown = 45;

// Constructing one does all the work: it fills the registry and compiles the whole folder, or
// throws RuleError with the faults found. What the compiler hands out refers to rules and names
// held here, so the object has to outlive the listings and trials made from it.
struct CompiledRules {
  explicit CompiledRules(const std::string& folder) : compiler(registry) {
    // Tested first so that a wrong working directory gives a plain message instead of a failure
    // further on.
    if (!FichierExiste(folder + "/common.rules"))
      throw RuleError("no " + folder + " here: run from the repository's top");
    // The registry must be full before any file is compiled, since the compiler looks up in it the
    // conditions, actions and messages that the rules name.
    registry.Remplis();
    compiler.CompileFolder(folder);
  }

  // Declared before `compiler`, whose constructor takes it: members are constructed in the order
  // of declaration, whatever the initializer list says.
  RegistreFonctionsRegles registry;
  RuleCompiler compiler;
};

void BuildRules(const StepContext& context) {
  const CompiledRules rules(context.Source(kRulesFolder));
  const FichiersRegles files = EcrisRegles(rules.compiler.Rules());
  EcrisFichier(context.Output(kNomReglesCorrAnglais), files.regles);
  EcrisFichier(context.Output(kNomIndexReglesCorrAnglais), files.index);
  // Built from the bytes just produced, not from the compiler's own rules, so the step also reads
  // back what it has written, and the counts printed below are those of the loaded form.
  const IndexRegles index(FluxEntree(files.regles), FluxEntree(files.index), rules.compiler.Registry());
  // Every callback that no rule names has its standing, in the standings file of its topic.
  const Standings standings = ReadStandings(rules.compiler, AnalyseCallers(rules.compiler, context.Source("src")),
                                            context.Source(kRulesFolder));
  // Any fault in the standings fails the step, and all of them are put in one message so that they
  // can be mended in one go.
  if (!standings.Faults().empty()) {
    std::string faults;
    for (const std::string& fault : standings.Faults()) faults += "\n" + fault;
    throw RuleError("the standings of the callbacks that no rule names do not hold (parlix-databuild rules --unused):" +
                    faults);
  }
  std::size_t without = 0;
  // A callback without standing is only counted here and does not stop the build.
  for (const CallbackStanding& callback : standings.Callbacks()) without += callback.standing.empty() ? 1 : 0;
  fmt::print(
      "  {} rules; {} conditions, actions and messages named by no rule, {} of them without standing in {} topics "
      "(parlix-databuild rules --unused); {} tried at every node (--everywhere)\n",
      rules.compiler.Rules().size(), standings.Callbacks().size(), without, standings.TopicsWithoutFile().size(),
      index.DonneReglesSansMot(Passe::Finale).size() + index.DonneReglesSansMot(Passe::Mots).size() +
          index.DonneReglesSansMot(Passe::Statistique).size() + index.DonneReglesSansMot(Passe::Evaluation).size());
}

// The rules that the index finds by nothing, and tries at every node of every reading of their pass: the anchor
// wants no word or lemma, no node near it wants a tag, a category, a property, a relation or a casing that the index
// knows, and nothing is wanted of the opening of the reading.
// A condition among them can say what it implies (`Implique`), and its rules are then found by it.
void ListEverywhere(const RuleCompiler& compiler) {
  const FichiersRegles files = EcrisRegles(compiler.Rules());
  const IndexRegles index(FluxEntree(files.regles), FluxEntree(files.index), compiler.Registry());
  constexpr std::pair<Passe, std::string_view> kPasses[] = {{Passe::Mots, "words"},
                                                            {Passe::Statistique, "statistics"},
                                                            {Passe::Finale, "final"},
                                                            {Passe::Evaluation, "alerts"}};
  // The loaded rules keep their callbacks but not their names.
  std::map<std::string_view, const RegleCorrection*> compiled;
  // The keys are views of the names inside the compiler's rules, so the map must not outlive them.
  for (const RegleCorrection& rule : compiler.Rules()) compiled.emplace(rule.nom, &rule);
  for (const auto& [passe, label] : kPasses) {
    for (const RegleCorrection* loaded : index.DonneReglesSansMot(passe)) {
      const RegleCorrection* rule = compiled.at(loaded->nom);
      const ElementRegle& anchor = rule->elements.at(rule->noElementAncre);
      std::set<std::string_view> conditions;
      // The lambda receives itself as `self`, which lets it descend into nested operands at any
      // depth. The set sorts the names and drops repeats: a condition tested twice in one anchor
      // is listed once.
      const auto gather = [&conditions](const TestNoeud& test, const auto& self) -> void {
        if (test.sorte == TestNoeud::Sorte::Condition) conditions.insert(test.rappel.nom);
        for (const TestNoeud& operand : test.operandes) self(operand, self);
      };
      gather(anchor.test, gather);
      std::string names;
      for (const std::string_view name : conditions) names += (names.empty() ? "" : " ") + std::string(name);
      fmt::print("{}\t{}\t{}\n", label, rule->nom, names);
    }
  }
}

// One line a callback that no rule names: its kind, its name, its topic, the live code that calls it, its standing.
void ListUnused(const RuleCompiler& compiler) {
  const LiveCallers live = AnalyseCallers(compiler, "src");
  const Standings standings = ReadStandings(compiler, live, kRulesFolder);
  constexpr std::pair<GenreRappel, std::string_view> kKinds[] = {
      {GenreRappel::Condition, "condition"}, {GenreRappel::Action, "action"}, {GenreRappel::Message, "message"}};
  std::size_t called = 0, without = 0;
  // Keyed by the part of the topic before the first slash: "a/b" and "a/c" both count under "a". A
  // topic without a slash is its own family, since `substr` up to `npos` keeps the whole string.
  std::map<std::string, std::size_t> byFamily;  // the callbacks without standing
  for (const CallbackStanding& callback : standings.Callbacks()) {
    std::string callers = "no live caller";
    if (!callback.callers.empty()) {
      ++called;
      callers = "called in";
      for (const std::string& file : callback.callers) callers += " " + file;
    }
    std::string standing = callback.standing.empty() ? "no standing" : callback.standing;
    if (!callback.detail.empty()) standing += ": " + callback.detail;
    if (callback.standing.empty()) {
      ++without;
      ++byFamily[callback.topic.substr(0, callback.topic.find('/'))];
    }
    // The result is dereferenced without a test, so kKinds needs an entry for each kind that the
    // standings can list.
    const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                   [&callback](const auto& entry) { return entry.first == callback.kind; });
    fmt::print("{}\t{}\t{}\t{}\t{}\n", kind->second, callback.name, callback.topic, callers, standing);
  }
  // Faults and totals go to the error stream, which leaves on standard output nothing but the
  // tab-separated rows, ready for sorting or filtering.
  for (const std::string& fault : standings.Faults()) fmt::print(stderr, "{}\n", fault);
  fmt::print(stderr, "{} callbacks named by no rule, {} of them called by live code; {} without standing:",
             standings.Callbacks().size(), called, without);
  for (const auto& [family, count] : byFamily) fmt::print(stderr, " {} {}", family, count);
  fmt::print(stderr, "\n");
}

// Returns 0 when nothing failed and 1 otherwise; the two listings return 0 whatever they print.
int RunExamples(const Command::Arguments& topics) {
  const CompiledRules rules(kRulesFolder);
  // An option is recognised only as the sole argument. Beside a topic, "--unused" is itself looked
  // up as a topic.
  if (topics == Command::Arguments{"--unused"}) {
    ListUnused(rules.compiler);
    return 0;
  }
  if (topics == Command::Arguments{"--everywhere"}) {
    ListEverywhere(rules.compiler);
    return 0;
  }
  // A topic is named by its file, whichever family's folder holds it.
  std::vector<std::string> known;
  // The known topics are those that have examples, so a topic whose rules are all of type `off` is
  // not among them: the compiler reads no examples for such rules.
  for (const RuleExample& example : rules.compiler.Examples()) known.push_back(example.topic);
  // Refused before any trial, because a misspelled topic would otherwise match no example and end
  // as "0 examples, 0 failed", a success.
  for (const std::string& topic : topics) {
    if (std::find(known.begin(), known.end(), topic) == known.end()) throw RuleError("no topic " + topic);
  }
  RuleTrial trial(rules.compiler);
  int run = 0, failed = 0;
  for (const RuleExample& example : rules.compiler.Examples()) {
    if (!topics.empty() && std::find(topics.begin(), topics.end(), example.topic) == topics.end()) continue;
    ++run;
    if (const std::string fault = trial.Fault(example); !fault.empty()) {
      ++failed;
      fmt::print("{}\n", fault);
    }
  }
  fmt::print("{} examples, {} failed\n", run, failed);
  // Done only on a full run, as these sentences belong to conditions and not to the topics asked
  // for.
  if (topics.empty()) {
    // The sentences that a condition is true of nothing on are examples too.
    const LiveCallers live = AnalyseCallers(rules.compiler, "src");
    const std::vector<std::string> faults =
        ReadStandings(rules.compiler, live, kRulesFolder).TrueOfSomething(trial, rules.registry);
    for (const std::string& fault : faults) fmt::print("{}\n", fault);
    fmt::print("{} conditions said to be true of nothing hold on a sentence tried\n", faults.size());
    // Added after the line that counts failed examples, so these affect the returned status but
    // not that count.
    failed += static_cast<int>(faults.size());
  }
  return failed == 0 ? 0 : 1;
}

// Numbers nodes from 1, which leaves 0 free to stand for the head of a node that has none, shown
// as "0:root".
void PrintNodes(const Hypothese& reading) {
  for (const NoeudEN* node : reading.DonneNoeuds()) {
    const NoeudEN* head = node->DonneMere();
    fmt::print("  {:>2} {:<14} {:<5} {:<7} {:>2}:{:<10} {} {}\n", node->DonneIndice() + 1, VersUtf8(node->DonneMot()),
               VersUtf8(node->DonneTag()), DonneNomChunk(node->DonneChunk()), head ? head->DonneIndice() + 1 : 0,
               head ? DonneNomRelation(node->DonneRelationMere()) : "root",
               VersUtf8(DonneLibelleCategorie(node->DonneCateg(), FormeLibelle::Code)), VersUtf8(node->DonneLemme()));
  }
}

// Scores are relative to the text as it was written; the gain of a correction is over the reading that it started from.
void PrintReadings(const AnalyseurEN& analyser) {
  const Hypothese& written = *analyser.DonneHypotheseInitiale();
  PrintNodes(written);
  std::vector<const Hypothese*> readings;
  for (const auto& reading : analyser.DonneHypotheses()) readings.push_back(reading.get());
  // Whether the reading is still in the beam when the analysis ends; such readings are marked with
  // a star.
  const auto kept = [&analyser](const Hypothese* reading) {
    return std::count(analyser.DonneFaisceau().begin(), analyser.DonneFaisceau().end(), reading) > 0;
  };
  // Descending on the pair, so kept readings come before the others whatever their scores, and the
  // score decides within each group. The stable sort leaves equal readings in the analyser's
  // order.
  std::stable_sort(readings.begin(), readings.end(), [&](const Hypothese* a, const Hypothese* b) {
    return std::pair(kept(a), a->DonneScore()) > std::pair(kept(b), b->DonneScore());
  });
  for (std::size_t rank = 0; rank < readings.size(); ++rank) {
    const Hypothese& reading = *readings[rank];
    const CorrectionCandidate& correction = reading.DonneCorrection();
    // Past the first 25 ranks, only the corrections of a rule and readings without a parent are
    // still shown: someone testing a rule must see its reading even when it ranks far down.
    if (rank >= kReadingsShown && !correction.regle && reading.DonneParent()) continue;
    std::string how = "as written";
    if (const Hypothese* parent = reading.DonneParent()) {
      // The difference from the parent isolates what this one correction changed in the language
      // model, while the score printed below is relative to the written text and adds up the whole
      // chain.
      const double model = reading.DonneScoreModeleLangue() - parent->DonneScoreModeleLangue();
      how = std::string(DonneOrigine(correction)) +
            (reading.DonneScoreModeleLangue() == 0
                 ? ", final"
                 : fmt::format(", model {:+.1f}, weight {:+.1f}", model, correction.poids));
    }
    // The minimal score marks a refused reading, and a difference from it would mean nothing.
    // Otherwise a reading at -10 against a written text at -12.5 shows "+2.50".
    const std::string score = reading.DonneScore() == kScoreMinimal
                                  ? "refused"
                                  : fmt::format("{:+.2f}", reading.DonneScore() - written.DonneScore());
    fmt::print("  {} {:>7}  {}  [{}]\n", kept(&reading) ? '*' : ' ', score, VersUtf8(reading.DonneTexte()), how);
  }
}

// Each line of standard input is checked on its own, and each finding becomes one line, with its
// surroundings as context.
void ListFindings(RuleTrial& trial, Vues views) {
  for (std::string line; std::getline(std::cin, line);) {
    for (const auto& [paragraph, finding] : trial.Check(DepuisUtf8(line), views).findings) {
      // The window runs from 45 characters before the finding to 45 after it. A span 60 to 65
      // starts at 15 with length 65 + 45 - 15 = 95, so it ends at 110; a span 10 to 14 is clamped
      // to start at 0, with length 59.
      const int start = std::max(finding.etendue.debut - kContextShown, 0);
      fmt::print("{}\t{}\n", Describe(paragraph, finding),
                 VersUtf8(SousVue(paragraph, start, finding.etendue.fin + kContextShown - start)));
    }
  }
}

int Explain(const Command::Arguments& arguments) {
  const CompiledRules rules(kRulesFolder);
  RuleTrial trial(rules.compiler);
  // A global preference, set before any text is checked and not restored.
  gPrefsLing.messagesSansLiens = true;
  Vues views{.typographie = false};
  std::vector<std::string> settings, texts;
  for (const std::string& argument : arguments) {
    if (argument == "--all-views") {
      views = {true, true, true};
    } else if (argument.starts_with("--set=")) {
      // Cut after the first equals sign only: "--set=KEY=VALUE" leaves "KEY=VALUE".
      settings.push_back(argument.substr(argument.find('=') + 1));
    } else {
      texts.push_back(argument);
    }
  }
  // Applied once all arguments are read, so a setting holds for every text, even one placed before
  // it on the command line. The object must stay alive through the loop below.
  const TemporarySettings changed(settings);
  for (const std::string& text : texts) {
    if (text == "-") {
      ListFindings(trial, views);
      continue;
    }
    // A backslash followed by n, typed in an argument, becomes a real line break, which allows
    // several paragraphs in one text. Lines read through "-" are not converted.
    const RuleTrial::Outcome outcome = trial.Check(DepuisUtf8(text).RemplaceTout(u"\\n", u"\n"), views, PrintReadings);
    for (const auto& [paragraph, finding] : outcome.findings) {
      fmt::print("  {}  {}\n", Describe(paragraph, finding),
                 VersUtf8(SansMarquesDEmphase(finding.erreur->DonneTexte())));
    }
    fmt::print("=> {}\n", VersUtf8(outcome.corrected));
  }
  return 0;
}

// How often conditions hold on the nodes of a text as it was written, one paragraph a line: on good prose, each is a
// false alarm of a rule that would flag wherever the condition holds. `--show N` prints the first N places of each.
int Probe(const Command::Arguments& arguments) {
  const CompiledRules rules(kRulesFolder);
  std::size_t shown = 0;
  std::vector<std::pair<std::string, FonctionCondition>> conditions;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // The number is consumed here by advancing `i`. A "--show" with nothing after it fails this
    // test and is taken for the name of a condition.
    if (arguments[i] == "--show" && i + 1 < arguments.size()) {
      shown = std::stoul(arguments[++i]);
      continue;
    }
    // Resolved before any input is read, so a wrong name stops the command at once.
    const FonctionCondition condition = rules.registry.Cherche(GenreRappel::Condition, arguments[i]).condition;
    if (!condition) throw RuleError("no condition " + arguments[i]);
    conditions.emplace_back(arguments[i], condition);
  }
  std::vector<std::size_t> counts(conditions.size(), 0);
  RuleTrial trial(rules.compiler);
  for (std::string line; std::getline(std::cin, line);) {
    // Only the initial reading is examined, so corrections proposed by the rules do not affect the
    // counts.
    trial.Check(DepuisUtf8(line), Vues{.typographie = false}, [&](const AnalyseurEN& analyser) {
      const Hypothese& written = *analyser.DonneHypotheseInitiale();
      for (const NoeudEN* node : written.DonneNoeuds()) {
        for (std::size_t c = 0; c < conditions.size(); ++c) {
          if (!conditions[c].second(node)) continue;
          // Counts first, then compares: with N = 2 the first and second places are printed and
          // later ones only counted, and with the default 0 nothing is printed but the totals.
          if (++counts[c] <= shown) {
            fmt::print("{}\t{}\t{}\n", conditions[c].first, VersUtf8(node->DonneMot()), VersUtf8(written.DonneTexte()));
          }
        }
      }
    });
  }
  for (std::size_t c = 0; c < conditions.size(); ++c) fmt::print("{}\t{}\n", counts[c], conditions[c].first);
  return 0;
}

const Step kStep({.name = "rules",
                  // The live-caller analysis reads the code run for a check (LiveCallers::Folders).
                  .inputs = {kRulesFolder, "src/databuild/rules", "src/rules", "src/dictionary/codes", "src/sentence",
                             "src/analysis", "src/generators", "src/module", "src/typography"},
                  .run = BuildRules});
const Command kRules("rules", "[TOPIC...] | --unused | --everywhere", RunExamples);
const Command kProbe("probe", "CONDITION... [--show N] <TEXT", Probe);
const Command kExplain("explain", "[--set=KEY=VALUE]... [--all-views] TEXT... | -", Explain);

}  // namespace
}  // namespace parlix::databuild
