// The pages of the dictionary as text for a terminal.
#pragma once

#include <string>

#include "platform/tools/string.h"

namespace parlix::host {

// From the XML of any page.
std::string PageAsText(sdd::Vue xml);

}  // namespace parlix::host
