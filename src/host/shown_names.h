// What the program shows of a file name or a message: never a byte that a terminal would obey or reorder.
#pragma once

#include <string>
#include <string_view>

namespace parlix::host {

// Valid UTF-8 in which control characters (C0, DEL, C1), the marks that reorder text (such as U+202E) and bytes that
// are not UTF-8 are written as escapes: "a\x1b[2J.txt", "caf\xe9.txt", "\u202etxt.exe".
std::string Escaped(std::string_view bytes);

// The marks and overrides of bidirectional text, which make "gpj.exe" read as "exe.jpg".
bool ReordersText(char32_t c);

// A file name as check shows it: "-" is "<stdin>".
std::string ShownName(const std::string& path);
// A file name as a quoted JSON string that gives its bytes back: its UTF-8 as it is, and each byte that is not UTF-8,
// from 0x80 to 0xff, as the lone surrogate U+DC80 to U+DCFF, which no UTF-8 name can hold. "-" is "<stdin>".
std::string JsonName(const std::string& path);

}  // namespace parlix::host
