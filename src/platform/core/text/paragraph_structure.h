// What the markup of a document says of a paragraph: which block it is, and whether its first word opens a sentence.
// Plain text says nothing, and the words around a line decide; a reader of Markdown knows it from the structure.
#pragma once

#include <cstdint>

#include "platform/tools/string.h"

namespace parlix {

enum class eGenreParagraphe : std::uint8_t {
  Inconnu = 0,  // a line of plain text: its words and its neighbours decide
  Texte,        // running text, whose sentences open with a capital and close with a period
  Titre,        // a heading
  ElementDeListe,
  Legende,  // of a figure, or a line set apart as a heading is, in bold or italics
};

enum class eOuvertureParagraphe : std::uint8_t {
  Inconnue = 0,  // the paragraph before decides, as in plain text
  Phrase,        // opens a sentence: its first word takes a capital
  // Its first word is the writer's to set in either case: it may go on a sentence across a code block, a directive
  // or HTML ("the output is", "where `n` is"), follow a list's marker, or open a callout.
  CasseLibre,
};

struct StructureParagraphe {
  eGenreParagraphe genre = eGenreParagraphe::Inconnu;
  eOuvertureParagraphe ouverture = eOuvertureParagraphe::Inconnue;
  // Its last sentence may go on after it, across the code block, directive or HTML that follows ("the output is", a
  // block, "which is"): its end asks for no period.
  bool continueApres = false;
  // Of a list item, where the markup shows its list: the first word of the item before it and of the item after it,
  // empty where there is none. Code and blank lines may stand between them, as the example under each item of a
  // command's page does, and keep them farther off than the lines that a paragraph is read among.
  bool elementsVoisinsConnus = false;
  ChaineN premierMotDeLElementPrecedent = {};
  ChaineN premierMotDeLElementSuivant = {};

  // A heading, an item or a caption is a label: it asks for no final period, whatever stands around it.
  bool EstLibelle() const {
    return genre == eGenreParagraphe::Titre || genre == eGenreParagraphe::ElementDeListe ||
           genre == eGenreParagraphe::Legende;
  }
  bool DemandePointFinal() const { return !EstLibelle() && !continueApres; }
  bool operator==(const StructureParagraphe&) const = default;
};

}  // namespace parlix
