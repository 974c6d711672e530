// The parlix-en program: reads the command line and runs one command on the loaded module.
// CLI11 is slow to compile, so no other file includes it.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "host/command.h"
#include "host/start_up.h"
#include "platform/core/data_files.h"
#include "platform/tools/system.h"

namespace parlix::host {
namespace {

bool IsPositional(const Option& option) { return option.name[0] != '-'; }

// "check -- -notes.txt", "define -- -ism": after the command's name, "--" ends the options, and what follows it is the
// command's own arguments, whatever they begin with. The parser would hand "--" back to the program, which has no
// arguments of its own, so those arguments are taken off the command line before it parses the rest.
struct AfterMark {
  const Command* command = nullptr;
  std::vector<std::string> arguments;
};

AfterMark TakeArgumentsAfterMark(int& argc, char** argv) {
  AfterMark found;
  for (int rank = 1; rank < argc; ++rank) {
    const std::string_view argument = argv[rank];
    if (found.command) {
      if (argument != "--") continue;
      found.arguments.assign(argv + rank + 1, argv + argc);
      argc = rank;
      return found;
    }
    // The value of a common option ("--data check") is no command.
    const auto takesValue = [&](const Option& option) {
      return option.kind != Option::Kind::kFlag && argument == option.name;
    };
    if (std::ranges::any_of(CommonOptions(), takesValue)) {
      ++rank;
      continue;
    }
    const auto named = [&](const Command* command) { return argument == command->name; };
    if (const auto command = std::ranges::find_if(Command::All(), named); command != Command::All().end())
      found.command = *command;
  }
  return {};
}

// The command's positional arguments in order: each single one that the command line left empty takes one, and a
// list takes the rest.
void AddArgumentsAfterMark(const Command& command, std::vector<std::string> rest, Arguments& arguments) {
  for (const Option& option : command.options) {
    if (!IsPositional(option)) continue;
    std::vector<std::string> values = arguments.Texts(option.name);
    if (option.kind == Option::Kind::kMany) {
      values.insert(values.end(), rest.begin(), rest.end());
      rest.clear();
    } else if (values.empty() && !rest.empty()) {
      values.push_back(rest.front());
      rest.erase(rest.begin());
    }
    if (values.empty() && option.required) throw std::runtime_error(std::string(option.name) + " is required");
    if (!values.empty()) arguments.Set(option.name, std::move(values));
  }
  if (!rest.empty()) throw std::runtime_error("The following argument was not expected: " + rest.front());
}

void Declare(CLI::App& app, const std::vector<Option>& options, bool positionalsAfterMark = false) {
  for (const Option& option : options) {
    if (option.kind == Option::Kind::kFlag) {
      app.add_flag(option.name)->description(option.help);
      continue;
    }
    const bool required = option.required && !(positionalsAfterMark && IsPositional(option));
    CLI::Option* declared = app.add_option(option.name)->description(option.help)->required(required);
    declared->type_name(option.value);
    if (option.kind == Option::Kind::kOne) continue;
    declared->take_all();
    if (declared->get_positional()) declared->expected(0, -1)->allow_extra_args();
  }
}

void Collect(const CLI::App& app, const std::vector<Option>& options, Arguments& arguments) {
  for (const Option& option : options) {
    const CLI::Option* given = app.get_option(option.name);
    if (given->count() == 0) continue;
    if (option.isPath && std::ranges::count(given->results(), std::string()) > 0)
      throw std::runtime_error(std::string(option.name) + " takes a path, and an empty one names nothing");
    arguments.Set(option.name, given->results());
  }
}

// The program's release, and the data's: the seal that ends the manifest changes with every byte of the data.
std::string Version() {
  std::string data = "no data in " + DonneDossierDonnees();
  try {
    const std::string manifest = LisFichier(CheminDonnees(kNomManifeste));
    const std::size_t seal = manifest.rfind("end ");
    if (seal != std::string::npos) {
      data = "data " + std::string(manifest.substr(seal + 4, manifest.find('\n', seal) - seal - 4)) + " in " +
             DonneDossierDonnees();
    }
  } catch (const std::exception&) {
  }
  return std::string("parlix-en ") + PARLIX_RELEASE + " (module interface " + std::to_string(kVersionParlix) + ")\n" +
         data;
}

int Run(int argc, char** argv) {
  CLI::App app("Checks English text and serves its dictionaries.", "parlix-en");
  app.set_version_flag("--version", Version);
  app.require_subcommand(0, 1)->fallthrough();
  app.footer(
      "Exit status: 0 when nothing was found, 1 when something was found or when a look-up found nothing, 2 on a "
      "failure; check gives 0 when its findings are all notes (alerts that propose no change), and check --fix, "
      "which writes the corrected text, gives 0 or 2.");
  Declare(app, CommonOptions());
  const AfterMark afterMark = TakeArgumentsAfterMark(argc, argv);
  for (const Command* command : Command::All()) {
    Declare(*app.add_subcommand(command->name, command->help), command->options, command == afterMark.command);
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return app.exit(request);  // --help or --version
  }
  for (const Command* command : Command::All()) {
    if (!app.got_subcommand(command->name)) continue;
    Arguments arguments;
    Collect(app, CommonOptions(), arguments);
    Collect(*app.get_subcommand(command->name), command->options, arguments);
    if (command == afterMark.command) AddArgumentsAfterMark(*command, afterMark.arguments, arguments);
    // personal reads and writes the file itself, and names each damaged line as it keeps it.
    const bool searchesPersonalWords = std::string_view(command->name) != "personal";
    return command->run(StartModule(arguments, searchesPersonalWords), arguments);
  }
  throw std::runtime_error("no command given; try 'parlix-en --help'");
}

// Once all is written, the system takes back the memory of the module in one step: freeing its rules, dictionaries and
// caches object by object takes longer than checking a short file. A sanitized build frees them, so that its check of
// leaks sees the module's memory, and a build that records a profile writes it on the way out.
int Finish(int status) {
#if defined(PARLIX_SANITIZED) || defined(PARLIX_PROFILING)
  return status;
#else
  std::fflush(stderr);
  std::_Exit(status);
#endif
}

}  // namespace
}  // namespace parlix::host

int main(int argc, char** argv) {
  using namespace parlix::host;
  // A reader that has seen enough and closed the pipe ("check big.txt | head -1") ends the program quietly, as it ends
  // any command-line tool: the signal's default.
  std::signal(SIGPIPE, SIG_DFL);
  try {
    const int status = Run(argc, argv);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return Finish(status);
    PrintError("cannot write to standard output");
  } catch (const std::exception& error) {
    PrintError(error.what());
  }
  return Finish(kExitFailure);
}
