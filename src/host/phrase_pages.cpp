#include "host/phrase_pages.h"

#include <algorithm>
#include <functional>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <unordered_set>
#include <utility>

#include "platform/core/pages/definitions_page.h"

namespace parlix::host {
namespace {

constexpr std::size_t kShortestPhrase = 2;

std::vector<ChaineN> WordsOf(Vue text) {
  std::vector<ChaineN> words;
  ChaineN word;
  for (const char16_t unit : text) {
    if (unit != u' ' && unit != u'\t') {
      word += unit;
    } else if (!word.empty()) {
      words.push_back(std::exchange(word, {}));
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

ChaineN Joined(const std::vector<ChaineN>& words, std::size_t count) {
  ChaineN text;
  for (std::size_t i = 0; i < count; ++i) text += (i ? u" " : u"") + words[i];
  return text;
}

std::string TextOf(pugi::xml_node node) {
  std::string text = node.value();
  for (pugi::xml_node child : node.children()) text += TextOf(child);
  return text;
}

std::string Serialised(const pugi::xml_document& document) {
  std::ostringstream out;
  document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str() + "\n";
}

// "kick" of "kicked".
ChaineN BaseOf(const MotResultatImpl& word) {
  return word.FormeCanoniqueSansAffixes().empty() ? word.ChaineMot() : word.FormeCanonique();
}

// The word of the phrase whose page lists it, and the phrase as that page spells it.
struct Found {
  std::shared_ptr<const MotResultatImpl> word;
  std::string form;
};

std::unique_ptr<pugi::xml_document> DefinitionsOf(const InterfaceAnalexImpl& queries, const MotResultatImpl& word) {
  const auto generator = queries.CreeGenerateurDef(word, queries.DonnePrefsOuvrageConseillees(word), {});
  auto document = std::make_unique<pugi::xml_document>();
  if (!document->load_string(VersUtf8(generator->DonneHTMLDef()).c_str())) return nullptr;
  return document;
}

pugi::xml_node PhraseOn(const pugi::xml_document& page, const std::string& form) {
  for (pugi::xml_node phrase : page.child("page").child("ouvrage").children("locution")) {
    if (TextOf(phrase.child("forme")) == form) return phrase;
  }
  return {};
}

void ForEachNamed(pugi::xml_node node, const char* name, const std::function<void(pugi::xml_node)>& act) {
  for (pugi::xml_node child : node.children()) {
    if (std::string_view(child.name()) == name) act(child);
    ForEachNamed(child, name, act);
  }
}

// The phrases that a page lists, and the number of words of the longest.
struct PhrasesOnPage {
  std::unordered_set<std::string> forms;
  std::size_t longest = 0;
};

PhrasesOnPage PhrasesOn(const pugi::xml_document& page) {
  PhrasesOnPage phrases;
  for (pugi::xml_node phrase : page.child("page").child("ouvrage").children("locution")) {
    std::string form = TextOf(phrase.child("forme"));
    phrases.longest = std::max(phrases.longest, WordsOf(DepuisUtf8(form)).size());
    phrases.forms.insert(std::move(form));
  }
  return phrases;
}

// The pages of each word that begins the phrase (a verb alone, for a conjugation), in any of its forms; then those
// of its other words. A page can list the phrase only if it lists one of as many words or more, and only from a word
// among them: so a phrase of any length costs a look-up of each of its words and, for each page, as many tries as
// its longest phrase has words.
std::optional<Found> FindPhrase(const InterfaceAnalexImpl& queries, Vue text, bool verbFirst) {
  const std::vector<ChaineN> words = WordsOf(text);
  if (words.size() < kShortestPhrase) return std::nullopt;
  struct Page {
    std::shared_ptr<const MotResultatImpl> word;
    std::shared_ptr<const PhrasesOnPage> phrases;
    std::size_t rank;  // of the word in the phrase
  };
  // Of each spelling, its words and their phrases, whatever number of times the phrase repeats it.
  std::map<ChaineN,
           std::vector<std::pair<std::shared_ptr<const MotResultatImpl>, std::shared_ptr<const PhrasesOnPage>>>>
      seen;
  std::vector<Page> pages;
  std::size_t longest = 0;
  for (std::size_t rank = 0; rank < (verbFirst ? 1 : words.size()); ++rank) {
    const auto [entry, isNew] = seen.try_emplace(words[rank]);
    if (isNew) {
      for (MotResultat& word : queries.DonneListeMotsSansRecuperation(words[rank])) {
        if (verbFirst && !word->EstVerbe()) continue;
        if (const auto document = DefinitionsOf(queries, *word))
          entry->second.emplace_back(std::move(word), std::make_shared<const PhrasesOnPage>(PhrasesOn(*document)));
      }
    }
    for (const auto& [word, phrases] : entry->second) {
      if (rank >= phrases->longest) continue;
      pages.push_back({word, phrases, rank});
      longest = std::max(longest, phrases->longest);
    }
  }
  // The whole phrase first, then without its last words.
  for (std::size_t count = std::min(words.size(), longest); count >= kShortestPhrase; --count) {
    const std::string whole = VersUtf8(Joined(words, count));
    for (Page& page : pages) {
      if (page.rank >= count || page.phrases->longest < count) continue;
      std::vector<ChaineN> spelt(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(count));
      spelt[page.rank] = BaseOf(*page.word);
      for (const std::string& form : {whole, VersUtf8(Joined(spelt, count))}) {
        if (page.phrases->forms.contains(form)) return Found{page.word, form};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

ChaineN OneSpaceApart(Vue text) { return Joined(WordsOf(text), WordsOf(text).size()); }

std::optional<ChaineN> PhraseDefinitions(const InterfaceAnalexImpl& queries, Vue text) {
  const std::optional<Found> found = FindPhrase(queries, text, false);
  if (!found) return std::nullopt;
  const std::unique_ptr<pugi::xml_document> source = DefinitionsOf(queries, *found->word);
  // A page of definitions that holds the phrase's senses alone, under the phrase.
  pugi::xml_document page;
  pugi::xml_node root = page.append_child("page");
  root.append_attribute("feuille") = "dicos_lexivane_definitions";
  pugi::xml_node work = root.append_child("ouvrage");
  pugi::xml_node heading = work.append_child("entete");
  heading.append_attribute("ident") = "definitions";
  pugi::xml_node headword = heading.append_child("vedette");
  headword.append_attribute("nom_categorie") = "phrase";
  headword.text() = found->form.c_str();
  pugi::xml_node section = work.append_child("super_sens").append_child("section");
  for (pugi::xml_node sense : PhraseOn(*source, found->form).children("def")) section.append_copy(sense);
  return DepuisUtf8(Serialised(page));
}

std::optional<ChaineN> PhraseConjugation(const InterfaceAnalexImpl& queries, Vue text,
                                         const OptionsConjugaison& options) {
  const std::optional<Found> found = FindPhrase(queries, text, true);
  if (!found) return std::nullopt;
  const std::string verb = VersUtf8(BaseOf(*found->word));
  if (!found->form.starts_with(verb + " ")) return std::nullopt;
  const std::string rest = found->form.substr(verb.size());
  pugi::xml_document page;
  const std::string xml = VersUtf8(queries.DonneGenerateurConjugaisons(*found->word, options)->DonneHTMLConjugaisons());
  if (!page.load_string(xml.c_str())) return std::nullopt;
  const auto append = [&](pugi::xml_node node) { node.text() = (TextOf(node) + rest).c_str(); };
  pugi::xml_node work = page.child("page").child("ouvrage");
  append(work.child("entete").child("vedette"));
  ForEachNamed(work, "flexion", append);
  return DepuisUtf8(Serialised(page));
}

}  // namespace parlix::host
