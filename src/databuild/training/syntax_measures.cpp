// `parlix-databuild measure-syntax`: how well the tagger, the chunker and the parser do on text they never saw.
#include <fmt/core.h>

#include <map>
#include <set>
#include <sstream>

#include "analysis/models/chunk_classifier.h"
#include "analysis/models/word_tagger.h"
#include "databuild/files.h"
#include "databuild/step.h"
#include "databuild/training/corpora.h"
#include "databuild/training/dictionary_tags.h"
#include "databuild/training/model_files.h"
#include "databuild/training/planted_errors.h"
#include "databuild/training/tagger_trainer.h"
#include "databuild/training/trainers.h"
#include "platform/core/data_files.h"
#include "platform/parser/dependency_parser.h"

namespace parlix::databuild {
namespace {

// Runs the tagger, chunker and parser over a treebank and prints how often they agree with its
// annotation. MeasureSyntax builds one Pipeline and hands it to the measures, which pass sentences
// through Analyse and tally matches in Share counters. The conversion measure needs no model: it
// compares converted heads with a hand-made sample. Accuracy is taken twice on the same corpus,
// which is altered in place between the two, so whatever needs the sentences as written must run
// before that.
struct Share {
  void Count(bool isHit) {
    hits += isHit;
    ++total;
  }
  // An empty count gives 0 instead of a division by zero; 3 hits out of 4 give 75.
  double Percent() const { return total == 0 ? 0 : 100.0 * hits / total; }

  int hits = 0;
  int total = 0;
};

class Pipeline {
 public:
  Pipeline(const std::string& folder, const WordLists& lists)
      : lists_(lists),
        taggerBytes_(CompileTagger(folder, DonneDossierDonnees())),
        chunkerBytes_(UpgradeChunker(ReadText(folder + kChunkerFile))),
        parserBytes_(ReadText(folder + kParserFile)) {}

  // Works on a copy, so the caller keeps the right annotation to compare with. Found tags replace
  // the right ones before ChunkerRows and ParserWords receive the sentence.
  Sentence Analyse(Sentence sentence) {
    const std::vector<ChaineN> words = TaggerWords(sentence, lists_);
    const std::vector<Tag> tags = tagger_.Etiquette(std::vector<Vue>(words.begin(), words.end()));
    for (std::size_t i = 0; i < tags.size(); ++i) sentence[i].tag = tags[i];
    std::vector<Chunk> chunks = chunker_.Etiquette(chunkerModel_, ChunkerRows(sentence));
    SorsLesNomsDesGroupesVerbaux(tags, chunks);
    const std::vector<typHeadRel> arcs = parser_.Parse(ParserWords(sentence));
    for (std::size_t i = 0; i < tags.size(); ++i) {
      sentence[i].chunk = chunks[i];
      // The parser counts heads from 1 and uses 0 for the root, while sentences count from 0: 3
      // becomes 2, and 0 becomes -1.
      sentence[i].head = arcs[i].tete - 1;
      sentence[i].relation = arcs[i].tete == 0 ? Relation::ROOT : DonneCodeRelation(arcs[i].relation);
    }
    return sentence;
  }

 private:
  // Held by reference, so the lists must outlive the pipeline.
  const WordLists& lists_;
  // Members are initialised in the order of declaration: the bytes must stay above the models read
  // from them, and taggerData_ above tagger_.
  std::string taggerBytes_;
  std::string chunkerBytes_;
  std::string parserBytes_;
  DonneesTagueurBrill taggerData_{FluxEntree(taggerBytes_)};
  EtiqueteurMots tagger_{taggerData_};
  ModeleChunkeur chunkerModel_{FluxEntree(chunkerBytes_)};
  ClassifieurChunks chunker_;
  MaltParser parser_{FluxEntree(parserBytes_)};
};

// Each phrase as its type, its first token and its last.
std::set<std::tuple<Chunk, int, int>> Phrases(const Sentence& sentence) {
  std::set<std::tuple<Chunk, int, int>> phrases;
  // `last` stops at the end of a phrase and the next one starts just after it. With tokens 0 and 1
  // in one phrase, 2 outside and 3 alone, the result holds the spans 0-1 and 3-3.
  for (int first = 0, last = 0; first < std::ssize(sentence); first = ++last) {
    const Chunk inside = DonneCodeChunkInterieur(sentence[first].chunk);
    while (last + 1 < std::ssize(sentence) && sentence[last + 1].chunk == inside) ++last;
    if (inside != Chunk::O) phrases.emplace(inside, first, last);
  }
  return phrases;
}

// Attachment leaves punctuation out, as is usual.
void MeasureAccuracy(std::string_view title, const Corpus& corpus, Pipeline& pipeline) {
  Share tags, phrases, heads, arcs, falseVerbs;
  for (const Sentence& right : corpus) {
    const Sentence found = pipeline.Analyse(right);
    for (std::size_t i = 0; i < right.size(); ++i) {
      tags.Count(found[i].tag == right[i].tag);
      // The total grows only when the tagger says VBZ or VBP, so this is the share of its present
      // tenses that are wrong, not a share of all tokens.
      if (OneOf(found[i].tag, {Tag::VBZ, Tag::VBP})) falseVerbs.Count(!IsVerb(right[i].tag));
      if (right[i].relation == Relation::punct) continue;
      heads.Count(found[i].head == right[i].head);
      arcs.Count(found[i].head == right[i].head && found[i].relation == right[i].relation);
    }
    const auto rightPhrases = Phrases(right);
    const auto foundPhrases = Phrases(found);
    // Counting the matches from both sides makes the percentage F1. With 4 right phrases, 6 found
    // and 3 in common, that is 6 hits out of 10, or 60.
    for (const auto& phrase : rightPhrases) phrases.Count(foundPhrases.contains(phrase));
    for (const auto& phrase : foundPhrases) phrases.Count(rightPhrases.contains(phrase));
  }
  fmt::print(
      "{}: tags {:.2f}%, chunks F1 {:.2f}, attachment {:.2f}% unlabelled, {:.2f}% labelled; {:.1f}% of present tenses "
      "are no verbs\n",
      title, tags.Percent(), phrases.Percent(), heads.Percent(), arcs.Percent(), falseVerbs.Percent());
}

int SubjectOf(const Sentence& sentence, int verb) {
  // In "she is tired" the subject hangs on "tired", so an auxiliary or copula has to look among
  // the dependents of its head.
  const bool servesPredicate = OneOf(sentence[verb].relation, {Relation::aux, Relation::auxpass, Relation::cop});
  const int predicate = servesPredicate ? sentence[verb].head : verb;
  // Searched from the end, so the last of several subjects wins.
  for (int i = std::ssize(sentence) - 1; i >= 0; --i) {
    if (sentence[i].head == predicate && OneOf(sentence[i].relation, {Relation::nsubj, Relation::nsubjpass})) return i;
  }
  return kNoHead;
}

void MeasureAgreement(const Corpus& corpus, const WordLists& lists, Pipeline& pipeline) {
  Share intact, broken, brokenAfterNoun;
  for (const Sentence& sentence : corpus) {
    for (int verb = 0; verb < std::ssize(sentence); ++verb) {
      const int subject = SubjectOf(sentence, verb);
      Sentence wrong = sentence;
      // Verbs that have no subject or cannot be broken count in neither share, which keeps both
      // percentages on the same verbs. `verb` and `subject` also index the broken sentence, so
      // BreakAgreement must leave token positions unchanged.
      if (subject == kNoHead || !BreakAgreement(wrong, verb, lists)) continue;
      const auto isUnderstood = [&](const Sentence& found) {
        return OneOf(found[verb].tag, {Tag::VBZ, Tag::VBP, Tag::VBD}) && SubjectOf(found, verb) == subject;
      };
      intact.Count(isUnderstood(pipeline.Analyse(sentence)));
      const bool understood = isUnderstood(pipeline.Analyse(wrong));
      broken.Count(understood);
      if (IsNoun(sentence[subject].tag)) brokenAfterNoun.Count(understood);
    }
  }
  fmt::print(
      "finite tag and subject kept: {:.1f}% of {} verbs with an agreement error ({:.1f}% where the subject is a "
      "noun), {:.1f}% without\n",
      broken.Percent(), broken.total, brokenAfterNoun.Percent(), intact.Percent());
}

void MeasureConversion(const std::string& treebanks) {
  const auto text = [](const Sentence& sentence) {
    std::string words;
    for (const Token& token : sentence) words += token.word + ' ';
    return words;
  };
  std::istringstream universal(ReadText(treebanks + "/edited-train.conllu"));
  std::istringstream byHand(ReadText(treebanks + "/stanford-sample.conll"));
  std::map<std::string, Sentence> converted;
  // Sentences are matched by their text; of two with the same words, the later replaces the
  // earlier.
  for (const Sentence& sentence : ReadUniversalTreebank(universal, Typos::Keep)) converted[text(sentence)] = sentence;
  Share words, tokens;
  for (const Sentence& right : ReadStanfordTreebank(byHand)) {
    const auto ours = converted.find(text(right));
    // A sample sentence without a converted counterpart is skipped, not counted as wrong.
    for (std::size_t i = 0; ours != converted.end() && i < right.size(); ++i) {
      tokens.Count(ours->second[i].head == right[i].head);
      if (right[i].relation != Relation::punct) words.Count(ours->second[i].head == right[i].head);
    }
  }
  fmt::print(
      "conversion: {:.1f}% of the heads of {} words agree with the hand-made sample ({:.1f}% with punctuation)\n",
      words.Percent(), words.total, tokens.Percent());
}

int MeasureSyntax(const Command::Arguments& arguments) {
  if (arguments.size() != 2) throw std::runtime_error("measure-syntax takes two folders");
  const WordLists lists = WordLists::Load();
  Pipeline pipeline(arguments[1], lists);
  Corpus corpus = LoadTreebank(arguments[0] + "/web-dev.conllu", Typos::Keep, LoadCompounds());
  MeasureConversion(arguments[0]);
  MeasureAccuracy("as written", corpus, pipeline);
  MeasureAgreement(corpus, lists, pipeline);
  Random random;
  for (Sentence& sentence : corpus) {
    // Chunks are derived again for changed sentences only, so that the phrases compared against
    // fit the new annotation.
    if (PlantErrors(sentence, lists, random)) DeriveChunks(sentence);
  }
  MeasureAccuracy("with planted errors", corpus, pipeline);
  return 0;
}

const Command kCommand("measure-syntax", "TREEBANKS MODELS", MeasureSyntax);

}  // namespace
}  // namespace parlix::databuild
