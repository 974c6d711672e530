// Binds the names that rules use to the conditions, actions and messages of the rule library.
//
//   constexpr MessageFixe kMessages[] = {
//       {"MsgAgree", u"…", Niveau::Certain, CodeErreur::EN_Agree, Guide::…, Regroupement::Confusions}};
//
//   void EnregistreMonSujet(RegistreFonctionsRegles& registre) {
//     ENREGISTRE(registre, ADevraitEtreAn, AjouteS, MsgAAn);  // any number, any kinds, under their own names
//     registre.Ajoute("Moment", AdvTemps);                    // an alias, or a lambda without captures
//     registre.Ajoute(kMessages);                             // messages without slots
//     registre.Implique("ADevraitEtreAn", u"DT");                // what a condition holds only on
//   }
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "rules/engine/message.h"

#define ENREGISTRE(registre, ...) (registre).AjouteSousLeursNoms(#__VA_ARGS__, {__VA_ARGS__})

namespace parlix {

// A message that does not depend on the candidate: a row of a constant table in place of a function.
struct MessageFixe {
  const char* nom;
  Vue texte;
  Niveau niveau;
  CodeErreur codeErreur;
  Guide lienGuide;
  Regroupement regroupement;
};

// What a name stands for: exactly one member is set, or none for an unknown name.
struct Rappel {
  Rappel() = default;
  Rappel(FonctionCondition fonction) : condition(fonction) {}
  Rappel(FonctionAction fonction) : action(fonction) {}
  Rappel(FonctionMessage fonction) : message(fonction) {}
  Rappel(const MessageFixe* fixe) : messageFixe(fixe) {}

  explicit operator bool() const { return condition || action || message || messageFixe; }
  bool operator==(const Rappel&) const = default;

  FonctionCondition condition = nullptr;
  FonctionAction action = nullptr;
  FonctionMessage message = nullptr;
  const MessageFixe* messageFixe = nullptr;
};

// Each kind has a name space of its own.
enum class GenreRappel { Condition, Action, Message };

// Names and tables are kept by reference: they must be literals or constants.
class RegistreFonctionsRegles {
 public:
  RegistreFonctionsRegles();
  ~RegistreFonctionsRegles();

  // Registers every topic of rules/library/topics.inc.
  void Remplis();
  void Vide();

  void Ajoute(std::string_view nom, FonctionCondition condition);
  void Ajoute(std::string_view nom, FonctionAction action);
  void Ajoute(std::string_view nom, FonctionMessage message);
  void Ajoute(const MessageFixe& message);
  template <std::size_t N>
  void Ajoute(const MessageFixe (&messages)[N]) {
    for (const MessageFixe& message : messages) Ajoute(message);
  }
  // `noms` is separated by commas; see ENREGISTRE.
  void AjouteSousLeursNoms(std::string_view noms, std::initializer_list<Rappel> rappels);

  // Declares that the callback `nom` reads the nodes under `etiquette`, so that the rule compiler refuses a rule that
  // uses it without binding that label.
  void ExigeEtiquette(std::string_view nom, Vue etiquette);

  // Declares what every node that passes the condition `nom` has, as tests of a pattern: "cat=Hour", "case=none".
  // The rule compiler puts them in front of the condition, where they cost less than the call and show the index
  // where its rules can match. They must follow from the condition, or rules would miss what it finds. Declared again
  // for the same condition, they add to those already declared.
  void Implique(std::string_view nom, Vue tests);

  Rappel Cherche(GenreRappel genre, std::string_view nom) const;
  // The name as the registry keeps it, which lives as long as the program (names are literals); empty when unknown.
  std::string_view DonneNomGarde(GenreRappel genre, std::string_view nom) const;
  std::vector<std::string_view> DonneNoms(GenreRappel genre) const;
  std::vector<Vue> DonneEtiquettesExigees(std::string_view nom) const;
  // Empty when the condition declares nothing.
  Vue DonneImplication(std::string_view nom) const;
  std::vector<std::string_view> DonneConditionsAvecImplication() const;
  // The topic whose `Enregistre…` registered `nom` ("Prepositions"); empty for the registry's own names.
  std::string_view DonneSujet(GenreRappel genre, std::string_view nom) const;

 private:
  void Insere(std::string_view nom, Rappel rappel);

  struct Tables;
  std::unique_ptr<Tables> tables_;
};

}  // namespace parlix
