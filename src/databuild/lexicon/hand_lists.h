// The hand-written files of data/lexicon, whose README gives the format.
#pragma once

#include <string>
#include <vector>

#include "databuild/lexicon/lexicon.h"

namespace parlix::databuild {

struct Attribute {
  std::string name, value;
};

struct ListedWord {
  std::string place;  // "file:line"
  std::string spelling;
  std::vector<Categorie> categories;  // empty: all that the word has
  std::vector<Attribute> attributes;
};

// Whether the list asks for the word's removal.
bool IsUnwanted(const ListedWord& word);

// All three throw, naming the file and the line, at a fault of syntax or an unknown name.
std::vector<ListedWord> ParseWordList(std::string_view text, const std::string& fileName);
void AddListedWords(const std::vector<ListedWord>& words, Lexicon& lexicon);
// Answers the words that the lexicon lacks.
std::vector<ListedWord> AnnotateListedWords(const std::vector<ListedWord>& words, Lexicon& lexicon);

}  // namespace parlix::databuild
