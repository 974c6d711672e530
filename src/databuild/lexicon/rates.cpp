// Shares the occurrences of each spelling among its readings.
#include <cmath>

#include "databuild/lexicon/stages.h"

namespace parlix::databuild {
namespace {

// One form seen as belonging to one entry. Both pointers lead into the lexicon, and Share writes
// the rate through `form`, so no entry or form may be added or moved while readings are held.
struct Reading {
  const Entry* entry;
  Form* form;
};

double InflectionCount(const Evidence& evidence, const Reading& reading, Flexion inflection) {
  const auto count = [&](std::initializer_list<std::string_view> tags) {
    return evidence.TagCount(reading.form->spelling, tags);
  };
  switch (reading.entry->category) {
    case Categorie::Noun:
      return inflection == Flexion::Pluriel ? count({"nns"}) : count({"nn"});
    case Categorie::Verb:
      // Tested before the inflections because the tags give modals one label whatever their form:
      // "could" is "md", not "vbd".
      if (reading.entry->Has(Propriete::Modal)) return count({"md"});
      if (inflection == Flexion::Passe || inflection == Flexion::BeWas) return count({"vbd"});
      if (inflection == Flexion::ParticipePasse) return count({"vbn"});
      if (inflection == Flexion::ParticipePresent) return count({"vbg"});
      return inflection == Flexion::TroisiemeSing ? count({"vbz"}) : count({"vb", "vbp"});
    case Categorie::Adj:
    case Categorie::NumOrd:
      return count({"jj", "jjr", "jjs"});
    case Categorie::Adv:
      return count({"rb", "rbr", "rbs", "rp"});
    case Categorie::Prep:
      return count({"in", "of", "to"});
    case Categorie::ConjSubord:
      return count({"in", "wrb"});
    case Categorie::ConjCoord:
      return count({"cc"});
    case Categorie::Deter:
      return count({"dt", "pdt", "jj", "jjr", "jjs"});
    case Categorie::NumCard:
      return count({"cd"});
    case Categorie::Interj:
      return count({"uh"});
    default:  // the pronouns and their kin, which the tags hardly tell apart
      return count({"prp", "wp", "wdt", "wrb", "ex"}) + count({"dt", "nn"}) / 5;
  }
}

double Weight(const Evidence& evidence, const Reading& reading) {
  const Entry& entry = *reading.entry;
  double tagged = 0;
  // A form that fills several roles adds them up: "walked" collects its counts as a past tense and
  // as a participle.
  for (Flexion inflection : reading.form->inflections) tagged += InflectionCount(evidence, reading, inflection);
  // The sense-tagged corpus counts all the forms of a word together.
  const double senses = evidence.wordNet.TaggedCount(entry.Lemma(), entry.category);
  // The 0.5 keeps every weight above zero, so that Share never divides by zero. Ten tags and a
  // sense count of 8 make 14.5 for a noun and 12.5 for a verb.
  const double weight = 0.5 + tagged + senses / (entry.category == Categorie::Verb ? 4 : 2);
  // "does" is seldom the plural of "doe", or "bases" that of "basis".
  const double lemmaRate = evidence.Rate(entry.Lemma());
  const double formRate = evidence.Rate(reading.form->spelling);
  // With "doe" at a rate of 5, a form "does" at 2,000 is far above the limit of 100, so those
  // occurrences must belong to another word. Listed entries are exempt.
  const bool isDoubtful = !entry.isListed && formRate > 20 * lemmaRate;
  // Doubtful forms and further homographs fall to the bare minimum, whatever their counts say,
  // since those counts are mostly owed to a rival reading.
  return isDoubtful || entry.homograph > 1 ? std::min(weight, 0.5) : weight;
}

// Every 12.5 points multiply the rate by ten: 25 gives 100, and 50 gives 10,000.
double RateOfFrequency(int frequency) { return std::pow(10, frequency / 12.5); }

double RateOfSpelling(const Evidence& evidence, const std::string& spelling) {
  if (const double rate = evidence.Rate(spelling); rate > 0) return rate;
  // The spelling arrives in lower case, so the capitalised one is looked up too; otherwise a name
  // would be judged by a band that it has only with its capital.
  const int band = std::min(evidence.Band(spelling), evidence.Band(Capitalised(spelling)));
  return band <= kEverydayBand ? 40 : band <= kStandardBand ? 15 : 5;
}

// The counts do not tell capitals apart.
double ShareOfCapitals(const Evidence& evidence, const std::string& spelling) {
  if (IsMostlyName(evidence, spelling)) return 0.95;
  return evidence.mostlyCapitalised.contains(spelling) ? 0.4 : 0.03;
}

void Share(const Evidence& evidence, const std::vector<Reading>& readings, double rate) {
  double total = 0;
  // The first pass parks each weight in `rate`, and the second scales it. Weights of 14.5 and 0.5
  // sharing a rate of 300 become 290 and 10. An empty list does nothing.
  for (const Reading& reading : readings) total += reading.form->rate = Weight(evidence, reading);
  for (const Reading& reading : readings) reading.form->rate *= rate / total;
}

// The counts lack phrases and contractions, and many spellings of one country.
void CompleteRates(const Evidence& evidence, Entry& entry) {
  if (entry.givenFrequency > 0) {
    for (std::vector<Form>& forms : entry.forms) {
      for (Form& form : forms) form.rate = std::min(form.rate, RateOfFrequency(entry.givenFrequency));
      // The first form gets the given rate itself, even if its share was lower; the others are
      // merely capped by it.
      forms.front().rate = RateOfFrequency(entry.givenFrequency);
    }
    return;
  }
  constexpr double kContractionRate = 100'000, kListedRate = 10'000;
  for (std::vector<Form>& forms : entry.forms) {
    for (Form& form : forms) {
      if (form.spelling.ends_with("n't")) {
        // Looks up what stands before the apostrophe: "isn't" becomes "isn". The result lies
        // between 1,000 and 100,000.
        form.rate = std::min(kContractionRate, 1000 + evidence.Rate(WithEnding(form.spelling, 2)));
      } else if (entry.isListed && evidence.Rate(entry.Lemma()) == 0 && !form.spelling.starts_with("mo")) {
        // Reached when the lemma has no count at all. A spelling with a space or apostrophe is
        // raised to at least 10,000, and one of letters alone to 1,000.
        form.rate = std::max(form.rate, IsAlphabetic(form.spelling) ? kListedRate / 10 : kListedRate);
      }
    }
  }
  // A separate pass, so that rivals are compared after the gaps above are filled.
  for (std::vector<Form>& forms : entry.forms) {
    for (Form& form : forms) {
      for (const std::vector<Form>& otherForms : entry.forms) {
        for (const Form& other : otherForms) {
          // Needs the varieties that AssignVarieties sets. If "color" has 100 and "colour" 10, the
          // latter is raised to 50.
          const bool isNationalRival = other.inflections == form.inflections && other.varieties != form.varieties;
          if (isNationalRival) form.rate = std::max(form.rate, other.rate / 2);
        }
      }
    }
  }
}

}  // namespace

void AssignRates(const Evidence& evidence, Lexicon& lexicon) {
  struct Readings {
    std::vector<Reading> lowerCase, capitalised;
  };
  // Grouped by lower-case spelling, because one count covers "China" and "china" together.
  WordMap<Readings> bySpelling;
  for (Entry* entry : lexicon.Entries()) {
    for (std::vector<Form>& forms : entry->forms) {
      for (Form& form : forms) {
        Readings& readings = bySpelling[Lower(form.spelling)];
        (HasCapital(form.spelling) ? readings.capitalised : readings.lowerCase).push_back({entry, &form});
      }
    }
  }
  for (const auto& [spelling, readings] : bySpelling) {
    const double rate = RateOfSpelling(evidence, spelling);
    // The capitals are weighed against lower case only if both occur; otherwise the side that
    // exists takes everything.
    const double share = readings.lowerCase.empty()     ? 1
                         : readings.capitalised.empty() ? 0
                                                        : ShareOfCapitals(evidence, spelling);
    // For a spelling that is mostly a name, a rate of 100 leaves 5 to the lower-case readings and
    // 95 to the capitalised ones.
    Share(evidence, readings.lowerCase, rate * (1 - share));
    Share(evidence, readings.capitalised, rate * share);
  }
  // Waits until every spelling has been shared out, since it compares the forms of an entry with
  // each other.
  for (Entry* entry : lexicon.Entries()) CompleteRates(evidence, *entry);
}

}  // namespace parlix::databuild
