// Reads the lists of tagged words and of conjugations.
#include "databuild/training/word_lists.h"

#include <algorithm>

#include "databuild/step.h"
#include "platform/tools/system.h"

namespace parlix::databuild {
namespace {

// Singular, then plural.
constexpr std::pair<std::string_view, std::string_view> kNounEndings[] = {
    {"child", "children"}, {"man", "men"}, {"person", "people"}, {"y", "ies"}, {"", "s"}, {"", "es"},
    {"fe", "ves"},         {"f", "ves"}};

// Third person singular, then the other form.
constexpr std::pair<std::string_view, std::string_view> kAuxiliaries[] = {
    {"is", "are"},         {"is", "am"},        {"isn't", "aren't"},  {"doesn't", "don't"},
    {"hasn't", "haven't"}, {"isn’t", "aren’t"}, {"doesn’t", "don’t"}, {"hasn’t", "haven’t"}};

// Copies each line, because the views point into text, which is gone when the function returns.
std::vector<ChaineN> Lines(const std::string& path) {
  const ChaineN text = DepuisUtf8(LisFichier(path));
  const std::vector<Vue> lines = Jetonise(text, u'\n', false);
  return {lines.begin(), lines.end()};
}

// Turns "  'NN'," into "NN". The last character is dropped unseen, so a text that opens with a
// quote must also close with one.
Vue Unquoted(Vue text) {
  text = SansBlancs(text);
  if (text.ends_with(u',')) text.remove_suffix(1);
  return text.size() > 1 && (text[0] == u'\'' || text[0] == u'"') ? text.substr(1, text.size() - 2) : text;
}

}  // namespace

bool HasTag(const TagLexicon& lexicon, Vue word, Tag tag) {
  const auto entry = lexicon.find(word);
  return entry != lexicon.end() && std::ranges::count(entry->second, tag) > 0;
}

// A tag already present keeps its place, which preserves the order of likelihood.
void AddTag(std::vector<Tag>& tags, Tag tag) {
  if (std::ranges::count(tags, tag) == 0) tags.push_back(tag);
}

// The tags are read first, so those that the verb list adds come after them in each word's list.
WordLists WordLists::Load() {
  WordLists lists;
  lists.ReadTags(PackageFolder("brill") + "/lib");
  lists.ReadVerbs(PackageFolder("python3-pattern") + "/usr/lib/python3/dist-packages/pattern/text/en/en-verbs.txt");
  return lists;
}

// Two scripts: one lists the tags, the other has lines such as "  zoomed: [23, 30],".
void WordLists::ReadTags(const std::string& folder) {
  std::vector<Tag> tags;
  for (const ChaineN& line : Lines(folder + "/tags.js")) {
    // Unknown names are stored as Invalid too, since the numbers in the other script are positions
    // in this list.
    if (line.starts_with(u"  ")) tags.push_back(DonneIndiceTag(Unquoted(line)));
  }
  std::int64_t used = 1;
  for (const ChaineN& line : Lines(folder + "/words.js")) {
    // The last colon is the separator, as the word itself may hold one.
    const std::size_t colon = line.rfind(u": ");
    if (!line.starts_with(u"  ") || colon == ChaineN::npos) continue;
    const Vue word = Unquoted(Vue(line).substr(0, colon));
    const bool wanted = UniCaractere::EstLettre(PremierCar(word)) && !ContientUnCarDe(word, u"0123456789\\/");
    // Runs for unwanted words as well, because their numbers also move `used` on.
    for (Vue number : Jetonise(Vue(line).substr(colon + 2), u' ')) {
      std::int64_t index = DonneEntier(number.substr(number.starts_with(u'[') ? 1 : 0));
      // With used at 5, a first 6 means entry 5 and sets used to 6; a later 6 means entry 6.
      if (index > used) used = index--;  // the package counts from 1 where it first uses a tag
      if (wanted && tags.at(index) != Tag::Invalid && DonneClasseTag(tags[index]) != ClasseTag::Ponctuation) {
        AddTag(tags_[word], tags[index]);
      }
    }
  }
}

void WordLists::ReadVerbs(const std::string& path) {
  constexpr std::pair<Tag, std::size_t> kColumns[] = {{Tag::VB, 0},  {Tag::VBP, 0},  {Tag::VBZ, 3},
                                                      {Tag::VBG, 5}, {Tag::VBD, 10}, {Tag::VBN, 11}};
  for (const ChaineN& line : Lines(path)) {
    const std::vector<Vue> fields = Jetonise(line, u',');
    // A line needs at least twelve fields and a third person form.
    if (line.starts_with(u';') || fields.size() <= kColumns[5].second || fields[3].empty()) continue;
    Conjugation& verb = verbs_.emplace_back();
    for (const auto& [tag, column] : kColumns) {
      // VB and VBP share column 0, which is wrong only for "be".
      const Vue form = fields[0] == u"be" && tag == Tag::VBP ? u"are" : fields[column];
      if (form.empty() || Contient(form, u' ')) continue;
      verb[tag] = VersUtf8(form);
      // Keeps the first verb that has this form and tag. An index is stored because verbs_ may
      // move as it grows.
      verbOfForm_.try_emplace({verb[tag], tag}, verbs_.size() - 1);
      AddTag(tags_[form], tag);
    }
  }
}

// Takes the first ending whose result the lists know with the wanted tag. For "day", "y" to "ies"
// gives "daies", which is passed over if unlisted, and the plain "s" then gives "days".
std::optional<std::string> WordLists::ChangeNumber(const std::string& noun, Tag to) const {
  for (auto [ending, replacement] : kNounEndings) {
    // The pair is a copy, so the swap leaves the table alone.
    if (to == Tag::NN) std::swap(ending, replacement);
    if (!noun.ends_with(ending)) continue;
    const std::string form = noun.substr(0, noun.size() - ending.size()) + std::string(replacement);
    if (HasTag(tags_, DepuisUtf8(form), to)) return form;
  }
  return std::nullopt;
}

// For nouns `from` is not used. Auxiliaries go first, so "is" becomes "are", from the first row
// that matches, and not "am". A form that is not known gives nothing.
std::optional<std::string> WordLists::Inflect(const std::string& word, Tag from, Tag to) const {
  if (to == Tag::NN || to == Tag::NNS) return ChangeNumber(word, to);
  for (const auto& [singular, other] : kAuxiliaries) {
    if (to == Tag::VBP && word == singular) return std::string(other);
    if (to == Tag::VBZ && word == other) return std::string(singular);
  }
  const auto verb = verbOfForm_.find({word, from});
  if (verb == verbOfForm_.end()) return std::nullopt;
  const auto form = verbs_[verb->second].find(to);
  if (form == verbs_[verb->second].end()) return std::nullopt;
  return form->second;
}

}  // namespace parlix::databuild
