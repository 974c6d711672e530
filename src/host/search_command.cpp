// parlix-en search: lists the words that complete, resemble or rearrange a text, fit a pattern, or meet criteria.

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "host/command.h"
#include "host/start_up.h"
#include "platform/core/dictionary/advanced_search.h"
#include "platform/core/dictionary/query_interface.h"
#include "platform/core/dictionary/search.h"
#include "platform/core/phonetics/phonetic_index.h"
#include "platform/core/text/string_tests.h"

namespace parlix::host {
namespace {

using rdico::Critere;
using rdico::CritereRechercheAvancee;
using rdico::Operateur;

// Turns the command line into one of two kinds of search and prints a line of tab-separated
// columns per word. Search settles which kind it is: a row of kLists calls a member function of
// the query interface directly, while rows of kCriteria are parsed into a tree of conditions that
// SearchByCriteria runs, ranks and rids of repeated spellings. Both tables also feed Options, so
// the options offered and the options handled come from the same rows. Bad values and combinations
// are thrown as errors before any search runs.
constexpr int kDefaultLimit = 30;
// Stands for no sense in particular. Summary asks with it by default, and Rank treats it like the
// first sense.
constexpr int kAnySense = rdico::PaireNoFormeNoMot::kTousLesSens;

// Ties an option to the member function that answers it. The four functions share one signature, a
// text and a limit, which lets Search call them through the same pointer type.
struct ListOption {
  Option option;
  ListeMotsResultat (InterfaceAnalexImpl::*list)(Vue, int) const;
  bool isCounted;  // all the words are found, so that a shortened list can say how many there are
};

constexpr ListOption kLists[] = {
    {Value("--complete", "Words that begin with this text"), &InterfaceAnalexImpl::DonnePropositions, false},
    {Value("--near", "Words that this may be a misspelling of"), &InterfaceAnalexImpl::DonneListeMotsProches, false},
    {Value("--anagram", "Words made of these letters"), &InterfaceAnalexImpl::DonneListeAnagrammes, true},
    {Value("--pattern", "Words that fit: ? is one character, * any number"), &InterfaceAnalexImpl::DonneListeJokers,
     true},
};

// How far a rhyme may be shortened, sound by sound from its start, once some words rhyme; by default as far as it goes.
struct RhymeSettings {
  int leastSounds = dicophono::kRimeParfaite;
  int mostForms = 0;
};

// Kept apart from the criteria because it is no condition of its own: ParseCriteria reads it once
// and hands it to the terms. The same holds for the option after it.
constexpr Option kRhymeSounds =
    Value("--rhyme-sounds", "With --rhyme: once words are found, keep at least this many sounds of the rhyme", "N");
constexpr Option kRhymeForms =
    Value("--rhyme-forms", "With --rhyme: leave out the words of a step that adds more than this many", "N");

// `plain` is the operator of a value written without a sign; ParseTerm replaces it when the value
// starts with one.
struct CriterionOption {
  Option option;
  Critere criterion;
  Operateur plain = Operateur::Est;
};

// Several rows may share a criterion and differ only in the operator: --starts, --ends and
// --contains all test the spelling.
constexpr CriterionOption kCriteria[] = {
    {Repeated("--starts", "Criterion: the spelling starts with this"), Critere::Mot, Operateur::CommencePar},
    {Repeated("--ends", "Criterion: the spelling ends with this"), Critere::Mot, Operateur::TerminePar},
    {Repeated("--contains", "Criterion: the spelling contains this"), Critere::Mot, Operateur::Contient},
    {Repeated("--category", "Criterion: noun, verb, adjective, adverb, 'proper noun'..."),
     Critere::CategorieGrammaticale},
    {Repeated("--letters", "Criterion: number of letters, such as 5, '<4' or '>=12'"), Critere::NombreDeLettres},
    {Repeated("--syllables", "Criterion: number of syllables"), Critere::NombreDeSyllabes},
    {Repeated("--frequency", "Criterion: frequency, from 1 to 100"), Critere::Frequence},
    {Repeated("--number", "Criterion: singular, plural or invariable"), Critere::Nombre},
    {Repeated("--region", "Criterion: spelt so only in canada, us, uk or oxford; or in all"), Critere::Region},
    {Repeated("--tone", "Criterion: positive or negative"), Critere::PositifNegatif},
    {Repeated("--domain", "Criterion: medicine, law, music, computing..."), Critere::Domaine},
    {Repeated("--level", "Criterion: neutral, informal, slang, formal..."), Critere::NiveauDeLangue},
    {Repeated("--origin", "Criterion: Latin, French, Greek..."), Critere::LangueOrigine},
    {Repeated("--name-of", "Criterion: person, city, country, region, island, planet or organization"),
     Critere::DonneesEncyclopediques},
    {Repeated("--defined-by", "Criterion: a definition contains this word"), Critere::Definition, Operateur::Contient},
    {Repeated("--rhyme", "Criterion: rhymes with this word"), Critere::Rime},
};

// These criteria take only digits as a value, and they alone accept the signs <, <=, > and >=.
bool IsNumberCriterion(Critere criterion) {
  return criterion == Critere::NombreDeLettres || criterion == Critere::NombreDeSyllabes ||
         criterion == Critere::Frequence;
}

std::string Quoted(Vue text) { return "\"" + VersUtf8(text) + "\""; }

// A value that the criterion cannot know is the user's slip, not a search that finds nothing.
void CheckValue(const CriterionOption& option, Vue value, const rdico::InterfaceRechercheDico& dictionary) {
  constexpr int kFrequencyMax = 100;
  const std::string name(option.option.name);
  if (IsNumberCriterion(option.criterion)) {
    // An empty value is refused too, as when "<" is given with nothing after it. The digits are
    // checked before DonneEntier reads them, so it sees nothing but a number; a frequency of 101
    // is then refused.
    const bool number = !value.empty() && chaineling::ContientJusteDesChiffres(value);
    if (!number || (option.criterion == Critere::Frequence && DonneEntier(value) > kFrequencyMax)) {
      throw std::runtime_error(name + " takes " +
                               (option.criterion == Critere::Frequence ? "a number from 1 to 100" : "a number") +
                               ", alone or after <, <=, > or >=, not " + Quoted(value));
    }
    return;
  }
  const std::vector<ChaineN> values = dictionary.DonneValeursCritere(option.criterion);
  // An empty list means that the dictionary names no fixed values for the criterion, and then any
  // text passes. Otherwise the value must be one of them, in whatever case.
  if (values.empty() || std::ranges::any_of(values, [&](Vue known) { return Egal(known, value, Malgray::Casse); }))
    return;
  std::string list;
  for (const ChaineN& known : values) list += (list.empty() ? "" : ", ") + VersUtf8(known);
  throw std::runtime_error(name + " does not know " + Quoted(value) + "; it takes " + list);
}

// "!noun", "<=5"
CritereRechercheAvancee ParseTerm(const CriterionOption& option, Vue text,
                                  const rdico::InterfaceRechercheDico& dictionary, const RhymeSettings& rhyme) {
  // Starts as the plain reading of the whole text, which is returned as it is when no sign is
  // found. The rhyme settings go into each term, whatever its criterion.
  rdico::CritereSimpleRechercheAvancee term{option.criterion, option.plain, text, rhyme.leastSounds, rhyme.mostForms};
  // The two-character signs must come before the one-character ones, since the first match wins:
  // with "<" first, "<=5" would leave "=5", which is no number.
  constexpr std::pair<Vue, Operateur> kSigns[] = {{u"<=", Operateur::AuPlus},
                                                  {u">=", Operateur::AuMoins},
                                                  {u"<", Operateur::Inferieur},
                                                  {u">", Operateur::Superieur},
                                                  {u"!", Operateur::NEstPas}};
  const auto sign =
      std::find_if(std::begin(kSigns), std::end(kSigns), [&](auto& s) { return text.starts_with(s.first); });
  if (sign == std::end(kSigns)) {
    CheckValue(option, text, dictionary);
    return term;
  }

  const Critere criterion = option.criterion;
  const bool isNumber = IsNumberCriterion(criterion);
  // "!" is open to every criterion but the rhyme, numbers included; the other signs are open to
  // numbers alone. So "!5" fits --letters, while "<noun" is refused for --category.
  if (sign->second == Operateur::NEstPas ? criterion == Critere::Rime : !isNumber) {
    throw std::runtime_error(std::string(option.option.name) + " does not take \"" + VersUtf8(sign->first) + "\"");
  }
  // Only "!" can get here with an option that contains, as no such option is a number, so its
  // opposite is the right operator whatever the table of signs says.
  term.operateur = option.plain == Operateur::Contient ? Operateur::NeContientPas : sign->second;
  // The sign is cut off before the check, so that "!noun" is looked up among the known values as
  // "noun".
  term.resultatAttendu = text.substr(sign->first.size());
  CheckValue(option, term.resultatAttendu, dictionary);
  // The operator is now NEstPas, which no longer says where the text stands, so a star says it:
  // "!un" for --starts becomes "un*", and "!ing" for --ends becomes "*ing".
  if (option.plain == Operateur::CommencePar) term.resultatAttendu.AjouteFin(u"*");
  if (option.plain == Operateur::TerminePar) term.resultatAttendu.AjouteDebut(u"*");
  return term;
}

// All the options must hold; a comma separates the alternatives of one.
std::vector<CritereRechercheAvancee> ParseCriteria(const Arguments& arguments,
                                                   const rdico::InterfaceRechercheDico& dictionary) {
  constexpr int kMostRhymeSetting = 1000;
  // The default is chosen by Has and not passed to Number, which is given the range 1 to 1000 for
  // what the user types.
  const RhymeSettings rhyme{arguments.Has(kRhymeSounds.name)
                                ? arguments.Number(kRhymeSounds.name, 0, 1, kMostRhymeSetting)
                                : dicophono::kRimeParfaite,
                            arguments.Number(kRhymeForms.name, 0, 0, kMostRhymeSetting)};
  // Without a rhyme the settings would have no effect, so they are refused rather than ignored.
  if ((arguments.Has(kRhymeSounds.name) || arguments.Has(kRhymeForms.name)) && !arguments.Has("--rhyme"))
    throw std::runtime_error("--rhyme-sounds and --rhyme-forms go with --rhyme");
  std::vector<CritereRechercheAvancee> criteria;
  for (const CriterionOption& option : kCriteria) {
    // Each repetition makes a group of its own, and all groups must hold. "--category noun,verb
    // --letters 5" is (noun or verb) and 5 letters. To shut out two categories the option is
    // repeated: "!noun,!verb" in one value is met by any word that lacks either.
    for (const std::string& given : arguments.Texts(option.option.name)) {
      const ChaineN text = DepuisUtf8(given);
      std::vector<CritereRechercheAvancee> alternatives;
      for (Vue term : Jetonise(text, u','))
        alternatives.push_back(ParseTerm(option, SansBlancs(term), dictionary, rhyme));
      criteria.emplace_back(CritereRechercheAvancee::Sorte::Ou, std::move(alternatives));
    }
  }
  return criteria;
}

// A last column that says what the word means.
ChaineN Summary(const InterfaceAnalexImpl& queries, const MotResultatImpl& word, int sense = kAnySense) {
  using ResumesDicos::eTypeDictionnaire;
  // Starts with its own tab, so that callers can append it to a finished line. The sense is
  // narrowed to one byte, so it must fit in one.
  return u"\t" +
         queries.DonneResumePourMotEtOuvrage(word, eTypeDictionnaire::Definitions, static_cast<std::uint8_t>(sense));
}

// What made the word match, beyond its spelling and its category. A value that several senses or categories matched
// ("kick" in a definition of the noun and of the verb "football") is given once.
ChaineN Details(const rdico::MotRechercheAvancee& word) {
  using enum rdico::eTypeIdentValDynamique;
  ChaineN details;
  std::set<ChaineN> given;
  for (const auto& value : word.DonneValeursRechercheAvancee()) {
    ChaineN detail = u"\t" + value.texte;
    if (!value.rime.empty()) detail += u"\t-" + value.rime;  // which rhyme it was found by
    // The set holds the whole detail, rhyme included: the same text found by two rhymes is shown
    // twice, the same text and rhyme once.
    if (given.insert(detail).second) details += detail;
  }
  for (const auto kind : {Domaines, NiveauxDeLangue}) {
    for (const auto& value : word.DonneValeurDynamique(kind)) details += u"\t" + value.second;
  }
  return details;
}

// Words that match in their first sense lead: "surgery" is more of a medical word than "feel". Then the commonest.
auto Rank(const rdico::MotRechercheAvancee& word) {
  const rdico::InfoFormeDico& form = *word.DonneForme();
  const bool isLaterSense = form.DonneNoSens() != 0 && form.DonneNoSens() != kAnySense;
  // Tuples compare from left to right and false sorts before true, so a first sense of frequency 5
  // comes ahead of a later sense of frequency 90. Minus and the complement both reverse the order,
  // so the higher frequency, then the higher pertinence, leads.
  return std::tuple(isLaterSense, -form.DonneFrequence(), ~form.DonnePertinence());
}

void SayIfShortened(std::size_t shown, std::size_t found) {
  // With 30 lines shown out of 412 found, it says "30 of 412 words"; when nothing was cut it stays
  // silent.
  if (found > shown) PrintError(fmt::format("{} of {} words; --limit N shows more, --limit 0 all", shown, found));
}

std::vector<ChaineN> SearchByCriteria(const InterfaceAnalexImpl& queries, const CritereRechercheAvancee& request,
                                      int limit, bool withSummaries) {
  // No limit is passed on: ranking and counting need the whole result.
  rdico::ResultatsRechercheAvancee words = queries.DonneRechercheDico().ExecuteRechercheAvancee(request, {}, {});
  // Stable, so that words of equal rank keep the order in which the search gave them.
  std::ranges::stable_sort(words, {}, [](const auto& word) { return Rank(*word); });
  std::vector<ChaineN> lines;
  std::set<ChaineN> shown;  // several senses and categories of a spelling may match
  for (const auto& word : words) {
    const rdico::PtrForme& form = word->DonneForme();
    // The spelling is inserted before the limit is tested, and the loop goes on past the limit, so
    // that `shown` ends up counting every distinct spelling found. As the words are sorted, the
    // row kept for a spelling is its best-ranked one. A limit of 0 cuts nothing.
    if (!shown.insert(form->DonneForme()).second || (limit > 0 && std::ssize(lines) >= limit)) continue;
    const ChaineN category =
        word->EstPlurielFlechi() ? u"pl. " + form->DonneAbreviationCategorie() : form->DonneLibelleCategorieForme();
    lines.push_back(Joins({form->DonneForme(), u"\t", category, Details(*word)}));
    // Passes the sense that matched, so that the definition shown is the one the criteria found.
    if (withSummaries) lines.back() += Summary(queries, *queries.CreeMotResultatPourForme(form), form->DonneNoSens());
  }
  SayIfShortened(lines.size(), shown.size());
  return lines;
}

std::vector<ChaineN> Search(const InterfaceAnalexImpl& queries, const Arguments& arguments) {
  const int limit = arguments.Number("--limit", kDefaultLimit, 0, 1'000'000);
  const bool withSummaries = arguments.Has("--summaries");
  std::vector<CritereRechercheAvancee> criteria = ParseCriteria(arguments, queries.DonneRechercheDico());
  const auto isGiven = [&](const ListOption& list) { return arguments.Has(list.option.name); };
  // The sum counts the lists given, plus one for the criteria however many there are. Nothing
  // given makes 0 and --near with --category makes 2; both are refused.
  if (std::count_if(std::begin(kLists), std::end(kLists), isGiven) + !criteria.empty() != 1) {
    throw std::runtime_error("search takes one of --complete, --near, --anagram and --pattern, or else criteria");
  }
  if (!criteria.empty())
    return SearchByCriteria(queries, {CritereRechercheAvancee::Sorte::Et, std::move(criteria)}, limit, withSummaries);

  // The check above leaves exactly one list given once there are no criteria, so the search cannot
  // run off the end of the table.
  const ListOption& list = *std::find_if(std::begin(kLists), std::end(kLists), isGiven);
  // A counted list is asked for with 0, for all its words, and shortened below, so that its total
  // is known. The others get the limit itself.
  const ListeMotsResultat words = (queries.*list.list)(arguments.Word(list.option.name), list.isCounted ? 0 : limit);
  std::vector<ChaineN> lines;
  for (const MotResultat& word : words) {
    if (limit > 0 && std::ssize(lines) >= limit) break;
    lines.push_back(Joins({word->ChaineMot(), u"\t", word->ChaineCateg()}));
    if (withSummaries) lines.back() += Summary(queries, *word);
  }
  SayIfShortened(lines.size(), words.size());
  return lines;
}

int Run(ParlixAbs& module, const Arguments& arguments) {
  RequireSoundData();
  const std::unique_ptr<InterfaceAnalexImpl> queries(module.CreeInterfaceAnalex());
  // All the lines are built before the first is printed, so an error thrown on the way leaves no
  // partial list.
  const std::vector<ChaineN> lines = Search(*queries, arguments);
  for (const ChaineN& line : lines) PrintLine(Vue(line));
  if (lines.empty()) PrintError("no word fits");
  return lines.empty() ? kExitFindings : kExitSuccess;
}

// A new row in either table shows up here by itself; the two rhyme settings are in no table and
// are added by hand.
std::vector<Option> Options() {
  std::vector<Option> options;
  for (const ListOption& list : kLists) options.push_back(list.option);
  for (const CriterionOption& criterion : kCriteria) options.push_back(criterion.option);
  options.push_back(kRhymeSounds);
  options.push_back(kRhymeForms);
  options.push_back(Flag("--summaries", "Add a short definition to each word"));
  // The 30 in this text repeats kDefaultLimit and has to be changed along with it.
  options.push_back(Value("--limit", "Show at most this many words (30; 0 for all)", "N"));
  return options;
}

// Options() runs while this object is initialised at start-up. The tables it reads are constexpr,
// so they are ready by then.
const Command kSearch("search", "Find words. Criteria combine; in one, \"a,b\" is a or b and \"!a\" is not a",
                      Options(), Run);

}  // namespace
}  // namespace parlix::host
