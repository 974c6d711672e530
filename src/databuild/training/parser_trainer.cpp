// Trains the parser: a structured perceptron for the beam search, and a plain one for the relations.
#include <algorithm>

#include "databuild/training/averaged_weights.h"
#include "databuild/training/trainers.h"
#include "platform/parser/dependency_parser.h"
#include "platform/parser/labeller.h"

namespace parlix::databuild {
namespace {

constexpr int kRelationEpochs = 6;
// Words are hidden now and then, so that the parser also learns to do without them.
constexpr std::size_t kOneHiddenWordIn = 25;

std::vector<int> Heads(const Sentence& sentence) {
  std::vector<int> heads;
  for (const Token& token : sentence) heads.push_back(token.head);
  return heads;
}

// Hiding replaces the form by a random number and leaves the tag, so the parser has to decide from
// the tag and the neighbours. Only content words are hidden. The draw is made anew at each call,
// so a sentence hides other words in another epoch.
std::vector<MotParseur> WordsWithSomeHidden(const Sentence& sentence, Random& random) {
  std::vector<MotParseur> words = ParserWords(sentence);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const ClasseTag kind = DonneClasseTag(sentence[i].tag);
    if (kind == ClasseTag::Autre || kind == ClasseTag::Ponctuation) continue;
    if (Draw(random, kOneHiddenWordIn) == 0) words[i].forme = random();
  }
  return words;
}

// The step towards the right tree: a word is attached as soon as it has all its dependents.
Transition RightTransition(const Faisceau& beam, int state, const std::vector<int>& heads) {
  const Faisceau::Etat& top = beam.DonneEtat(state);
  // Attaching needs two words on the stack. State 0 is the start, so a zero link means that there
  // is no word below the top.
  if (top.dessous == 0) return Transition::Empile;
  const int word = top.tete - 1;
  const int below = beam.DonneEtat(top.dessous).tete - 1;
  if (heads[below] == word) return Transition::AttacheGauche;
  // Once attached to the right, a word leaves the stack and can take no more dependents, so those
  // still to be read come first. In "saw dogs with tails", "dogs" depends on "saw", but "with"
  // depends on "dogs" and is still ahead: the step is Empile.
  const bool complete = std::find(heads.begin() + top.suivant - 1, heads.end(), word) == heads.end();
  return heads[word] == below && complete ? Transition::AttacheDroite : Transition::Empile;
}

// Follows the links back to state 0, which is left out, and returns the states from the first step
// to the last. Two derivations taken at the same step therefore have the same length and can be
// compared index by index.
std::vector<int> Derivation(const Faisceau& beam, int state) {
  std::vector<int> states;
  for (; state != 0; state = beam.DonneEtat(state).precedent) states.push_back(state);
  std::ranges::reverse(states);
  return states;
}

// Corrects the weights at the step where the best derivation outscores the right one by the most.
void LearnSentence(std::span<const MotParseur> words, const std::vector<int>& heads, int width,
                   AveragedWeights& weights) {
  Faisceau beam(words, weights, width);
  int right = 0;
  int worstRight = 0;
  int worstRival = 0;
  float worstLead = 0;
  for (int step = 0; step < beam.NombreDePas(); ++step) {
    // The right derivation is scored with the same weights as the beam and advanced on its own, so
    // it can still be followed after the beam has dropped it.
    std::array<float, kNbTransitions> scores;
    weights.Evalue(beam.DonneTraits(right), scores);
    const Transition transition = RightTransition(beam, right, heads);
    right = beam.Applique(right, transition, beam.DonneEtat(right).score + scores[static_cast<int>(transition)]);
    beam.Avance();
    const float lead = beam.DonneEtat(beam.Meilleur()).score - beam.DonneEtat(right).score;
    // On a tie the later step wins. If the right derivation leads at every step, both states stay
    // 0 and nothing is learnt. With leads of 0, 2, 5 and 3, the third step is kept, and only the
    // first three transitions are corrected.
    if (lead < worstLead) continue;
    worstLead = lead;
    worstRight = right;
    worstRival = beam.Meilleur();
  }
  const std::vector<int> rightStates = Derivation(beam, worstRight);
  const std::vector<int> rivalStates = Derivation(beam, worstRival);
  const auto update = [&](int state, float amount) {
    const Faisceau::Etat& step = beam.DonneEtat(state);
    // The transition was chosen in the preceding state, so the features to correct are those of
    // that state and not of the one it led to.
    weights.Update(beam.DonneTraits(step.precedent), static_cast<int>(step.transition), amount);
  };
  bool parted = false;
  for (std::size_t i = 0; i < rightStates.size(); ++i) {
    // Up to the parting both derivations share their states, and the two updates would cancel out.
    // After it, every step counts, even one where the transitions agree, because the states
    // differ.
    parted = parted || beam.DonneEtat(rightStates[i]).transition != beam.DonneEtat(rivalStates[i]).transition;
    if (!parted) continue;
    update(rightStates[i], 1);
    update(rivalStates[i], -1);
  }
}

void LearnRelations(const Sentence& sentence, const std::vector<Relation>& relations, AveragedWeights& weights,
                    Random& random) {
  constexpr float kMargin = 8;
  const std::vector<MotParseur> words = WordsWithSomeHidden(sentence, random);
  const std::vector<int> heads = Heads(sentence);
  TraitsDesArcs arcs(words, heads);
  std::vector<float> scores(relations.size());
  for (int i = 0; i < std::ssize(sentence); ++i) {
    if (heads[i] == kNoHead) continue;
    const std::span<const Trait> features = arcs.DonneTraits(i);
    weights.Evalue(features, scores);
    // The relation must be in the list, or the index would fall outside scores. TrainParser
    // ensures this by collecting the relations of all tokens with a head from the same corpus.
    const int right = std::ranges::find(relations, sentence[i].relation) - relations.begin();
    // The right relation has to win by the margin. If it scores 20 and another 13, it is compared
    // as 12 and the weights are corrected, although it came first.
    scores[right] -= kMargin;
    const int best = std::ranges::max_element(scores) - scores.begin();
    if (best == right) continue;
    weights.Update(features, right, 1);
    weights.Update(features, best, -1);
  }
}

template <class Learn>
void TrainAndWrite(const Corpus& corpus, int epochs, int bits, FluxSortie& output, Learn learn) {
  AveragedWeights weights(bits);
  Random random;
  for (int epoch = 0; epoch < epochs; ++epoch) {
    for (std::size_t i : ShuffledIndices(corpus.size(), random)) {
      learn(corpus[i], weights, random);
      weights.NextExample();
    }
  }
  // Average has to come after the last example and before Write, so that the file holds the
  // averaged weights and not those of the last update. NextExample is called for every sentence,
  // even one that changed nothing.
  weights.Average();
  weights.Write(output);
}

}  // namespace

std::vector<MotParseur> ParserWords(const Sentence& sentence) {
  std::vector<MotParseur> words;
  for (const Token& token : sentence) {
    words.emplace_back(VersUtf8(DepuisUtf8(token.word).NormaliseApostrophe()), VersUtf8(DonneNomTag(token.tag)));
  }
  return words;
}

std::string TrainParser(const Corpus& corpus, const ParserOptions& options) {
  std::vector<Relation> relations;
  for (const Sentence& sentence : corpus) {
    for (const Token& token : sentence) {
      if (token.head == kNoHead || std::ranges::count(relations, token.relation) > 0) continue;
      relations.push_back(token.relation);
    }
  }
  // The output holds the signature, the beam width, the relations, the transition weights and the
  // relation weights, in this order. A relation's place in the list is its class number in the
  // relation weights, so the list must be written in the order used for training.
  FluxSortie output;
  output.EcrisOctets(MaltParser::kSignature);
  output.Ecris(static_cast<std::uint8_t>(options.beamWidth));
  output.EcrisElias(relations.size());
  for (Relation relation : relations) output.Ecris(static_cast<std::uint8_t>(DonneNumeroParseur(relation)));
  TrainAndWrite(corpus, options.epochs, options.transitionBits, output,
                [&](const Sentence& sentence, AveragedWeights& weights, Random& random) {
                  LearnSentence(WordsWithSomeHidden(sentence, random), Heads(sentence), options.beamWidth, weights);
                });
  TrainAndWrite(corpus, kRelationEpochs, options.relationBits, output,
                [&](const Sentence& sentence, AveragedWeights& weights, Random& random) {
                  LearnRelations(sentence, relations, weights, random);
                });
  return output.Octets();
}

}  // namespace parlix::databuild
