// Reads, writes and compiles the tagger's model.
#include "databuild/training/tagger_model.h"

#include <algorithm>
#include <stdexcept>

#include "analysis/models/word_tagger.h"
#include "platform/tools/system.h"

namespace parlix::databuild {
namespace {

// Moves the tagger's model between three forms: the two text files, the TaggerModel in memory and
// the compiled bytes. Read and Write mirror each other and keep the order of tags and rules, which
// carries meaning. Compile leaves the model as it is and adds the capitalised forms to a copy, so
// they reach the data file but not the text files.
constexpr char kLexiconFile[] = "/tagger-lexicon.txt";
constexpr char kRulesFile[] = "/tagger-rules.txt";
constexpr Vue kLexicalHeading = u"[lexical]";
constexpr Vue kContextualHeading = u"[contextual]";

void WriteTexts(FluxSortie& output, std::span<const Vue> texts) {
  output.EcrisElias(texts.size());
  for (Vue text : texts) output.EcrisChaine(text);
}

// For "NN VB tag-1 MD" this writes NN, VB, the position of "tag-1" among the templates, and a list
// holding MD. The bytes thus depend on the order of the templates. A rule with fewer than four
// fields counts as having no template and throws.
void WriteContextualRule(FluxSortie& output, Vue rule) {
  const std::vector<Vue> fields = Jetonise(rule, u' ');
  const std::span<const GabaritContextuel> templates = DonneGabaritsContextuels();
  const auto found =
      fields.size() < 4 ? templates.end() : std::ranges::find(templates, VersUtf8(fields[2]), &GabaritContextuel::nom);
  if (found == templates.end()) throw std::runtime_error("malformed tagging rule: " + VersUtf8(rule));
  output.EcrisChaine(fields[0]);
  output.EcrisChaine(fields[1]);
  output.EcrisElias(found - templates.begin());
  WriteTexts(output, std::span(fields).subspan(3));
}

}  // namespace

void AddCapitalisedForms(TagLexicon& lexicon) {
  // The new forms are gathered apart so that the loop does not walk a lexicon that is growing.
  TagLexicon capitalised;
  for (const auto& [word, tags] : lexicon) {
    if (!UniCaractere::EstMinuscule(PremierCar(word))) continue;
    std::vector<Tag>& own = capitalised[AvecMajusculeInitiale(word)] = tags;
    // "dogs" with NNS first gives "Dogs" the tags of "dogs" plus NNPS and NNP.
    AddTag(own, NameTag(tags.front()));
    AddTag(own, Tag::NNP);
  }
  // merge moves only the words that are still missing, so an entry that "Dogs" already has wins
  // over the derived one.
  lexicon.merge(capitalised);
}

TaggerModel TaggerModel::Read(const std::string& folder) {
  TaggerModel model;
  const ChaineN words = DepuisUtf8(LisFichier(folder + kLexiconFile));
  for (Vue line : Jetonise(words, u'\n', false)) {
    const std::vector<Vue> fields = Jetonise(line, u' ');
    // If a word stands on two lines, the tags of the second are appended to those of the first.
    std::vector<Tag>& tags = model.lexicon[fields[0]];
    for (Vue name : std::span(fields).subspan(1)) tags.push_back(DonneIndiceTag(name));
    if (tags.empty() || std::ranges::count(tags, Tag::Invalid) > 0) {
      throw std::runtime_error("malformed line in the tagger's lexicon: " + VersUtf8(line));
    }
  }
  const ChaineN rules = DepuisUtf8(LisFichier(folder + kRulesFile));
  // Rules that come before any heading count as lexical.
  std::vector<ChaineN>* section = &model.lexicalRules;
  for (Vue line : Jetonise(rules, u'\n', false)) {
    if (line == kContextualHeading) {
      section = &model.contextualRules;
    } else if (line != kLexicalHeading) {
      section->push_back(line);
    }
  }
  return model;
}

void TaggerModel::Write(const std::string& folder) const {
  ChaineN words;
  for (const auto& [word, tags] : lexicon) {
    words += word;
    for (Tag tag : tags) words += Joins({u" ", DonneNomTag(tag)});
    words += u'\n';
  }
  EcrisFichier(folder + kLexiconFile, VersUtf8(words));
  ChaineN rules;
  for (const auto& [heading, section] :
       {std::pair(kLexicalHeading, &lexicalRules), {kContextualHeading, &contextualRules}}) {
    rules += Joins({heading, u"\n"});
    for (const ChaineN& rule : *section) rules += Joins({rule, u"\n"});
  }
  EcrisFichier(folder + kRulesFile, VersUtf8(rules));
}

std::string TaggerModel::Compile() const {
  std::vector<Vue> tagNames;
  for (int tag = 1; tag < kNbTags; ++tag) tagNames.push_back(DonneNomTag(static_cast<Tag>(tag)));
  // Tags are stored as positions in this sorted list, not as values of the enumeration. The binary
  // search below needs the sorting.
  std::ranges::sort(tagNames);

  FluxSortie output;
  output.EcrisOctets(DonneesTagueurBrill::kSignature);
  WriteTexts(output, tagNames);
  output.EcrisElias(lexicalRules.size());
  for (const ChaineN& rule : lexicalRules) WriteTexts(output, Jetonise(rule, u' '));
  output.EcrisElias(contextualRules.size());
  for (const ChaineN& rule : contextualRules) WriteContextualRule(output, rule);
  // An empty list, which is written as a bare count of zero.
  WriteTexts(output, {});

  TagLexicon complete = lexicon;
  AddCapitalisedForms(complete);
  std::vector<ChaineN> words;
  DonneesIndexeesParNo::Redacteur records;
  // One pass fills both `words` and `records`, so word n and record n belong together. Nothing
  // else links them in the output.
  for (const auto& [word, tags] : complete) {
    words.push_back(word);
    FluxSortie& record = records.Ajoute(tags.size());
    for (Tag tag : tags) record.EcrisElias(std::ranges::lower_bound(tagNames, DonneNomTag(tag)) - tagNames.begin());
  }
  AutomateAcycliqueMin::Ecris(output, words);
  records.Ecris(output);
  return output.Octets();
}

}  // namespace parlix::databuild
