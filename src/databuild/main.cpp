// parlix-databuild: compiles the data files, and trains and measures the models.
#include <fmt/core.h>

#include <exception>

#include "databuild/step.h"

namespace parlix::databuild {
namespace {

const Command kBuild("build", "SOURCE-FOLDER DATA-FOLDER", [](const Command::Arguments& arguments) {
  if (arguments.size() != 2) throw std::invalid_argument("build takes the source folder and the data folder");
  BuildData(arguments[0], arguments[1]);
  return 0;
});

}  // namespace
}  // namespace parlix::databuild

// The try block covers the whole function, so whatever exception a command throws ends as a
// message and status 2, the same status as for an unknown or absent command.
int main(int argc, char** argv) try {
  using parlix::databuild::Commands;
  for (const auto* command : Commands()) {
    // Testing argc first keeps argv + 2 within the array. The command gets only what follows its
    // name: "build a b" passes two arguments.
    if (argc > 1 && command->name == argv[1]) return command->run({argv + 2, argv + argc});
  }
  for (const auto* command : Commands()) fmt::print(stderr, "parlix-databuild {} {}\n", command->name, command->usage);
  return 2;
} catch (const std::exception& error) {
  fmt::print(stderr, "parlix-databuild: {}\n", error.what());
  return 2;
}
