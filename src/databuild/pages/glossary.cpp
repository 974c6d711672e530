/*
 * Turns the text of a bilingual dictionary into lists of English glosses and looks them up by word
 * and category. The constructor goes through the lines once, remembering the latest headword and
 * its label, and files each gloss under the two joined together. Glosses builds the same key from
 * the labels of a category, so LabelsFor has to spell them as the dictionary does.
 */
#include "databuild/pages/glossary.h"

#include "databuild/files.h"

namespace parlix::databuild {
namespace {

std::vector<std::string_view> LabelsFor(Categorie category) {
  using enum Categorie;
  switch (category) {
    case Noun:
      return {"<n>"};
    case NP:
      return {"<pn>"};
    case Verb:
      return {"<v>"};
    case Adj:
      return {"<adj>"};
    case Adv:
    case AdvInterro:
      return {"<adv>"};
    case Prep:
      return {"<preposition>"};
    case Interj:
      return {"<interjection>"};
    case ConjCoord:
    case ConjSubord:
      return {"<conjunction>"};
    case NumCard:
      return {"<numeral>"};
    case Deter:
    case DeterInterro:
    case DeterPoss:
      // Tried in this order; the first label that has glosses for the word supplies them all.
      return {"<article>", "<determiner>"};
    case PronDem:
    case PronIndef:
    case PronInterro:
    case PronPers:
    case PronPoss:
    case PronReflex:
    case PronRel:
      return {"<pronoun>"};
    default:
      return {};
  }
}

// "2. koska", or " 3." for a sense that has the same translation.
bool IsNumbered(std::string_view line) {
  // At least one digit or space has to come before the point: in " 3." the first other character
  // is the point at 2, while a line that starts with a point does not count.
  const std::size_t end = line.find_first_not_of(" 0123456789");
  return end != 0 && end != std::string_view::npos && line[end] == '.';
}

// Such as "all senses" or "see blog", which only tell translations apart.
bool SaysNothing(std::string_view gloss, std::string_view word) {
  return gloss == word || gloss.starts_with("see ") || EndsWithAny(gloss, {"senses", "sense", "translations"});
}

}  // namespace

// A headword, "blog /blɒɡ/ <v>", is followed for each sense by a line of translations and then, mostly, a gloss.
Glossary::Glossary(std::string_view text) {
  std::string_view word, label;
  bool followsHeadword = false;
  for (std::string_view line : Lines(text)) {
    const std::size_t sound = line.find(" /");
    if ((line.ends_with('>') && Has(line, '<')) || (line.ends_with('/') && sound != std::string_view::npos)) {
      // The word ends at whichever comes first, sound or label. A missing one is npos, the largest
      // value, so min ignores it: "blog /blɒɡ/ <v>" gives "blog" and "<v>".
      word = line.substr(0, std::min(sound, line.find(" <")));
      // Without a label the lines that follow are ignored until the next headword.
      label = line.ends_with('>') ? line.substr(line.rfind('<')) : "";
      followsHeadword = true;
      continue;
    }
    if (!followsHeadword && !IsNumbered(line) && !label.empty() && !line.empty() && !SaysNothing(line, word)) {
      std::vector<std::string>& glosses = glosses_[std::string(word).append(label)];
      if (std::ranges::count(glosses, line) == 0) glosses.emplace_back(line);
    }
    // Only the line right after a headword is taken for translations by its position; those of
    // later senses are known by their numbers.
    followsHeadword = false;
  }
}

std::vector<std::string> Glossary::Glosses(std::string_view word, Categorie category) const {
  for (std::string_view label : LabelsFor(category)) {
    const std::vector<std::string>& glosses = ValueOf(glosses_, std::string(word).append(label));
    if (!glosses.empty()) return glosses;
  }
  return {};
}

}  // namespace parlix::databuild
