/*
 * Device and inode numbers, not paths, tell whether input and output are one file, so a link is
 * caught too; output to a terminal or pipe, or an input that stat cannot examine, passes.
 */
#include "host/output_guard.h"

#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "host/shown_names.h"

namespace parlix::host {

void RefuseOutputIntoInput(const std::string& path) {
  struct stat output {};
  struct stat input {};
  if (fstat(STDOUT_FILENO, &output) != 0 || !S_ISREG(output.st_mode)) return;
  if ((path == "-" ? fstat(STDIN_FILENO, &input) : stat(path.c_str(), &input)) != 0) return;
  if (input.st_dev == output.st_dev && input.st_ino == output.st_ino)
    throw std::runtime_error(ShownName(path) + ": the input is also the output; write the output to another file");
}

}  // namespace parlix::host
