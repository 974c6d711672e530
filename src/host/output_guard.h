// A program that reads a file while appending its output to it would never reach the end.
#pragma once

#include <string>

namespace parlix::host {

// Throws, naming the file, when standard output writes into the input: `check --fix f.txt >> f.txt`. "-" is standard
// input.
void RefuseOutputIntoInput(const std::string& path);

}  // namespace parlix::host
