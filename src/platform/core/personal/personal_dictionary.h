// A personal dictionary and its file. The file is UTF-8 text with an entry a line, its fields separated by tabs:
//
//   zorble	Verb	third_person=zorbles	past_tense=zorbled	definition=to hum while working
//   Quillon	PN	Town
//
// The word comes first. The category, the traits and the forms follow; what is left out is guessed. Blank lines and
// lines that begin with "#" are comments. A line holds kLongueurMaxLigne bytes at most.
#pragma once

#include <functional>
#include <string>

#include "platform/core/module_interface.h"
#include "platform/core/personal/entry.h"

namespace parlix::rdico {

class DicoPerso {
 public:
  using Entree = std::shared_ptr<InfoFormeCanoniqueDicoPerso>;

  // A missing file is an empty dictionary. A line that makes no entry is skipped, and `DonneFautes` tells why.
  static DicoPerso Charge(ParlixAbs& module, const std::string& chemin);
  // Reads the file, lets `edition` change the entries and replaces the file in one step, all under a lock: neither a
  // crash nor another writer loses an entry. When anything throws, the file is left as it was. A line that makes no
  // entry keeps its bytes, so that a damaged one costs nothing but itself: gives what DonneFautes says of those left,
  // numbered as in the file written.
  static std::vector<std::string> Modifie(ParlixAbs& module, const std::string& chemin,
                                          const std::function<void(DicoPerso&)>& edition);

  // From the text of a file, which `nom` names in errors.
  DicoPerso(ParlixAbs& module, std::string_view texte, const std::string& nom);

  // For each line that makes no entry, "path:line: why", numbered as Texte() would put it; such lines are kept as they
  // are.
  std::vector<std::string> DonneFautes() const;

  // From the fields of a line; throws when they make no legal entry.
  Entree CreeEntree(const std::vector<Vue>& champs) const;
  // Its line, with nothing left to guess.
  static ChaineN Decris(const InfoFormeCanoniqueDicoPerso& entree);

  std::vector<Entree> DonneEntrees() const;
  // Replaces the entry of the same word and category, if any.
  void Ajoute(Entree entree);
  // The entries of a word in one category or, with Aucune, in all, and with them the lines of that word that make no
  // entry. Gives how many there were.
  int Retire(Vue forme, CategPerso categ = CategPerso::Aucune);
  // The lines that make no entry whose word is these bytes, which need not be UTF-8. Gives how many there were.
  int RetireLignesFautives(std::string_view mot);
  // The lines that were not changed come back as they were read.
  std::string Texte() const;

  // Makes every search find these words beside those of the main dictionary, in place of any published before.
  void Publie(std::uint8_t identDico = kIdentParDefaut) const;
  // The same for the words of a file, which keeps only its lines in memory, and makes the forms of a word when a
  // search first reaches it: a file of any size costs little more than its size. Gives what DonneFautes would.
  static std::vector<std::string> PublieFichier(ParlixAbs& module, const std::string& chemin,
                                                std::uint8_t identDico = kIdentParDefaut);
  // The same for the text of a file, which `nom` names in the faults.
  static std::vector<std::string> PublieTexte(ParlixAbs& module, std::string_view texte, const std::string& nom,
                                              std::uint8_t identDico = kIdentParDefaut);

  static constexpr std::uint8_t kIdentParDefaut = 1;
  // Far more than a word with its forms, traits and definition needs.
  static constexpr std::size_t kLongueurMaxLigne = 4096;

 private:
  struct Ligne {
    std::string texte;
    Entree entree;      // null for a comment or a fault
    std::string faute;  // why the line makes no entry
  };

  class FormesDifferees;

  // The entry of a line, null for a blank line or a comment; throws TableNonValide when it makes none.
  Entree LisLigne(std::string_view texte, bool premiere) const;

  ParlixAbs& module_;
  std::string nom_;
  std::vector<Ligne> lignes_;
};

}  // namespace parlix::rdico
