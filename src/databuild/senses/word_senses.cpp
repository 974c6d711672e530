#include "databuild/senses/word_senses.h"

#include <algorithm>

#include "databuild/files.h"
#include "databuild/step.h"
#include "dictionary/inflections.h"

namespace parlix::databuild {
namespace {

// The index of a sense fits a byte, and 255 stands for all.
constexpr std::size_t kMostSenses = 254;

struct Topic {
  Marque label;
  std::string_view names;  // the first words of WordNet's synsets, between commas
};

constexpr Topic kDomains[] = {
    {Marque::LEGAL, "law,crime,criminal law,civil law,contract"},
    {Marque::MIL, "military,army,navy,war"},
    {Marque::CHEM, "chemistry,physical chemistry"},
    {Marque::COMP, "computer science,computer,programming"},
    {Marque::MYTH, "mythology,Greek mythology,Roman mythology,Norse mythology,classical mythology,folklore"},
    {Marque::BIO, "biology,physiology,microbiology,immunology,embryology"},
    {Marque::PHYS, "physics,thermodynamics,nuclear physics,particle physics"},
    {Marque::MUS, "music,jazz,singing"},
    {Marque::PLANTS, "botany,plant"},
    {Marque::MATH, "mathematics,arithmetic,algebra"},
    {Marque::SPORTS,
     "sport,baseball,golf,football,American football,basketball,tennis,boxing,riding,cricket,soccer,fencing,ice "
     "hockey"},
    {Marque::STAT, "statistics"},
    {Marque::COOK, "cooking"},
    {Marque::MED, "medicine,dentistry,obstetrics,neurology,ophthalmology"},
    {Marque::GENET, "genetics"},
    {Marque::REL,
     "religion,Roman Catholic,Old Testament,New Testament,Judaism,Hinduism,Christianity,Islam,Buddhism,theology,church "
     "service"},
    {Marque::LING, "linguistics"},
    {Marque::ANAT, "anatomy"},
    {Marque::PSYCHO, "psychology,psychoanalysis,psychiatry"},
    {Marque::GEOL, "geology"},
    {Marque::GRAM, "grammar"},
    {Marque::ASTRON, "astronomy,cosmology"},
    {Marque::FINEART, "art,painting,sculpture"},
    {Marque::ZOOL, "zoology,animal"},
    {Marque::COM, "commerce,commercial enterprise"},
    {Marque::LOGIC, "logic"},
    {Marque::PHIL, "philosophy"},
    {Marque::ARCHIT, "architecture"},
    {Marque::MAR, "seafaring,ship,navigation,boat"},
    {Marque::ANC, "antiquity"},
    {Marque::PHOTO, "photography"},
    {Marque::ELECTRONIC, "electronics"},
    {Marque::PATH, "pathology"},
    {Marque::GAMES, "game,card game,chess,bridge,poker"},
    {Marque::PERFART, "performing arts,dramaturgy"},
    {Marque::AERO, "air travel,airplane,aircraft,aeronautics"},
    {Marque::HERALD, "heraldry"},
    {Marque::WEATH, "meteorology"},
    {Marque::CARS, "driving,car"},
    {Marque::ECON, "economics"},
    {Marque::GOV, "government"},
    {Marque::LIT, "literature,poetry,prosody"},
    {Marque::PRINT, "printing"},
    {Marque::POL, "politics"},
    {Marque::FEUD, "Middle Ages"},
    {Marque::GEOM, "geometry"},
    {Marque::AGRI, "farming,animal husbandry"},
    {Marque::BIOCHEM, "biochemistry"},
    {Marque::SURG, "surgery"},
    {Marque::ASTROL, "astrology"},
    {Marque::FIN, "finance,tax,stock exchange,corporate finance"},
    {Marque::ACCOUNT, "accounting"},
    {Marque::ANTHRO, "anthropology"},
    {Marque::ELECTRIC, "electricity"},
    {Marque::TELECOMM, "telecommunication"},
    {Marque::OPT, "optics"},
    {Marque::ARCH, "archeology"},
    {Marque::ECO, "ecology"},
    {Marque::EDU, "education"},
    {Marque::FILMS, "movie"},
    {Marque::HUNT, "hunt"},
    {Marque::FISH, "fishing"},
    {Marque::DANCE, "dancing,ballet"},
    {Marque::METAL, "metallurgy"},
    {Marque::PHARMA, "pharmacology"},
    {Marque::PHON, "phonetics"},
    {Marque::RHET, "rhetoric"},
    {Marque::ENG, "engineering"},
    {Marque::TEL, "television"},
};

constexpr Topic kUsages[] = {{Marque::Inf, "colloquialism"}, {Marque::Slang, "slang"},
                             {Marque::Archaic, "archaism"},  {Marque::Neg, "disparagement"},
                             {Marque::Vulgar, "obscenity"},  {Marque::Slur, "ethnic slur"},
                             {Marque::Euph, "euphemism"},    {Marque::Trademark, "trademark,trade name"},
                             {Marque::Uk, "United Kingdom"}};

// WordNet also uses these for where a thing is, so they label only common words.
constexpr Topic kRegions[] = {{Marque::Uk, "United Kingdom"},
                              {Marque::Us, "United States"},
                              {Marque::Scot, "Scotland"},
                              {Marque::Aus, "Australia"},
                              {Marque::Can, "Canada"}};

std::span<const Topic> TopicsFor(const Synset::Pointer& pointer, std::string_view spelling) {
  if (pointer.symbol == ";c") return kDomains;
  if (pointer.symbol == ";u") return kUsages;
  if (pointer.symbol == ";r" && !HasCapital(spelling)) return kRegions;
  return {};
}

// Where WordNet, which has four categories, may have put a word.
std::vector<Categorie> WordNetCategories(Categorie category) {
  if (std::ranges::count(kOpenClasses, category) > 0) return {category};
  switch (category) {
    case Categorie::NP:
      return {Categorie::Noun};
    case Categorie::NumCard:
    case Categorie::NumOrd:
      return {Categorie::Adj};
    case Categorie::Expression:
    case Categorie::Phrase:
      return {Categorie::Adv};
    default:
      return {};
  }
}

// WordNet has one entry for verbs that are spelt alike. These senses, told by how their glosses begin, are those of
// the second verb, the regular one: "lied", "winded", "ringed".
constexpr std::pair<std::string_view, std::string_view> kSensesOfSecondVerbs[] = {{"lie", "tell an untruth"},
                                                                                  {"wind", "catch the scent"},
                                                                                  {"ring", "extend on all sides"},
                                                                                  {"ring", "attach a ring"}};

void LeaveSensesOfHomograph(const InfoFormeDicoAnglais& word, WordSenses& senses) {
  const auto isOfTheWord = [&](const auto& sense) { return sense.first == senses.spelling; };
  if (!word.EstVerbe() || std::ranges::none_of(kSensesOfSecondVerbs, isOfTheWord)) return;
  std::erase_if(senses.synsets, [&](const Synset* synset) {
    const auto isThis = [&](const auto& sense) {
      return isOfTheWord(sense) && Trim(synset->gloss).starts_with(sense.second);
    };
    return std::ranges::any_of(kSensesOfSecondVerbs, isThis) != (word.DonneNoHomographe() == 2);
  });
}

// "(physics) a force...": the label of the sense says as much.
void DropRepeatedLabel(const Synset& synset, std::string& definition) {
  if (!definition.starts_with('(')) return;
  const std::vector<Marque> labels = LabelsOf(synset, "");
  for (const Topic& domain : kDomains) {
    const std::string opening = "(" + std::string(Split(domain.names, ',').front()) + ") ";
    if (definition.starts_with(opening) && std::ranges::count(labels, domain.label) > 0)
      definition.erase(0, opening.size());
  }
}

}  // namespace

std::string WordNetFolder() { return PackageFolder("wordnet-base") + "/usr/share/wordnet"; }

WordSenses SensesOfWord(const WordNet& wordNet, const InfoFormeDicoAnglais& word) {
  // What WordNet knows of "can" and "will" is about tins and testaments.
  if (word.APropriete(Propriete::Modal)) return {};
  // "color" and "colour" may each lack a sense of the other.
  WordSenses best;
  for (Categorie category : WordNetCategories(word.DonneCategorie())) {
    for (ChaineN& variant : word.DonneFormesFlechiesToutesVariantes(Flexion::Base)) {
      const std::string spelling = VersUtf8(variant.NormaliseApostrophe());
      const std::span<const Synset* const> synsets = wordNet.Senses(spelling, category);
      if (synsets.size() <= best.synsets.size()) continue;
      best = {spelling, {synsets.begin(), synsets.begin() + std::min(synsets.size(), kMostSenses)}};
    }
  }
  LeaveSensesOfHomograph(word, best);
  return best;
}

FormeDico FindWord(std::string_view spelling, Categorie category, int homograph) {
  for (FormeDico& form :
       ChercheFormes(DepuisUtf8(spelling), rdico::MalgrayVariante | rdico::NePasInclureFormesSpeciales)) {
    const bool isHomograph = homograph == 0 || form->DonneNoHomographe() == homograph;
    if (form->EstFormeCanonique() && form->DonneCategorie() == category && isHomograph) return std::move(form);
  }
  return nullptr;
}

FormeDico FindWord(const Synset& synset, std::string_view spelling) {
  FormeDico word = FindWord(spelling, synset.category);
  return word || synset.category != Categorie::Noun ? word : FindWord(spelling, Categorie::NP);
}

// A gloss reads: definition; "example"; "example" - author
Gloss ParseGloss(const Synset& synset) {
  const std::vector<std::string_view> pieces = Split(synset.gloss, '"');
  Gloss gloss{std::string(pieces.at(0)), {}};
  std::size_t next = 1;
  // Quotation marks that follow no semicolon or colon belong to the definition.
  const auto isComplete = [&] { return EndsWithAny(Trim(gloss.definition), {";", ":", ","}); };
  for (; next + 1 < pieces.size() && !isComplete(); next += 2) {
    gloss.definition.append("“").append(pieces[next]).append("”").append(pieces[next + 1]);
  }
  gloss.definition.erase(gloss.definition.find_last_not_of(";:, ") + 1);
  gloss.definition = std::string(Trim(gloss.definition));
  std::ranges::replace(gloss.definition, '`', '\'');
  DropRepeatedLabel(synset, gloss.definition);
  constexpr std::string_view kSomething = "s.th.";
  for (std::size_t at; (at = gloss.definition.find(kSomething)) != std::string::npos;) {
    gloss.definition.replace(at, kSomething.size(), "something");
  }
  for (; next < pieces.size(); next += 2) {
    if (!Trim(pieces[next]).empty()) gloss.examples.emplace_back(Trim(pieces[next]));
  }
  return gloss;
}

std::vector<Marque> LabelsOf(const Synset& synset, std::string_view spelling) {
  std::vector<Marque> labels;
  for (const Synset::Pointer& pointer : synset.pointers) {
    if (pointer.fromWord != 0 && synset.words.at(pointer.fromWord - 1) != spelling) continue;
    for (const Topic& topic : TopicsFor(pointer, spelling)) {
      const bool isNamed = std::ranges::count(Split(topic.names, ','), pointer.target->words.at(0)) > 0;
      if (isNamed && std::ranges::count(labels, topic.label) == 0) labels.push_back(topic.label);
    }
  }
  return labels;
}

}  // namespace parlix::databuild
