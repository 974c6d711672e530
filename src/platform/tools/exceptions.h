// The exceptions of the tools layer. Their text is one line of UTF-8, fit to be shown to the user.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace sdd::exceptions {

struct ExceptionFmt : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Data that do not have the form that their reader expects.
struct TableNonValide : ExceptionFmt {
  using ExceptionFmt::ExceptionFmt;
};

// A file that cannot be opened, read or written.
struct ErreurFichier : ExceptionFmt {
  using ExceptionFmt::ExceptionFmt;
};

struct IndexHorsBorne : ExceptionFmt {
  using ExceptionFmt::ExceptionFmt;
};

[[noreturn]] void LanceIndexHorsBorne(std::int64_t index, std::int64_t premier, std::int64_t dernier);

}  // namespace sdd::exceptions
