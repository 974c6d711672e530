// parlix-en marks: lists what the filtered views would highlight, and the mentions of attachments.
#include <fmt/core.h>

#include <algorithm>

#include "host/command.h"
#include "host/line_reader.h"
#include "host/start_up.h"
#include "platform/core/preferences.h"
#include "platform/core/results/analyser.h"
#include "platform/core/results/result.h"
#include "platform/core/text/cut_text.h"

namespace parlix::host {
namespace {

// Line, start and end (bytes in the line), filter and text, with tabs between them.
void PrintMark(const Line& line, int start, int end, Vue filter) {
  const std::size_t offset = line.before.size() + VersUtf8(SousVue(line.text, 0, start)).size();
  ChaineN text = SousVue(line.text, start, end - start);
  const std::string bytes = VersUtf8(text.Remplace(u'\t', u' '));
  PrintLine(fmt::format("{}\t{}\t{}\t{}\t{}", line.number, offset, offset + bytes.size(), VersUtf8(filter), bytes));
}

void PrintResult(const Line& line, const ResAnalyseImpl& result) {
  const CellulePhrase& cell = result.DonneCellule();
  BornesLumex marks = result.DonnePhrases().empty() ? BornesLumex() : result.DonnePhrases().front().bornesLumex;
  std::stable_sort(marks.begin(), marks.end(), [](const auto& a, const auto& b) { return a.debut < b.debut; });
  for (const BorneLumex& mark : marks) {
    PrintMark(line, cell.DebutJetonPourHote(mark.debut), cell.FinJetonPourHote(mark.fin - 1),
              mark.filtre->DonneChemin());
  }
  for (const ChaineN& mention : result.DonneMentionsPieceJointe()) {
    const int start = cell.DebutPourHote() + Position(cell.DonneTexteTexteur(), mention);
    PrintMark(line, start, start + mention.Longueur(), u"Attachment");
  }
}

void PrintMarks(AnalyseurAbs& analyser, LineInContext input) {
  if (!input.line->isUtf8) throw std::runtime_error("not valid UTF-8");
  const TexteDecoupay text(std::move(input.paragraphs));
  for (int rank = 0; rank < text.DonneNbCellules(); ++rank) {
    const CellulePhrase& cell = *text.DonneCellule(rank);
    if (cell.DonneNoParagraphe() != input.position) continue;
    CtrlCorr control;
    analyser.Reinitialise();
    const std::unique_ptr<ResAnalyseImpl> result = analyser.Analyse(&control, cell.DonneSegment());
    if (result->EstAnalysePartielle()) throw std::runtime_error("the analysis failed: " + result->DonneCauseEchec());
    PrintResult(*input.line, *result);
  }
}

int Run(ParlixAbs& module, const Arguments& arguments) {
  const std::string path = arguments.Text("file");
  LineReader reader(path);
  RequireSoundData();
  gPrefsLing.detecteMentionsPieceJointe = true;
  module.GreffeFiltres();
  module.PrechargeEnArrierePlan();
  module.ChargeDonnees();
  const std::unique_ptr<AnalyseurAbs> analyser(module.CreeAnalyseur());
  int status = kExitSuccess;
  while (std::optional<LineInContext> input = reader.Next()) {
    const long number = input->line->number;
    try {
      PrintMarks(*analyser, std::move(*input));
    } catch (const std::exception& error) {
      PrintError(fmt::format("{}:{}: {}", path == "-" ? "<stdin>" : path, number, error.what()));
      status = kExitFailure;
    }
  }
  return status;
}

const Command kMarks("marks", "List the marks of the filtered views: line, start, end, filter and text",
                     {Positional("file", "UTF-8 text, a paragraph a line; - for standard input")}, Run);

}  // namespace
}  // namespace parlix::host
