// `parlix-databuild train-syntax`: trains the tagger, then the chunker and the parser on its tags.
// `count-tags` counts for the tag model.
#include <fmt/core.h>

#include <future>

#include "analysis/models/text_scoring.h"
#include "analysis/models/word_tagger.h"
#include "databuild/files.h"
#include "databuild/language_model/ngram_counts.h"
#include "databuild/step.h"
#include "databuild/training/corpora.h"
#include "databuild/training/dictionary_tags.h"
#include "databuild/training/model_files.h"
#include "databuild/training/tagger_trainer.h"
#include "databuild/training/trainers.h"
#include "platform/core/data_files.h"

namespace parlix::databuild {
namespace {

// Registers two commands that make the committed models. Training loads the treebanks and the
// prose, trains the tagger and writes it, then trains the chunker and the parser on the treebank
// as the tagger retagged it. Counting compiles the tagger from the models folder, tags prose with
// it and stores n-gram counts of the tags. The tagger's files must therefore be in that folder
// before counting starts, and counts made with an older tagger describe tags it no longer gives.
int TrainSyntax(const Command::Arguments& arguments) {
  if (arguments.size() != 3) throw std::runtime_error("train-syntax takes three folders");
  const std::string& models = arguments[2];
  const WordLists lists = WordLists::Load();
  const CompoundTest isCompound = LoadCompounds();
  Corpus treebank;
  for (const std::string& path : ListFiles(arguments[0], "-train.conllu")) {
    std::ranges::move(LoadTreebank(path, Typos::Correct, isCompound), std::back_inserter(treebank));
  }
  if (treebank.empty()) throw std::runtime_error("no file named *-train.conllu in " + arguments[0]);

  fmt::print(stderr, "Training the tagger on {} sentences\n", treebank.size());
  const TrainedTagger tagger = TrainTagger(treebank, LoadProse(arguments[1], isCompound), lists);
  tagger.model.Write(models);

  fmt::print(stderr, "Training the chunker and the parser\n");
  // The lambda holds a reference to `tagger`, which both trainers read at the same time. A future
  // from std::async waits in its destructor, and this one is destroyed before `tagger`, so the
  // reference holds even if TrainParser throws.
  std::future<std::string> chunker = std::async(std::launch::async, [&] { return TrainChunker(tagger.retagged); });
  WriteCompressed(models + kParserFile, TrainParser(tagger.retagged));
  WriteCompressed(models + kChunkerFile, chunker.get());
  return 0;
}

// The tag model scores the tagger's tags, so it is counted on those.
int CountTags(const Command::Arguments& arguments) {
  if (arguments.size() != 2) throw std::runtime_error("count-tags takes two folders");
  const WordLists lists = WordLists::Load();
  // The model is compiled in memory from the text files, so the counts follow those files and not
  // a data file built earlier.
  const std::string bytes = CompileTagger(arguments[1], DonneDossierDonnees());
  const DonneesTagueurBrill data{FluxEntree(bytes)};
  EtiqueteurMots tagger(data);
  TokenStream text;
  for (const Sentence& sentence : LoadProse(arguments[0], LoadCompounds())) {
    const std::vector<ChaineN> words = TaggerWords(sentence, lists);
    std::vector<ChaineN> names;
    // The tag names stand in for words: a sentence tagged DT NN VBZ is counted as a text of these
    // three tokens.
    for (Tag tag : tagger.Etiquette(std::vector<Vue>(words.begin(), words.end()))) names.emplace_back(DonneNomTag(tag));
    text.AddSentence(names);
  }
  WriteCompressed(arguments[1] + kTagCountsFile, NgramCounts(text, kOrdreModeleTags).Serialise());
  return 0;
}

const Command kCount("count-tags", "PROSE MODELS", CountTags);
const Command kTrain("train-syntax", "TREEBANKS PROSE MODELS", TrainSyntax);

}  // namespace
}  // namespace parlix::databuild
