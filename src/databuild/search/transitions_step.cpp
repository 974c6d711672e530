// Compiles the slips that spelling recovery reads from a file.
#include <stdexcept>

#include "databuild/files.h"
#include "databuild/step.h"
#include "dictionary/search/recovery.h"
#include "platform/core/data_files.h"
#include "platform/tools/system.h"

namespace parlix::databuild {
namespace {

constexpr std::string_view kSource = "data/spelling/transitions.txt";

// False for a line that is not "PLACE LEVEL written>meant...".
bool ReadLine(std::string_view line, std::vector<TransitionProbabiliste>& transitions) {
  const std::vector<std::string_view> words = Words(line.substr(0, line.find('#')));
  if (words.empty()) return true;
  if (words.size() < 3 || (words[0] != "anywhere" && words[0] != "ending")) return false;
  if (words[1].size() != 1 || words[1] < "1" || words[1] > "4") return false;
  for (std::string_view slip : std::span(words).subspan(2)) {
    const std::vector<std::string_view> sides = Split(slip, '>');
    if (sides.size() != 2 || sides[0].empty()) return false;
    transitions.push_back({DepuisUtf8(sides[0]), DepuisUtf8(sides[1]), static_cast<std::uint8_t>(words[1][0] - '0'),
                           words[0] == "ending"});
  }
  return true;
}

void BuildTransitions(const StepContext& context) {
  const std::string text = ReadText(context.Source(kSource));
  std::vector<TransitionProbabiliste> transitions;
  int number = 0;
  for (std::string_view line : Lines(text)) {
    ++number;
    if (ReadLine(line, transitions)) continue;
    throw std::runtime_error(std::string(kSource) + ":" + std::to_string(number) +
                             ": PLACE LEVEL written>meant... is expected");
  }
  FluxSortie file;
  EcrisListesTransitions(file, transitions);
  EcrisFichier(context.Output(kNomListesTransitionsProbabilistes), file.Octets());
}

const Step kStep({.name = "transitions",
                  .inputs = {kSource, "src/databuild/search/transitions_step.cpp",
                             "src/dictionary/search/recovery.cpp"},
                  .run = BuildTransitions});

}  // namespace
}  // namespace parlix::databuild
