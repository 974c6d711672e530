/*
 * Reads lines of the form "word: text | example | example" under headings such as "[Category]",
 * and groups the texts by word number. A heading applies until the next one, so a word that comes
 * before any heading is an error.
 */
#include "databuild/pages/hand_texts.h"

#include <iostream>
#include <stdexcept>

#include "databuild/files.h"
#include "databuild/senses/word_senses.h"

namespace parlix::databuild {

std::map<std::uint32_t, std::vector<HandText>> ReadHandTexts(const std::string& path) {
  const std::string file = ReadText(path);
  std::map<std::uint32_t, std::vector<HandText>> texts;
  std::optional<Categorie> category;
  int number = 0;
  for (std::string_view line : Lines(file)) {
    // The line number advances before blank lines and comments are skipped, so messages give the
    // true position in the file.
    const std::string place = path + ":" + std::to_string(++number) + ": ";
    if (line.empty() || line.starts_with('#')) continue;
    if (line.starts_with('[') && line.ends_with(']')) {
      category = CategorieDeNom(DepuisUtf8(line.substr(1, line.size() - 2)));
      if (!category) throw std::runtime_error(place + "unknown category");
      continue;
    }
    const std::size_t colon = line.find(": ");
    if (!category || colon == std::string_view::npos) throw std::runtime_error(place + "expected \"word: text\"");
    const FormeDico word = FindWord(line.substr(0, colon), *category);
    if (!word) {
      std::cout << "  " << place << "the dictionary lacks this word\n";
      continue;
    }
    const std::vector<std::string_view> fields = Split(line.substr(colon + 1), '|');
    // A word that comes back on a later line gets a further text after its earlier ones. The first
    // field is the text; those after it are examples.
    HandText& text = texts[word->DonneNoMot()].emplace_back(HandText{std::string(Trim(fields.at(0))), {}});
    for (std::size_t i = 1; i < fields.size(); ++i) text.examples.emplace_back(Trim(fields[i]));
  }
  return texts;
}

}  // namespace parlix::databuild
