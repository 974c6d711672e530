/*
 * Turns the XML of a dictionary page into indented lines for a terminal. PageAsText parses the
 * page, then PageText chooses a layout by the ident of its heading and writes everything while it
 * is being constructed. Elements and attributes that a page lacks read as empty strings, and the
 * helpers drop these together with their labels, brackets and separators, so the layouts need few
 * tests of their own. Finished lines all pass through Line, which folds them.
 */
#include "host/page_text.h"

#include <algorithm>
#include <pugixml.hpp>
#include <stdexcept>

namespace parlix::host {
namespace {

using pugi::xml_node;
using std::string;

constexpr std::size_t kLineWidth = 100;

// An element has no value of its own; its text lies in child nodes, gathered here in document
// order. "to <b>kick</b> it" gives "to kick it", and a missing node gives an empty string.
string TextOf(xml_node node) {
  string text = node.value();
  for (xml_node child : node.children()) text += TextOf(child);
  return text;
}

string Attribute(xml_node node, const char* name) { return node.attribute(name).value(); }

// The separator goes only between two items that are not empty: "a", "" and "b" with ", " give "a,
// b".
void Append(string& text, std::string_view separator, std::string_view item) {
  if (!item.empty()) text.append(text.empty() ? "" : separator).append(item);
}

string Enclosed(const char* before, const string& text, const char* after) {
  return text.empty() ? text : before + text + after;
}

// Looks at direct children only. An item that the format turns into an empty string leaves no
// stray separator.
string ListOf(xml_node parent, const char* name, string (*format)(xml_node) = TextOf, const char* separator = ", ") {
  string list;
  for (xml_node child : parent.children(name)) Append(list, separator, format(child));
  return list;
}

// "[informal, UK] "
string Labels(xml_node node) { return Enclosed("[", ListOf(node, "marque"), "] "); }

// Counts characters, not bytes: in UTF-8 the bytes after the first of a character have the form
// 10xxxxxx and are passed over, so "é" counts for one.
std::size_t Width(std::string_view text) {
  return std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; });
}

class PageText {
 public:
  explicit PageText(xml_node work) {
    const string kind = Attribute(work.child("entete"), "ident");
    // A history page is printed under the definitions of the same word, so it gets no heading.
    if (kind == "historique") {
      History(work);
      return;
    }
    Heading(work);
    if (kind == "synonymes") {
      Synonyms(work);
    } else if (kind == "conjugaison") {
      Conjugation(work);
    } else if (kind == "combinaisons") {
      for (xml_node group : work.children("groupe"))
        Line("  ", Attribute(group, "libelle") + ": ", ListOf(group, "combi"));
    } else {
      // Definitions, and any other kind that is not named above.
      Forms(work);
      Senses(work);
      Notes(work);
    }
  }

  string text;

 private:
  // Nothing for an empty body. A long one is folded, and indented a little further.
  void Line(const string& indent, const string& label, std::string_view body) {
    if (body.empty()) return;
    // Folded lines are indented by the width of the label, up to four more columns. After "1. "
    // they line up with the first word; after "Synonyms: " they go in by four.
    const string margin = indent + string(std::min<std::size_t>(Width(label), 4), ' ');
    string line = indent + label;
    for (bool isFirst = true; !body.empty(); isFirst = false) {
      const std::string_view word = body.substr(0, body.find_first_of(" \n"));
      // The last word has no separator after it, hence the min: remove_prefix must not go past the
      // end.
      body.remove_prefix(std::min(word.size() + 1, body.size()));
      // The space to come is not in the sum, so the longest line is exactly 100 wide: 94 + 5 stays
      // and makes 100, 95 + 5 is folded. The first word never leaves its label, and a word wider
      // than the line is not cut.
      if (!isFirst && Width(line) + Width(word) >= kLineWidth) {
        text += line + '\n';
        line = margin;
      } else if (!isFirst) {
        line += ' ';
      }
      line += word;
    }
    text += line + '\n';
  }

  void Heading(xml_node work) {
    const xml_node word = work.child("entete").child("vedette");
    string heading = TextOf(word) + Enclosed(", ", Attribute(word, "nom_categorie"), "");
    Append(heading, " ", TextOf(work.child("denombrabilite")));
    Append(heading, " ", Enclosed("[", ListOf(work, "marque"), "]"));
    Line("", "", heading);
  }

  static string Form(xml_node form) {
    // The two basic forms go without their label; any other form is preceded by its own.
    string text = Attribute(form, "flexion") == "singular" || Attribute(form, "flexion") == "infinitive"
                      ? ""
                      : Attribute(form, "libelle");
    Append(text, " ", TextOf(form.child("degre")));
    Append(text, " ", TextOf(form.child("forme")));
    Append(text, " ", Enclosed("/", TextOf(form.child("phonetique")), "/"));
    Append(text, " ", Enclosed("[", ListOf(form, "marque"), "]"));
    return text;
  }

  void Forms(xml_node work) {
    // Semicolons part the forms, because the labels within one form already have commas between
    // them.
    Line("  ", "", ListOf(work.child("morphologies"), "morpho", Form, "; "));
    Line("  ", "Spellings: ", ListOf(work, "variante", Form, "; "));
  }

  void Senses(xml_node work) {
    // The count runs on through all groups and sections, so that each sense on the page has its
    // own number.
    int number = 0;
    for (xml_node group : work.children("super_sens")) {
      for (xml_node section : group.children("section")) {
        string title = Attribute(group, "titre");
        Append(title, ", ", Attribute(section, "titre"));
        Line("  ", "", Enclosed("(", title, ")"));
        for (xml_node sense : section.children("def")) {
          const string label = std::to_string(++number) + ". ";
          // One space less from 10 on keeps the senses aligned: "   9. " and "  10. " are both six
          // wide.
          Line(number < 10 ? "   " : "  ", label, Labels(sense) + TextOf(sense.child("sens")));
          for (xml_node example : sense.children("ex")) Line("        ", "", Enclosed("“", TextOf(example), "”"));
        }
      }
    }
    // Only the spelling is taken: a phrase also holds its senses, which TextOf would run into it.
    Line("  ", "Phrases: ", ListOf(work, "locution", [](xml_node phrase) { return TextOf(phrase.child("forme")); }));
  }

  static string FalseFriend(xml_node sense) {
    return ListOf(sense, "equiv") + Enclosed(" (“", TextOf(sense.child("ex")), "”)");
  }

  void Notes(xml_node work) {
    for (xml_node note : work.children("note")) {
      const xml_node falseFriends = note.child("corps").child("liste_faux_amis");
      // A note without false friends shows its title alone.
      Line("  ", "",
           TextOf(note.child("entete_note")) +
               Enclosed(" for: ", ListOf(falseFriends, "faux_ami", FalseFriend, "; "), ""));
    }
    for (xml_node list : work.children("abreviations"))
      Line("  ", Attribute(list, "libelle") + ": ", ListOf(list, "abreviation"));
    string guides = ListOf(work, "lien_guide", TextOf, "; ");
    Append(guides, "; ", ListOf(work, "lien_guide_secondaire", TextOf, "; "));
    Line("  ", "Guides: ", guides);
  }

  void History(xml_node work) {
    for (xml_node etymology : work.children("etymologie")) Line("  ", "Origin: ", TextOf(etymology.child("texte")));
    Line("  ", "History: ", TextOf(work.child("remarque")));
  }

  // Walks the level and those nested in it, whatever their kind, and appends one item for each
  // level of the wanted kind that has words. Commas part the words of a level, semicolons the
  // levels.
  static void Collect(xml_node level, const string& kind, string& list) {
    if (Attribute(level, "sorte") == kind && level.child("syn")) {
      // A level directly under super_sens is the numbered sense itself, whose labels Synonyms has
      // already printed. The string on the right makes this a comparison of text, not of pointers.
      const bool isSense = level.parent().name() == string("super_sens");
      Append(list, "; ", (isSense ? "" : Labels(level)) + ListOf(level, "syn"));
    }
    for (xml_node child : level.children("niveau")) Collect(child, kind, list);
  }

  // A reference is a label alone.
  static void CollectReferences(xml_node level, const string& kind, string& list) {
    if (Attribute(level, "sorte") == kind) Append(list, "; ", Attribute(level, "libelle"));
    for (xml_node child : level.children("niveau")) CollectReferences(child, kind, list);
  }

  void Synonyms(xml_node work) {
    // The order here is the order of the lines under each sense; a kind that the sense lacks
    // prints nothing. The second table is for levels that are read by their label instead of their
    // words.
    constexpr std::pair<const char*, const char*> kKinds[] = {{"synonymes", "Synonyms: "},
                                                              {"antonymes", "Antonyms: "},
                                                              {"generiques", "More general: "},
                                                              {"specifiques", "More specific: "}};
    constexpr std::pair<const char*, const char*> kReferences[] = {{"voir_aussi", "See also: "},
                                                                   {"semblables", "Similar: "},
                                                                   {"derives", "Same family: "},
                                                                   {"relatifs", "From: "}};
    int number = 0;
    for (xml_node group : work.children("super_sens")) {
      Line("  ", "", Attribute(group, "titre"));
      for (xml_node sense : group.children("niveau")) {
        const string label = std::to_string(++number) + ". ";
        Line(number < 10 ? "   " : "  ", label, Labels(sense) + TextOf(sense.child("sens")));
        for (const auto& [kind, title] : kKinds) {
          string list;
          Collect(sense, kind, list);
          Line("      ", title, list);
        }
        for (const auto& [kind, title] : kReferences) {
          string list;
          CollectReferences(sense, kind, list);
          Line("      ", title, list);
        }
      }
    }
  }

  static string Conjugated(xml_node line) {
    return Enclosed("", Attribute(line, "pronom"), " ") + TextOf(line.child("flexion"));
  }

  void Conjugation(xml_node work) {
    // A modal: "can" is the same after every subject, and has neither infinitive nor participle.
    if (!work.child("listeauxiliaire")) Line("  ", "", "No conjugation: the same form for every person");
    // For a modal the list is a null node, so the loop does not run and the line above is all that
    // follows the heading.
    for (xml_node aspect : work.child("listeauxiliaire").children("auxiliaire")) {
      for (xml_node mood : aspect.children("mode")) {
        // They are the same in both aspects.
        if (Attribute(mood, "ident") == "participle" && aspect.previous_sibling("auxiliaire")) continue;
        // The title leaves the simple aspect unnamed; any other is marked as progressive.
        const bool isSimple = Attribute(aspect, "ident") == "simple";
        Line("  ", "", Attribute(mood, "type") + (isSimple ? "" : ", progressive"));
        for (xml_node tense : mood.children("temps")) {
          Line("    ", TextOf(tense.child("type")) + ": ", ListOf(tense, "conjugaison", Conjugated));
        }
      }
    }
  }
};

}  // namespace

std::string PageAsText(sdd::Vue xml) {
  // A no-break space would keep a reader from finding "will have" in the output.
  const string source = sdd::VersUtf8(sdd::ChaineN(xml).Remplace(u'\u00A0', u' '));
  pugi::xml_document document;
  // parse_ws_pcdata keeps text made of spaces alone. Without it, the space between two
  // neighbouring elements would vanish and their words would run together.
  if (!document.load_buffer(source.data(), source.size(), pugi::parse_default | pugi::parse_ws_pcdata)) {
    throw std::runtime_error("the module wrote a page that is not XML");
  }
  // XML without page or ouvrage gives an empty text, not an exception, since the null node reads
  // as empty everywhere.
  return PageText(document.child("page").child("ouvrage")).text;
}

}  // namespace parlix::host
