// parlix-en marks: lists what the filtered views would highlight, and the mentions of attachments.
#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "host/sentence_loop.h"
#include "platform/core/preferences.h"
#include "platform/core/results/word_info.h"
#include "platform/core/text/sentence_cell.h"
#include "platform/core/views/host_filters.h"

namespace parlix::host {
namespace {

// Start and end in the line's text, and the filter's path.
using Mark = std::tuple<int, int, ChaineN>;

// Line, start and end (bytes in the line), filter and text, with tabs between them.
void PrintMark(const Line& line, LineCursor& cursor, const Mark& mark) {
  const auto& [start, end, filter] = mark;
  cursor.MoveTo(start);
  PrintLine(fmt::format("{}\t{}\t{}\t{}\t{}", cursor.Number(), cursor.Byte(), cursor.Byte() + cursor.Bytes(start, end),
                        VersUtf8(filter), Printable(SousVue(line.text, start, end - start))));
}

bool IsWord(const MotAnalyse& word) {
  return std::ranges::any_of(word.graphie, [](char16_t unit) { return UniCaractere::EstAlphanumerique(unit); });
}

// A sentence of more words than the settings allow, while their filter is on.
void MarkIfLong(const ResAnalyseImpl& result, std::vector<Mark>& marks) {
  const int limit = gReglagesLing.anglais->DonneSeuilPhrasesLongues();
  const Filtre* filter = FiltreStyle(typFiltreStyle::PhrasesLongues);
  if (limit <= 0 || !result.EstFiltreActif(filter)) return;
  const std::vector<MotAnalyse> words = result.DonneMotsAnalyses();
  if (std::ranges::count_if(words, IsWord) <= limit) return;
  const int start = result.DonneCellule().DebutPourHote();
  marks.emplace_back(start + words.front().debut, start + words.back().fin, filter->DonneChemin());
}

// A word that counts for repetition and shares a key with one of its own sentence, or of the sentence before, in the
// same paragraph: "The report was long. The report said little."
class Repetitions {
 public:
  void Mark(const Line& line, const ResAnalyseImpl& result, std::vector<host::Mark>& marks) {
    if (line.piece != piece_) before_.clear();
    piece_ = line.piece;
    std::vector<std::set<IdentMot>> seen = std::exchange(before_, {});
    const Filtre* filter = FiltreStyle(typFiltreStyle::Repetitions);
    if (!result.EstFiltreActif(filter) || result.DonnePhrases().empty()) return;
    const int start = result.DonneCellule().DebutPourHote();
    for (const Affiche& item : result.DonnePhrases().front().affiches) {
      if (item.mots.size() != 1 || !item.mots.front().info || !item.mots.front().info->AMarqueStyleF()) continue;
      const std::set<IdentMot> keys = item.mots.front().info->DonneClesRepetition(true);
      const bool repeats = std::ranges::any_of(seen, [&](const std::set<IdentMot>& other) {
        return std::ranges::any_of(keys, [&](const IdentMot& key) { return other.contains(key); });
      });
      if (repeats) marks.emplace_back(start + item.etendue.debut, start + item.etendue.fin, filter->DonneChemin());
      seen.push_back(keys);
      before_.push_back(keys);
    }
  }

 private:
  long piece_ = 0;
  std::vector<std::set<IdentMot>> before_;
};

class Marks {
 public:
  void Print(const Line& line, LineCursor& cursor, const ResAnalyseImpl& result) {
    const CellulePhrase& cell = result.DonneCellule();
    std::vector<Mark> marks;
    if (!result.DonnePhrases().empty()) {
      for (const BorneLumex& mark : result.DonnePhrases().front().bornesLumex) {
        if (!result.EstFiltreActif(mark.filtre)) continue;  // the settings have switched its view off
        marks.emplace_back(cell.DebutJetonPourHote(mark.debut), cell.FinJetonPourHote(mark.fin - 1),
                           mark.filtre->DonneChemin());
      }
    }
    MarkIfLong(result, marks);
    repetitions_.Mark(line, result, marks);
    for (const ChaineN& mention : result.DonneMentionsPieceJointe()) {
      const int start = cell.DebutPourHote() + Position(cell.DonneTexteTexteur(), mention);
      marks.emplace_back(start, start + mention.Longueur(), u"Attachment");
    }
    std::ranges::stable_sort(marks, [](const Mark& a, const Mark& b) { return std::get<0>(a) < std::get<0>(b); });
    for (const Mark& mark : marks) PrintMark(line, cursor, mark);
    found_ |= !marks.empty();
  }

  bool FoundAny() const { return found_; }

 private:
  Repetitions repetitions_;
  bool found_ = false;
};

int Run(ParlixAbs& module, const Arguments& arguments) {
  gPrefsLing.detecteMentionsPieceJointe = true;
  module.GreffeFiltres();
  Marks marks;
  const int status = PrintEachSentence(
      module, arguments.Text("file"), {},
      [&](const Line& line, LineCursor& cursor, const ResAnalyseImpl& result) { marks.Print(line, cursor, result); });
  return std::max(status, marks.FoundAny() ? kExitFindings : kExitSuccess);
}

const Command kMarks("marks",
                     "List the marks of the filtered views, long sentences and repetitions among them: line, start, "
                     "end, filter and text",
                     {Positional("file",
                                 "UTF-8 text, a paragraph a line (in .md files, up to a blank line); - for "
                                 "standard input")},
                     Run);

}  // namespace
}  // namespace parlix::host
