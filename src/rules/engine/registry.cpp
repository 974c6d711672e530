// The tables of named callbacks, and their filling from the topics of the rule library.
#include "rules/engine/registry.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace parlix {

// The list of topics is expanded twice under different definitions of SUJET: here into
// declarations, in Remplis into calls. A topic on the list must therefore define its Enregistre
// function in this namespace.
#define SUJET(nom) void Enregistre##nom(RegistreFonctionsRegles&);
#include "rules/library/topics.inc"
#undef SUJET

struct RegistreFonctionsRegles::Tables {
  // GenreRappel indexes the arrays directly, so a further kind needs larger arrays here and in
  // `sujets`.
  std::unordered_map<std::string_view, Rappel>& De(GenreRappel genre) { return parGenre[static_cast<int>(genre)]; }

  std::unordered_map<std::string_view, Rappel> parGenre[3];
  std::multimap<std::string_view, Vue> etiquettes;
  // Owns its text, unlike the other tables, because declarations are joined together.
  std::map<std::string_view, ChaineN> implications;
  std::unordered_map<std::string_view, std::string_view> sujets[3];
  // Set by Remplis around each topic and read by Insere, which spares the topics from naming
  // themselves.
  std::string_view sujetCourant;
};

RegistreFonctionsRegles::RegistreFonctionsRegles() : tables_(std::make_unique<Tables>()) {}
// Defined here, where Tables is complete, as the unique_ptr needs in order to delete it.
RegistreFonctionsRegles::~RegistreFonctionsRegles() = default;

// Call Vide before filling again: callbacks would merely be replaced, but labels and implications
// would pile up.
void RegistreFonctionsRegles::Remplis() {
  // Registered while no topic is current, so DonneSujet answers with an empty name for these two.
  Ajoute("EstNoeud", [](const NoeudEN* noeud) { return noeud != nullptr; });
  Ajoute("InsereSymboleMesure", [](CorrectionCandidate&) { return true; });
#define SUJET(nom)              \
  tables_->sujetCourant = #nom; \
  Enregistre##nom(*this);
#include "rules/library/topics.inc"
#undef SUJET
  // Otherwise anything registered later would be attributed to the last topic.
  tables_->sujetCourant = {};
}

void RegistreFonctionsRegles::Vide() { *tables_ = {}; }

void RegistreFonctionsRegles::Ajoute(std::string_view nom, FonctionCondition condition) { Insere(nom, condition); }
void RegistreFonctionsRegles::Ajoute(std::string_view nom, FonctionAction action) { Insere(nom, action); }
void RegistreFonctionsRegles::Ajoute(std::string_view nom, FonctionMessage message) { Insere(nom, message); }
void RegistreFonctionsRegles::Ajoute(const MessageFixe& message) { Insere(message.nom, &message); }

void RegistreFonctionsRegles::AjouteSousLeursNoms(std::string_view noms, std::initializer_list<Rappel> rappels) {
  constexpr std::string_view kSeparateurs = ", ";
  // Pairs names and callbacks by position: "ADevraitEtreAn, AjouteS" yields the first name up to
  // the comma, then drops ", " before the second. There must be at least as many names as
  // callbacks. The names stay views into `noms`, which must therefore outlive the registry's use
  // of them.
  for (const Rappel& rappel : rappels) {
    noms.remove_prefix(noms.find_first_not_of(kSeparateurs));
    const std::string_view nom = noms.substr(0, noms.find_first_of(kSeparateurs));
    noms.remove_prefix(nom.size());
    Insere(nom, rappel);
  }
}

void RegistreFonctionsRegles::ExigeEtiquette(std::string_view nom, Vue etiquette) {
  tables_->etiquettes.emplace(nom, etiquette);
}

// A topic may add to what another declared: the tests add up.
void RegistreFonctionsRegles::Implique(std::string_view nom, Vue tests) {
  ChaineN& toutes = tables_->implications[nom];
  // "cat=Hour" followed by "case=none" becomes "cat=Hour case=none".
  if (!toutes.empty()) toutes += u" ";
  toutes += tests;
}

void RegistreFonctionsRegles::Insere(std::string_view nom, Rappel rappel) {
  // A null callback leaves its name unknown.
  if (!rappel) return;
  // What is neither condition nor action is a message, whether a function or a fixed row, so both
  // share one name space.
  const GenreRappel genre = rappel.condition ? GenreRappel::Condition
                            : rappel.action  ? GenreRappel::Action
                                             : GenreRappel::Message;
  // The last registration of a name wins, along with its topic, but the key remains the view given
  // first.
  tables_->De(genre)[nom] = rappel;
  tables_->sujets[static_cast<int>(genre)][nom] = tables_->sujetCourant;
}

Rappel RegistreFonctionsRegles::Cherche(GenreRappel genre, std::string_view nom) const {
  const auto& table = tables_->De(genre);
  const auto entree = table.find(nom);
  return entree == table.end() ? Rappel() : entree->second;
}

std::string_view RegistreFonctionsRegles::DonneNomGarde(GenreRappel genre, std::string_view nom) const {
  const auto& table = tables_->De(genre);
  const auto entree = table.find(nom);
  // Returns the stored key rather than `nom`, which may view a shorter-lived string.
  return entree == table.end() ? std::string_view() : entree->first;
}

std::vector<std::string_view> RegistreFonctionsRegles::DonneNoms(GenreRappel genre) const {
  std::vector<std::string_view> noms;
  for (const auto& entree : tables_->De(genre)) noms.push_back(entree.first);
  // The hash table has no useful order; sorting makes the result repeatable.
  std::sort(noms.begin(), noms.end());
  return noms;
}

std::vector<Vue> RegistreFonctionsRegles::DonneEtiquettesExigees(std::string_view nom) const {
  std::vector<Vue> etiquettes;
  for (auto [entree, fin] = tables_->etiquettes.equal_range(nom); entree != fin; ++entree) {
    etiquettes.push_back(entree->second);
  }
  return etiquettes;
}

Vue RegistreFonctionsRegles::DonneImplication(std::string_view nom) const {
  const auto entree = tables_->implications.find(nom);
  // A view into the stored text: a further Implique for this name or a call to Vide can invalidate
  // it.
  return entree == tables_->implications.end() ? Vue() : Vue(entree->second);
}

std::vector<std::string_view> RegistreFonctionsRegles::DonneConditionsAvecImplication() const {
  std::vector<std::string_view> noms;
  // Already sorted, as the map is ordered. A name appears here even if no condition was registered
  // under it.
  for (const auto& entree : tables_->implications) noms.push_back(entree.first);
  return noms;
}

std::string_view RegistreFonctionsRegles::DonneSujet(GenreRappel genre, std::string_view nom) const {
  const auto& sujets = tables_->sujets[static_cast<int>(genre)];
  const auto entree = sujets.find(nom);
  return entree == sujets.end() ? std::string_view() : entree->second;
}

}  // namespace parlix
