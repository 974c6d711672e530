/*
 * Collects the steps and commands that global objects register at start-up, and brings the data
 * folder up to date from the steps. BuildData hands each step to a Builder, which first builds the
 * steps it comes after, then hashes their fingerprints and the step's own inputs into the name of
 * its cached result. A result missing from the cache is compiled; either way its files are
 * installed in the data folder, where later steps read them. Files that no step provided are
 * removed before the manifest is written.
 */
#include "databuild/step.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "databuild/files.h"
#include "platform/core/data_files.h"
#include "platform/tools/file_check.h"
#include "platform/tools/system.h"

namespace parlix::databuild {
namespace {

namespace fs = std::filesystem;

// Every data file is made of these.
constexpr std::string_view kCommonInputs[] = {"src/platform/tools/stream.cpp", "src/platform/tools/automaton.cpp",
                                              "src/platform/tools/numbered_lists.cpp", "src/platform/tools/huffman.cpp",
                                              "cmake/character_table.cpp"};
// Enough to go back and forth between branches.
constexpr std::size_t kResultsKeptPerStep = 12;

// Local to the function, so that the map exists when a global Step of any source file registers,
// whatever order the globals are constructed in. Its keys are views: the names must outlive it, as
// literals do.
std::map<std::string_view, StepDefinition>& Steps() {
  static std::map<std::string_view, StepDefinition> steps;
  return steps;
}

std::vector<const Command*>& CommandList() {
  static std::vector<const Command*> commands;
  return commands;
}

fs::path CacheFolder() {
  // An empty XDG_CACHE_HOME counts as unset.
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return fs::path(cache) / "parlix-en";
  if (const char* home = std::getenv("HOME")) return fs::path(home) / ".cache/parlix-en";
  throw std::runtime_error("neither XDG_CACHE_HOME nor HOME is set");
}

void ForgetOldResults(const fs::path& stepFolder) {
  std::vector<std::pair<fs::file_time_type, fs::path>> results;
  for (const auto& entry : fs::directory_iterator(stepFolder)) {
    if (entry.is_directory()) results.emplace_back(entry.last_write_time(), entry.path());
  }
  // Newest first: with 13 results, index 12 is the one unused for longest, and goes. Provide
  // renews a result's time at each use.
  std::sort(results.rbegin(), results.rend());
  for (std::size_t i = kResultsKeptPerStep; i < results.size(); ++i) {
    fs::remove_all(results[i].second);
    fs::remove(results[i].second.native() + ".lock");
  }
}

class Builder {
 public:
  Builder(const std::string& sourceFolder, const std::string& dataFolder)
      : sourceFolder_(sourceFolder), dataFolder_(dataFolder) {}

  // Gives the step's fingerprint.
  const std::string& Build(std::string_view name) {
    const auto found = Steps().find(name);
    if (found == Steps().end()) throw std::runtime_error(fmt::format("there is no step \"{}\"", name));
    // An empty fingerprint marks a step whose earlier steps are still being built, so meeting one
    // again means a cycle. The iterator stays valid while the recursion adds entries to the map.
    const auto [fingerprint, isNew] = fingerprints_.try_emplace(name);
    if (!isNew && fingerprint->second.empty()) throw std::runtime_error(fmt::format("\"{}\" comes after itself", name));
    if (isNew) {
      fingerprint->second = BuildEarlierAndFingerprint(found->second);
      Provide(found->second, CacheFolder() / "steps" / name / fingerprint->second);
    }
    return fingerprint->second;
  }

  void RemoveStrayFiles() const {
    for (const std::string& file : ListFiles(dataFolder_)) {
      if (!provided_.contains(file)) fs::remove(file);
    }
  }

 private:
  std::string BuildEarlierAndFingerprint(const StepDefinition& step) {
    std::string description;
    // Building the earlier steps here also installs their files, which this step's run reads.
    // Their fingerprints enter the description, so a change in one reaches the steps after it.
    for (std::string_view earlier : step.after) {
      if (earlier != kEveryStep) description += Build(earlier);
      for (const auto& [other, definition] : Steps()) {
        if (earlier == kEveryStep && other != step.name) description += Build(other);
      }
    }
    for (std::string_view input : kCommonInputs) description += DescribeInput(input);
    for (std::string_view input : step.inputs) description += DescribeInput(input);
    for (std::string_view package : step.packages) description += LisFichier(PackageFolder(package) + "/.fetched");
    return Digest(description);
  }

  std::string DescribeInput(std::string_view input) const {
    const std::string path = sourceFolder_ / input;
    std::string description;
    for (const std::string& file : fs::is_directory(path) ? ListFiles(path) : std::vector{path}) {
      // A file found in a folder adds its path within that folder, so a rename changes the
      // fingerprint but the location of the sources does not.
      description += file.substr(path.size()) + Digest(FichierMMap(file).Octets());
    }
    return description;
  }

  static std::string Digest(std::string_view bytes) {
    return fmt::format("{:016x}", std::hash<std::string_view>()(bytes));
  }

  void Provide(const StepDefinition& step, const fs::path& result) {
    fs::create_directories(result.parent_path());
    // Held over the check, the run and the installation, so that two builds do not compile the
    // same result at once.
    const VerrouFichier lock(result.native() + ".lock");
    if (!fs::exists(result)) Run(step, result);
    fs::last_write_time(result, fs::file_time_type::clock::now());
    for (const std::string& file : ListFiles(result)) Install(file, dataFolder_ / fs::relative(file, result));
  }

  void Run(const StepDefinition& step, const fs::path& result) const {
    fmt::print("Compiling data: {}\n", step.name);
    std::fflush(stdout);
    const std::int64_t start = DonneTempsAbsolu(10);
    // Only the rename below gives a result its final name, so a step that throws leaves nothing
    // that Provide would take for finished.
    const std::string unfinished = result.native() + ".unfinished";
    fs::remove_all(unfinished);
    fs::create_directories(unfinished);
    step.run({sourceFolder_, unfinished, dataFolder_});
    fs::rename(unfinished, result);
    ForgetOldResults(result.parent_path());
    fmt::print("Compiled {} in {:.1f} s\n", step.name, static_cast<double>(DonneTempsAbsolu(10) - start) / 10);
  }

  // The old file is unlinked, not overwritten: a running checker may have it mapped.
  void Install(const fs::path& from, const fs::path& to) {
    // Noted even when the file is already up to date, or RemoveStrayFiles would delete it.
    provided_.insert(to);
    if (fs::exists(to) && fs::file_size(to) == fs::file_size(from) &&
        fs::last_write_time(to) == fs::last_write_time(from)) {
      return;
    }
    fs::create_directories(to.parent_path());
    fs::remove(to);
    fs::copy_file(from, to);
    // The copy has a time of its own; without this the comparison above would fail at the next
    // build.
    fs::last_write_time(to, fs::last_write_time(from));
  }

  fs::path sourceFolder_;
  fs::path dataFolder_;
  std::map<std::string_view, std::string> fingerprints_;
  std::set<std::string> provided_;
};

}  // namespace

Step::Step(StepDefinition definition) { Steps().emplace(definition.name, definition); }

Command::Command(std::string_view name, std::string_view usage, int (*run)(const Arguments&))
    : name(name), usage(usage), run(run) {
  CommandList().push_back(this);
}

const std::vector<const Command*>& Commands() { return CommandList(); }

void BuildData(const std::string& sourceFolder, const std::string& dataFolder) {
  fs::create_directories(dataFolder);
  MetsDossierDonnees(dataFolder);
  Builder builder(sourceFolder, dataFolder);
  // Goes by name; Build itself puts earlier steps first, and returns the known fingerprint of a
  // step already built.
  for (const auto& [name, definition] : Steps()) builder.Build(name);
  builder.RemoveStrayFiles();
  VerificationGrimoires::EcrisManifeste(dataFolder, kNomManifeste);
}

std::string PackageFolder(std::string_view package) { return CacheFolder() / "sources" / package; }

}  // namespace parlix::databuild
