// Turns the lexicon into the dictionary's files. Each record is written in the order in which its reader reads it.

#include <algorithm>
#include <map>
#include <numeric>
#include <stdexcept>
#include <tuple>

#include "databuild/dictionary/lexicon_model.h"
#include "dictionary/data/format.h"
#include "dictionary/data/huffman_codes.h"
#include "dictionary/data/sorted_index.h"
#include "platform/core/data_files.h"
#include "platform/core/dictionary/spelling.h"
#include "platform/tools/automaton.h"
#include "platform/tools/numbered_lists.h"
#include "platform/tools/system.h"

namespace parlix::databuild {
namespace {

constexpr int kByteMax = 255;

// One spelling of one variant of one word.
struct Reading {
  ChaineN key;
  std::uint32_t word;
  int variant;
  // Both are views into the model, which must outlive the readings.
  Vue spelling;
  Vue baseForm;
  ListeNosFlexions inflections;
  DrapeauForme flags;
  Varietes varieties;
  int frequency;
};

// Guards what the writers take for granted: a first variant, a first form and a first inflection
// exist, and the values stored in a byte fit. The word must be an element of model.words, since
// its number is worked out from its address.
void Check(const LexiconModel& model, const LexiconWord& word) {
  const auto hasNoForm = [](const LexiconVariant& variant) { return variant.forms.empty(); };
  // Must come before the other checks, whose messages call Headword(), which needs a variant with
  // a form.
  if (word.variants.empty() || std::any_of(word.variants.begin(), word.variants.end(), hasNoForm)) {
    throw std::runtime_error("word " + std::to_string(&word - model.words.data() + 1) + " lacks a base form");
  }
  const auto require = [&](bool condition, const char* fault) {
    if (!condition) throw std::runtime_error("\"" + VersUtf8(word.Headword()) + "\" " + fault);
  };
  const auto fitsAByte = [](std::int64_t value) { return value >= 0 && value <= kByteMax; };
  require(std::ssize(word.variants) < kByteMax, "has too many variants");
  require(fitsAByte(word.homograph) && fitsAByte(word.frequency), "has an impossible homograph or frequency");
  // 0 passes and means no parent. Numbers start at 1, so the size itself is the last valid one.
  require(word.parent <= model.words.size(), "has an unknown parent");
  for (const LexiconVariant& variant : word.variants) {
    for (const LexiconForm& form : variant.forms) {
      require(!form.spelling.empty() && SansBlancs(form.spelling) == form.spelling, "has an empty or padded form");
      require(!form.inflections.EstVide(), "has a form without an inflection");
      require(fitsAByte(form.frequency), "has a form with an impossible frequency");
    }
  }
}

// A form whose spelling this variant already has is merged: "put" as base, past and participle
// gives one reading with three inflections. The search starts at `first`, so the same spelling in
// another variant or word keeps a reading of its own.
void AddReadings(const LexiconVariant& variant, std::uint32_t word, int number, std::vector<Reading>& readings) {
  const std::size_t first = readings.size();
  for (const LexiconForm& form : variant.forms) {
    const auto same = std::find_if(readings.begin() + first, readings.end(),
                                   [&](const Reading& reading) { return reading.spelling == form.spelling; });
    if (same == readings.end()) {
      readings.push_back({rdico::CleDeRecherche(form.spelling), word, number, form.spelling,
                          variant.forms.front().spelling, form.inflections, form.flags, form.varieties,
                          form.frequency});
      continue;
    }
    same->inflections.Ajoute(form.inflections);
    same->flags |= form.flags;
    same->varieties |= form.varieties;
    // The forms merged share one reading, so it takes the highest of their frequencies, not their
    // sum.
    same->frequency = std::max(same->frequency, form.frequency);
  }
  // The first form is always pushed and never merged, so this is the base form. Only that of the
  // main variant is also the Reference.
  readings[first].flags |= number == 0 ? DrapeauForme::Canonique | DrapeauForme::Reference : DrapeauForme::Canonique;
}

// By key, then the most frequent first.
std::vector<Reading> SortedReadings(const LexiconModel& model) {
  std::vector<Reading> readings;
  std::uint32_t number = 0;
  for (const LexiconWord& word : model.words) {
    ++number;
    for (int i = 0; i < std::ssize(word.variants); ++i) AddReadings(word.variants[i], number, i, readings);
  }
  // The frequencies are crossed over to sort them downwards while the keys go up. The sort is
  // stable, so ties stay in the order of the model and the same model gives the same bytes.
  std::stable_sort(readings.begin(), readings.end(), [](const Reading& a, const Reading& b) {
    return std::tie(a.key, b.frequency) < std::tie(b.key, a.frequency);
  });
  return readings;
}

// The spelling is coded against the key and the base form against the spelling, so a reader must
// recover them in that order.
void WriteReading(FluxSortie& out, const Reading& reading) {
  out.EcrisElias(reading.word);
  EcrisChaineSelon(out, reading.spelling, reading.key);
  EcrisChaineSelon(out, reading.baseForm, reading.spelling);
  out.Ecris(static_cast<std::uint8_t>(reading.variant));
  out.EcrisElias(reading.inflections.Bits());
  out.EcrisElias(static_cast<std::uint32_t>(reading.flags));
  out.Ecris(reading.varieties);
  out.EcrisElias(reading.frequency);
}

void WriteWords(FluxSortie& file, const LexiconModel& model) {
  // Words of one frequency share a rank.
  std::vector<int> moreFrequent(kByteMax + 2);
  // Slot 256 - f counts the words of frequency f. After the running sum, slot 255 - f holds the
  // number of words more frequent than f, and the rank is one more: frequencies 90, 70, 70 and 40
  // give ranks 1, 2, 2 and 4. An unknown frequency, 0, gets rank 0.
  for (const LexiconWord& word : model.words) ++moreFrequent[kByteMax + 1 - word.frequency];
  std::partial_sum(moreFrequent.begin(), moreFrequent.end(), moreFrequent.begin());

  IndexTrieSurDisque::Redacteur index;
  std::uint32_t number = 0;
  for (const LexiconWord& word : model.words) {
    FluxSortie& out = index.Ajoute(++number);
    out.EcrisChaine(word.Headword());
    out.EcrisElias(word.frequency);
    out.Ecris(RangANoRang(word.frequency == 0 ? 0 : 1 + moreFrequent[kByteMax - word.frequency]));
    out.EcrisElias(static_cast<std::uint16_t>(word.category));
    out.Ecris(static_cast<std::uint8_t>(word.homograph));
    out.EcrisElias(static_cast<std::uint32_t>(word.flags));
    // Present only for a locution that is not also an ordinary word. The flags are written just
    // before, so a reader can tell from them whether a parent follows.
    if (OntUnBitCommun(word.flags, DrapeauMot::Locution) && !OntUnBitCommun(word.flags, DrapeauMot::Ordinaire)) {
      out.EcrisElias(word.parent);
    }
    EcrisValeurPropriete(out, ValeurPropriete::DeListe(word.properties));
  }
  index.Ecris(file);
}

// Answers the search keys.
std::vector<ChaineN> WriteForms(FluxSortie& file, const LexiconModel& model) {
  const std::vector<Reading> readings = SortedReadings(model);
  std::vector<ChaineN> keys;
  DonneesIndexeesParNo::Redacteur records;
  for (auto first = readings.begin(); first != readings.end();) {
    // The readings are sorted by key, so those of one key stand together and each key is pushed
    // once, in ascending order.
    const auto end = std::find_if(first, readings.end(), [&](const Reading& r) { return r.key != first->key; });
    if (end - first > kByteMax) throw std::runtime_error("\"" + VersUtf8(first->key) + "\" has too many readings");
    keys.push_back(first->key);
    for (FluxSortie& out = records.Ajoute(end - first); first != end; ++first) WriteReading(out, *first);
  }
  // The keys and the records are in step: the nth record holds the readings of the nth key.
  AutomateAcycliqueMin::Ecris(file, keys);
  records.Ecris(file);
  WriteWords(file, model);
  return keys;
}

// Keys whose sorted letters agree share a record: "listen" and "silent" both fall under "eilnst".
// The record holds their places in `keys`, from 0, so this must be the very list that WriteForms
// returned.
void WriteAnagrams(FluxSortie& file, const std::vector<ChaineN>& keys) {
  std::map<ChaineN, std::vector<std::uint32_t>> keysByLetters;
  for (std::uint32_t number = 0; number < keys.size(); ++number) {
    keysByLetters[rdico::TrierLaChainePourAnagrammes(keys[number])].push_back(number);
  }
  std::vector<ChaineN> letterSets;
  DonneesIndexeesParNo::Redacteur records;
  for (const auto& [letters, numbers] : keysByLetters) {
    letterSets.push_back(letters);
    FluxSortie& out = records.Ajoute(numbers.size());
    for (std::uint32_t number : numbers) out.EcrisElias(number);
  }
  AutomateAcycliqueMin::Ecris(file, letterSets);
  records.Ecris(file);
}

void WriteInflection(FluxSortie& out, const LexiconForm& form, Flexion inflection, Vue model) {
  EcrisChaineSelon(out, form.spelling, model);
  out.Ecris(inflection);
  out.Ecris(form.varieties);
  out.Ecris(static_cast<std::uint8_t>(form.frequency));
  EcrisListeMarques(out, form.labels);
}

// Writes one row for each pair of form and inflection, so "scissors", both Base and Pluriel, gives
// two. The first row is the base form, spelled in full; then come the number of other rows and the
// rows themselves, spelled against the base.
void WriteVariant(FluxSortie& out, const LexiconVariant& variant) {
  std::vector<std::pair<const LexiconForm*, Flexion>> rows;
  for (const LexiconForm& form : variant.forms) {
    for (Flexion inflection : form.inflections) rows.emplace_back(&form, inflection);
  }
  const LexiconForm& base = variant.forms.front();
  WriteInflection(out, base, rows.front().second, {});
  out.EcrisElias(rows.size() - 1);
  for (const auto& [form, inflection] : std::span(rows).subspan(1)) {
    WriteInflection(out, *form, inflection, base.spelling);
  }
}

void WriteInflections(FluxSortie& file, const LexiconModel& model) {
  IndexTrieSurDisque::Redacteur index;
  std::uint32_t number = 0;
  for (const LexiconWord& word : model.words) {
    FluxSortie& out = index.Ajoute(++number);
    WriteVariant(out, word.variants.front());
    // Check has made sure of one variant at least; with none this unsigned count would wrap round.
    out.EcrisElias(word.variants.size() - 1);
    for (const LexiconVariant& variant : std::span(word.variants).subspan(1)) WriteVariant(out, variant);
  }
  index.Ecris(file);
}

// Writes the links both ways: from a word to its families and from a family to its words. Families
// are numbered from 0 but words from 1, which is why word 0 is refused.
void WriteFamilies(FluxSortie& file, const LexiconModel& model) {
  std::map<std::uint32_t, std::vector<std::uint32_t>> familiesByWord;
  IndexTrieSurDisque::Redacteur byFamily, byWord;
  for (std::uint32_t family = 0; family < model.families.size(); ++family) {
    EcrisListeNos(byFamily.Ajoute(family), model.families[family]);
    for (std::uint32_t word : model.families[family]) {
      if (word == 0 || word > model.words.size()) throw std::runtime_error("a family holds an unknown word");
      familiesByWord[word].push_back(family);
    }
  }
  // The map gives the words in ascending order; a word without a family gets no entry.
  for (const auto& [word, families] : familiesByWord) EcrisListeNos(byWord.Ajoute(word), families);
  byWord.Ecris(file);
  byFamily.Ecris(file);
}

void WriteFalseFriends(FluxSortie& out, const std::vector<FicheFauxAmi>& entries) {
  const auto writeText = [&](Vue text) { CodeHuffmanFauxAmis().EncodeLeFluxAvecLongueur(out, text); };
  out.EcrisElias(entries.size());
  for (const FicheFauxAmi& entry : entries) {
    writeText(entry.exemple);
    out.Ecris(static_cast<std::uint8_t>(entry.niveau));
    out.EcrisElias(entry.equivalents.size());
    for (const EquivalentFauxAmi& other : entry.equivalents) {
      for (Vue text : {other.avant, other.mot, other.apres, other.contexte}) writeText(text);
    }
  }
}

// Both lists are written even when one is empty, since a word has an entry as soon as it has
// either.
void WriteLabels(FluxSortie& out, const LexiconWord& word) {
  EcrisListeMarques(out, word.labels);
  out.EcrisElias(word.senseLabels.size());
  for (const MarquesDeSens& sense : word.senseLabels) {
    out.EcrisElias(sense.noSens);
    out.Ecris(static_cast<std::uint8_t>(sense.estSensPrincipal));
    EcrisListeMarques(out, sense.marques);
  }
}

void WriteUsage(FluxSortie& file, const LexiconModel& model) {
  IndexTrieSurDisque::Redacteur falseFriends, labels;
  std::uint32_t number = 0;
  for (const LexiconWord& word : model.words) {
    // Counts every word, also those that get no entry, so that the numbers agree with those of the
    // other files.
    ++number;
    if (!word.falseFriends.empty()) WriteFalseFriends(falseFriends.Ajoute(number), word.falseFriends);
    if (!word.labels.empty() || !word.senseLabels.empty()) WriteLabels(labels.Ajoute(number), word);
  }
  falseFriends.Ecris(file);
  labels.Ecris(file);
}

}  // namespace

void WriteDictionary(const LexiconModel& model, const std::string& folder) {
  // The whole model is checked before the first file is written.
  for (const LexiconWord& word : model.words) Check(model, word);
  // The content is built in memory and reaches the disk only when complete, so an exception while
  // building it leaves that file as it was.
  const auto write = [&](const char* name, std::string_view signature, auto writeContent) {
    FluxSortie file;
    file.EcrisOctets(signature);
    writeContent(file);
    EcrisFichier(folder + "/" + name, file.Octets());
  };
  std::vector<ChaineN> keys;
  // Must stay ahead of the anagrams, which refer to the keys that it fills in.
  write(kNomDicoAutomatePropALaFrappeAnglais, kSignatureFormes, [&](auto& file) { keys = WriteForms(file, model); });
  write(kNomDicoAutomateAnagrammesAnglais, kSignatureAnagrammes, [&](auto& file) { WriteAnagrams(file, keys); });
  write(kNomDicoFlexionsVariantesAnglais, kSignatureFlexions, [&](auto& file) { WriteInflections(file, model); });
  write(kNomDicoFamilleAnglais, kSignatureFamilles, [&](auto& file) { WriteFamilies(file, model); });
  write(kNomDicoFauxAmisAnglais, kSignatureFauxAmis, [&](auto& file) { WriteUsage(file, model); });
}

}  // namespace parlix::databuild
