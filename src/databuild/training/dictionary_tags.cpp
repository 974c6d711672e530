// Reads the dictionary's forms as Penn tags.
#include "databuild/training/dictionary_tags.h"

#include <unordered_map>

#include "analysis/models/tagger.h"
#include "databuild/training/tagger_model.h"
#include "dictionary/search/dictionary_search.h"
#include "platform/core/data_files.h"

namespace parlix::databuild {
namespace {

// A reading this far below its spelling's commonest, ten times rarer, is not added to a word that the corpora know.
constexpr int kFrequencyGap = 12;
// From this frequency on, the corpora would have shown the reading.
constexpr int kCommonWord = 50;

// These categories give one tag whatever the inflection. For the others, DonneTagPourCategorie
// works out the tag from the category and the inflection together.
constexpr std::pair<Categorie, Tag> kClosedClasses[] = {
    {Categorie::Prep, Tag::IN},        {Categorie::ConjSubord, Tag::IN},    {Categorie::ConjCoord, Tag::CC},
    {Categorie::Deter, Tag::DT},       {Categorie::DeterInterro, Tag::WDT}, {Categorie::PronPers, Tag::PRP},
    {Categorie::PronReflex, Tag::PRP}, {Categorie::PronIndef, Tag::NN},     {Categorie::NumCard, Tag::CD},
    {Categorie::NumOrd, Tag::JJ},      {Categorie::Symbol, Tag::SYM},       {Categorie::AdvInterro, Tag::WRB}};

struct Reading {
  Tag tag;
  int frequency;
  Categorie category;
};

// The readings of each spelling, the commonest first.
std::map<ChaineN, std::vector<Reading>> ReadDictionary(const std::string& dataFolder) {
  const rdico::RechercheDicoGrimoireAnglais dictionary(dataFolder);
  std::map<ChaineN, std::vector<Reading>> spellings;
  for (std::uint32_t key = 0; key < dictionary.DonneAutomate().NombreDeFormes(); ++key) {
    for (const auto& found : dictionary.DonneFormesPourNoCle(key)) {
      const auto& form = static_cast<const rdico::InfoFormeDicoAnglais&>(*found);
      const Categorie category = form.DonneCategorie();
      const auto* closed = std::ranges::find(kClosedClasses, category, &std::pair<Categorie, Tag>::first);
      for (Flexion inflection : form.DonneNosFlexions()) {
        const Tag tag =
            closed == std::end(kClosedClasses) ? DonneTagPourCategorie(category, inflection) : closed->second;
        // Skipping here, before the lookup in spellings, means that no spelling is entered without
        // a reading, so CompileTagger can call readings.front() without a test.
        if (tag == Tag::Invalid) continue;
        std::vector<Reading>& readings = spellings[ChaineN(form.DonneGraphie()).NormaliseApostrophe()];
        readings.push_back({tag, form.DonneFrequence(), category});
        // A base form is also a present tense, at the same frequency. It thus has at least two
        // readings, and a phrase such as "give up" does not pass the single-reading test of
        // TagOfCompound.
        if (tag == Tag::VB) readings.push_back({Tag::VBP, form.DonneFrequence(), category});
      }
    }
  }
  // Readings of equal frequency keep the order in which they were found, so VB stays ahead of the
  // VBP made from it.
  for (auto& [spelling, readings] : spellings) std::ranges::stable_sort(readings, std::greater(), &Reading::frequency);
  return spellings;
}

// Invalid where the tag of the compound's head is the better guide: "not only", "well-known".
Tag TagOfCompound(Vue spelling, const std::vector<Reading>& readings) {
  if (spelling == u"in order to") return Tag::TO;
  const bool isPlain =
      Contient(spelling, u' ') && readings.size() == 1 && readings[0].category != Categorie::ConjSubord;
  return isPlain ? readings[0].tag : Tag::Invalid;
}

}  // namespace

CompoundTest LoadCompounds() {
  std::unordered_map<std::string, Tag> compounds;
  for (const auto& [spelling, readings] : ReadDictionary(DonneDossierDonnees())) {
    if (!UniCaractere::EstLettre(PremierCar(spelling)) || !ContientUnCarDe(spelling, u" -")) continue;
    // When two spellings differ only in case, emplace keeps the first. The lookup below takes the
    // text as it stands, so a caller has to pass it in lower case.
    compounds.emplace(AsciiLower(VersUtf8(spelling)), TagOfCompound(spelling, readings));
  }
  // An Invalid tag is still an answer: the words make one node, but their tag has to come from
  // elsewhere. Only nullopt means that the text is no compound.
  return [compounds = std::move(compounds)](const std::string& text) -> std::optional<Tag> {
    const auto found = compounds.find(text);
    return found == compounds.end() ? std::nullopt : std::optional(found->second);
  };
}

std::string CompileTagger(const std::string& modelFolder, const std::string& dataFolder) {
  TaggerModel model = TaggerModel::Read(modelFolder);
  TagLexicon added;
  for (const auto& [spelling, readings] : ReadDictionary(dataFolder)) {
    const ChaineN word = SansAccents(spelling).Remplace(u' ', u'_');
    const auto known = model.lexicon.find(word);
    for (const Reading& reading : readings) {
      // A word new to the corpora takes all its readings. A known word gains only close and
      // uncommon ones: if its commonest reading has frequency 40, one at 28 is added (28 + 12 >=
      // 40) and one at 27 is not. A reading at 50 or more is never added.
      if (known == model.lexicon.end()) {
        AddTag(added[word], reading.tag);
      } else if (DonneClasseTag(known->second.front()) != ClasseTag::Autre &&
                 DonneClasseTag(reading.tag) != ClasseTag::Autre &&
                 reading.frequency + kFrequencyGap >= readings.front().frequency && reading.frequency < kCommonWord) {
        AddTag(known->second, reading.tag);
      }
    }
  }
  // Many names are also ordinary words, which may start a sentence: "Baker", "Rose".
  for (auto& [word, tags] : added) {
    const ChaineN lower = AvecMinusculeInitiale(word);
    for (const TagLexicon* lexicon : {&model.lexicon, &added}) {
      // Without lower != word, a word with a small initial would find its own entry in added, and
      // AddTag would change the list while the loop walks it.
      if (const auto ordinary = lexicon->find(lower); lower != word && ordinary != lexicon->end()) {
        for (Tag tag : ordinary->second) AddTag(tags, tag);
      }
    }
  }
  // The loop entered only words that the model lacked, so merge moves every entry and drops none.
  model.lexicon.merge(added);
  return model.Compile();
}

}  // namespace parlix::databuild
