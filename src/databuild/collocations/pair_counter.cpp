// `parlix-databuild count-collocations` parses prose with the module's own parser and counts the pairs of words that it
// joins. WordNet's examples and definitions are parsed too, for the sake of rare words.

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>
#include <stdexcept>
#include <thread>

#include "analysis/analyser.h"
#include "databuild/collocations/pair_counts.h"
#include "databuild/files.h"
#include "databuild/senses/word_senses.h"
#include "databuild/step.h"
#include "module/parlix_en.h"
#include "platform/core/text/correction_control.h"
#include "platform/core/text/cut_text.h"
#include "sentence/reading.h"

namespace parlix::databuild {
namespace {

using enum TypeRelationCombi;

// Also the number of shares that the lines are cut into: each thread has its own parser and its
// own map, so counting needs no lock.
constexpr int kThreads = 3;
// A pair met once may be chance or a wrong parse, unless its words are rare.
constexpr double kLeastAssociation = 0.1, kLeastAssociationOfOne = 4.95;

using Shapes = std::map<PairShape, int>;
using Occurrences = std::map<WordPair, Shapes>;

// Autre stands for every node that can't be counted: a null one, one without a chosen form, one
// whose reading clashes with its case, or a word flagged as special. IsPlausible drops a pair as
// soon as either side is Autre, which is what lets CountLink hand it a null head.
ClasseCombi ClassOf(const NoeudEN* node) {
  const bool isKnown = node && node->DonneInfoFormeChoisie() && node->ALectureCompatibleAvecCasse() &&
                       !node->DonneInfoFormeChoisie()->ADrapeaux(DrapeauMot::FormeSpeciale | DrapeauMot::SansArticle);
  return isKnown ? DonneClasseCombiPourCateg(node->DonneCateg()) : ClasseCombi::Autre;
}

// Sifts out wrong parses, and the words that go with anything.
bool IsPlausible(TypeRelationCombi type, const NoeudEN* head, const NoeudEN* dependent) {
  using enum ClasseCombi;
  const ClasseCombi up = ClassOf(head), down = ClassOf(dependent);
  if (up == Autre || down == Autre || Est(head, Mot::Be) || Est(dependent, Mot::Be)) return false;
  switch (type) {
    case TypeRelationCombi::Adverbe:
      return down == Adverbe && (up == Verbe || up == Adjectif) &&
             !Est(dependent, {u"also", u"not", u"then", u"so", u"as", u"more", u"most", u"however", u"thus",
                              u"therefore", u"just", u"even", u"only", u"now"});
    case Epithete:
      // A participle may be classed as a verb here, so its tag lets it in beside the adjectives:
      // "boiling water", "boiled water".
      return up == Nom && (down == Adjectif || Est(dependent, {Tag::VBG, Tag::VBN}));
    case NomAdjoint:  // not "the Scott decision"
      return up == Nom && down == Nom;
    case Conjoint:
      return up == down && up != NomPropre;
    case Copule:
      // CountLink has already swapped the two, so the adjective is the head and the verb the
      // dependent.
      return up == Adjectif && down == Verbe;
    case ObjetDirect:
    case ObjetIndirect:
    case Sujet:
      return up == Verbe && down == Nom;
    case Infinitif:
    case Participe:
      return up == Nom && down == Verbe;
    case Possesseur:
      return up == Nom && down == Nom;
    case Preposition:
      return down == Nom && up != NomPropre && up != Adverbe;
    case Complement:
      return down == Verbe && (up == Verbe || up == Adjectif);
    default:
      return false;
  }
}

// The first child that matches decides. "a" and "an" are tested before the relation, since as
// determiners they would otherwise come out as The, which here covers every other determiner,
// "this" as well as "the".
DeterminantCombi DeterminerOf(const NoeudEN* noun) {
  for (const NoeudEN* child : noun->DonneFilles()) {
    if (Est(child, {u"a", u"an"})) return DeterminantCombi::A;
    if (Est(child, Relation::det)) return DeterminantCombi::The;
    if (Est(child, Relation::poss)) return DeterminantCombi::Possessif;
  }
  return DeterminantCombi::Aucun;
}

// A verb is cited in its base form, except where its form is the point: "boiling water".
Flexion CitedForm(const NoeudEN* node, bool keepsVerbForm) {
  return node->DonneCateg() != Categorie::Verb || keepsVerbForm ? node->DonneNoFlexionSelonTag() : Flexion::Base;
}

// "highly trained", "affected by a decision"
bool IsPassive(const NoeudEN* verb) {
  // A past participle is passive if it has a passive auxiliary, or if no "have" makes a perfect of
  // it. "has been affected" passes by the first test in spite of "has", a bare "trained" passes by
  // the second, and "has decided" fails both.
  const auto makesAPerfect = [](const NoeudEN* child) { return Est(child, Relation::aux) && Est(child, Mot::Have); };
  const auto makesAPassive = [](const NoeudEN* child) { return Est(child, Relation::auxpass); };
  return Est(verb, Tag::VBN) && (std::ranges::any_of(verb->DonneFilles(), makesAPassive) ||
                                 std::ranges::none_of(verb->DonneFilles(), makesAPerfect));
}

// Tells "decided quickly" (AdverbeApres) from "quickly decided" by the places of the two words in
// the text. A complement is Ordinaire only when it is a base form with "to" among its children;
// "keep working" gives SansTo.
TournureCombi TurnOf(TypeRelationCombi type, const NoeudEN* head, const NoeudEN* dependent) {
  if (type == Adverbe && dependent->DonneDebut() > head->DonneDebut()) return TournureCombi::AdverbeApres;
  const auto isTo = [](const NoeudEN* child) { return Est(child, u"to"); };
  const bool hasTo = Est(dependent, Tag::VB) && std::ranges::any_of(dependent->DonneFilles(), isTo);
  return type == Complement && !hasTo ? TournureCombi::SansTo : TournureCombi::Ordinaire;
}

// Turns the link between a node and its mother into a pair, and adds one to the shape in which it
// was met. The caller must pass a node that has a mother. For some relations the head, the
// dependent or the link word is first moved, so that the pair joins two content words.
void CountLink(const NoeudEN* dependent, Occurrences& occurrences) {
  const NoeudEN* head = Mere(dependent);
  TypeRelationCombi type = DonneTypeRelationCombi(dependent->DonneRelationMere());
  const NoeudEN* link = nullptr;
  if (Est(dependent, Relation::acomp)) {
    type = Copule;
    // In "seems happy" the parser hangs "happy" on "seems". After the swap "happy" is the head and
    // "seems" the dependent, as IsPlausible expects of a Copule.
    std::swap(head, dependent);
  } else if (type == Preposition) {
    if (!Est(dependent, Relation::pobj) || !Est(head, Categorie::Prep)) return;
    // For "depend on luck" the node is "luck" and its mother "on": "on" becomes the link and the
    // head moves up to "depend". The head is null when the preposition has no mother.
    link = std::exchange(head, Mere(head));
  } else if (type == Conjoint) {
    const auto conjunction = std::ranges::find_if(head->DonneFilles(), [](const NoeudEN* child) {
      return Est(child, {u"and", u"or"});
    });
    // Conjuncts joined by anything but "and" or "or" are not counted.
    if (conjunction == head->DonneFilles().end()) return;
    link = *conjunction;
  }
  // IsPlausible must come first: it refuses a null head, which the comparison of numbers would
  // dereference. That comparison drops a word paired with itself, as in "day by day".
  if (!IsPlausible(type, head, dependent) || head->DonneNoMot() == dependent->DonneNoMot()) return;

  const bool keepsVerbForm = type == Epithete || type == Participe || type == Complement;
  // The determiner of a subject or of a modifier says nothing of the pair.
  const bool keepsDeterminer = type == ObjetDirect || type == Preposition;
  // Keeps the participle of "highly trained" and "affected by a decision"; an active verb goes
  // back to its base form.
  const bool keepsPassive = (type == Adverbe || type == Preposition) && IsPassive(head);
  const PairShape shape{CitedForm(head, keepsPassive), CitedForm(dependent, keepsVerbForm),
                        keepsDeterminer ? DeterminerOf(dependent) : DeterminantCombi::Aucun,
                        TurnOf(type, head, dependent)};
  // What stands in the pair splits the counts, and what stands in the shape does not: "boiling
  // water" and "boiled water" are two pairs, while "make a decision" and "make decisions" are one
  // pair with two shapes. ReadPairCounts works out the participle flag by the same rule, so the
  // two must change together.
  const WordPair pair{head->DonneNoMot(), dependent->DonneNoMot(), type,
                      link ? VersUtf8(EnMinuscules(link->DonneMot())) : "",
                      type == Epithete && shape.dependent == Flexion::ParticipePresent};
  ++occurrences[pair][shape];
}

// Runs in a thread of its own and touches only its own share. The occurrences keep numbers, codes
// and a copied link word, never a pointer to a node, so the parser can be reset after each line.
void CountLines(std::span<const std::string> lines, Occurrences& occurrences) {
  AnalyseurEN analyser;
  CtrlCorr control({.sansCorrection = true});
  for (const std::string& line : lines) {
    const TexteDecoupay text(DepuisUtf8(line));
    for (int i = 0; i < text.DonneNbCellules(); ++i) {
      for (const NoeudEN* node :
           analyser.AnalyseSansCorriger(&control, text.DonneCellule(i)->DonneSegment()).DonneNoeuds()) {
        if (Mere(node)) CountLink(node, occurrences);
      }
    }
    analyser.Reinitialise();
  }
}

Occurrences CountInParallel(std::span<const std::string> lines) {
  std::vector<Occurrences> shares(kThreads);
  {
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < kThreads; ++i) {
      // The shares follow one another without gap or overlap: 10 lines give 0 to 3, 3 to 6 and 6
      // to 10.
      const std::size_t first = lines.size() * i / kThreads, end = lines.size() * (i + 1) / kThreads;
      threads.emplace_back(CountLines, lines.subspan(first, end - first), std::ref(shares[i]));
    }
  }
  // The inner block has ended by now, and the destructors of its threads have waited for them, so
  // the shares are complete. They were all allocated before the first thread started, which keeps
  // the references valid.
  for (const Occurrences& share : std::span(shares).subspan(1)) {
    for (const auto& [pair, shapes] : share) {
      for (const auto& [shape, count] : shapes) shares[0][pair][shape] += count;
    }
  }
  // An element of a vector is not moved out on return by itself; without the move the whole map
  // would be copied.
  return std::move(shares[0]);
}

// Chance is measured among the pairs of one type.
PairCounts KeepAssociated(const Occurrences& occurrences) {
  // Association is ln(count × total / (head's count × dependent's count)), all within one type.
  // For a pair met 4 times, with 10 for its head, 20 for its dependent and 1000 in total, that is
  // ln(4000 / 200), about 3.0. The sums are complete only after the first loop, hence the second.
  PairCounts pairs;
  std::map<std::pair<TypeRelationCombi, std::uint32_t>, double> heads, dependents;
  std::map<TypeRelationCombi, double> totals;
  for (const auto& [pair, shapes] : occurrences) {
    PairCount& counted = pairs[pair];
    for (const auto& [shape, count] : shapes) counted.count += count;
    // On a tie the first shape in the order of PairShape wins, so the result doesn't hang on the
    // order of counting.
    counted.shape = std::ranges::max_element(shapes, {}, &Shapes::value_type::second)->first;
    heads[{pair.type, pair.head}] += counted.count;
    dependents[{pair.type, pair.dependent}] += counted.count;
    totals[pair.type] += counted.count;
  }
  for (auto& [pair, counted] : pairs) {
    counted.association = std::log(counted.count * totals[pair.type] /
                                   (heads[{pair.type, pair.head}] * dependents[{pair.type, pair.dependent}]));
  }
  // A pair met twice or more must be about 1.1 times as frequent as chance (e to the 0.1), a pair
  // met once about 141 times. With 2 for its head and 3 for its dependent, a single meeting is
  // kept among 1000 pairs (ln 166.7 = 5.1) and dropped among 800 (ln 133.3 = 4.9).
  std::erase_if(pairs, [](const auto& entry) {
    return entry.second.association < (entry.second.count > 1 ? kLeastAssociation : kLeastAssociationOfOne);
  });
  return pairs;
}

// Each line once: textbooks repeat their boilerplate.
std::vector<std::string> ReadSentences(std::span<const std::string> folders) {
  std::set<std::string> lines;
  for (const std::string& folder : folders) {
    for (const std::string& path : ListFiles(folder, ".txt")) {
      const std::string text = ReadText(path);
      // The set makes its own copies, as the views end with the text of this file.
      for (std::string_view line : Lines(text)) lines.emplace(line);
    }
  }
  const WordNet wordNet(WordNetFolder());
  for (const Synset& synset : wordNet.Synsets()) {
    const Gloss gloss = ParseGloss(synset);
    // Definitions are fragments, so a subject is put before them to give the parser a sentence:
    // "It is" for nouns, "They" for verbs. Other categories give only their examples.
    for (const std::string& example : gloss.examples) lines.insert(Capitalised(example) + ".");
    if (synset.category == Categorie::Noun) lines.insert("It is " + gloss.definition + ".");
    if (synset.category == Categorie::Verb) lines.insert("They " + gloss.definition + ".");
  }
  return {lines.begin(), lines.end()};
}

int CountCollocations(const Command::Arguments& arguments) {
  if (arguments.size() < 2)
    throw std::runtime_error("count-collocations takes the folder of the models, then folders of prose");
  ParlixAbs& module = *DonneParlixEN();
  module.Initialise();
  module.PrechargeEnArrierePlan();
  module.ChargeDonnees();
  // The sentences are a temporary that lives until the end of this statement. That is long enough,
  // because CountInParallel joins its threads before it returns.
  const Occurrences occurrences = CountInParallel(ReadSentences(std::span(arguments).subspan(1)));
  const PairCounts pairs = KeepAssociated(occurrences);
  WriteCompressed(arguments[0] + kCollocationsFile, WritePairCounts(pairs));
  std::cout << pairs.size() << " pairs kept of " << occurrences.size() << '\n';
  return 0;
}

const Command kCommand("count-collocations", "MODELS PROSE...", CountCollocations);

}  // namespace
}  // namespace parlix::databuild
