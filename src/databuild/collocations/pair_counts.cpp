/*
 * Turns the pair counts into tab-separated lines and back. Word numbers belong to one dictionary,
 * so writing replaces them with names and reading looks the names up again in the dictionary in
 * use; a pair with a word not found there is skipped. The enums go through as their integer
 * values, so renumbering one changes the meaning of files already written. The association keeps
 * one decimal.
 */
#include "databuild/collocations/pair_counts.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "databuild/files.h"
#include "databuild/senses/word_senses.h"

namespace parlix::databuild {
namespace {

// The order must match the format string of WritePairCounts. kColumns is not a column but their
// number, against which ReadPairCounts checks each line.
enum Column {
  kHead,
  kDependent,
  kType,
  kLink,
  kHeadForm,
  kDependentForm,
  kDeterminer,
  kTurn,
  kCount,
  kAssociation,
  kColumns
};

// "bass|Noun|2"
std::string NameOf(std::uint32_t number) {
  const FormeDico word = DonneFormePourNoMot(number);
  const std::string name =
      VersUtf8(Joins({word->DonneForme(), u"|", DonneLibelleCategorie(word->DonneCategorie(), FormeLibelle::Code)}));
  return word->DonneNoHomographe() > 1 ? fmt::format("{}|{}", name, word->DonneNoHomographe()) : name;
}

int Number(std::string_view text) { return std::stoi(std::string(text)); }

// A name without a homograph means the first. If that homograph isn't found, any match of the
// spelling and category will do; 0 means that there is none.
std::uint32_t NumberOf(std::string_view name) {
  const std::vector<std::string_view> parts = Split(name, '|');
  const Categorie category = CategorieDeNom(DepuisUtf8(parts.at(1))).value_or(Categorie::Nulle);
  FormeDico word = FindWord(parts[0], category, parts.size() > 2 ? Number(parts[2]) : 1);
  if (!word) word = FindWord(parts[0], category);
  return word ? word->DonneNoMot() : 0;
}

}  // namespace

std::string WritePairCounts(const PairCounts& pairs) {
  std::vector<std::string> lines;
  for (const auto& [pair, counted] : pairs) {
    const PairShape& shape = counted.shape;
    lines.push_back(fmt::format(
        "{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{:.1f}\n", NameOf(pair.head), NameOf(pair.dependent),
        static_cast<int>(pair.type), pair.link, static_cast<int>(shape.head), static_cast<int>(shape.dependent),
        static_cast<int>(shape.determiner), static_cast<int>(shape.turn), counted.count, counted.association));
  }
  // The map is ordered by word numbers; sorting the lines by their text keeps the file's order
  // free of them.
  std::ranges::sort(lines);
  std::string text;
  for (const std::string& line : lines) text += line;
  return text;
}

PairCounts ReadPairCounts(std::string_view text) {
  // Each name is looked up once, and a 0 for a missing word is remembered too.
  WordMap<std::uint32_t> numbers;
  const auto numberOf = [&](std::string_view name) {
    const auto known = numbers.find(name);
    return known != numbers.end() ? known->second : numbers.emplace(name, NumberOf(name)).first->second;
  };
  PairCounts pairs;
  for (std::string_view line : Lines(text)) {
    const std::vector<std::string_view> cells = Split(line, '\t');
    if (cells.size() != kColumns) throw std::runtime_error("not a pair of words: " + std::string(line));
    const PairShape shape{Flexion(Number(cells[kHeadForm])), Flexion(Number(cells[kDependentForm])),
                          DeterminantCombi(Number(cells[kDeterminer])), TournureCombi(Number(cells[kTurn]))};
    WordPair pair{numberOf(cells[kHead]), numberOf(cells[kDependent]), TypeRelationCombi(Number(cells[kType])),
                  std::string(cells[kLink])};
    // Not a column, since it follows from the type and the dependent's form. It is part of the
    // key: without it "boiling water" and "boiled water" would overwrite each other.
    pair.presentParticiple = pair.type == TypeRelationCombi::Epithete && shape.dependent == Flexion::ParticipePresent;
    if (pair.head != 0 && pair.dependent != 0)
      pairs[pair] = {Number(cells[kCount]), std::stod(std::string(cells[kAssociation])), shape};
  }
  return pairs;
}

}  // namespace parlix::databuild
