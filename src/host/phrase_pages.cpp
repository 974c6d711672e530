#include "host/phrase_pages.h"

#include <functional>
#include <pugixml.hpp>
#include <sstream>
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
  MotResultat word;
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

// The pages of each word that begins the phrase (a verb alone, for a conjugation), in any of its forms; then those
// of its other words.
std::optional<Found> FindPhrase(const InterfaceAnalexImpl& queries, Vue text, bool verbFirst) {
  const std::vector<ChaineN> words = WordsOf(text);
  if (words.size() < kShortestPhrase) return std::nullopt;
  struct Page {
    MotResultat word;
    std::unique_ptr<pugi::xml_document> document;
    std::size_t rank;  // of the word in the phrase
  };
  std::vector<Page> pages;
  for (std::size_t rank = 0; rank < (verbFirst ? 1 : words.size()); ++rank) {
    for (MotResultat& word : queries.DonneListeMotsSansRecuperation(words[rank])) {
      if (verbFirst && !word->EstVerbe()) continue;
      if (auto document = DefinitionsOf(queries, *word)) pages.push_back({std::move(word), std::move(document), rank});
    }
  }
  // The whole phrase first, then without its last words.
  for (std::size_t count = words.size(); count >= kShortestPhrase; --count) {
    for (Page& page : pages) {
      if (page.rank >= count) continue;
      std::vector<ChaineN> spelt = words;
      spelt[page.rank] = BaseOf(*page.word);
      for (const std::string& form : {VersUtf8(Joined(words, count)), VersUtf8(Joined(spelt, count))}) {
        if (PhraseOn(*page.document, form)) return Found{std::move(page.word), form};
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
