// parlix-en analyse: shows the tag, the chunk and the head of each word.
#include <fmt/core.h>

#include "host/command.h"
#include "host/line_reader.h"
#include "host/start_up.h"
#include "platform/core/results/analyser.h"
#include "platform/core/results/result.h"
#include "platform/core/text/cut_text.h"

namespace parlix::host {
namespace {

void PrintSentences(AnalyseurAbs& analyser, LineInContext input) {
  if (!input.line->isUtf8) throw std::runtime_error("not valid UTF-8");
  const TexteDecoupay text(std::move(input.paragraphs));
  for (int rank = 0; rank < text.DonneNbCellules(); ++rank) {
    const CellulePhrase& cell = *text.DonneCellule(rank);
    if (cell.DonneNoParagraphe() != input.position) continue;
    CtrlCorr control({.sansCorrection = true});
    analyser.Reinitialise();
    int number = 0;
    for (NoeudAnalyse& node : analyser.Analyse(&control, cell.DonneSegment())->DonneSyntaxe()) {
      PrintLine(fmt::format("{}\t{}\t{}\t{}\t{}\t{}", ++number, VersUtf8(node.mot.Remplace(u'\t', u' ')), node.tag,
                            node.chunk, node.tete, node.relation));
    }
    PrintLine("");
  }
}

int Run(ParlixAbs& module, const Arguments& arguments) {
  const std::string path = arguments.Text("file");
  LineReader reader(path);
  RequireSoundData();
  module.PrechargeEnArrierePlan();
  module.ChargeDonnees();
  const std::unique_ptr<AnalyseurAbs> analyser(module.CreeAnalyseur());
  int status = kExitSuccess;
  while (std::optional<LineInContext> input = reader.Next()) {
    const long number = input->line->number;
    try {
      PrintSentences(*analyser, std::move(*input));
    } catch (const std::exception& error) {
      PrintError(fmt::format("{}:{}: {}", path == "-" ? "<stdin>" : path, number, error.what()));
      status = kExitFailure;
    }
  }
  return status;
}

const Command kAnalyse("analyse", "Show the words of a text: number, word, tag, chunk, head and relation",
                       {Positional("file", "UTF-8 text, a paragraph a line; - for standard input")}, Run);

}  // namespace
}  // namespace parlix::host
