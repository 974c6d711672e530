// How a command of the program is declared. Each has a file of its own, with one global:
//
//   const Command kDefine("define", "Show the definitions of a word",
//                         {Positional("word", "The word"), Flag("--xml", "Print the page as XML")}, Run);
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/module_interface.h"

namespace parlix::host {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFindings = 1;
inline constexpr int kExitFailure = 2;

struct Option {
  enum class Kind { kFlag, kOne, kMany };
  const char* name;  // "--name", or a bare word for a positional argument
  const char* help;
  Kind kind;
  bool required;
  const char* value = "TEXT";  // what --help shows after the name: --jobs N
  bool isPath = false;         // an empty value names no file, and is refused rather than read as the default
};

constexpr Option Flag(const char* name, const char* help) { return {name, help, Option::Kind::kFlag, false}; }
constexpr Option Value(const char* name, const char* help, const char* value = "TEXT") {
  return {name, help, Option::Kind::kOne, false, value};
}
// A file or folder: `--data ''` is refused, not taken for the default.
constexpr Option PathValue(const char* name, const char* help, const char* value) {
  return {name, help, Option::Kind::kOne, false, value, true};
}
constexpr Option Repeated(const char* name, const char* help, const char* value = "TEXT") {
  return {name, help, Option::Kind::kMany, false, value};
}
constexpr Option Positional(const char* name, const char* help) { return {name, help, Option::Kind::kOne, true}; }
// One or more, without a name.
constexpr Option Positionals(const char* name, const char* help, const char* value = "TEXT") {
  return {name, help, Option::Kind::kMany, true, value};
}

// What the command line gave, by option name.
class Arguments {
 public:
  void Set(const std::string& name, std::vector<std::string> values) { given_[name] = std::move(values); }

  bool Has(const std::string& name) const { return given_.contains(name); }
  std::string Text(const std::string& name, const std::string& otherwise = {}) const;
  std::vector<std::string> Texts(const std::string& name) const;
  // These two throw on text that is not UTF-8, or not a whole number within the bounds.
  ChaineN Word(const std::string& name) const;
  // The words given, one space apart: a phrase may come quoted or as several arguments.
  ChaineN Phrase(const std::string& name) const;
  int Number(const std::string& name, int otherwise, int lowest, int highest) const;

 private:
  std::map<std::string, std::vector<std::string>> given_;
};

struct Command {
  // Gets the module initialised, with the common options applied, and returns the exit status.
  // An exception becomes one line on standard error and kExitFailure.
  using Run = int (*)(ParlixAbs& module, const Arguments& arguments);

  Command(const char* name, const char* help, std::vector<Option> options, Run run);

  // Sorted by name.
  static const std::vector<const Command*>& All();

  const char* name;
  const char* help;
  std::vector<Option> options;
  Run run;
};

// Throws on text that is not UTF-8.
ChaineN Decode(const std::string& argument);

// The user's text as it may reach a terminal: every control character, C1 ones included, and every mark that reorders
// bidirectional text becomes a space.
std::string Printable(Vue text);

// Writes a line to standard output.
void PrintLine(std::string_view utf8);
void PrintLine(Vue text);
// Writes "parlix-en: " and the message, as one line, to standard error.
void PrintError(std::string_view message);

}  // namespace parlix::host
