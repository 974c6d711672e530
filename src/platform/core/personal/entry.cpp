/*
 * Checks and edits an entry of a personal dictionary. The traits that an entry may have are looked
 * up by its language and category in the shared StructuresDicosPerso, so a change of either can
 * change the answers here. EstUneConfigLegale reports a fault without altering the entry, while
 * RepareConfig drops traits that no longer fit.
 */
#include "platform/core/personal/entry.h"

#include <algorithm>

namespace parlix::rdico {
namespace {

bool AUnCaractereDeControle(Vue texte) {
  return std::any_of(texte.begin(), texte.end(), [](char16_t c) { return c < u' ' || c == u'\x7F'; });
}

// Empty when the spelling is fit for a dictionary.
Vue DecrisFaute(Vue graphie) {
  // The first failure wins, so a word that is too long and holds a tab is reported as too long.
  // The messages are literals, which keeps the returned views valid.
  if (graphie.empty()) return u"a word cannot be empty";
  if (Longueur(graphie) > InfoFormeCanoniqueDicoPerso::kLongueurMax) return u"the word is too long";
  if (AUnCaractereDeControle(graphie)) return u"a word cannot hold a control character";
  if (SansBlancs(graphie) != graphie) return u"a word cannot begin or end with a blank";
  return {};
}

}  // namespace

ChaineN InfoFormeDicoPerso::ChaineCateg(unsigned options) const {
  const CategDicoPerso* info = StructuresDicosPerso::Partage().InfoCategPourNo(DonneLangueDicoPerso(), categ);
  return info ? info->DonneLibelle(options, nomCommercial, masqueTypesNom) : ChaineN();
}

void InfoFormeCanoniqueDicoPerso::MetsIdentite(std::uint8_t identDico, std::uint32_t identificateur) {
  identDico_ = identDico;
  identificateur_ = identificateur;
}

ListeAttributsDicoPerso InfoFormeCanoniqueDicoPerso::DonneAttributs() const {
  return StructuresDicosPerso::Partage().DonneAttributs(DonneLangueDicoPerso(), categ_);
}

bool InfoFormeCanoniqueDicoPerso::PossedeUnTraitDeSesAttributs() const {
  for (const AttributDicoPerso& attribut : DonneAttributs().attributs) {
    // JamaisProposay does not count, even when the entry has it.
    if (attribut.trait != Trait::JamaisProposay && ATrait(attribut.trait)) return true;
  }
  return false;
}

Vue InfoFormeCanoniqueDicoPerso::FormePourFormeFlechieAvecType(TypeForme type) const {
  for (const InfoFormeFlechieDicoPerso& flechie : formesFlechies_) {
    // The view points into the stored form and ends with it; a later MetsFormeFlechie may
    // invalidate it.
    if (flechie.type == type) return flechie.forme;
  }
  return {};
}

void InfoFormeCanoniqueDicoPerso::MetsFormeFlechie(TypeForme type, Vue forme) {
  for (InfoFormeFlechieDicoPerso& flechie : formesFlechies_) {
    if (flechie.type != type) continue;
    // Replacing keeps one form for each type, as the lookup stops at the first.
    flechie.forme = forme;
    return;
  }
  formesFlechies_.push_back({type, forme});
}

bool InfoFormeCanoniqueDicoPerso::EstUneConfigLegale(ChaineN* message) const {
  const ListeAttributsDicoPerso liste = DonneAttributs();
  const auto estChoixPrincipal = [&](const AttributDicoPerso& attribut) {
    return attribut.parent == Trait::Aucun && attribut.trait != Trait::JamaisProposay && ATrait(attribut.trait);
  };
  Vue faute = DecrisFaute(forme_);
  for (const InfoFormeFlechieDicoPerso& flechie : formesFlechies_) {
    // Among the spellings the first fault is kept, but the checks below overwrite it: an empty
    // word without category is reported as having no category.
    if (faute.empty()) faute = DecrisFaute(flechie.forme);
  }
  if (AUnCaractereDeControle(definition_)) faute = u"a definition cannot hold a control character";
  if (categ_ == CategPerso::Aucune) faute = u"the word has no category";
  // Only traits without a parent compete, so one main trait with two subordinate ones still counts
  // as 1.
  if (liste.exclusifs && std::count_if(liste.attributs.begin(), liste.attributs.end(), estChoixPrincipal) > 1) {
    faute = u"these traits exclude each other";
  }
  // The message is left as it was when the entry is legal.
  if (message && !faute.empty()) *message = faute;
  return faute.empty();
}

void InfoFormeCanoniqueDicoPerso::RepareConfig() {
  std::set<Trait> gardays;
  for (const AttributDicoPerso& attribut : DonneAttributs().attributs) {
    if (ATrait(attribut.trait)) gardays.insert(attribut.trait);
  }
  // Replaced only after the loop, which still asks about the old traits. What the category does
  // not list is gone.
  traits_ = std::move(gardays);
}

}  // namespace parlix::rdico
