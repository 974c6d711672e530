// Turns the finished lexicon into the model that the dictionary files are written from.
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "databuild/files.h"
#include "databuild/lexicon/stages.h"
#include "dictionary/codes/predefined_word.h"

namespace parlix::databuild {
namespace {

using sdd::DepuisUtf8;
using std::string;
using WordNumbers = std::unordered_map<const Entry*, std::uint32_t>;

// The scale is logarithmic: a rate of 99 gives 12.5 × 2 = 25, and 9,999 gives 50. Adding 1 keeps a
// rate of 0 within the logarithm's domain; it gives 0, which is raised to 1. From about 10^8 on,
// the result stays at 100.
int Frequency(double rate) { return std::clamp(static_cast<int>(std::lround(12.5 * std::log10(rate + 1))), 1, 100); }

ValeurPropriete Value(const string& text) {
  if (text.empty()) return {};
  // A value made of digits alone becomes a number, and one too large for an int makes `stoi`
  // throw. "a|b" becomes a list of two texts.
  if (text.find_first_not_of("0123456789") == string::npos) return ValeurPropriete::DePoids(std::stoi(text));
  if (!Has(text, '|')) return ValeurPropriete::DeTexte(DepuisUtf8(text));
  ListeProprietes items;
  for (std::string_view item : Split(text, '|'))
    items.push_back({Propriete::Nulle, ValeurPropriete::DeTexte(DepuisUtf8(item))});
  return ValeurPropriete::DeListe(std::move(items));
}

void MarkCountability(Entry& noun) {
  const Countability level = noun.countability;
  if (level == Countability::Unknown) return;
  // Give does not replace a property set by hand. Level 3, Both, gets the countable and the
  // uncountable property; level 2, Rarely, gets the uncountable one and the mark of a rare
  // countable use.
  noun.Give(Propriete::ScoreComptable, std::to_string(static_cast<int>(level)));
  if (level >= Countability::Both) noun.Give(Propriete::Comptable);
  if (level <= Countability::Both) noun.Give(Propriete::NonComptable);
  if (level == Countability::Rarely) noun.Give(Propriete::ComptableRare);
  if (level == Countability::Mostly) noun.Give(Propriete::NonComptableRare);
}

LexiconWord MakeWord(Entry& entry) {
  // Must come before the properties are copied into `word` below, or the marks would be lost.
  if (entry.category == Categorie::Noun) MarkCountability(entry);
  LexiconWord word{.category = entry.category, .homograph = entry.homograph, .flags = entry.flags};
  if (entry.Has(Propriete::Compagnie) || entry.Has(Propriete::Marque)) word.flags |= DrapeauMot::NomCommercial;
  if (std::ranges::any_of(entry.labels, EstMarqueInjurieuse)) word.flags |= DrapeauMot::Reserve;
  word.labels.assign(entry.labels.begin(), entry.labels.end());
  for (const auto& [property, value] : entry.properties) word.properties.push_back({property, Value(value)});

  double rate = 0;
  // Each spelling becomes a variant with its own forms, so the entry must already be inflected.
  for (std::size_t i = 0; i < entry.forms.size(); ++i) {
    const std::vector<Form>& forms = entry.forms[i];
    const string& spelling = i < entry.spellings.size() ? entry.spellings[i] : entry.Lemma();
    const bool mostly = entry.mostlySpellings.contains(spelling);
    const auto labelled = entry.spellingLabels.find(spelling);
    const std::vector<Marque> labels = labelled == entry.spellingLabels.end()
                                           ? std::vector<Marque>()
                                           : std::vector<Marque>(labelled->second.begin(), labelled->second.end());
    LexiconVariant& variant = word.variants.emplace_back();
    for (const Form& form : forms) {
      DrapeauForme flags = entry.isPluralOnly ? DrapeauForme::Pluriel : DrapeauForme::Aucun;
      // "more clever" is a form in two words of a one-word lemma and gets the flag. The base form
      // is exempt, and so are the forms of a lemma that has a space itself.
      if (Has(form.spelling, ' ') && !Has(entry.Lemma(), ' ') && &form != &forms.front())
        flags |= DrapeauForme::NonListee;
      const bool formMostly = mostly || entry.mostlySpellings.contains(form.spelling);
      variant.forms.push_back({DepuisUtf8(form.spelling), form.inflections,
                               formMostly ? form.varieties | Varietes::Surtout : form.varieties, Frequency(form.rate),
                               flags, labels});
      // The rates of all forms and spellings are added before the logarithm is taken; adding the
      // finished scores would overstate the word.
      rate += form.rate;
    }
  }
  word.frequency = Frequency(rate);
  return word;
}

// Gives each predefined word the homograph number that its key asks for.
void NumberPredefinedWords(Lexicon& lexicon) {
  string missing;
  for (int i = 0; i < kNbMotsPredefinis; ++i) {
    const CleFormePredefinie& key = DonneCleFormePredefinie(static_cast<Mot>(i));
    const string spelling = sdd::VersUtf8(key.mot);
    Entry* entry = lexicon.Find(spelling, key.categorie, key.noHomographe);
    // If the number asked for does not exist, the first homograph is taken and renumbered. A key
    // without a number is ambiguous when a second homograph exists, and is then reported.
    if (!entry) entry = lexicon.Find(spelling, key.categorie);
    if (entry && (key.noHomographe != 0 || !lexicon.Find(spelling, key.categorie, 2))) {
      entry->homograph = std::max<int>(key.noHomographe, 1);
    } else {
      missing += " " + spelling + " (" + sdd::VersUtf8(DonneLibelleCategorie(key.categorie, FormeLibelle::Code)) + ")";
    }
  }
  // Thrown after the loop, so that one run names all the faulty words.
  if (!missing.empty()) throw std::runtime_error("predefined words missing or ambiguous:" + missing);
}

// Words that WordNet derives from one another and that share their stem: "decide", "decision", "decisively".
std::vector<std::vector<std::uint32_t>> MakeFamilies(const WordNet& wordNet, const Lexicon& lexicon,
                                                     const WordNumbers& numbers) {
  // A union-find over the word numbers. These start at 1, hence the extra element; at first each
  // word is its own root.
  std::vector<std::uint32_t> parents(numbers.size() + 1);
  std::iota(parents.begin(), parents.end(), 0);
  const auto root = [&](std::uint32_t number) {
    while (parents[number] != number) number = parents[number] = parents[parents[number]];
    return number;
  };
  for (const Synset& synset : wordNet.Synsets()) {
    for (const Synset::Pointer& pointer : synset.pointers) {
      // In WordNet "+" links derived forms and "\" leads to the word that an adjective or adverb
      // comes from. A word number of 0 means the whole synset, which says nothing about single
      // words.
      if ((pointer.symbol != "+" && pointer.symbol != "\\") || pointer.fromWord == 0 || pointer.toWord == 0) continue;
      const string& from = synset.words.at(pointer.fromWord - 1);
      const string& to = pointer.target->words.at(pointer.toWord - 1);
      const std::size_t stem = std::ranges::mismatch(from, to).in1 - from.begin();
      const Entry* a = lexicon.Find(from, synset.category);
      const Entry* b = lexicon.Find(to, pointer.target->category);
      // "decide" and "decision" share "deci": 4 + 2 reaches the 6 letters of the shorter word, so
      // they are joined. A shared stem under three letters is never enough.
      if (a && b && stem + 2 >= std::min(from.size(), to.size()) && stem >= 3) {
        parents[root(numbers.at(a))] = root(numbers.at(b));
      }
    }
  }
  std::map<std::uint32_t, std::vector<std::uint32_t>> members;
  // Going through the numbers in order sorts the words within a family, and words without
  // relatives are dropped below.
  for (std::uint32_t number = 1; number < parents.size(); ++number) members[root(number)].push_back(number);
  std::vector<std::vector<std::uint32_t>> families;
  for (auto& [head, family] : members) {
    if (family.size() > 1) families.push_back(std::move(family));
  }
  return families;
}

// "actually | Adv | 1 | currently, now | Actually I live in Lyon, but I move next year."
void AddFalseFriends(std::string_view text, const Lexicon& lexicon, const WordNumbers& numbers, LexiconModel& model) {
  for (std::string_view line : Lines(text)) {
    if (Trim(line).empty() || line.starts_with('#')) continue;
    std::vector<std::string_view> fields = Split(line, '|');
    for (std::string_view& field : fields) field = Trim(field);
    const Entry* entry = nullptr;
    // A wrong number of fields, a level other than 0, 1 or 2 and an unknown word all leave `entry`
    // null, so the one throw below covers them.
    if (fields.size() == 5 && fields[2].size() == 1 && Has("012", fields[2][0])) {
      entry = lexicon.Find(fields[0], CategorieDeNom(DepuisUtf8(fields[1])).value_or(Categorie::Nulle));
    }
    if (!entry) throw std::runtime_error("false_friends.txt: faulty line or unknown word: " + string(line));
    FicheFauxAmi record{.exemple = DepuisUtf8(fields[4]), .niveau = fields[2][0] - '0'};
    for (std::string_view word : Split(fields[3], ',')) record.equivalents.push_back({.mot = DepuisUtf8(Trim(word))});
    // Numbers start at 1 and `model.words` at 0.
    model.words[numbers.at(entry) - 1].falseFriends.push_back(std::move(record));
  }
}

}  // namespace

LexiconModel MakeModel(const Evidence& evidence, Lexicon& lexicon, std::string_view falseFriends) {
  // Comes first because it changes homograph numbers, which MakeWord copies.
  NumberPredefinedWords(lexicon);
  // Among the readings of a spelling that a tag leaves open, the first is taken: so the commonest comes first.
  std::vector<Entry*> entries = lexicon.Entries();
  // Sorts by lemma, then by falling rate of the base form. Each entry needs at least one row of
  // forms here, so inflection and the rates must be finished.
  std::ranges::stable_sort(entries, {}, [](const Entry* entry) {
    return std::pair(std::string_view(entry->Lemma()), -entry->forms.front().front().rate);
  });
  LexiconModel model;
  WordNumbers numbers;
  for (Entry* entry : entries) {
    model.words.push_back(MakeWord(*entry));
    // Taken after the push, so the first word gets number 1. The families and the false friends
    // both look words up by these numbers and have to wait for this loop.
    numbers[entry] = model.words.size();
  }
  model.families = MakeFamilies(evidence.wordNet, lexicon, numbers);
  AddFalseFriends(falseFriends, lexicon, numbers, model);
  return model;
}

}  // namespace parlix::databuild
