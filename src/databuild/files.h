// Reading the text files that the data are compiled from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace parlix::databuild {

// The whole file, decompressed when it is in the gzip format (.gz, .dz).
std::string ReadText(const std::string& path);
// Compressed in the gzip format; the same text always gives the same bytes.
void WriteCompressed(const std::string& path, std::string_view text);
// The files below a folder whose names end so, sorted.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view ending = "");

std::vector<std::string_view> Split(std::string_view text, char separator);
// Without their line ends.
std::vector<std::string_view> Lines(std::string_view text);
// The runs between blanks.
std::vector<std::string_view> Words(std::string_view text);
std::string_view Trim(std::string_view text);

}  // namespace parlix::databuild
