// Builds the senses file, and the file that gives each word its senses.

#include <algorithm>
#include <iostream>

#include "databuild/senses/word_senses.h"
#include "databuild/step.h"
#include "dictionary/data/format.h"
#include "dictionary/search/dictionary_search.h"
#include "dictionary/senses.h"
#include "platform/core/data_files.h"

namespace parlix::databuild {
namespace {

// A synonym, or else the kind of thing that it is, or else the start of the definition.
std::string ShortLabel(const Synset& synset, std::string_view spelling, const Gloss& gloss) {
  for (const std::string& word : synset.words) {
    if (Lower(word) != Lower(spelling)) return word;
  }
  for (const Synset::Pointer& pointer : synset.pointers) {
    const bool isKind = pointer.symbol == "@" || pointer.symbol == "@i" || pointer.symbol == "&";
    if (isKind && pointer.target->words[0] != spelling) return pointer.target->words[0];
  }
  return gloss.definition.substr(0, gloss.definition.find(';'));
}

// An example of a synset may use any of its words. This one must use ours, inflected or not.
std::string ExampleFor(const InfoFormeDicoAnglais& word, const Gloss& gloss) {
  const auto isTheWord = [&](const FormeDico& form) { return form->DonneNoMot() == word.DonneNoMot(); };
  constexpr rdico::Option kOptions =
      rdico::AnalyseLexicale | rdico::MalgrayCasse | rdico::MalgrayVariante | rdico::NePasInclureFormesSpeciales;
  for (const std::string& example : gloss.examples) {
    if (std::ranges::any_of(ChercheFormes(DepuisUtf8(example), kOptions), isTheWord)) return example;
  }
  return {};
}

void WriteIndex(const std::string& path, std::string_view signature, const IndexTrieSurDisque::Redacteur& index) {
  FluxSortie file;
  file.EcrisOctets(signature);
  index.Ecris(file);
  EcrisFichier(path, file.Octets());
}

void BuildSenses(const StepContext& context) {
  const WordNet wordNet(WordNetFolder());
  IndexTrieSurDisque::Redacteur senses, sensesByWord;
  std::uint32_t senseCount = 0, wordCount = 0;
  for (std::uint32_t number = 1; number <= PreteRechercheDicoGrimoire().DonneNbMots(); ++number) {
    const FormeDico word = DonneFormePourNoMot(number);
    const auto [spelling, synsets] = SensesOfWord(wordNet, *word);
    if (synsets.empty()) continue;
    std::vector<std::uint32_t> numbers;
    for (const Synset* synset : synsets) {
      const Gloss gloss = ParseGloss(*synset);
      const StructureSensAnglais sense{DepuisUtf8(ShortLabel(*synset, spelling, gloss)), DepuisUtf8(gloss.definition),
                                       DepuisUtf8(ExampleFor(*word, gloss)), LabelsOf(*synset, spelling)};
      sense.Ecris(senses.Ajoute(numbers.emplace_back(++senseCount)));
    }
    EcrisListeNos(sensesByWord.Ajoute(number), numbers);
    ++wordCount;
  }
  WriteIndex(context.Output(kNomDicoSensAnglais), kSignatureSens, senses);
  WriteIndex(context.Output(kNomDicoMotNoSensAnglais), kSignatureMotNoSens, sensesByWord);
  std::cout << "  " << senseCount << " senses of " << wordCount << " words\n";
}

const Step kStep({.name = "senses",
                  .inputs = {"src/databuild/senses", "src/databuild/lexicon/wordnet.cpp", "src/dictionary/senses.cpp",
                             "src/dictionary/senses.h", "src/dictionary/data"},
                  .packages = {"wordnet-base"},
                  .after = {"dictionary"},
                  .run = BuildSenses});

}  // namespace
}  // namespace parlix::databuild
