// Reads back a file name that check wrote in JSON, as a program that reopens the file does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace parlix {

// The bytes that a quoted JSON string stands for, U+DC80 to U+DCFF turned back into the bytes 0x80 to 0xff; none when
// the string is not well formed, or holds another lone surrogate.
std::optional<std::string> OctetsDuNomJson(std::string_view json);

}  // namespace parlix
