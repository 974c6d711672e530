// Makes up to eight cards of each synset: its words, those that are more general, more specific or opposite, and
// four that only point elsewhere (see also, similar senses, the family of the word, what it comes from).
#include <map>

#include "databuild/pages/writers.h"
#include "dictionary/false_friends.h"
#include "dictionary/search/dictionary_search.h"
#include "dictionary/senses.h"
#include "dictionary/synonyms.h"
#include "platform/core/data_files.h"

namespace parlix::databuild {
namespace {

constexpr TypeFiche kCardTypes[] = {TypeFiche::Synonymes, TypeFiche::Generiques, TypeFiche::Specifiques,
                                    TypeFiche::Antonymes, TypeFiche::VoirAussi,  TypeFiche::Semblables,
                                    TypeFiche::Derives,   TypeFiche::Relatifs};
// "^" also see, "$" verb group, "&" similar to, "+" derivation, "\\" pertains to (or, of an adverb, comes from).
bool LeadsTo(TypeFiche type, std::string_view symbol) {
  if (type == TypeFiche::VoirAussi) return symbol == "^";
  if (type == TypeFiche::Semblables) return symbol == "$" || symbol == "&";
  if (type == TypeFiche::Derives) return symbol == "+";
  return symbol == "\\";
}
std::string_view NameOf(NounClass nounClass) {
  constexpr std::string_view kNames[] = {"general",    "acts",      "animals",    "artifacts", "attributes", "the body",
                                         "thought",    "language",  "events",     "feelings",  "food",       "groups",
                                         "places",     "motives",   "objects",    "people",    "phenomena",  "plants",
                                         "possession", "processes", "quantities", "relations", "shapes",     "states",
                                         "substances", "time"};
  const auto index = static_cast<std::size_t>(nounClass) - static_cast<std::size_t>(NounClass::Top);
  return index < std::size(kNames) ? kNames[index] : "";
}

// A reference shows this many words at most.
constexpr std::size_t kMostWordsInReference = 6;
// "person" has hundreds of kinds; the commonest are kept.
constexpr std::size_t kMostWordsOnCard = 24;

struct Candidate {
  const std::string* spelling;
  FormeDico word;  // null for a phrase
  std::vector<Marque> labels;
};

std::vector<const Synset*> Related(const Synset& synset, std::initializer_list<std::string_view> symbols) {
  std::vector<const Synset*> related;
  for (const Synset::Pointer& pointer : synset.pointers) {
    if (std::ranges::count(symbols, pointer.symbol) > 0) related.push_back(pointer.target);
  }
  return related;
}

// WordNet gives most adjectives no synonyms and no antonyms: they are "similar to" one that has.
std::vector<const Synset*> SynsetsOfCard(const Synset& synset, TypeFiche type) {
  if (type == TypeFiche::Generiques) return Related(synset, {"@", "@i"});
  if (type == TypeFiche::Specifiques) return Related(synset, {"~"});
  std::vector<const Synset*> similar = Related(synset, {"&"});
  if (type == TypeFiche::Synonymes) {
    const std::vector<const Synset*> near = synset.category == Categorie::Adj ? Related(synset, {"&", "^"}) : similar;
    similar.assign({&synset});
    similar.insert(similar.end(), near.begin(), near.end());
    return similar;
  }
  const std::vector<const Synset*> opposites = Related(synset, {"!"});
  return opposites.empty() && similar.size() == 1 ? Related(*similar[0], {"!"}) : opposites;
}

class SynonymsWriter {
 public:
  explicit SynonymsWriter(const WordNet& wordNet) : synsets_(wordNet.Synsets()), candidates_(synsets_.size()) {
    for (const Synset& synset : synsets_) {
      for (const std::string& spelling : synset.words) AddCandidate(synset, spelling);
    }
  }

  // That of its synonyms; the other three follow it.
  std::uint32_t CardNumber(const Synset& synset) const { return IndexOf(synset) * std::size(kCardTypes); }

  // The broad class that titles a group of senses; empty when the word's senses are not nouns of several classes.
  static std::vector<std::string_view> TitlesOf(const std::vector<const Synset*>& synsets) {
    std::vector<std::string_view> titles;
    for (const Synset* synset : synsets)
      titles.push_back(synset->category == Categorie::Noun ? NameOf(synset->nounClass) : "");
    if (std::ranges::adjacent_find(titles, std::not_equal_to()) == titles.end()) titles.assign(titles.size(), "");
    return titles;
  }

  void WriteCards(const Synset& synset, IndexTrieSurDisque::Redacteur& index) const {
    std::map<std::uint32_t, FicheSynonymes> cards;
    const std::uint32_t first = CardNumber(synset);
    for (std::uint32_t i = 0; i < std::size(kCardTypes); ++i) {
      FicheSynonymes card = kCardTypes[i] >= TypeFiche::PremierRenvoi ? MakeReference(synset, kCardTypes[i])
                                                                      : MakeCard(synset, kCardTypes[i]);
      if (card.groupes.empty() && card.titre.empty()) continue;
      cards[first + i] = std::move(card);
      if (i > 0) cards[first].nosSousFiches.push_back(first + i);
    }
    for (const auto& [number, card] : cards) card.Ecris(index.Ajoute(number));
  }

 private:
  std::uint32_t IndexOf(const Synset& synset) const { return &synset - synsets_.data(); }

  // A single word that the dictionary lacks would be flagged as a misspelling, so it is not offered.
  void AddCandidate(const Synset& synset, const std::string& spelling) {
    Candidate candidate{&spelling, FindWord(synset, spelling), LabelsOf(synset, spelling)};
    const bool isPhrase = Has(spelling, ' ') && (!HasCapital(spelling) || synset.IsInstance());
    if (!candidate.word && !isPhrase) return;
    if (candidate.word)
      std::ranges::copy(DonneMarquesUsage(*candidate.word).marques, std::back_inserter(candidate.labels));
    std::erase_if(candidate.labels, EstMarqueDomaine);
    std::ranges::sort(candidate.labels);
    candidate.labels.erase(std::unique(candidate.labels.begin(), candidate.labels.end()), candidate.labels.end());
    candidates_[IndexOf(synset)].push_back(std::move(candidate));
  }

  // The words of the synset itself come first, then the commonest.
  std::vector<const Candidate*> ChooseWords(const Synset& synset, TypeFiche type) const {
    std::vector<const Candidate*> chosen;
    for (const Synset* source : SynsetsOfCard(synset, type)) {
      for (const Candidate& candidate : candidates_[IndexOf(*source)]) chosen.push_back(&candidate);
    }
    const std::size_t own = type == TypeFiche::Synonymes ? candidates_[IndexOf(synset)].size() : 0;
    std::ranges::stable_sort(chosen.begin() + own, chosen.end(), std::greater(), [](const Candidate* candidate) {
      return candidate->word ? candidate->word->DonneFrequenceMot() : 0;
    });
    std::vector<const Candidate*> distinct;
    for (const Candidate* candidate : chosen) {
      const auto isSame = [&](const Candidate* other) {
        return candidate->word && other->word ? candidate->word->DonneNoMot() == other->word->DonneNoMot()
                                              : *candidate->spelling == *other->spelling;
      };
      if (distinct.size() < kMostWordsOnCard && std::ranges::none_of(distinct, isSame)) distinct.push_back(candidate);
    }
    return distinct;
  }

  FicheSynonymes MakeCard(const Synset& synset, TypeFiche type) const {
    // The page shows the labels of the whole sense above its synonyms.
    const std::vector<Marque> shared = type == TypeFiche::Synonymes ? LabelsOf(synset, "") : std::vector<Marque>();
    std::map<std::vector<Marque>, std::vector<EntreeFicheSynonymes>> byLabels;
    for (const Candidate* candidate : ChooseWords(synset, type)) {
      std::vector<Marque> labels = candidate->labels;
      std::erase_if(labels, [&](Marque label) { return std::ranges::count(shared, label) > 0; });
      byLabels[labels].push_back(candidate->word ? EntreeFicheSynonymes{.noMot = candidate->word->DonneNoMot()}
                                                 : EntreeFicheSynonymes{.mot = DepuisUtf8(*candidate->spelling)});
    }
    FicheSynonymes card{.type = type};
    for (auto& [labels, entries] : byLabels) card.groupes.push_back({labels, std::move(entries)});
    return card;
  }

  // Its title names the words it leads to; those that the synonyms card already lists are left out.
  FicheSynonymes MakeReference(const Synset& synset, TypeFiche type) const {
    const std::vector<const Synset*> shown = SynsetsOfCard(synset, TypeFiche::Synonymes);
    std::vector<std::string> words;
    for (const Synset::Pointer& pointer : synset.pointers) {
      if (!LeadsTo(type, pointer.symbol)) continue;
      if (std::ranges::count(shown, pointer.target) > 0 || pointer.target->words.empty()) continue;
      const std::size_t to = pointer.toWord > 0 ? pointer.toWord - 1 : 0;
      if (to >= pointer.target->words.size()) continue;
      const std::string& word = pointer.target->words[to];
      if (std::ranges::count(synset.words, word) == 0 && std::ranges::count(words, word) == 0 &&
          words.size() < kMostWordsInReference)
        words.push_back(word);
    }
    std::string title;
    for (const std::string& word : words) title += (title.empty() ? "" : ", ") + word;
    return {.titre = DepuisUtf8(title), .type = type};
  }

  const std::vector<Synset>& synsets_;
  std::vector<std::vector<Candidate>> candidates_;  // by synset
};

}  // namespace

void WriteSynonyms(const WordNet& wordNet, const StepContext& context) {
  const SynonymsWriter writer(wordNet);
  IndexTrieSurDisque::Redacteur byWord, cards;
  std::vector<const Synset*> used;
  for (std::uint32_t number = 1; number <= PreteRechercheDicoGrimoire().DonneNbMots(); ++number) {
    const std::vector<const Synset*> synsets = SensesOfWord(wordNet, *DonneFormePourNoMot(number)).synsets;
    if (synsets.empty()) continue;
    const std::vector<std::uint32_t> senseNumbers = PreteDonneesMotNoSensAnglais().DonneMotNoSens(number);
    // Senses of one class stay together, under its name, in the order of the first of them.
    SynonymesDuMot record;
    const std::vector<std::string_view> titles = SynonymsWriter::TitlesOf(synsets);
    for (std::size_t i = 0; i < synsets.size(); ++i) {
      ListeSynonymes senses{{{{}, writer.CardNumber(*synsets[i])}}, senseNumbers.at(i)};
      if (titles[i].empty()) {
        record.listes.push_back(std::move(senses));
        continue;
      }
      const ChaineN title = DepuisUtf8(titles[i]);
      auto group = std::ranges::find(record.groupes, title, &GroupeSynonymes::titre);
      if (group == record.groupes.end()) group = record.groupes.insert(group, {{}, title});
      group->listes.push_back(std::move(senses));
    }
    record.Ecris(byWord.Ajoute(number));
    used.insert(used.end(), synsets.begin(), synsets.end());
  }
  std::ranges::sort(used);
  used.erase(std::unique(used.begin(), used.end()), used.end());
  for (const Synset* synset : used) writer.WriteCards(*synset, cards);
  EcrisFichier(context.Output(kNomDicoSynsAnglais),
               FichierIndexe::Compile(DonneesSynonymesAnglais::kSignature, {&byWord, &cards}));
}

}  // namespace parlix::databuild
