// Finding, adding and merging the words of the dictionary under construction.
#include "databuild/lexicon/lexicon.h"

namespace parlix::databuild {

Entry* Lexicon::Find(std::string_view spelling, Categorie category, int homograph) const {
  Entry* first = nullptr;
  for (Entry* entry : ValueOf(bySpelling_, spelling)) {
    // Removed entries stay in the index and are passed over here. With `homograph` 0 any number
    // matches, and the lowest wins whatever the order of creation.
    if (entry->isRemoved || entry->category != category || (homograph != 0 && entry->homograph != homograph)) continue;
    if (!first || entry->homograph < first->homograph) first = entry;
  }
  return first;
}

std::vector<Entry*> Lexicon::FindAll(std::string_view spelling) const {
  std::vector<Entry*> found = ValueOf(bySpelling_, spelling);
  std::erase_if(found, [](const Entry* entry) { return entry->isRemoved; });
  return found;
}

Entry& Lexicon::FindOrAdd(std::string_view spelling, Categorie category, int homograph) {
  if (Entry* found = Find(spelling, category, homograph)) return *found;
  // A deque does not move its elements when it grows at the end, so the pointers in `bySpelling_`
  // and those held by callers stay valid.
  Entry& entry = entries_.emplace_back();
  entry.spellings.emplace_back(spelling);
  entry.category = category;
  entry.homograph = std::max(homograph, 1);
  if (category == Categorie::Expression) {
    entry.flags = DrapeauMot::Locution;
  } else if (Has(spelling, ' ')) {
    entry.flags |= DrapeauMot::Locution;
  }
  bySpelling_[std::string(spelling)].push_back(&entry);
  return entry;
}

void Lexicon::AddSpelling(Entry& entry, std::string_view spelling) {
  Entry* other = Find(spelling, entry.category);
  // A spelling that the entry already has is not added twice.
  if (other == &entry) return;
  std::vector<std::string> added = {std::string(spelling)};
  if (other) {
    // All the spellings of the merged word move over, not just the one asked for.
    added = other->spellings;
    other->isRemoved = true;
    entry.isListed |= other->isListed;
    // For a property that both have, `merge` keeps this entry's value and leaves the other's
    // behind.
    entry.properties.merge(other->properties);
    entry.labels.merge(other->labels);
    entry.mostlySpellings.merge(other->mostlySpellings);
    entry.spellingLabels.merge(other->spellingLabels);
    if (entry.countability == Countability::Unknown) entry.countability = other->countability;
  }
  for (const std::string& text : added) {
    entry.spellings.push_back(text);
    bySpelling_[text].push_back(&entry);
  }
}

// The list is a snapshot: an entry removed later is still in it.
std::vector<Entry*> Lexicon::Entries() {
  std::vector<Entry*> kept;
  for (Entry& entry : entries_) {
    if (!entry.isRemoved) kept.push_back(&entry);
  }
  return kept;
}

}  // namespace parlix::databuild
