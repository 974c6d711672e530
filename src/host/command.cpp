/*
 * Holds the list of commands, reads their arguments and prints their text. Each Command puts its
 * own address in one sorted list as it is constructed, and All() hands that list out. Word and
 * Phrase build on Text and Texts, then pass the bytes through Decode, which throws on invalid
 * UTF-8.
 */
#include "host/command.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "host/shown_names.h"
#include "platform/tools/system.h"

namespace parlix::host {
namespace {

// Being local to the function, the list is built on first use, so global commands in different
// source files can register in whatever order they are initialised.
std::vector<const Command*>& Registered() {
  static std::vector<const Command*> commands;
  return commands;
}

}  // namespace

std::string Arguments::Text(const std::string& name, const std::string& otherwise) const {
  const std::vector<std::string> texts = Texts(name);
  // The last value wins: "a" then "b" gives "b". An option present with no values also gives
  // `otherwise`.
  return texts.empty() ? otherwise : texts.back();
}

std::vector<std::string> Arguments::Texts(const std::string& name) const {
  return Has(name) ? given_.at(name) : std::vector<std::string>();
}

ChaineN Decode(const std::string& argument) {
  if (!EstUtf8Valide(argument)) throw std::runtime_error("an argument is not valid UTF-8");
  return DepuisUtf8(argument);
}

ChaineN Arguments::Word(const std::string& name) const { return Decode(Text(name)); }

ChaineN Arguments::Phrase(const std::string& name) const {
  std::string phrase;
  for (const std::string& word : Texts(name)) phrase += (phrase.empty() ? "" : " ") + word;
  return Decode(phrase);
}

int Arguments::Number(const std::string& name, int otherwise, int lowest, int highest) const {
  if (!Has(name)) return otherwise;
  const std::string text = Text(name);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character it can't use, so "12x" parses as 12 and only the test
  // on `end` refuses it. Empty text and overflow come back as errors.
  if (error != std::errc() || end != text.data() + text.size() || number < lowest || number > highest) {
    throw std::runtime_error(name + " takes a whole number from " + std::to_string(lowest) + " to " +
                             std::to_string(highest) + ", not '" + text + "'");
  }
  return number;
}

Command::Command(const char* name, const char* help, std::vector<Option> options, Run run)
    : name(name), help(help), options(std::move(options)), run(run) {
  std::vector<const Command*>& commands = Registered();
  // Inserting before the first greater name keeps the list sorted; equal names stay in order of
  // registration.
  const auto comesLater = [&](const Command* other) { return std::string_view(other->name) > name; };
  commands.insert(std::find_if(commands.begin(), commands.end(), comesLater), this);
}

const std::vector<const Command*>& Command::All() { return Registered(); }

void PrintLine(std::string_view utf8) {
  if (!utf8.empty()) std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fputc('\n', stdout);
}

void PrintLine(Vue text) { PrintLine(VersUtf8(text)); }

std::string Printable(Vue text) {
  ChaineN shown = text;
  // Units are replaced one for one, so the length stays the same; tabs and line breaks become
  // spaces too.
  for (char16_t& unit : shown) {
    if (unit < u' ' || (unit >= 0x7F && unit < 0xA0) || ReordersText(unit)) unit = u' ';
  }
  return VersUtf8(shown);
}

void PrintError(std::string_view message) {
  // A message may quote the user's input or a file's name, whose control characters must not reach the terminal.
  std::fprintf(stderr, "parlix-en: %s\n", Escaped(message).c_str());
}

}  // namespace parlix::host
