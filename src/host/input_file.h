// An input of the program, read once: a regular file whole, as it was when it was opened, so that its code terms, its
// names and its check come from the same bytes; a pipe or a named pipe whole too, up to a bound, after which it goes on
// as the stream that it is; a terminal as it is typed.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace parlix::host {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

class InputFile {
 public:
  // "-" is standard input. Failures, a file that changes while it is read among them, throw an error that names it.
  explicit InputFile(const std::string& path);

  const std::string& Path() const { return path_; }
  // The text is held whole and may be read again: a regular file of up to kLongestHeld bytes, a stream that ended
  // within kLongestHeldStream.
  bool IsHeld() const { return held_; }
  // The text from its start. A held text gives a new stream each time; any other input gives its one stream, once.
  File Open();

  static constexpr long long kLongestHeld = 1LL << 28;
  // An endless stream ("yes | parlix-en check -") is held up to this much before its first line is checked.
  static constexpr std::size_t kLongestHeldStream = std::size_t{1} << 26;

 private:
  void ReadAheadOfStream(int number);

  std::string path_;
  bool held_ = false;
  std::string text_;
  File stream_;
};

// The error of an input whose bytes changed while it was read.
std::string ChangedWhileRead(const std::string& path);

}  // namespace parlix::host
