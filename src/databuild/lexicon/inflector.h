// Gives words their inflected forms.
#pragma once

#include "databuild/lexicon/evidence.h"
#include "databuild/lexicon/lexicon.h"

namespace parlix::databuild {

class Inflector {
 public:
  // The verbs of `lexicon` that have a hand-written past are the models of their compounds.
  Inflector(const Evidence& evidence, Lexicon& lexicon);

  // Fills `entry.forms`.
  void Inflect(Entry& entry) const;
  // The forms that the regular endings give, attested or not. There are two when countries differ ("traveled").
  std::vector<std::string> RegularForms(const std::string& base, Flexion inflection) const;

 private:
  bool IsAttested(const std::string& form, const Entry& entry) const;
  std::vector<std::string> Plurals(const Entry& entry, const std::string& base) const;
  std::vector<std::string> VerbForms(const Entry& entry, const std::string& base, Flexion inflection) const;
  std::vector<std::string> Degrees(const Entry& entry, const std::string& base, Flexion inflection) const;
  std::vector<std::string> Forms(const Entry& entry, const std::string& base, Flexion inflection) const;

  const Evidence& evidence_;
  const Lexicon& lexicon_;
  WordMap<const Entry*> irregularVerbs_;
};

}  // namespace parlix::databuild
