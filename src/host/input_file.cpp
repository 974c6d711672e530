// A regular file is read whole before anything else reads it: a file rewritten or cut short meanwhile would otherwise
// give part of its text, or old and new text mixed. Anything else is read as it comes, once.
#include "host/input_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace parlix::host {
namespace {

int LeaveOpen(std::FILE*) { return 0; }

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

}  // namespace

std::string ChangedWhileRead(const std::string& path) {
  return path + " changed while it was read; check it again once it is written";
}

InputFile::InputFile(const std::string& path) : path_(path), stream_(stdin, LeaveOpen) {
  if (path != "-") {
    stream_ = {std::fopen(path.c_str(), "rb"), std::fclose};
    if (!stream_) throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
  }
  const int number = fileno(stream_.get());
  struct stat opened {};
  if (fstat(number, &opened) != 0 || !S_ISREG(opened.st_mode)) return;
  // Standard input may stand anywhere in its file: its text is what follows.
  const long long length = std::max<long long>(opened.st_size - std::max<off_t>(lseek(number, 0, SEEK_CUR), 0), 0);
  if (length > kLongestHeld) return;
  text_.resize(static_cast<std::size_t>(length));
  // Only as far as the file went when it was opened: what is appended meanwhile, such as this very output through
  // `| tee -a`, is not read.
  for (std::size_t done = 0; done < text_.size();) {
    const ssize_t count = read(number, text_.data() + done, text_.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw std::runtime_error("cannot read " + path + ": " + std::strerror(errno));
    if (count == 0) throw std::runtime_error(ChangedWhileRead(path));
    done += static_cast<std::size_t>(count);
  }
  // Cut short and written again as long, or rewritten in place: its bytes may be of both texts.
  struct stat after {};
  if (fstat(number, &after) != 0 || !SameTime(after.st_mtim, opened.st_mtim))
    throw std::runtime_error(ChangedWhileRead(path));
  held_ = true;
  stream_.reset();
}

File InputFile::Open() {
  if (!held_) {
    if (!stream_) throw std::logic_error(path_ + " can be read once");
    return std::move(stream_);
  }
  File stream(fmemopen(text_.data(), text_.size(), "rb"), std::fclose);
  if (!stream) throw std::runtime_error("cannot read " + path_ + ": " + std::strerror(errno));
  return stream;
}

}  // namespace parlix::host
