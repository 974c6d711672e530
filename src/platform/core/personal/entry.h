// An entry of a personal dictionary, as far as it does not depend on the language.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/core/language.h"
#include "platform/core/personal/structures.h"

namespace parlix::rdico {

struct InfoFormeFlechieDicoPerso {
  TypeForme type;
  ChaineN forme;

  bool operator==(const InfoFormeFlechieDicoPerso&) const = default;
};
using FormesFlechiesPerso = std::vector<InfoFormeFlechieDicoPerso>;

// The summary of an entry, for the editor's list.
class InfoFormeDicoPerso {
 public:
  static constexpr int kEtatMorphoModifiee = 3;

  virtual ~InfoFormeDicoPerso() = default;
  virtual std::shared_ptr<InfoFormeDicoPerso> Clone() const = 0;
  virtual LanguePerso DonneLangueDicoPerso() const = 0;
  // "plural noun"
  ChaineN ChaineCateg(unsigned options = CategDicoPerso::kAvecNombre) const;

  std::uint32_t identificateur = 0;
  ChaineN forme;
  int etat = 0;
  bool nomCommercial = false;
  unsigned masqueTypesNom = 0;
  CategPerso categ = CategPerso::Aucune;
};

// The inflected forms of an imported entry: by tag or, when there is no tag at all, by column.
struct ImportIntermediaireDicoPerso {
  ChaineN forme;
  std::map<ChaineN, ChaineN> flexionsXML = {};
  std::vector<ChaineN> flexionsTabulees = {};
};

struct FlexionExportee {
  Vue balise;
  ChaineN forme;
  bool distincteDeLaVedette;
};

// Made before an edit; when it is destroyed, it mends the forms if the edit changed whether the entry inflects.
class VerifieChangementMorpho {
 public:
  virtual ~VerifieChangementMorpho() = default;
};

// One thread uses an entry at a time. Where an operation takes `garde`, true keeps the first letter's case as typed.
class InfoFormeCanoniqueDicoPerso {
 public:
  static constexpr int kLongueurMax = 100;

  virtual ~InfoFormeCanoniqueDicoPerso() = default;
  virtual std::shared_ptr<InfoFormeCanoniqueDicoPerso> Clone() const = 0;
  virtual LanguePerso DonneLangueDicoPerso() const = 0;
  virtual std::vector<eLangue> DonneListeLangues() const = 0;
  virtual std::shared_ptr<InfoFormeDicoPerso> CreeInfoFormeDicoPerso(int etat) const = 0;

  std::uint32_t Identificateur() const { return identificateur_; }
  std::uint8_t IdentDico() const { return identDico_; }
  void MetsIdentite(std::uint8_t identDico, std::uint32_t identificateur);
  bool AMorphoModifiee() const { return morphoModifiee_; }
  void MetsAMorphoModifiee(bool modifiee) { morphoModifiee_ = modifiee; }
  const ChaineN& DonneDefinition() const { return definition_; }
  void MetsDefinition(Vue definition) { definition_ = definition; }

  // The canonical form.
  const ChaineN& Forme() const { return forme_; }
  // With `suivre`, the inflected form that carries the canonical one changes too.
  virtual void MetsForme(Vue forme, bool suivre) = 0;
  virtual void MetsFormeEtInfere(Vue forme, bool garde) = 0;
  // Guesses the category.
  virtual void InitAvecForme(Vue forme) = 0;
  virtual void InitAvecFormeEtCateg(Vue forme, CategPerso categ) = 0;

  // The category. Changing it resets the traits and the forms; Aucune guesses it.
  CategPerso Categ() const { return categ_; }
  virtual void ChangeCateg(CategPerso categ) = 0;
  virtual bool EstNomCommercial() const = 0;
  virtual unsigned DonneMasqueTypesNom() const = 0;
  virtual int DonneNoPanneau() const = 0;
  virtual CategPerso DonneNoCategPourNomXML(Vue nom) const = 0;
  virtual Vue DonneNomXMLPourNoCateg(CategPerso categ) const = 0;
  bool EstNomCategXML(Vue nom) const { return DonneNoCategPourNomXML(nom) != CategPerso::Aucune; }

  // The traits.
  bool ATrait(Trait trait) const { return traits_.contains(trait); }
  void AjouteTraitBooleen(Trait trait) { traits_.insert(trait); }
  void VideTraits() { traits_.clear(); }
  ListeAttributsDicoPerso DonneAttributs() const;
  bool PossedeUnTraitDeSesAttributs() const;
  virtual void InitChoixDefaut() = 0;
  virtual void CompleteTraitsNomPropre() = 0;

  // The inflected forms, one for each type at most.
  const FormesFlechiesPerso& FormesFlechies() const { return formesFlechies_; }
  bool AUneFormeFlechieAvecType(TypeForme type) const { return !FormePourFormeFlechieAvecType(type).empty(); }
  // Empty when the entry has none of the type.
  Vue FormePourFormeFlechieAvecType(TypeForme type) const;
  void MetsFormeFlechie(TypeForme type, Vue forme);
  void VideFormesFlechies() { formesFlechies_.clear(); }
  // Makes the canonical form that of the base inflection; true when it already was.
  virtual bool AjusteFormeSurFlexionDeBase() = 0;
  virtual void ImporteFlexions(const ImportIntermediaireDicoPerso& import) = 0;
  virtual std::vector<FlexionExportee> ExporteFlexionsXML() const = 0;
  // Gives the forms of another version of the entry that are to be carried over, and whether they differ from these.
  virtual bool CompareFormesFlechiesAvec(const InfoFormeCanoniqueDicoPerso& autre, FormesFlechiesPerso& formes,
                                         TypeForme& typeBase) const = 0;
  // "I walk, you walk, ..."; empty unless the entry is a verb. *nombre counts its items.
  virtual ChaineN DonneResumeConjugaison(int* nombre = nullptr) const = 0;
  virtual std::unique_ptr<VerifieChangementMorpho> CreeVerifieChangementMorpho() = 0;

  // When it is not, *message says why.
  virtual bool EstUneConfigLegale(ChaineN* message = nullptr) const;
  // Drops the traits of other categories.
  virtual void RepareConfig();

 protected:
  ChaineN forme_;
  CategPerso categ_ = CategPerso::Aucune;

 private:
  std::uint32_t identificateur_ = 0;
  std::uint8_t identDico_ = 0;
  bool morphoModifiee_ = false;
  ChaineN definition_;
  std::set<Trait> traits_;
  FormesFlechiesPerso formesFlechies_;
};

}  // namespace parlix::rdico
