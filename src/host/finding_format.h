// The two ways in which `check` prints findings.
#pragma once

#include <string>
#include <vector>

#include "host/line_reader.h"
#include "platform/core/results/proofreading.h"

namespace parlix::host {

// Both take the findings of one line, in text order, and give whole lines.

// As a compiler does: the place, the message, the text with the span underlined, and the correction.
std::string FormatForReader(const std::string& file, const Line& line, const std::vector<Constat>& findings,
                            bool colour);
// One JSON object a line; `jsonFile` is the name as JsonName gives it.
std::string FormatAsJson(const std::string& jsonFile, const Line& line, const std::vector<Constat>& findings);

}  // namespace parlix::host
