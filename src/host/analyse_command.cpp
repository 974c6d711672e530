// parlix-en analyse: shows the tag, the chunk and the head of each word.
#include <fmt/core.h>

#include "host/sentence_loop.h"

namespace parlix::host {
namespace {

void PrintNodes(const Line&, LineCursor&, const ResAnalyseImpl& result) {
  // Raised before it is printed, so the words of each result are numbered from 1.
  int number = 0;
  for (NoeudAnalyse& node : result.DonneSyntaxe()) {
    PrintLine(fmt::format("{}\t{}\t{}\t{}\t{}\t{}", ++number, Printable(node.mot), node.tag, node.chunk, node.tete,
                          node.relation));
  }
  // Ends each result with an empty line, even one without nodes.
  PrintLine("");
}

int Run(ParlixAbs& module, const Arguments& arguments) {
  return PrintEachSentence(module, arguments.Text("file"), {.sansCorrection = true}, PrintNodes);
}

// The positional's name must stay the "file" that Run asks for.
const Command kAnalyse(
    "analyse", "Show the words of a text: number, word, tag, chunk, head and relation",
    {Positional("file", "UTF-8 text, a paragraph a line (in .md files, up to a blank line); - for standard input")},
    Run);

}  // namespace
}  // namespace parlix::host
