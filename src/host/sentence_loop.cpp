/*
 * Takes a text line by line, cuts each line's paragraphs into sentences, and hands each analysis
 * to the caller's printer. One analyser serves the whole run. A failure throws out of the inner
 * loop, so it costs the rest of its line but not the lines after it.
 */
#include "host/sentence_loop.h"

#include <fmt/core.h>

#include "host/start_up.h"
#include "platform/core/results/analyser.h"
#include "platform/core/text/cut_text.h"

namespace parlix::host {
namespace {

void PrintSentences(AnalyseurAbs& analyser, LineInContext input, const CtrlCorr::Options& options,
                    const SentencePrinter& print) {
  if (!input.line->isUtf8) throw std::runtime_error("not valid UTF-8");
  const TexteDecoupay text(std::move(input.paragraphs));
  LineCursor cursor(*input.line);
  for (int rank = 0; rank < text.DonneNbCellules(); ++rank) {
    const CellulePhrase& cell = *text.DonneCellule(rank);
    // The text that was cut can hold other paragraphs too; only the sentences of this line's own
    // are analysed.
    if (cell.DonneNoParagraphe() != input.position) continue;
    CtrlCorr control(options);
    analyser.Reinitialise();
    const std::unique_ptr<ResAnalyseImpl> result = analyser.Analyse(&control, cell.DonneSegment());
    if (result->EstAnalysePartielle()) throw std::runtime_error("the analysis failed: " + result->DonneCauseEchec());
    print(*input.line, cursor, *result);
  }
}

}  // namespace

int PrintEachSentence(ParlixAbs& module, const std::string& path, const CtrlCorr::Options& options,
                      const SentencePrinter& print) {
  LineReader reader(path);
  LoadAnalysisData(module);
  const std::unique_ptr<AnalyseurAbs> analyser(module.CreeAnalyseur());
  int status = kExitSuccess;
  while (std::optional<LineInContext> input = reader.Next()) {
    // Copied first: the call below moves the input away, and the catch still needs the number.
    const long number = input->line->number;
    try {
      PrintSentences(*analyser, std::move(*input), options, print);
    } catch (const std::exception& error) {
      PrintError(fmt::format("{}:{}: {}", path == "-" ? "<stdin>" : path, number, error.what()));
      status = kExitFailure;
    }
    if (std::ferror(stdout)) return kExitFailure;  // main reports it
  }
  return status;
}

}  // namespace parlix::host
