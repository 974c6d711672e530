/*
 * Reads and writes files through zlib, lists folders, and cuts text into lines, words and pieces.
 * The cutting functions copy nothing: their views point into the caller's text, which must outlive
 * them. A file that cannot be opened, read or written raises std::runtime_error.
 */
#include "databuild/files.h"

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace parlix::databuild {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// The deleter closes the file when an exception passes through. Callers that finish normally call
// release() and gzclose themselves, because a deleter's result is lost.
std::unique_ptr<gzFile_s, int (*)(gzFile)> Open(const std::string& path, const char* mode) {
  gzFile file = gzopen(path.c_str(), mode);
  if (!file) throw std::runtime_error("cannot open " + path);
  return {file, gzclose};
}

}  // namespace

std::string ReadText(const std::string& path) {
  auto file = Open(path, "rb");
  std::string text;
  char buffer[1 << 16];
  int count;
  while ((count = gzread(file.get(), buffer, sizeof buffer)) > 0) text.append(buffer, count);
  // gzread gives a negative count on an error, while gzclose also reports a file that breaks off
  // inside its compressed data.
  if (count < 0 || gzclose(file.release()) != Z_OK) throw std::runtime_error("cannot read " + path);
  return text;
}

void WriteCompressed(const std::string& path, std::string_view text) {
  auto file = Open(path, "wb9");
  // zlib holds data back until the file is closed, so a full disk may show only in the result of
  // gzclose.
  if (gzfwrite(text.data(), 1, text.size(), file.get()) != text.size() || gzclose(file.release()) != Z_OK) {
    throw std::runtime_error("cannot write " + path);
  }
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view ending) {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().native().ends_with(ending)) paths.push_back(entry.path());
  }
  // Directory iterators promise no order.
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // With <=, text that ends in a separator gets a last empty piece: "a,b," gives "a", "b" and "".
  // Empty text gives one empty piece, so the result is never empty, which Lines relies on.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines = Split(text, '\n');
  // Removes only what follows the last line end; blank lines stay.
  if (lines.back().empty()) lines.pop_back();
  for (std::string_view& line : lines) {
    if (line.ends_with('\r')) line.remove_suffix(1);
  }
  return lines;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t start = text.find_first_not_of(kBlanks); start != text.npos;) {
    const std::size_t end = text.find_first_of(kBlanks, start);
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(kBlanks, end);
  }
  return words;
}

std::string_view Trim(std::string_view text) {
  const std::size_t start = text.find_first_not_of(kBlanks);
  // Text of blanks alone is handled apart, as it has no last character to find.
  return start == text.npos ? std::string_view() : text.substr(start, text.find_last_not_of(kBlanks) + 1 - start);
}

}  // namespace parlix::databuild
