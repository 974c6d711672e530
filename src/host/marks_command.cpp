// parlix-en marks: lists what the filtered views would highlight, and the mentions of attachments.
#include <fmt/core.h>

#include <algorithm>

#include "host/sentence_loop.h"
#include "platform/core/preferences.h"
#include "platform/core/text/sentence_cell.h"

namespace parlix::host {
namespace {

// Line, start and end (bytes in the line), filter and text, with tabs between them.
void PrintMark(const Line& line, LineCursor& cursor, int start, int end, Vue filter) {
  cursor.MoveTo(start);
  PrintLine(fmt::format("{}\t{}\t{}\t{}\t{}", cursor.Number(), cursor.Byte(), cursor.Byte() + cursor.Bytes(start, end),
                        VersUtf8(filter), Printable(SousVue(line.text, start, end - start))));
}

void PrintResult(const Line& line, LineCursor& cursor, const ResAnalyseImpl& result) {
  const CellulePhrase& cell = result.DonneCellule();
  BornesLumex marks = result.DonnePhrases().empty() ? BornesLumex() : result.DonnePhrases().front().bornesLumex;
  std::stable_sort(marks.begin(), marks.end(), [](const auto& a, const auto& b) { return a.debut < b.debut; });
  for (const BorneLumex& mark : marks) {
    if (!result.EstFiltreActif(mark.filtre)) continue;  // the settings have switched its view off
    PrintMark(line, cursor, cell.DebutJetonPourHote(mark.debut), cell.FinJetonPourHote(mark.fin - 1),
              mark.filtre->DonneChemin());
  }
  for (const ChaineN& mention : result.DonneMentionsPieceJointe()) {
    const int start = cell.DebutPourHote() + Position(cell.DonneTexteTexteur(), mention);
    PrintMark(line, cursor, start, start + mention.Longueur(), u"Attachment");
  }
}

int Run(ParlixAbs& module, const Arguments& arguments) {
  gPrefsLing.detecteMentionsPieceJointe = true;
  module.GreffeFiltres();
  return PrintEachSentence(module, arguments.Text("file"), {}, PrintResult);
}

const Command kMarks("marks", "List the marks of the filtered views: line, start, end, filter and text",
                     {Positional("file", "UTF-8 text, a paragraph a line; - for standard input")}, Run);

}  // namespace
}  // namespace parlix::host
