// An English entry of the personal dictionary: which forms it has, and how they follow its edits.
#pragma once

#include "platform/core/personal/entry.h"

namespace parlix::rdico {

class InfoFormeDicoPersoEN final : public InfoFormeDicoPerso {
 public:
  std::shared_ptr<InfoFormeDicoPerso> Clone() const override { return std::make_shared<InfoFormeDicoPersoEN>(*this); }
  LanguePerso DonneLangueDicoPerso() const override { return LanguePerso::Anglais; }
};

class InfoFormeCanoniqueDicoPersoEN final : public InfoFormeCanoniqueDicoPerso {
 public:
  std::shared_ptr<InfoFormeCanoniqueDicoPerso> Clone() const override;
  LanguePerso DonneLangueDicoPerso() const override { return LanguePerso::Anglais; }
  std::vector<eLangue> DonneListeLangues() const override { return {eLangue::Anglais}; }
  std::shared_ptr<InfoFormeDicoPerso> CreeInfoFormeDicoPerso(int etat) const override;

  void MetsForme(Vue forme, bool suivre) override;
  void MetsFormeEtInfere(Vue forme, bool garde) override;
  void InitAvecForme(Vue forme) override;
  void InitAvecFormeEtCateg(Vue forme, CategPerso categ) override;

  void ChangeCateg(CategPerso categ) override;
  bool EstNomCommercial() const override;
  unsigned DonneMasqueTypesNom() const override;
  int DonneNoPanneau() const override;
  CategPerso DonneNoCategPourNomXML(Vue nom) const override;
  Vue DonneNomXMLPourNoCateg(CategPerso categ) const override;
  void InitChoixDefaut() override;
  void CompleteTraitsNomPropre() override;

  bool AjusteFormeSurFlexionDeBase() override;
  void ImporteFlexions(const ImportIntermediaireDicoPerso& import) override;
  std::vector<FlexionExportee> ExporteFlexionsXML() const override;
  bool CompareFormesFlechiesAvec(const InfoFormeCanoniqueDicoPerso& autre, FormesFlechiesPerso& formes,
                                 TypeForme& typeBase) const override;
  ChaineN DonneResumeConjugaison(int* nombre = nullptr) const override;
  std::unique_ptr<VerifieChangementMorpho> CreeVerifieChangementMorpho() override;
  bool EstUneConfigLegale(ChaineN* message = nullptr) const override;
  void RepareConfig() override;

  // First names are the only proper nouns that have forms: one for each gender that bears them.
  bool EstPrenom() const { return categ_ == CategPerso::NomPropre && ATrait(Trait::Prenom); }
  bool APrenomMasculin() const { return EstPrenom() && AUneFormeFlechieAvecType(TypeForme::Masculin); }
  bool APrenomFeminin() const { return EstPrenom() && AUneFormeFlechieAvecType(TypeForme::Feminin); }
  bool EstPrenomEpicene() const { return APrenomMasculin() && APrenomFeminin(); }
  bool EstFlechissable() const;
  // The type of the inflected form that carries the canonical form.
  TypeForme DonneTypeFlexionDeBase() const;
  // Replaces all the forms by guessed ones. A first name keeps its genders.
  void RegenereFormesFlechiesEN(bool garde);

 private:
  TypesFormes DonneTypesAProduire() const;
  bool ComparePrenomAvec(const InfoFormeCanoniqueDicoPersoEN& autre, FormesFlechiesPerso& formes) const;
  bool ContreditUneFormeDe(const FormesFlechiesPerso& formes) const;
};

}  // namespace parlix::rdico
