// Any bytes, read as a Markdown document line by line, some lines in pieces: every byte comes out once and in order,
// each character of prose maps into its paragraph's source, and a paragraph rebuilt without a correction is the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/markdown_reader.h"

namespace parlix {
namespace {

// Small, so that the fuzzer's inputs reach the lines read in pieces.
constexpr std::size_t kPieceBytes = 200;

void Exige(bool condition) {
  if (!condition) std::abort();
}

void Eprouve(const host::Line& line) {
  Exige(line.codeTexts != nullptr);
  if (!line.prose) return;
  const host::Prose& prose = *line.prose;
  const int length = prose.source.Longueur();
  Exige(prose.from.size() == line.text.size() && prose.to.size() == line.text.size());
  Exige(prose.isBreak.size() == line.text.size() && prose.isCode.size() == line.text.size());
  Exige(prose.end >= 0 && prose.end <= length);
  int previous = 0;
  for (std::size_t i = 0; i < line.text.size(); ++i) {
    Exige(prose.from[i] >= previous && prose.from[i] <= prose.to[i] && prose.to[i] <= length);
    previous = prose.to[i];
  }
  for (int position = 0; position <= static_cast<int>(line.text.size()); ++position) {
    const host::Prose::Place place = prose.PlaceOf(position);
    Exige(place.line >= prose.firstLine && place.column >= 1 && place.byte >= 0);
  }
  const host::Line same = host::WithCorrections(line, {});
  Exige(same.bytes == line.bytes && same.text == line.text);
  Exige(same.prose->from == prose.from && same.prose->to == prose.to);
}

}  // namespace
}  // namespace parlix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
  using namespace parlix;
  const std::string document(reinterpret_cast<const char*>(octets), taille);
  parlix::host::MarkdownBlocks blocks;
  std::string out;
  const auto take = [&] {
    while (const std::optional<parlix::host::Line> line = blocks.Take()) {
      parlix::Eprouve(*line);
      out += line->before + line->bytes + line->after;
    }
  };
  long number = 0;
  for (std::size_t start = 0; start < document.size();) {
    const std::size_t newline = document.find('\n', start);
    const std::size_t end = newline == std::string::npos ? document.size() : newline + 1;
    ++number;
    for (std::size_t piece = start; piece < end; piece += parlix::kPieceBytes) {
      parlix::host::Line line;
      line.number = number;
      line.startByte = static_cast<long>(piece - start);
      line.bytes = document.substr(piece, std::min(parlix::kPieceBytes, end - piece));
      if (line.bytes.ends_with('\n')) {
        line.bytes.pop_back();
        line.after = "\n";
      }
      line.isUtf8 = EstUtf8Valide(line.bytes);
      if (line.isUtf8) line.text = DepuisUtf8(line.bytes);
      blocks.Add(std::move(line), piece + parlix::kPieceBytes < end);
      take();
    }
    start = end;
  }
  blocks.Finish();
  take();
  parlix::Exige(out == document);
  return 0;
}
