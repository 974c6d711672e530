// Builds the tagger's lexicon.
#include "databuild/training/tag_counts.h"

#include <numeric>
#include <utility>

#include "databuild/training/tagger_model.h"

namespace parlix::databuild {
namespace {

using Weights = std::array<float, kNbTags>;

// Turns weighted sightings of words and tags, together with the word lists, into the lexicon of
// tags allowed for each word. Add gathers the sightings; BuildLexicon then gives each word a prior
// from the lists and lets ChooseTags weigh it against what was seen. Lower-case words are finished
// first, including the other forms of their verbs and nouns, because capitalised words take part
// of their prior from them. The fixed tags are written last and override everything else. The
// first tag of an entry is its likeliest one, and other code relies on that.
constexpr float kMinWordWeight = 0.5;
constexpr float kMinTagShare = 0.004;  // below it, a tag is an annotator's slip
constexpr float kMinUnlistedTagWeight = 0.5;

// What no corpus can be trusted to say: the quotation marks as the module rewrites them, and its tag for dashes.
constexpr std::pair<Vue, Tag> kFixedTags[] = {{u"``", Tag::GuillemetOuvrant},
                                              {u"`", Tag::GuillemetOuvrant},
                                              {u"''", Tag::GuillemetFermant},
                                              {u"\"", Tag::GuillemetDroit},
                                              {u"«", Tag::GuillemetOuvrant},
                                              {u"»", Tag::GuillemetFermant},
                                              {u"{", Tag::ParentheseOuvrante},
                                              {u"}", Tag::ParentheseFermante},
                                              {u"-", Tag::DeuxPoints},
                                              {u"‑", Tag::DeuxPoints},
                                              {u"‐", Tag::DeuxPoints},
                                              {u"…", Tag::DeuxPoints},
                                              {u"£", Tag::SYM},
                                              {u"€", Tag::SYM},
                                              {u"¥", Tag::SYM},
                                              {u"to", Tag::TO},
                                              {u"To", Tag::TO},
                                              {u"i", Tag::PRP},
                                              {u"I", Tag::PRP},
                                              {u",", Tag::Virgule},
                                              {u"a", Tag::DT},
                                              {u"/", Tag::BarreOblique}};

// The lists give tags in order but without frequencies, so each tag gets a third of the weight of
// the one before. Three tags with a first weight of 1 get 1, 0.33 and 0.11. A word that is not
// listed leaves the prior as it was.
void AddListed(Weights& prior, const TagLexicon& lexicon, Vue word, float firstWeight) {
  const auto entry = lexicon.find(word);
  if (entry == lexicon.end()) return;
  float weight = firstWeight;
  for (Tag tag : entry->second) prior[static_cast<int>(tag)] += std::exchange(weight, weight / 3);
}

// A tag stays if it was seen often enough, or if it is listed and the word is still too rare for
// its absence to mean much. With a trusted weight of 25, a word of weight 300 keeps a tag only
// above 300 * 0.004 = 1.2, and its unseen listed tags go. A word of weight 10 keeps all its listed
// tags.
std::vector<Tag> ChooseTags(const Weights& seen, const Weights& prior, float trustedWeight) {
  const float total = std::accumulate(seen.begin(), seen.end(), 0.f);
  const bool listed = prior != Weights{};
  std::vector<Tag> tags;
  for (int tag = 1; tag < kNbTags; ++tag) {
    // The comparison is strict, so a tag of weight 0 is not attested even for a word that was
    // never seen. A word with no prior at all needs only enough weight in total, which its tags
    // may share.
    const bool attested = seen[tag] > total * kMinTagShare && (prior[tag] > 0 || seen[tag] >= kMinUnlistedTagWeight ||
                                                               (!listed && total >= kMinWordWeight));
    if (attested || (prior[tag] > 0 && total < trustedWeight)) tags.push_back(static_cast<Tag>(tag));
  }
  // The prior decides the order while sightings are few and fades as they add up. The sort is
  // stable, so equal tags stay in the order of the enumeration.
  std::ranges::stable_sort(tags, std::greater(),
                           [&](Tag tag) { return seen[static_cast<int>(tag)] + prior[static_cast<int>(tag)]; });
  return tags;
}

// A verb that may be written in one form may be written in the others, rightly or not.
void CompleteParadigms(TagLexicon& lexicon, const WordLists& lists) {
  // Only forms that already have an entry gain a tag. No word is added, so the loop below can go
  // on walking the lexicon while it changes entries.
  const auto allow = [&](const std::optional<std::string>& form, Tag tag) {
    const auto entry = form ? lexicon.find(DepuisUtf8(*form)) : lexicon.end();
    if (entry != lexicon.end()) AddTag(entry->second, tag);
  };
  for (auto& [word, tags] : lexicon) {
    const std::string text = VersUtf8(word);
    // The loop runs over a copy, since AddTag may grow `tags`, or the same entry reached through
    // `allow`, and invalidate the iterators.
    for (Tag tag : std::vector(tags)) {
      if (OneOf(tag, {Tag::VB, Tag::VBP, Tag::VBZ})) {
        for (Tag other : {Tag::VB, Tag::VBP, Tag::VBZ}) allow(lists.Inflect(text, tag, other), other);
      }
      // A regular form such as "walked" serves as past tense and as participle, so having either
      // tag gives it both. Irregular forms like "went" are left alone.
      if (OneOf(tag, {Tag::VBD, Tag::VBN}) && word.ends_with(u"ed")) {
        for (Tag other : {Tag::VBD, Tag::VBN}) AddTag(tags, other);
      }
    }
    // Entries are stored only with at least one tag, so `front` exists. The plural is allowed only
    // where the noun is the likeliest reading.
    if (tags.front() == Tag::NN) allow(lists.Inflect(text, Tag::NN, Tag::NNS), Tag::NNS);
  }
}

}  // namespace

// `words` must be parallel to `sentence`, as TaggerWords makes it: word i takes the tag of token
// i. With a weight below 1, "well-known" is not counted, but a lone "-" or "--" is.
void TagCounts::Add(std::span<const ChaineN> words, const Sentence& sentence, float weight) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    // The dictionary knows its compounds better than a tagger that has to guess.
    const bool isGuessedCompound = weight < 1 && words[i].size() > 2 && ContientUnCarDe(words[i], u"_-");
    if (!isGuessedCompound) weights_[words[i]][static_cast<int>(sentence[i].tag)] += weight;
  }
}

TagLexicon TagCounts::BuildLexicon(const WordLists& lists, float trustedWeight) const {
  TagLexicon lexicon;
  const auto add = [&](const ChaineN& word, const Weights& seen) {
    Weights prior{};
    AddListed(prior, lists.Tags(), word, 1);
    // For a capitalised word such as "Walks", with "walks" finished as VBZ NNS, the prior gains
    // 0.5 for VBZ, 0.17 for NNS and 0.25 for NNP.
    if (const ChaineN lower = AvecMinusculeInitiale(word); lower != word && lexicon.contains(lower)) {
      AddListed(prior, lexicon, lower, 0.5);
      prior[static_cast<int>(NameTag(lexicon[lower].front()))] += 0.25;
    }
    std::vector<Tag> tags = ChooseTags(seen, prior, trustedWeight);
    // Numbers are endless, so one is stored only from a weight of 5 on; the others stay unknown
    // words.
    const bool isRareNumber = ContientUnCarDe(word, u"0123456789") && std::reduce(seen.begin(), seen.end()) < 5;
    if (!tags.empty() && !isRareNumber && !Contient(word, u'@') && !Contient(word, u"//"))
      lexicon[word] = std::move(tags);
  };
  for (bool capitalised : {false, true}) {  // a capitalised word draws on the finished entry of its lower case
    for (const auto& [word, seen] : weights_) {
      if (CommenceParMajuscule(word) == capitalised) add(word, seen);
    }
    // Listed words that were never seen come in with zero weights, so below the trusted weight
    // they keep all their listed tags.
    for (const auto& [word, tags] : lists.Tags()) {
      if (CommenceParMajuscule(word) == capitalised && !weights_.contains(word)) add(word, {});
    }
    if (!capitalised) CompleteParadigms(lexicon, lists);
  }
  for (const auto& [word, tag] : kFixedTags) lexicon[word] = {tag};
  return lexicon;
}

}  // namespace parlix::databuild
