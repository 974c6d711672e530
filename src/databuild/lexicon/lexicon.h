// The words of the dictionary while it is being put together.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "databuild/lexicon/spelling.h"
#include "dictionary/codes/category.h"
#include "dictionary/codes/property.h"
#include "dictionary/codes/usage_label.h"
#include "dictionary/flags.h"

namespace parlix::databuild {

enum class Countability { Unknown, Never, Rarely, Both, Mostly, Always };

struct Form {
  std::string spelling;
  ListeNosFlexions inflections;
  Varietes varieties = Varietes::Toutes;
  double rate = 0;  // occurrences of this reading per billion words
};

struct Entry {
  const std::string& Lemma() const { return spellings.front(); }
  bool Has(Propriete property) const { return properties.contains(property); }
  // Keeps the value that the property already has.
  void Give(Propriete property, std::string_view value = "") { properties.emplace(property, value); }

  std::vector<std::string> spellings;  // of the base form: "color", "colour"
  Categorie category = Categorie::Nulle;
  int homograph = 1;
  bool isListed = false;  // a file of words/ names it
  bool isRemoved = false;
  bool isInvariable = false;
  bool isPluralOnly = false;
  Flexion ownInflection = Flexion::Base;                   // of the base form: "better" is a comparative
  std::map<Flexion, std::vector<std::string>> givenForms;  // by hand; an empty list for no such form
  Countability countability = Countability::Unknown;
  int givenFrequency = 0;
  DrapeauMot flags = DrapeauMot::Ordinaire;
  std::map<Propriete, std::string> properties;  // with their values as the hand-written files give them
  std::set<Marque> labels;
  // What one spelling has that the others lack: "judgment" is used mostly, not only, in the varieties it has, and
  // "indorsement" is the spelling of law.
  std::set<std::string> mostlySpellings;
  std::map<std::string, std::set<Marque>> spellingLabels;
  std::vector<std::vector<Form>> forms;  // for each spelling, the base form first
};

class Lexicon {
 public:
  // The first homograph when `homograph` is 0.
  Entry* Find(std::string_view spelling, Categorie category, int homograph = 0) const;
  std::vector<Entry*> FindAll(std::string_view spelling) const;
  Entry& FindOrAdd(std::string_view spelling, Categorie category, int homograph = 0);
  // Makes `spelling` another way to write the entry. A word that was so spelt is merged into it.
  void AddSpelling(Entry& entry, std::string_view spelling);
  // In the order of their creation, without the removed ones.
  std::vector<Entry*> Entries();

  // The spellings that may get no reading from the open word lists.
  WordSet closedSpellings;
  // Those that a list removes: they must not shape the choice of the other words either.
  WordSet unwantedSpellings;

 private:
  std::deque<Entry> entries_;
  WordMap<std::vector<Entry*>> bySpelling_;
};

}  // namespace parlix::databuild
