// Takes a text sentence by sentence, for the commands that show what one analyser makes of each.
#pragma once

#include <functional>

#include "host/command.h"
#include "host/line_reader.h"
#include "platform/core/results/result.h"

namespace parlix::host {

using SentencePrinter = std::function<void(const Line&, LineCursor&, const ResAnalyseImpl&)>;

// A line that fails is named on standard error, and the others go on. Gives the exit status.
int PrintEachSentence(ParlixAbs& module, const std::string& path, const CtrlCorr::Options& options,
                      const SentencePrinter& print);

}  // namespace parlix::host
