// Puts the tagger's training together: lexicon, teacher, planted errors, rules.
#include "databuild/training/tagger_trainer.h"

#include <set>

#include "databuild/training/planted_errors.h"
#include "databuild/training/rule_learning.h"
#include "databuild/training/tag_counts.h"
#include "databuild/training/teacher_tagger.h"

namespace parlix::databuild {
namespace {

// A treebank sentence is learnt from with a lexicon that was built without its fold, so that it holds unknown words
// and missing tags as new text does.
constexpr std::size_t kFolds = 8;

// Trains the tagger in stages that must run in this order. The teacher tags the prose, whose
// counts then enter each lexicon. Sentences are collected, some with planted errors, and each is
// paired with a lexicon that did not count its own fold. Lexical rules are learnt from the words
// these lexicons lack, first tags are given with them, and contextual rules are learnt from what
// is still wrong. TaggerWords, which is also used outside training, gives the spelling on which
// all stages agree.
constexpr float kProseCountWeight = 0.2;
// The teacher's lexicons hold treebank counts alone, so there a word needs 150 sightings before
// its unseen listed tags are dropped. In the final lexicons 25 treebank sightings are enough, or
// 125 in prose at 0.2 each.
constexpr float kTeacherTrustedWeight = 150;
constexpr float kTrustedWeight = 25;

// What a mended tag is worth to a rule, and what a rule must be worth.
constexpr std::int8_t kTreebankWeight = 4;
constexpr std::int8_t kPlantedCopyWeight = 1;
constexpr std::int8_t kProseWeight = 1;
// Measured in the weights above: two mended treebank tags are worth 8, three are worth 12.
constexpr int kMinRuleGain = 11;
// A noun taken for a verb raises a false alarm, which is worse than the miss of a verb taken for a noun.
constexpr std::int8_t kNounFactor = 2;

// Mistakes must stay about as rare as in real text, or good text is read as wrong.
constexpr std::size_t kOneFaultyProseSentenceIn = 8;
constexpr std::size_t kOneFaultyCopyIn = 3;

// "the dogs' bowls": the corpora have too few of these to outweigh a quotation that has just opened.
constexpr Vue kPossessiveRules[] = {u"'' POS tag-1,tag+1 NNS NN", u"'' POS tag-1,tag+1 NNS NNS",
                                    u"'' POS tag-1,tag+1 NNS JJ"};

class TaggerTrainer {
 public:
  TaggerTrainer(const Corpus& treebank, Corpus prose, const WordLists& lists)
      : treebank_(treebank), prose_(std::move(prose)), lists_(lists) {}

  // May run only once, since it moves the prose out and fills the members as it goes.
  TrainedTagger Train() {
    if (!prose_.empty()) TagProse();
    TrainedTagger trained;
    // FoldOf never returns kFolds, so holding out that fold leaves nothing out. The model's
    // lexicon is stored without the capitalised forms, which Compile adds; the working lexicons
    // below need them at once.
    trained.model.lexicon = Lexicon(kFolds, kTrustedWeight);
    for (std::size_t fold = 0; fold <= kFolds; ++fold) {
      AddCapitalisedForms(lexicons_.emplace_back(Lexicon(fold, kTrustedWeight)));
    }
    CollectSentences();
    // KnownIn keeps a reference into `lexicons_`, which is complete by now and no longer moves its
    // elements.
    trained.model.lexicalRules = LearnLexicalRules(UnknownWords(), KnownIn(lexicons_[kFolds]));
    TaggingSample sample = FirstTags(trained.model.lexicalRules);
    for (const RegleContextuelle& rule : LearnContextualRules(sample, kMinRuleGain)) {
      trained.model.contextualRules.push_back(RuleText(rule));
    }
    // These come after the learnt rules and have no part in the learning, so the retagged corpus
    // does not show their effect.
    for (Vue rule : kPossessiveRules) trained.model.contextualRules.emplace_back(rule);
    // The treebank's items come first, so the loop can stop at the first prose item. Tags are read
    // from the sample after learning, skipping the boundary entries that open each sentence.
    for (std::size_t s = 0; s < items_.size() && items_[s].fold != kFolds; ++s) {
      int place = sample.sentenceStarts[s] + kNbEntreesFrontiere;
      for (Token& token : trained.retagged.emplace_back(items_[s].sentence)) token.tag = sample.entries[place++].tag;
    }
    return trained;
  }

 private:
  struct Item {
    Sentence sentence;
    std::size_t fold;  // kFolds for prose
    std::int8_t weight;
  };

  static TestMotConnu KnownIn(const TagLexicon& lexicon) {
    return [&lexicon](Vue word) { return lexicon.contains(word); };
  }

  // Folds are contiguous blocks: of 100 sentences, 0 to 12 are fold 0 and 13 to 24 are fold 1. The
  // numbers rise with the sentence, which lets TagProse rebuild its lexicon only where the fold
  // changes.
  std::size_t FoldOf(std::size_t sentence) const { return sentence * kFolds / treebank_.size(); }

  TagLexicon Lexicon(std::size_t heldOut, float trustedWeight) const {
    // Starts from a copy of the prose counts, which are empty until TagProse has finished. They go
    // into every lexicon, whichever fold is held out.
    TagCounts counts = proseCounts_;
    for (std::size_t s = 0; s < treebank_.size(); ++s) {
      if (FoldOf(s) != heldOut) counts.Add(TaggerWords(treebank_[s], lists_), treebank_[s], 1);
    }
    return counts.BuildLexicon(lists_, trustedWeight);
  }

  void TagProse() {
    TagLexicon lexicon;
    const auto useLexiconWithout = [&](std::size_t fold) {
      AddCapitalisedForms(lexicon = Lexicon(fold, kTeacherTrustedWeight));
    };
    // Refers to `lexicon`, so it uses whichever one was built last. A Word keeps only hashes and
    // tag bits, so examples made earlier survive the replacement.
    const auto teacherWords = [&](const Sentence& sentence) {
      std::vector<TeacherTagger::Word> words;
      for (const ChaineN& word : TaggerWords(sentence, lists_)) words.emplace_back(word, lexicon);
      return words;
    };
    std::vector<TeacherTagger::Example> examples;
    for (std::size_t s = 0; s < treebank_.size(); ++s) {
      if (s == 0 || FoldOf(s) != FoldOf(s - 1)) useLexiconWithout(FoldOf(s));
      TeacherTagger::Example& example = examples.emplace_back(TeacherTagger::Example{teacherWords(treebank_[s]), {}});
      for (const Token& token : treebank_[s]) example.tags.push_back(token.tag);
    }
    const TeacherTagger teacher(examples);
    // The prose belongs to no fold, so its words are looked up in the lexicon of the whole
    // treebank.
    useLexiconWithout(kFolds);
    for (Sentence& sentence : prose_) {
      const std::vector<Tag> tags = teacher.TagWords(teacherWords(sentence));
      for (std::size_t i = 0; i < tags.size(); ++i) sentence[i].tag = tags[i];
      proseCounts_.Add(TaggerWords(sentence, lists_), sentence, kProseCountWeight);
    }
  }

  void CollectSentences() {
    Random random;
    for (std::size_t s = 0; s < treebank_.size(); ++s) {
      items_.push_back({treebank_[s], FoldOf(s), kTreebankWeight});
      Sentence copy = treebank_[s];
      // A copy is kept only if an error was really planted; otherwise it would just repeat the
      // original. The copy shares the fold of its original, or its lexicon would have counted the
      // same sentence.
      if (Draw(random, kOneFaultyCopyIn) != 0 || !PlantErrors(copy, lists_, random)) continue;
      DeriveChunks(copy);
      items_.push_back({std::move(copy), FoldOf(s), kPlantedCopyWeight});
    }
    for (Sentence& sentence : prose_) {
      items_.push_back({std::move(sentence), kFolds, kProseWeight});
      // Unlike the treebank, prose is changed in place and leaves no correct twin.
      if (Draw(random, kOneFaultyProseSentenceIn) == 0) PlantErrors(items_.back().sentence, lists_, random);
    }
  }

  std::vector<UnknownWord> UnknownWords() const {
    std::set<std::pair<ChaineN, Tag>> seen;
    std::vector<UnknownWord> unknown;
    for (const Item& item : items_) {
      const std::vector<ChaineN> words = TaggerWords(item.sentence, lists_);
      for (std::size_t i = 0; i < words.size(); ++i) {
        const Tag tag = item.sentence[i].tag;
        // Each pair of word and tag is taken once, however frequent, so that common words do not
        // dominate the lexical rules. A word unknown to one fold's lexicon may well be known to
        // another's.
        if (!lexicons_[item.fold].contains(words[i]) && seen.emplace(words[i], tag).second)
          unknown.push_back({words[i], tag});
      }
    }
    return unknown;
  }

  TaggingSample FirstTags(const std::vector<ChaineN>& lexicalRules) {
    const std::vector<RegleLexicale> rules = ReadLexicalRules(lexicalRules);
    std::unordered_map<ChaineN, std::int32_t> numbers = {{kNomFrontiere, kMotFrontiere}};
    words_ = {kNomFrontiere};
    TaggingSample sample;
    for (const Item& item : items_) {
      // `entries`, `rightTags` and `weights` run in parallel. Each sentence opens with
      // kNbEntreesFrontiere boundary entries, and its start is the first of these, not its first
      // word.
      sample.sentenceStarts.push_back(std::ssize(sample.entries));
      sample.entries.insert(sample.entries.end(), kNbEntreesFrontiere, kEntreeFrontiere);
      sample.rightTags.resize(sample.entries.size(), kTagFrontiere);
      const TagLexicon& lexicon = lexicons_[item.fold];
      for (const ChaineN& word : TaggerWords(item.sentence, lists_)) {
        // A new word gets the next index of `words_`, so RuleText can turn a number back into its
        // word.
        const auto [number, added] = numbers.try_emplace(word, std::ssize(words_));
        if (added) words_.push_back(word);
        EntreeTagueur& entry = sample.entries.emplace_back(EntreeTagueur{number->second, {}, {}});
        if (const auto known = lexicon.find(word); known != lexicon.end()) {
          entry.tag = known->second.front();
          for (Tag tag : known->second) entry.permis |= Bit(tag);
        } else {
          entry.tag = DevineTag(word, rules, KnownIn(lexicon));
          entry.permis = DonneTagsPermisPourMotInconnu(word);
        }
      }
      // Boundary entries get weight 0.
      sample.weights.resize(sample.rightTags.size());
      for (const Token& token : item.sentence) {
        // `rightTags` grows by one with each token, so its size is the index of the entry at hand.
        // A treebank noun that may also be VBZ or VBP weighs 4 * 2 = 8, a prose one 2.
        const bool looksLikeVerb = sample.entries[sample.rightTags.size()].permis & (Bit(Tag::VBZ) | Bit(Tag::VBP));
        sample.weights.push_back(item.weight * (looksLikeVerb && IsNoun(token.tag) ? kNounFactor : 1));
        sample.rightTags.push_back(token.tag);
      }
    }
    return sample;
  }

  // Writes the text that WriteContextualRule splits at spaces. Words fit in, because TaggerWords
  // has turned their spaces into underscores.
  ChaineN RuleText(const RegleContextuelle& rule) const {
    const GabaritContextuel& pattern = DonneGabaritsContextuels()[rule.gabarit];
    ChaineN text = Formate(u"%s %s %s", DonneNomTag(rule.de), DonneNomTag(rule.vers), DepuisUtf8(pattern.nom));
    for (int i = 0; i < pattern.nbArguments; ++i) {
      const auto tag = static_cast<Tag>(rule.arguments[i]);
      text += u' ';
      text += pattern.tests[i].surMot ? Vue(words_[rule.arguments[i]])
              : tag == kTagFrontiere  ? kNomFrontiere
                                      : DonneNomTag(tag);
    }
    return text;
  }

  const Corpus& treebank_;
  Corpus prose_;
  const WordLists& lists_;
  TagCounts proseCounts_;
  std::vector<TagLexicon> lexicons_;  // without each fold, then whole
  std::vector<Item> items_;           // the treebank first
  std::vector<ChaineN> words_;        // by number
};

}  // namespace

// Returns exactly one word per token, which callers need to match words with tags by index.
std::vector<ChaineN> TaggerWords(const Sentence& sentence, const WordLists& lists) {
  std::vector<ChaineN> words;
  bool inQuotation = false;
  for (const Token& token : sentence) {
    ChaineN word = DepuisUtf8(token.word);
    if (word == u"\"") {
      // Without a tag, straight quotation marks simply alternate, the first one opening. With a
      // tag, the tag decides and also sets the state for the next untagged one.
      inQuotation = token.tag == Tag::Invalid ? !inQuotation : token.tag == Tag::GuillemetOuvrant;
      word = inQuotation ? u"``" : u"''";
    }
    if (word == u"'" && token.tag == Tag::GuillemetOuvrant) word = u"`";
    // "GREAT", but not "US".
    if (word.size() > 1 && EstToutEnMajuscules(word) && !HasTag(lists.Tags(), word, Tag::NNP) &&
        lists.Tags().contains(EnMinuscules(word))) {
      // "GREAT" becomes "great", or "Great" at the start of a sentence, where a capital is normal.
      word.Minusculise();
      if (words.empty()) word.MajusculisePremiereLettre();
    }
    word.RemplaceTout(u"“", u"``").RemplaceTout(u"”", u"''").Remplace(u'‘', u'`').Remplace(u'’', u'\'');
    words.push_back(std::move(word.Remplace(u' ', u'_').Desaccentue()));
  }
  return words;
}

TrainedTagger TrainTagger(const Corpus& treebank, Corpus prose, const WordLists& lists) {
  return TaggerTrainer(treebank, std::move(prose), lists).Train();
}

}  // namespace parlix::databuild
