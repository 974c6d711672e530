// Turns the committed models of the tagger, the chunker, the parser and the tags into data files.
#include "databuild/files.h"
#include "databuild/language_model/ngram_counts.h"
#include "databuild/step.h"
#include "databuild/training/dictionary_tags.h"
#include "databuild/training/model_files.h"
#include "databuild/training/trainers.h"
#include "platform/core/data_files.h"
#include "platform/tools/system.h"

namespace parlix::databuild {
namespace {

// Defines two build steps that read committed models from data/models and write the output files
// made from them. The tagger step compiles the text model through CompileTagger. The syntax step
// takes the chunker, the parser and the tag counts one after the other. Neither step trains
// anything, and they share only the folder name.
constexpr char kModels[] = "data/models";

void BuildTagger(const StepContext& context) {
  EcrisFichier(context.Output(kNomDonneesTagueurAnglais), CompileTagger(context.Source(kModels), context.dataFolder));
}

void BuildSyntaxModels(const StepContext& context) {
  const std::string models = context.Source(kModels);
  // The chunker's model goes through UpgradeChunker before it is written, while the parser's model
  // is written just as ReadText returns it.
  EcrisFichier(context.Output(kNomModeleChunkeurAnglais), UpgradeChunker(ReadText(models + kChunkerFile)));
  EcrisFichier(context.Output(kNomModeleParseurAnglais), ReadText(models + kParserFile));

  // What is committed is the counts, and the estimates are made from them here, so a change to the
  // estimation needs no new counting. The order of the table comes from the counts themselves, not
  // from a constant that could disagree with them.
  const std::string stored = ReadText(models + kTagCountsFile);
  const NgramCounts counts(FluxEntree(stored, kTagCountsFile));
  FluxSortie output;
  TableNgrammes::Ecris(output, TableNgrammes::Genre::Tags, counts.Order(), counts.Estimate());
  EcrisFichier(context.Output(kNomModeleDeTagsAnglais), output.Octets());
}

// CompileTagger is handed the data folder as well as the models, hence the place after the
// dictionary step.
const Step kTagger({.name = "tagger",
                    .inputs = {"data/models/tagger-lexicon.txt", "data/models/tagger-rules.txt",
                               "src/databuild/training/tagger_model.cpp", "src/analysis/models/word_tagger.h",
                               "src/databuild/training/syntax_steps.cpp", "src/databuild/training/dictionary_tags.cpp",
                               "src/analysis/models/tagging_rules.cpp", "src/platform/tools/automaton.cpp",
                               "src/platform/tools/numbered_lists.cpp"},
                    .after = {"dictionary"},
                    .run = BuildTagger});

const Step kSyntax({.name = "syntax-models",
                    .inputs = {"data/models/chunker.bin.gz", "data/models/parser.bin.gz",
                               "data/models/tag-counts.bin.gz", "src/databuild/training/chunker_trainer.cpp",
                               "src/platform/chunker/chunk_model.cpp", "src/platform/chunker/double_array.cpp",
                               "src/databuild/language_model/ngram_counts.cpp", "src/platform/core/ngram_table.cpp",
                               "src/platform/core/data_files.h"},
                    .run = BuildSyntaxModels});

}  // namespace
}  // namespace parlix::databuild
