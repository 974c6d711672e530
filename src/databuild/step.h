// The steps that compile the data files, and the other commands of parlix-databuild (trainers, measures).
// Each is a global in its own source file:
//
//   const Step kStep({.name = "spellings", .inputs = {"src/databuild/spellings"}, .packages = {"scowl"},
//                     .after = {"dictionary"}, .run = BuildSpellings});
//
// What a step writes is cached outside the build folder, under a fingerprint of all that it declares. So it must
// declare everything that shapes its bytes, the source of its writers included.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace parlix::databuild {

struct StepContext {
  // A file or folder of the repository, such as "data/lexicon".
  std::string Source(std::string_view path) const { return sourceFolder + "/" + std::string(path); }
  // Where the step writes a data file.
  std::string Output(std::string_view name) const { return outputFolder + "/" + std::string(name); }

  std::string sourceFolder;
  std::string outputFolder;  // empty at first
  std::string dataFolder;    // holds the files of the earlier steps, and is the module's current data folder
};

// In `after`: the step comes after all the others.
inline constexpr std::string_view kEveryStep = "*";

struct StepDefinition {
  std::string_view name;
  std::vector<std::string_view> inputs = {};    // files and folders of the repository
  std::vector<std::string_view> packages = {};  // of data/sources.list, as PackageFolder names them
  std::vector<std::string_view> after = {};     // the steps whose files it reads
  void (*run)(const StepContext&);              // fails by throwing
};

struct Step {
  explicit Step(StepDefinition definition);
};

// `parlix-databuild NAME ARGUMENTS...`. The module's data folder is "data" beside the program.
struct Command {
  using Arguments = std::vector<std::string>;
  Command(std::string_view name, std::string_view usage, int (*run)(const Arguments&));

  std::string_view name;
  std::string_view usage;
  int (*run)(const Arguments&);
};

const std::vector<const Command*>& Commands();

// Runs the steps that are not in the cache, and brings the data folder up to date.
void BuildData(const std::string& sourceFolder, const std::string& dataFolder);

// Where a package of open data is unpacked: "scowl", "brill", "zxcvbn-ts-language-en" for @zxcvbn-ts/language-en.
std::string PackageFolder(std::string_view package);

}  // namespace parlix::databuild
