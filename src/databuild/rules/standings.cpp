/*
 * Checks that each callback no rule names has a valid standing in its topic's standings file. The
 * constructor gathers those callbacks with their live callers, reads the file of each topic
 * concerned through `read`, then judges each standing against the callers, the rules or the form
 * of its detail. What is wrong with the files is collected as text, not thrown, so one run reports
 * it all. AnalyseCallers must come first, since ReadStandings needs its result; TrueOfSomething is
 * a later step that needs a RuleTrial.
 */
#include "databuild/rules/standings.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "databuild/files.h"
#include "databuild/rules/trial.h"
#include "platform/tools/system.h"

namespace parlix::databuild {
namespace {

constexpr std::string_view kRulesFolder = "rules/";
constexpr std::string_view kCalled = "called";
constexpr std::string_view kLeftOut = "left-out";
constexpr std::string_view kTrueOfNothing = "true-of-nothing";
constexpr std::string_view kInline = "inline";
constexpr char kSentenceSeparator = '|';

// One accepted line of a standings file. It owns its strings, because the text of the file is gone
// when the standings are judged; `place` lets a late fault still point to the line.
struct Line {
  std::string standing;
  std::string detail;
  std::string place;
};

}  // namespace

std::string Standings::Topic(std::string_view file) {
  // The longer prefix is tried first: "rules/" also begins the library's paths and would leave
  // "library/" in the topic.
  if (file.starts_with(kRuleLibraryFolder)) {
    file.remove_prefix(kRuleLibraryFolder.size());
  } else if (file.starts_with(kRulesFolder)) {
    file.remove_prefix(kRulesFolder.size());  // the registry's own names: "engine/registry"
  }
  // Without a dot, rfind gives npos and the whole path is kept.
  return std::string(file.substr(0, file.rfind('.')));
}

Standings::Standings(const RuleCompiler& compiler, const LiveCallers& live, const Reader& read) {
  const RegistreFonctionsRegles& registry = compiler.Registry();
  constexpr GenreRappel kKinds[] = {GenreRappel::Condition, GenreRappel::Action, GenreRappel::Message};
  // Every registered name with its topic, and the rules by their whole name and by their name in the topic.
  std::map<std::string, std::string, std::less<>> topicOf;
  for (const GenreRappel kind : kKinds) {
    for (const std::string_view name : registry.DonneNoms(kind)) {
      // A name registered under two kinds keeps the topic of the first one in the order of
      // `kKinds`.
      topicOf.emplace(name, Topic(live.TopicFile(registry.DonneSujet(kind, name))));
    }
  }
  std::set<std::string, std::less<>> rules;
  for (const RegleCorrection& rule : compiler.Rules()) {
    rules.insert(rule.nom);
    // For a name without a slash, npos + 1 wraps to 0, so the whole name is inserted again and the
    // set ignores it.
    rules.insert(rule.nom.substr(rule.nom.find('/') + 1));
  }
  std::set<std::string, std::less<>> unnamed;
  for (const GenreRappel kind : kKinds) {
    for (const std::string_view name : compiler.UnusedCallbacks(kind)) {
      CallbackStanding& callback = callbacks_.emplace_back();
      callback.kind = kind;
      callback.name = name;
      // The names come from the registry that filled `topicOf`; a name absent from it would throw.
      callback.topic = topicOf.at(callback.name);
      callback.callers = live.Callers(name);
      unnamed.insert(callback.name);
    }
  }

  std::map<std::string, std::map<std::string, Line, std::less<>>> files;  // by topic, then by callback
  // A set, so that each file is read once however many callbacks its topic has.
  std::set<std::string> topics;
  for (const CallbackStanding& callback : callbacks_) topics.insert(callback.topic);
  for (const std::string& topic : topics) {
    const std::optional<std::string> text = read(topic);
    if (!text) {
      // Every topic has its file now, so one without is a topic that is new, or a file that went missing.
      withoutFile_.push_back(topic);
      faults_.push_back(topic + ".standings: no such file, and some callbacks of " + topic + " are named by no rule");
      // The topic gets no entry in `files`, so the loop over the callbacks below passes over them
      // and a missing file is reported once, not for each callback.
      continue;
    }
    // Made even when the file has no usable line; its callbacks are then reported below as having
    // no standing.
    auto& lines = files[topic];
    const std::vector<std::string_view> all = Lines(*text);
    for (std::size_t number = 0; number < all.size(); ++number) {
      // Blank lines and comments count, so the number is that of the line in the file.
      const std::string place = fmt::format("{}.standings:{}", topic, number + 1);
      const std::string_view line = all[number];
      if (Trim(line).empty() || Trim(line).starts_with('#')) continue;
      const std::vector<std::string_view> fields = Split(line, '\t');
      const auto fault = [&](const std::string& what) { faults_.push_back(place + ": " + what); };
      if (fields.size() < 2 || fields.size() > 3) {
        fault("a line is `callback<TAB>standing<TAB>detail`");
        continue;
      }
      const std::string name(Trim(fields[0]));
      Line entry{std::string(Trim(fields[1])), fields.size() == 3 ? std::string(Trim(fields[2])) : "", place};
      const auto registered = topicOf.find(name);
      if (registered == topicOf.end()) {
        fault(name + " is registered by no topic");
      } else if (registered->second != topic) {
        fault(name + " belongs to " + registered->second + ".standings");
      } else if (!unnamed.contains(name)) {
        // Catches a standing that has become stale because a rule now uses the callback.
        fault("a rule names " + name + " now: it needs no standing");
      } else if (!lines.emplace(name, entry).second) {
        fault(name + " stands twice");
      }
    }
  }

  // Wants a figure: "1 false alarm" and "12 false alarms" match, "some false alarms" does not.
  static const std::regex kCount(R"(\b\d+ false alarms?\b)");
  for (CallbackStanding& callback : callbacks_) {
    const auto file = files.find(callback.topic);
    if (file == files.end()) continue;
    const auto line = file->second.find(callback.name);
    if (line == file->second.end()) {
      faults_.push_back(callback.topic + ".standings: " + callback.name + " has no standing");
      continue;
    }
    const Line& entry = line->second;
    // Copied before the checks, so Callbacks() shows what the file says even when it is at fault.
    callback.standing = entry.standing;
    callback.detail = entry.detail;
    const auto fault = [&](const std::string& what) {
      faults_.push_back(entry.place + ": " + callback.name + " " + what);
    };
    if (entry.standing == kCalled) {
      if (callback.callers.empty()) fault("is called by no live code");
    } else if (entry.standing == kLeftOut) {
      if (!std::regex_search(entry.detail, kCount)) {
        fault("is left out: say how many false alarms it raised on the prose (\"12 false alarms\")");
      }
    } else if (entry.standing == kTrueOfNothing) {
      bool empty = false;
      // One blank piece between separators is enough for a fault, even if the other sentences are
      // there.
      for (const std::string_view sentence : Split(entry.detail, kSentenceSeparator)) empty |= Trim(sentence).empty();
      if (empty) fault("is true of nothing: give the sentences tried, separated by \" | \"");
    } else if (entry.standing == kInline) {
      const std::vector<std::string_view> named = Words(entry.detail);
      if (named.empty()) fault("stands inline: name the rules");
      for (std::string_view rule : named) {
        // Allows a list with commas: "first, second" names first and second.
        if (rule.ends_with(',')) rule.remove_suffix(1);
        if (!rules.contains(rule)) fault("stands inline in " + std::string(rule) + ", which is no rule");
      }
    } else {
      fault("has an unknown standing `" + entry.standing + "`: called, left-out, true-of-nothing or inline");
    }
  }
}

std::vector<std::string> Standings::TrueOfSomething(RuleTrial& trial, const RegistreFonctionsRegles& registry) const {
  std::vector<std::string> faults;
  for (const CallbackStanding& callback : callbacks_) {
    // Actions and messages with this standing are passed over; only a condition can be run on a
    // sentence.
    if (callback.standing != kTrueOfNothing || callback.kind != GenreRappel::Condition) continue;
    const FonctionCondition condition = registry.Cherche(GenreRappel::Condition, callback.name).condition;
    for (const std::string_view sentence : Split(callback.detail, kSentenceSeparator)) {
      // The words on which the condition holds. None confirms the standing; otherwise the sentence
      // gives one fault, which quotes the first word.
      const std::vector<ChaineN> words = trial.WordsWhere(condition, DepuisUtf8(Trim(sentence)));
      if (words.empty()) continue;
      faults.push_back(fmt::format("{}.standings: {} is true of nothing, but holds on \"{}\" in \"{}\"", callback.topic,
                                   callback.name, VersUtf8(words.front()), Trim(sentence)));
    }
  }
  return faults;
}

// The live-caller analysis over the code below `sourceFolder`, for the callbacks that the rules name.
LiveCallers AnalyseCallers(const RuleCompiler& compiler, const std::string& sourceFolder) {
  std::set<std::string, std::less<>> named;
  for (const GenreRappel kind : {GenreRappel::Condition, GenreRappel::Action, GenreRappel::Message}) {
    const std::vector<std::string_view> unused = compiler.UnusedCallbacks(kind);
    for (const std::string_view name : compiler.Registry().DonneNoms(kind)) {
      // `named` holds names without their kind, so a name that rules use as a condition is in it
      // even if the action of that name is unused.
      if (std::find(unused.begin(), unused.end(), name) == unused.end()) named.emplace(name);
    }
  }
  return LiveCallers(LiveCallers::Read(sourceFolder), named);
}

Standings ReadStandings(const RuleCompiler& compiler, const LiveCallers& live, const std::string& rulesFolder) {
  // The reader borrows `rulesFolder`, which is enough because the constructor calls it and does
  // not keep it.
  return Standings(compiler, live, [&rulesFolder](const std::string& topic) -> std::optional<std::string> {
    const std::string path = rulesFolder + "/" + topic + ".standings";
    // A missing file gives nothing, an empty one gives empty text; the constructor reports the two
    // differently.
    if (!FichierExiste(path)) return std::nullopt;
    return ReadText(path);
  });
}

}  // namespace parlix::databuild
