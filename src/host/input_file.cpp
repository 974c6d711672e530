// A regular file is read whole before anything else reads it: a file rewritten or cut short meanwhile would otherwise
// give part of its text, or old and new text mixed. A pipe is read whole as well, as far as it ends within a bound, so
// that a text piped in is known as a whole before any of it is checked; a terminal is read as it comes, once.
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

ssize_t ReadSome(int number, char* buffer, std::size_t size) {
  ssize_t count = 0;
  while ((count = read(number, buffer, size)) < 0 && errno == EINTR) {
  }
  return count;
}

// A stream longer than it can be held: what was read ahead of it, then the rest as it comes. The stream that it reads
// on from is its own, and closes with it.
struct StreamAfterReadAhead {
  StreamAfterReadAhead(std::string read, File from) : readAhead(std::move(read)), source(std::move(from)) {}

  std::string readAhead;
  std::size_t given = 0;
  File source;

  static ssize_t Read(void* cookie, char* buffer, std::size_t size) {
    StreamAfterReadAhead& stream = *static_cast<StreamAfterReadAhead*>(cookie);
    if (stream.given < stream.readAhead.size()) {
      const std::size_t count = std::min(size, stream.readAhead.size() - stream.given);
      std::memcpy(buffer, stream.readAhead.data() + stream.given, count);
      stream.given += count;
      if (stream.given == stream.readAhead.size()) std::string().swap(stream.readAhead);  // its memory is not needed
      return static_cast<ssize_t>(count);
    }
    return ReadSome(fileno(stream.source.get()), buffer, size);
  }
  static int Close(void* cookie) {
    const std::unique_ptr<StreamAfterReadAhead> owned(static_cast<StreamAfterReadAhead*>(cookie));
    return 0;
  }
};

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
  if (fstat(number, &opened) != 0) return;
  if (!S_ISREG(opened.st_mode)) {
    if (!isatty(number)) ReadAheadOfStream(number);
    return;
  }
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

void InputFile::ReadAheadOfStream(int number) {
  constexpr std::size_t kBlock = 1 << 16;
  while (text_.size() <= kLongestHeldStream) {
    const std::size_t done = text_.size();
    text_.resize(done + std::min(kBlock, kLongestHeldStream + 1 - done));
    const ssize_t count = ReadSome(number, text_.data() + done, text_.size() - done);
    if (count < 0) throw std::runtime_error("cannot read " + path_ + ": " + std::strerror(errno));
    text_.resize(done + static_cast<std::size_t>(count));
    if (count == 0) {
      held_ = true;
      stream_.reset();
      return;
    }
  }
}

File InputFile::Open() {
  if (!held_) {
    if (!stream_) throw std::logic_error(path_ + " can be read once");
    if (text_.empty()) return std::move(stream_);
    auto stream = std::make_unique<StreamAfterReadAhead>(std::move(text_), std::move(stream_));
    text_.clear();
    File reading(
        fopencookie(stream.get(), "rb", {StreamAfterReadAhead::Read, nullptr, nullptr, StreamAfterReadAhead::Close}),
        std::fclose);
    if (!reading) throw std::runtime_error("cannot read " + path_ + ": " + std::strerror(errno));
    stream.release();  // the stream's to close
    return reading;
  }
  File stream(fmemopen(text_.data(), text_.size(), "rb"), std::fclose);
  if (!stream) throw std::runtime_error("cannot read " + path_ + ": " + std::strerror(errno));
  return stream;
}

}  // namespace parlix::host
