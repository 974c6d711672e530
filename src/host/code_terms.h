// The words that a text writes as code, gathered before it is checked: the names of its program are terms of its prose.
#pragma once

#include <string>

#include "host/input_file.h"
#include "platform/core/text/correction_control.h"

namespace parlix::host {

// Of a file, read as Markdown when it is one or when asked: the names in its code blocks and code spans, comments and
// string literals aside. An input that is not held whole (an endless pipe, a terminal) has none: it is read once.
TermesDeCode CodeTermsOf(InputFile& input, bool markdown);

// The names of a line of a program: "let mut guess = String::new(); // a comment" gives let, mut, guess, String, new.
void AddNamesOfCode(Vue code, std::vector<ChaineN>& terms);
// The words inside the `code spans` of a line of prose.
void AddWordsOfCodeSpans(Vue text, std::vector<ChaineN>& terms);

}  // namespace parlix::host
