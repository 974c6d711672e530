// The conversion of treebanks, and the trainers on corpora of a few sentences.
#include <gmock/gmock.h>

#include <cmath>
#include <sstream>

#include "analysis/models/chunk_classifier.h"
#include "databuild/files.h"
#include "databuild/language_model/ngram_counts.h"
#include "databuild/training/rule_learning.h"
#include "databuild/training/trainers.h"
#include "platform/parser/dependency_parser.h"

namespace parlix::databuild {
namespace {

// From "word/tag/head/relation ..." in Universal Dependencies.
Sentence Convert(std::string_view universal) {
  // The text becomes CoNLL-U, so that the test goes through the same reader as a real treebank.
  std::stringstream conllu;
  int id = 0;
  for (std::string_view token : Words(universal)) {
    const std::vector<std::string_view> f = Split(token, '/');
    // The ten columns are number, form, lemma, universal tag, treebank tag, features, head,
    // relation, and two more. The tag goes in the fifth; the columns not used hold an underscore.
    conllu << ++id << '\t' << f[0] << "\t_\t_\t" << f[1] << "\t_\t" << f[2] << '\t' << f[3] << "\t_\t_\n";
  }
  Sentence sentence = ReadUniversalTreebank(conllu, Typos::Keep).at(0);
  // This stands in for the lexicon of fixed phrases: "a lot of" becomes one node, tagged as a
  // determiner, and no other phrase is joined.
  ConvertToNodes(sentence,
                 [](const std::string& text) { return text == "a lot of" ? std::optional(Tag::DT) : std::nullopt; });
  return sentence;
}

// Writes a sentence as word/chunk/relation>head. Heads are stored from 0, with -1 for the root, so
// adding 1 gives 0 for the root and otherwise the number that a treebank would show. Each token
// ends with a space, and so do the expected texts.
std::string Describe(const Sentence& sentence) {
  std::string text;
  for (const Token& token : sentence) {
    text += token.word + "/" + std::string(DonneNomChunk(token.chunk)) + "/" +
            std::string(DonneNomRelation(token.relation)) + ">" + std::to_string(token.head + 1) + " ";
  }
  return text;
}

// In the first pair, "in Rome" is the predicate, so the root moves from Rome to "is"; with an
// adjective, as in "hot" and "odd", the root stays and the verb is its cop. Joining tokens
// renumbers the heads: "is" and "n't" make one node, and so do the words of "a lot of", after
// which "time" takes over the place of "lot" as object of "saving".
constexpr std::pair<std::string_view, std::string_view> kConversions[] = {
    {"Ann/NNP/5/nsubj Lee/NNP/1/flat is/VBZ/5/cop in/IN/5/case Rome/NNP/0/root and/CC/8/cc in/IN/8/case love/NN/5/conj",
     "Ann/B-NP/nn>2 Lee/I-NP/nsubj>3 is/B-VP/ROOT>0 in/B-PP/prep>3 Rome/B-NP/pobj>4 and/O/cc>4 in/B-PP/conj>4 "
     "love/B-NP/pobj>7 "},
    {"Jo/NNP/3/nmod:poss 's/POS/1/case tea/NN/6/nsubj is/VBZ/6/cop n't/RB/6/advmod hot/JJ/0/root",
     "Jo/B-NP/poss>3 's/B-NP/possessive>1 tea/I-NP/nsubj>5 isn't/B-VP/cop>5 hot/B-ADJP/ROOT>0 "},
    {"Try/VB/0/root to/TO/3/mark win/VB/1/xcomp by/IN/5/mark saving/VBG/3/advcl a/DT/7/det lot/NN/5/obj of/IN/9/case "
     "time/NN/7/nmod",
     "Try/B-VP/ROOT>0 to/I-VP/aux>3 win/I-VP/xcomp>1 by/B-PP/prep>3 saving/B-VP/pcomp>4 a lot of/B-NP/det>7 "
     "time/I-NP/dobj>5 "},
    {"It/PRP/3/expl is/VBZ/3/cop odd/JJ/0/root that/IN/6/mark he/PRP/6/nsubj left/VBD/3/csubj",
     "It/B-NP/nsubj>3 is/B-VP/cop>3 odd/B-ADJP/ROOT>0 that/B-SBAR/complm>6 he/B-NP/nsubj>6 left/B-VP/ccomp>3 "},
};

TEST(Treebank, ConvertsToNodesStanfordTreesAndChunks) {
  for (const auto& [universal, stanford] : kConversions) EXPECT_EQ(Describe(Convert(universal)), stanford);
  // Each of the two words is the head of the other, so there is no root from which a tree could be
  // built.
  EXPECT_THROW(Convert("a/DT/2/det b/NN/1/nmod"), std::runtime_error);
}

TEST(Trainers, ModelsReproduceTheCorpusThatTheyLearnt) {
  Corpus corpus;
  // Four sentences are too few to learn from once. With ten copies and three epochs, the parser
  // goes over each of them thirty times.
  for (int copy = 0; copy < 10; ++copy) {
    for (const auto& [universal, stanford] : kConversions) corpus.push_back(Convert(universal));
  }
  const std::string parserBytes = TrainParser(corpus, {.epochs = 3, .transitionBits = 16, .relationBits = 16});
  const std::string chunkerBytes = TrainChunker(corpus);
  for (const auto& [universal, stanford] : kConversions) {
    Sentence sentence = Convert(universal);
    // Both models read the sentence before the loop below overwrites it. Afterwards the heads,
    // relations and chunks come from the models, and the words alone from the conversion.
    const auto arcs = MaltParser(FluxEntree(parserBytes)).Parse(ParserWords(sentence));
    const auto chunks = ClassifieurChunks().Etiquette(ModeleChunkeur(FluxEntree(chunkerBytes)), ChunkerRows(sentence));
    for (std::size_t i = 0; i < sentence.size(); ++i) {
      // The parser counts words from 1 and keeps 0 for the root, so subtracting 1 gives the
      // sentence's own numbering, with -1 for the root.
      sentence[i].head = arcs[i].tete - 1;
      sentence[i].relation = arcs[i].tete == 0 ? Relation::ROOT : DonneCodeRelation(arcs[i].relation);
      sentence[i].chunk = chunks[i];
    }
    EXPECT_EQ(Describe(sentence), stanford);
  }
}

// A chunker trained when combinations were kept in a trie, whose runs end where their classifiers stop increasing: a
// determiner begins a noun phrase, and a noun continues one only straight after its beginning.
TEST(Trainers, UpgradeAChunkerThatKeepsItsCombinationsInATrie) {
  // A list is written as its length in Elias code, then its elements. The model has no marks
  // between its parts, so the order of the writes below is the format.
  const auto ecrisListe = [](FluxSortie& flux, const auto& liste) {
    flux.EcrisElias(liste.size());
    for (const auto& element : liste) flux.Ecris(element);
  };
  const auto cle = [](std::vector<std::uint32_t> traits) { return ModeleChunkeur::CleDeTraits(traits); };
  FluxSortie flux;
  flux.EcrisOctets("CHUNKER 1");
  // One feature is read from the rows, column 1 of the current one, which is the tag; the -1 two
  // lines below adds the chunk given to the previous row. The feature names in the first table,
  // F:+0:1 and T:-1, follow from these places.
  ecrisListe(flux, std::vector<GabaritTraits::Place>{{0, 1}});
  ecrisListe(flux, std::vector<GabaritTraits::Place>{});
  ecrisListe(flux, std::vector<std::int8_t>{-1});
  flux.EcrisElias(3);
  for (std::string classe : {"O", "B-NP", "I-NP"}) ecrisListe(flux, classe);
  // Each classifier decides between two classes, given by their index: O or B-NP, O or I-NP, B-NP
  // or I-NP.
  ecrisListe(flux, std::vector<ClassifieurDePaire>{{0, 1, -1}, {0, 2, -1}, {1, 2, 0}});
  // The run that starts at 0 holds one weight, since the classifier after it, -1, is not greater
  // than 0. The run that starts at 2 holds two, for classifiers 1 and 2, and ends with the list.
  ecrisListe(flux, std::vector<PoidsDeClassifieur>{{0, -5}, {-1, 0}, {1, -5}, {2, -5}});
  DoubleTableau::Ecris(flux, {{"F:+0:1:DT", 0}, {"F:+0:1:NN", 300}, {"T:-1:B-NP", 2}});
  // Feature 0 alone, the tag DT, leads to the run at 0 and turns O into B-NP. Features 2 and 300
  // together, NN after B-NP, lead to the run at 2, where I-NP beats both other classes.
  DoubleTableau::Ecris(flux, {{cle({0}), 0}, {cle({2, 300}), 2}});

  const std::string modele = UpgradeChunker(flux.Octets());
  // The first cat has no determiner before it. The last one follows I-NP and not B-NP, so the pair
  // of features is not met and it falls back to O.
  const LigneChunkeur lignes[] = {{"cat", "NN"}, {"the", "DT"}, {"cat", "NN"}, {"cat", "NN"}};
  EXPECT_THAT(ClassifieurChunks().Etiquette(ModeleChunkeur(FluxEntree(modele)), lignes),
              testing::ElementsAre(Chunk::O, Chunk::B_NP, Chunk::I_NP, Chunk::O));
  // A model already in the new form comes back byte for byte, so upgrading twice does no harm.
  EXPECT_EQ(UpgradeChunker(modele), modele);
}

TEST(Trainers, LearnTheRuleThatMendsWithoutSpoiling) {
  TaggingSample sample;
  // In three small sentences an ambiguous word is tagged NN, and it should be VB after each MD but
  // NN after the DT. Changing NN to VB everywhere would mend two and spoil one; asking for MD just
  // before mends two and spoils none.
  for (const auto& [before, right] : {std::pair(Tag::MD, Tag::VB), {Tag::MD, Tag::VB}, {Tag::DT, Tag::NN}}) {
    // The start is taken before the entries go in, which gives 0, 4 and 8. Two boundary entries
    // open each sentence, so that a rule can look two words back from its first word.
    sample.sentenceStarts.push_back(std::ssize(sample.entries));
    sample.entries.insert(sample.entries.end(), {kEntreeFrontiere,
                                                 kEntreeFrontiere,
                                                 {kMotSansRegle, before, Bit(before)},
                                                 {1, Tag::NN, Bit(Tag::NN) | Bit(Tag::VB)}});
    sample.rightTags.insert(sample.rightTags.end(), {kTagFrontiere, kTagFrontiere, before, right});
  }
  // The weights run parallel to the entries, so they are sized once all the entries are in; each
  // counts the same.
  sample.weights.resize(sample.entries.size(), 1);
  const std::vector<RegleContextuelle> rules = LearnContextualRules(sample, 1);
  ASSERT_EQ(rules.size(), 1u);
  EXPECT_EQ(DonneGabaritsContextuels()[rules[0].gabarit].nom, "tag-1");
  // Learning also applies the rule to the sample, whose tags must now be the right ones.
  for (std::size_t i = 0; i < sample.entries.size(); ++i) EXPECT_EQ(sample.entries[i].tag, sample.rightTags[i]);
}

TEST(NgramCounts, StoredMergedAndSmoothedTheyGiveProbabilitiesThatSumToOne) {
  const auto count = [](std::initializer_list<Vue> sentences) {
    TokenStream text;
    for (Vue sentence : sentences) {
      const std::vector<Vue> words = Jetonise(sentence, u' ');
      // The words are views into the sentence, and are copied into strings of their own for the
      // stream.
      text.AddSentence(std::vector<ChaineN>(words.begin(), words.end()));
    }
    return NgramCounts(text, 4);
  };
  // The first counts go through their stored form and are then merged with others, as when a
  // corpus is counted in parts, so a loss at either step would spoil the sums below.
  const std::string stored = count({u"a b c d", u"a b c d", u"a b c a", u"b c", u"d b c d"}).Serialise();
  NgramCounts counts{FluxEntree(stored)};
  counts.Merge(count({u"e a b c e", u"e a b c", u"c c"}));
  FluxSortie file;
  TableNgrammes::Ecris(file, TableNgrammes::Genre::Tags, counts.Order(), counts.Estimate());
  const TableNgrammes table(FluxEntree(file.Octets()), TableNgrammes::Genre::Tags);
  const auto probability = [&](Vue history, Vue word) {
    std::vector<Jeton> tokens;
    for (Vue earlier : Jetonise(history, u' ', false)) tokens.push_back(Hache(earlier));
    tokens.push_back(Hache(word));
    // The table holds natural logarithms. value() throws if the table gives no probability, which
    // would fail the test rather than skew the sum.
    return std::exp(table.DonneLogProb(Composante::Prose, tokens).value());
  };
  // The histories are of several lengths, one begins at the start of a sentence, and "d d d"
  // occurs nowhere, so the sum must hold after backing off too.
  for (Vue history : {u"", u"c", u"<s> a", u"a b c", u"d b c", u"d d d"}) {
    double sum = 0;
    for (const ChaineN& word : counts.GetVocabulary().Words()) sum += probability(history, word);
    EXPECT_NEAR(sum, 1, 0.005) << VersUtf8(history);
  }
  // After "a b c", d comes twice and b never, so smoothing must not level the two.
  EXPECT_GT(probability(u"a b c", u"d"), 2 * probability(u"a b c", u"b"));
}

// A history looked up once serves every token after it as a history given afresh would: an unknown token, one whose
// n-gram is stored and one that backs off, in either order.
TEST(NgramCounts, OneHistoryScoresEachTokenAfterItAsAFreshOne) {
  TokenStream text;
  for (Vue sentence : {u"a b c d", u"a b c d", u"a b c a", u"b c", u"d b c d", u"e a b c e"}) {
    const std::vector<Vue> words = Jetonise(sentence, u' ');
    text.AddSentence(std::vector<ChaineN>(words.begin(), words.end()));
  }
  const NgramCounts counts(text, 4);
  FluxSortie file;
  TableNgrammes::Ecris(file, TableNgrammes::Genre::Tags, counts.Order(), counts.Estimate());
  const TableNgrammes table(FluxEntree(file.Octets()), TableNgrammes::Genre::Tags);
  // "e d b c" is longer than the three words that a model of order 4 can look back on, and "x y"
  // is made of unknown words.
  for (Vue history : {u"", u"c", u"a b c", u"e d b c", u"x y"}) {
    std::vector<Jeton> tokens;
    for (Vue earlier : Jetonise(history, u' ', false)) tokens.push_back(Hache(earlier));
    // The same words come in both orders, so that a lookup which left a trace in the shared
    // history would change the next score in one of them.
    for (const std::initializer_list<Vue> order :
         {std::initializer_list<Vue>{u"d", u"zz", u"e", u"b"}, {u"b", u"e", u"zz", u"d"}}) {
      TableNgrammes::Historique shared(table, Composante::Prose, tokens);
      for (Vue word : order) {
        std::vector<Jeton> whole = tokens;
        whole.push_back(Hache(word));
        // The two results must be equal to the last bit, not just close: the shared history is a
        // shortcut and not an approximation.
        EXPECT_EQ(table.DonneLogProb(shared, Hache(word)), table.DonneLogProb(Composante::Prose, whole))
            << VersUtf8(history) << " then " << VersUtf8(word);
      }
    }
  }
}

}  // namespace
}  // namespace parlix::databuild
