// Loads the English module as any host does, and applies the options that all commands share.
#pragma once

#include "host/command.h"

namespace parlix::host {

const std::vector<Option>& CommonOptions();

// That of --personal, or else the user's own; empty when there is no home folder to keep it in.
std::string PersonalDictionaryPath(const Arguments& arguments);

// The module stays loaded until the process ends. With `publishPersonal`, searches find the words of the personal
// dictionary, and its damaged lines are named.
ParlixAbs& StartModule(const Arguments& arguments, bool publishPersonal);

// Throws when a data file is missing or is not as it was built.
void RequireSoundData();
// Does the same, and loads what analysers need. The module goes on without a model that it cannot read, such as one
// built by another version; a report made so would look clean, so this throws then too.
void LoadAnalysisData(ParlixAbs& module);

}  // namespace parlix::host
