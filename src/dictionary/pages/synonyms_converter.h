// Turns the synonym cards of a word into the tree of its page.
#pragma once

#include <memory>
#include <set>

#include "dictionary/queries/query_interface.h"
#include "dictionary/synonyms.h"
#include "platform/core/pages/synonyms_page.h"

namespace parlix {

class XMLConvertisseurSynonymesEN {
 public:
  XMLConvertisseurSynonymesEN(const MotResultatImpl& mot, const InterfaceAnalexEN& analex, PreferencesOuvrage prefs)
      : mot_(mot), analex_(analex), prefs_(prefs) {}

  // The word must be of the main dictionary.
  std::unique_ptr<XMLGenerateurSynonymesImpl> ConvGenerateur(const DonneesSynonymesAnglais& donnees);
  std::unique_ptr<XMLGenerateurSynonymesImpl> ConvPageVide() const;

 private:
  std::vector<NivSyn> CreeNiveauxGroupes(const std::vector<ListeSynonymes>& listes);
  NivSyn CreeNiveauGroupe(const ListeSynonymes& liste);
  NivSyn CreeNiveauFiche(std::uint32_t noFiche, bool injurieux, int profondeur);
  void AjouteSynonymesNiveau(NivSyn& niveau, const std::vector<EntreeFicheSynonymes>& entrees) const;

  const MotResultatImpl& mot_;
  const InterfaceAnalexEN& analex_;
  PreferencesOuvrage prefs_;
  const DonneesSynonymesAnglais* donnees_ = nullptr;
  std::set<std::uint32_t> fichesVues_;  // under the current sense: cards may refer to each other
};

}  // namespace parlix
