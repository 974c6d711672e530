// parlix-en define, synonyms, conjugate and collocations: the pages of a word, one for each of its categories.
#include <algorithm>
#include <functional>
#include <iostream>

#include "host/command.h"
#include "host/page_text.h"
#include "host/phrase_pages.h"
#include "host/start_up.h"
#include "platform/core/dictionary/query_interface.h"
#include "platform/core/pages/collocations_page.h"
#include "platform/core/pages/definitions_page.h"
#include "platform/core/pages/history.h"
#include "platform/core/pages/synonyms_page.h"

namespace parlix::host {
namespace {

constexpr int kMostNearSpellings = 6;
// The help text of --limit repeats this number, so the two must change together.
constexpr int kDefaultCollocations = 15;
constexpr int kMostCollocations = 1000;

// The XML of the pages of one word; none when it has nothing to show.
using Pages = std::vector<ChaineN>;

// One look-up from query to exit status. A command fills entries_ through AddEachWord and Add,
// then calls Print once; the commands differ in the pages that their callback makes and in what
// they try when no word gives one.
class LookUp {
 public:
  LookUp(ParlixAbs& module, const Arguments& arguments)
      : queries_(module.CreeInterfaceAnalex()),
        text_(OneSpaceApart(arguments.Phrase("word"))),
        asXml_(arguments.Has("--xml")) {
    RequireSoundData();
  }

  const InterfaceAnalexImpl& Queries() const { return *queries_; }
  const ChaineN& Text() const { return text_; }
  // Empty lists are dropped here, so an entry always has a page: FoundAny and the blank lines of
  // Print rely on it.
  void Add(Pages pages) {
    if (!pages.empty()) entries_.push_back(std::move(pages));
  }

  // Words spelt exactly so hide those that differ in capitals or accents: "polish" does not show "Polish".
  void AddEachWord(const std::function<Pages(const MotResultatImpl&)>& pagesOf) {
    const ListeMotsResultat words = queries_->DonneListeMotsSansRecuperation(text_);
    // Set before a page is asked for: a word without synonyms is then reported as "has no
    // synonyms", not as absent from the dictionary.
    if (!words.empty()) isKnown_ = true;
    // The first pass takes the words spelt exactly as typed, the second the others. The second is
    // skipped only when the first gave a page: if "polish" had nothing to show, "Polish" would
    // still be tried.
    for (const bool exact : {true, false}) {
      for (const MotResultat& word : words) {
        if ((word->ChaineMot() == text_) == exact) Add(pagesOf(*word));
      }
      // This looks at all the entries, not just those of this pass, so AddEachWord has to come
      // before any other Add; otherwise the second pass would never run.
      if (!entries_.empty()) return;
    }
  }

  bool FoundAny() const { return !entries_.empty(); }
  bool IsKnown() const { return isKnown_; }
  // Shown as XML only, and still reported as a word that the dictionary lacks.
  void SetUnknownWordPage(ChaineN page) { unknownWordPage_ = std::move(page); }

  // `missing` names what a known word lacks.
  int Print(const std::string& missing) const {
    if (asXml_) {
      std::cout << "<pages>\n";
      for (const Pages& pages : entries_) {
        for (const ChaineN& page : pages) std::cout << VersUtf8(page);
      }
      // The page stands in the XML, yet the message and the exit status below stay those of a
      // failed look-up.
      if (!FoundAny()) std::cout << VersUtf8(unknownWordPage_);
      std::cout << "</pages>\n";
    } else {
      for (const Pages& pages : entries_) {
        // Comparing addresses finds the first entry. The blank line goes between words, not
        // between the pages of one word, so an origin follows directly under its definitions.
        if (&pages != &entries_.front()) std::cout << '\n';
        for (const ChaineN& page : pages) std::cout << PageAsText(page);
      }
    }
    if (FoundAny()) return kExitSuccess;
    const std::string quoted = "'" + Printable(text_) + "'";
    // The near spellings are looked up only in the last branch, for a word that gave no result at
    // all.
    const std::string message =
        isKnown_ ? quoted + " has no " + missing : quoted + " is not in the dictionary" + NearSpellings();
    PrintError(message);
    return kExitFindings;
  }

 private:
  // Gives "; near spellings: " and the words with commas between them, or an empty string when
  // there are none, so that the message ends cleanly after "dictionary".
  std::string NearSpellings() const {
    std::string list;
    for (const MotResultat& word : queries_->DonneListeMotsProches(text_, kMostNearSpellings)) {
      list += (list.empty() ? "; near spellings: " : ", ") + VersUtf8(word->ChaineMot());
    }
    return list;
  }

  std::unique_ptr<InterfaceAnalexImpl> queries_;
  ChaineN text_;
  bool asXml_;
  bool isKnown_ = false;
  std::vector<Pages> entries_;
  ChaineN unknownWordPage_;
};

int Define(ParlixAbs& module, const Arguments& arguments) {
  LookUp lookUp(module, arguments);
  // The reference belongs to lookUp and is valid only as long as it lives; the callback below runs
  // within that time.
  const InterfaceAnalexImpl& queries = lookUp.Queries();
  const bool compact = arguments.Has("--compact");
  lookUp.AddEachWord([&](const MotResultatImpl& word) {
    const auto page = queries.CreeGenerateurDef(word, queries.DonnePrefsOuvrageConseillees(word), {});
    page->MetsAffichageCompact(compact);
    // This page is kept whatever it holds, so here every known word gives an entry. The history
    // joins the same entry, and only if it has an etymology or a remark.
    Pages pages = {page->DonneHTMLDef()};
    const auto history = queries.DonneGenerateurHistorique(word, false);
    if (!history->etymologies.empty() || !history->remarque.empty()) pages.push_back(history->DonneHTMLHistorique());
    return pages;
  });
  // The text was rebuilt with single spaces and none at its ends, so a space means at least two
  // words. A page for the phrase itself is added even after pages found above.
  if (lookUp.Text().Contient(u' ')) {
    const auto page = queries.DonneGenerateurDefLocution(lookUp.Text(), nullptr);
    if (page->DonneNbDef() > 0) lookUp.Add({page->DonneHTMLDef()});
    if (!lookUp.FoundAny()) {
      // Last resort: the phrase is sought on the pages of its own words, if need be without its
      // last words. "kicked the bucket yesterday" can thus show "kick the bucket", if a page lists
      // it.
      if (const std::optional<ChaineN> phrase = PhraseDefinitions(queries, lookUp.Text())) lookUp.Add({*phrase});
    }
  }
  if (!lookUp.FoundAny() && !lookUp.IsKnown()) {
    const MotResultat unknown = queries.CreeMotResultatPourChaineEtCategorie(lookUp.Text(), 0);
    lookUp.SetUnknownWordPage(queries.CreeGenerateurDef(*unknown, {}, {})->DonneHTMLDef());
  }
  return lookUp.Print("definition");
}

int Synonyms(ParlixAbs& module, const Arguments& arguments) {
  LookUp lookUp(module, arguments);
  lookUp.AddEachWord([&](const MotResultatImpl& word) {
    const auto page = lookUp.Queries().CreeGenerateursSynAnt(word, lookUp.Queries().DonnePrefsOuvrageConseillees(word));
    // A page is made for any word, so emptiness is judged by its groups. With no group at all,
    // all_of is true and the page is dropped as well.
    const bool isEmpty =
        std::ranges::all_of(page->superSens, [](const SynSuperSens& group) { return group.niveaux.empty(); });
    return isEmpty ? Pages() : Pages{page->DonneHTMLSynonymes()};
  });
  return lookUp.Print("synonyms");
}

int Conjugate(ParlixAbs& module, const Arguments& arguments) {
  LookUp lookUp(module, arguments);
  // The condensed table is the default, and --full turns it off. The same options serve the word
  // and the phrase below.
  const OptionsConjugaison options = {{kOptionConjugaisonEstCondensay, !arguments.Has("--full")}};
  lookUp.AddEachWord([&](const MotResultatImpl& word) {
    // The page of a modal says that it has none: "can" is not only the verb of "canned".
    if (lookUp.Queries().DonneNbFormesConjuguees(word) == 0 && !word.EstVerbe()) return Pages();
    return Pages{lookUp.Queries().DonneGenerateurConjugaisons(word, options)->DonneHTMLConjugaisons()};
  });
  // Only when no single entry conjugates: the first word must then be a verb, and the rest of the
  // phrase is added after each of its forms.
  if (!lookUp.FoundAny() && lookUp.Text().Contient(u' ')) {
    if (const std::optional<ChaineN> phrase = PhraseConjugation(lookUp.Queries(), lookUp.Text(), options))
      lookUp.Add({*phrase});
  }
  return lookUp.Print("conjugation");
}

int Collocations(ParlixAbs& module, const Arguments& arguments) {
  LookUp lookUp(module, arguments);
  // Without --limit this is 15; the accepted range is 1 to 1000.
  const int limit = arguments.Number("--limit", kDefaultCollocations, 1, kMostCollocations);
  lookUp.AddEachWord([&](const MotResultatImpl& word) {
    const auto page = lookUp.Queries().DonneGenerateurCombis(word, limit);
    return page->groupes.empty() ? Pages() : Pages{page->DonneHTMLCombis()};
  });
  return lookUp.Print("collocations");
}

// LookUp reads the argument by this name, "word", and the flag below as "--xml", so a command
// built on LookUp must offer both. As they are constexpr, they are ready before the Command
// objects that use them are constructed.
constexpr Option kWord =
    Positionals("word", "The word, in any of its forms, or a phrase, quoted or not: kicked the bucket", "WORD");
constexpr Option kXml = Flag("--xml", "Print the pages as XML");

const Command kDefine("define", "Show the meanings, forms and origin of a word or a phrase",
                      {kWord, Flag("--compact", "List only the forms that cannot be foreseen (go, goes, went, gone)"),
                       kXml},
                      Define);
const Command kSynonyms("synonyms", "Show the synonyms and antonyms of a word, sense by sense", {kWord, kXml},
                        Synonyms);
const Command kConjugate("conjugate", "Show the conjugation of a verb",
                         {kWord, Flag("--full", "Give every person its own form"), kXml}, Conjugate);
const Command kCollocations("collocations", "Show the words that usually go with a word",
                            {kWord, Value("--limit", "At most this many of each kind (15)", "N"), kXml}, Collocations);

}  // namespace
}  // namespace parlix::host
