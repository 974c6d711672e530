// The English definitions page: what goes on it, and which forms a compact display keeps.
#pragma once

#include <memory>

#include "dictionary/inflections.h"
#include "dictionary/queries/query_interface.h"
#include "platform/core/pages/definitions_page.h"
#include "platform/core/pages/records.h"

namespace parlix {

class XMLGenerateurDefinitionsImplEN final : public XMLGenerateurDefinitionsImpl {
 private:
  void GenereHTMLMorphologie() override;
  bool EstPrevisible(const Morphologie& ligne) const;
  // The most usual one; empty when the word has none.
  Vue DonneForme(Flexion flexion) const;
};

// Makes one page.
class XMLConvertisseurDefinitionsEN {
 public:
  using Generateur = std::unique_ptr<XMLGenerateurDefinitionsImplEN>;

  XMLConvertisseurDefinitionsEN(const MotResultatEN& mot, const InterfaceAnalexEN& analex,
                                PreferencesOuvrage prefsOuvrage, PreferencesDefinition prefsDefinition);

  Generateur Conv();
  // The page of a text that is no word of the dictionaries. A locution gets its meanings from the word that lists it.
  Generateur ConvPourChaine(Vue texte, bool estLocution);

 private:
  void TraiteDefinitions(const StructureDefsMotML& defs);
  std::vector<SectionAffichee> ConvertisSections(const std::vector<StructureDefSectionML>& sections);
  std::vector<DefinitionAffichee> ConvertisDefs(const std::vector<StructureDefML>& defs);
  void TraiteMotSansDefinitions();
  void RemplisMarque(Marque marque, ListeMarques& liste);

  void TraiteMorphologie();
  void TraiteVariantes(const std::vector<StructureVarianteAnglais>& variantes);
  void TraiteFormesFlechies(const StructureVarianteAnglais& variante);
  void AjouteMorphologie(const StructureFlexionAnglais& forme, bool aFlexions);

  void TraiteNotes();
  void TraiteAbreviationsEtSymboles();
  void AjouteLiensGuides();
  void AjouteDenombrabilite();

  const MotResultatEN& mot_;
  const FormeDico forme_;
  const InterfaceAnalexEN& analex_;
  ChaineN variete_;  // that the definitions are spelt in; empty: as they were written
  Generateur generateur_ = std::make_unique<XMLGenerateurDefinitionsImplEN>();
};

// A sense does not repeat the domains and usage labels of its word. A list with any other label is left whole.
void RetireMarquesRedondantes(std::vector<DefinitionAffichee>& defs, const ListeMarques& marquesDuMot);

}  // namespace parlix
