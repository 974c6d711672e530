// The step that builds the historical dictionary.
#include <iostream>

#include "databuild/etymologies/etymology_reader.h"
#include "databuild/files.h"
#include "databuild/lexicon/spelling.h"
#include "databuild/pages/hand_texts.h"
#include "databuild/step.h"
#include "dictionary/search/dictionary_search.h"
#include "platform/core/data_files.h"
#include "platform/core/pages/history.h"
#include "platform/tools/system.h"

namespace parlix::databuild {
namespace {

// The source has an entry for each origin, down to the most obscure.
constexpr std::size_t kMostEtymologies = 4;

// The source tells neither kinds of pronoun nor kinds of conjunction apart.
Categorie Broad(Categorie category) {
  using enum Categorie;
  // The etymology reader gives PronPers for every "pron." and ConjSubord for every "conj.", so the
  // finer categories of our dictionary have to be reduced to those two before the comparison in
  // BuildEtymologies.
  constexpr Categorie kPronouns[] = {PronDem, PronIndef, PronInterro, PronPoss, PronReflex, PronRel};
  if (std::ranges::count(kPronouns, category) > 0) return PronPers;
  return category == ConjCoord ? ConjSubord : category;
}

// Those that have it as their base form, the commonest first.
ListeFormesDico WordsSpelt(std::string_view spelling) {
  ListeFormesDico words = ChercheFormes(DepuisUtf8(spelling), rdico::NePasInclureFormesSpeciales);
  std::erase_if(words, [](const FormeDico& word) { return !word->EstFormeCanonique(); });
  // Words of equal frequency keep the order in which the search found them, so front() is a stable
  // choice.
  std::ranges::stable_sort(words, std::greater(), &InfoFormeDicoAnglais::DonneFrequenceMot);
  return words;
}

// An etymology that comes after the fourth, or that repeats a text already there, is left out
// whole: its references add no parent words either.
void Add(const Etymology& etymology, std::uint32_t number, diacro::HistoireMot& history) {
  const ChaineN text = DepuisUtf8(etymology.text);
  if (history.etymologies.size() == kMostEtymologies ||
      std::ranges::count(history.etymologies, text, &diacro::InfoEtymologie::texte) > 0)
    return;
  history.etymologies.push_back({text, {}});
  for (const std::string& language : etymology.languages)
    history.etymologies.back().langues.push_back(DepuisUtf8(language));
  for (const std::string& reference : etymology.references) {
    const ListeFormesDico words = WordsSpelt(reference);
    // A reference that matches no base form falls back on the word's own number, which the next
    // test rejects together with real references of a word to itself. Otherwise the commonest word
    // of that spelling is the parent.
    const std::uint32_t parent = words.empty() ? number : words.front()->DonneNoMot();
    if (parent != number && std::ranges::count(history.nosMotsParents, parent) == 0)
      history.nosMotsParents.push_back(parent);
  }
}

void BuildEtymologies(const StepContext& context) {
  // Indexed by word number. The extra element makes the number that equals the count of words a
  // valid index, and at() throws for anything beyond it.
  std::vector<diacro::HistoireMot> histories(PreteRechercheDicoGrimoire().DonneNbMots() + 1);
  LostWordCounts lost;
  for (const Etymology& etymology :
       ReadEtymologies(ReadText(PackageFolder("dict-gcide") + "/usr/share/dictd/gcide.dict.dz"), &lost)) {
    // Headwords have a capital even when they are common nouns, so "Bank" is first sought as
    // "bank". The capital is tried only when that finds no base form.
    ListeFormesDico words = WordsSpelt(Lower(etymology.word));
    if (words.empty()) words = WordsSpelt(etymology.word);
    // Words that share spelling and category cannot be told apart here, so each of them gets the
    // etymology.
    for (const FormeDico& word : words) {
      if (Broad(word->DonneCategorie()) == etymology.category)
        Add(etymology, word->DonneNoMot(), histories.at(word->DonneNoMot()));
    }
  }
  for (const auto& [word, remarks] : ReadHandTexts(context.Source("data/definitions/remarks.txt"))) {
    histories.at(word).remarque = DepuisUtf8(remarks.front().text);
  }
  EcrisFichier(context.Output(kNomDicoHistoriqueAnglais), diacro::DicoDiacro::Compile(histories));
  std::cout << "  " << std::ranges::count_if(histories, [](const auto& word) { return !word.etymologies.empty(); })
            << " words with an etymology; words that the source lost were left out of " << lost.mended
            << " etymologies, and " << lost.emptied << " had nothing left\n";
}

// It comes after "dictionary" because it looks words up there and files the histories under their
// numbers.
const Step kStep({.name = "etymologies",
                  .inputs = {"data/definitions/remarks.txt", "src/databuild/etymologies",
                             "src/databuild/pages/hand_texts.cpp", "src/platform/core/pages/history.cpp"},
                  .packages = {"dict-gcide"},
                  .after = {"dictionary"},
                  .run = BuildEtymologies});

}  // namespace
}  // namespace parlix::databuild
