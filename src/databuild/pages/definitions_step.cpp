// The step that builds what the definitions and synonyms pages show.
#include <future>

#include "databuild/pages/writers.h"

namespace parlix::databuild {
namespace {

void BuildDefinitionsAndSynonyms(const StepContext& context) {
  const WordNet wordNet(WordNetFolder());
  // Both writers only read the shared WordNet. Should WriteDefinitions throw, the destructor of
  // the future still waits for the thread, and wordNet, declared earlier, outlives it.
  std::future<void> synonyms = std::async(std::launch::async, [&] { WriteSynonyms(wordNet, context); });
  WriteDefinitions(wordNet, context);
  // Waits for the other thread and rethrows here what it threw, so that the step fails with it.
  synonyms.get();
}

const Step kStep({.name = "definitions",
                  .inputs = {"data/definitions/function_words.txt", "src/databuild/pages", "src/databuild/senses",
                             "src/dictionary/definitions.cpp", "src/dictionary/definitions.h",
                             "src/dictionary/synonyms.cpp", "src/dictionary/synonyms.h", "src/dictionary/data"},
                  .packages = {"wordnet-base", "dict-freedict-eng-fin"},
                  .after = {"dictionary", "senses"},
                  .run = BuildDefinitionsAndSynonyms});

}  // namespace
}  // namespace parlix::databuild
