// The records of the English dictionary: a word, and one spelling of a word (a "form", or a "reading" of a node).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "dictionary/codes/category.h"
#include "dictionary/codes/predefined_word.h"
#include "dictionary/flags.h"
#include "dictionary/property_value.h"
#include "platform/core/dictionary/form.h"
#include "platform/core/dictionary/word_identifier.h"

namespace sdd {
class FluxEntree;
}

namespace parlix {

struct StructureFlexionsVariantesAnglais;  // dictionary/inflections.h

namespace rdico {

class InfoMotDicoAnglais {
 public:
  // The base form of the main spelling: "color" for "colours" too.
  const ChaineN& DonneVedette() const { return vedette_; }
  void MetsVedette(Vue vedette) { vedette_.assign(vedette); }
  Categorie DonneCategorie() const { return categorie_; }
  void MetsCategorie(Categorie categorie) { categorie_ = categorie; }
  int DonneNoHomographe() const { return noHomographe_; }
  void MetsNoHomographe(int no) { noHomographe_ = static_cast<std::uint8_t>(no); }
  std::uint8_t DonneIdentDico() const { return identDico_; }
  void MetsIdentDico(std::uint8_t ident) { identDico_ = ident; }
  int DonneFrequence() const { return frequence_; }
  void MetsFrequence(int frequence) { frequence_ = static_cast<std::uint16_t>(frequence); }
  // The word is about the n-th most frequent; 0 when unknown.
  int DonneRang() const;
  void MetsRang(int rang);
  std::uint32_t DonneNoMotParent() const { return noMotParent_; }
  void MetsNoMotParent(std::uint32_t noMot) { noMotParent_ = noMot; }

  // Whether any of the flags is set.
  bool ADrapeaux(DrapeauMot drapeaux) const { return OntUnBitCommun(drapeaux_, drapeaux); }
  void MetsDrapeaux(DrapeauMot drapeaux, bool mettre = true) { drapeaux_ = AvecBits(drapeaux_, drapeaux, mettre); }
  bool EstLocution() const { return ADrapeaux(DrapeauMot::Locution) && !ADrapeaux(DrapeauMot::Ordinaire); }

  bool APropriete(Propriete cle) const { return DonnePropriete(cle) != nullptr; }
  // The first value of the property; null when the word lacks it.
  const ValeurPropriete* DonnePropriete(Propriete cle) const;
  // Every entry of the property.
  ListeProprietes DonneProprietes(Propriete cle) const;
  const ListeProprietes& DonneListeProprietes() const { return proprietes_; }
  // Reads a value made by ValeurPropriete::DePoids; otherwise false, and *valeur is left alone.
  bool DonneEntierPropriete(Propriete cle, int* valeur) const;
  void AjoutePropriete(Propriete cle, ValeurPropriete valeur = {});
  void SupprimePropriete(Propriete cle);

  void LisFlux(FluxEntree& flux);

 private:
  Categorie categorie_ = Categorie::Nulle;
  std::uint8_t identDico_ = 0;
  std::uint8_t noHomographe_ = 0;
  DrapeauMot drapeaux_ = DrapeauMot::Aucun;
  std::uint16_t frequence_ = 0;
  std::uint8_t noRang_ = 0;
  std::uint32_t noMotParent_ = 0;
  ListeProprietes proprietes_;
  ChaineN vedette_;
};

// The spelling (DonneForme), the base form (DonneFormeCanonique), the word number, the frequency and the recovery level
// (DonneDistance) are in the base class.
class InfoFormeDicoAnglais final : public InfoFormeDico {
 public:
  static constexpr int kToutesVariantes = 255;

  // Of a word that has nothing yet.
  InfoFormeDicoAnglais();
  InfoFormeDicoAnglais(const InfoFormeDicoAnglais& autre);
  InfoFormeDicoAnglais(InfoFormeDicoAnglais&&) = default;
  InfoFormeDicoAnglais& operator=(const InfoFormeDicoAnglais& autre);
  InfoFormeDicoAnglais& operator=(InfoFormeDicoAnglais&&) = default;
  ~InfoFormeDicoAnglais() override = default;
  std::shared_ptr<InfoFormeDico> Copie() const override;

  const InfoMotDicoAnglais& DonneInfoMot() const { return *mot_; }
  // The word of this form alone, to be changed: a word shared with other forms is copied first.
  InfoMotDicoAnglais& ModifieInfoMot();
  // The forms of one word of a dictionary share its record, which outlives them.
  void PartageInfoMot(const InfoMotDicoAnglais& mot);
  Categorie DonneCategorie() const { return mot_->DonneCategorie(); }
  bool APropriete(Propriete cle) const { return mot_->APropriete(cle); }
  int DonneNoHomographe() const { return mot_->DonneNoHomographe(); }
  int DonneFrequenceMot() const override { return mot_->DonneFrequence(); }
  std::uint8_t DonneIdentDico() const override { return mot_->DonneIdentDico(); }
  void MetsIdentDico(std::uint8_t ident) { ModifieInfoMot().MetsIdentDico(ident); }
  bool EstDuDicoPrincipal() const { return DonneIdentDico() == kIdentDicoPrincipal; }
  eLangue DonneLangue() const override { return eLangue::Anglais; }

  // Whether any of the flags is set, on the form or on its word.
  bool ADrapeaux(DrapeauForme drapeaux) const { return OntUnBitCommun(drapeaux_, drapeaux); }
  bool ADrapeaux(DrapeauMot drapeaux) const { return mot_->ADrapeaux(drapeaux); }
  DrapeauForme DonneDrapeaux() const { return drapeaux_; }
  void MetsDrapeaux(DrapeauForme drapeaux, bool mettre = true) { drapeaux_ = AvecBits(drapeaux_, drapeaux, mettre); }
  bool EstFormeCanonique() const override { return ADrapeaux(DrapeauForme::Canonique); }
  bool EstFormeCanoniqueDeReference() const { return EstFormeCanonique() && ADrapeaux(DrapeauForme::Reference); }
  bool EstPluriel() const { return ADrapeaux(DrapeauForme::Pluriel); }
  bool EstFormeSpeciale() const override { return ADrapeaux(DrapeauMot::FormeSpeciale); }
  bool EstMotReserve() const { return ADrapeaux(DrapeauMot::Reserve); }
  bool EstVerbe() const { return DonneCategorie() == Categorie::Verb; }
  bool EstNomPropre() const { return DonneCategorie() == Categorie::NP; }
  bool EstPrefixe() const { return DonneCategorie() == Categorie::Prefix || DonneCategorie() == Categorie::CombFormL; }
  bool EstSuffixe() const { return DonneCategorie() == Categorie::Suffix || DonneCategorie() == Categorie::CombFormR; }
  bool EstMotPredefini(Mot mot) const;
  bool EstPonctuationSymboleOuThe() const;

  ListeNosFlexions DonneNosFlexions() const { return flexions_; }
  void MetsNosFlexions(ListeNosFlexions flexions) { flexions_ = flexions; }
  bool AFlexion(Flexion flexion) const { return flexions_.Contient(flexion); }

  Varietes DonneVariete() const { return variete_; }
  void MetsVariete(Varietes variete) { variete_ = variete; }
  bool AVariete(Varietes varietes) const { return OntUnBitCommun(variete_, varietes); }
  bool EstDeVarieteNationaleEnVigueur() const;
  int DonneNoVariante() const { return noVariante_; }
  void MetsNoVariante(int no) { noVariante_ = static_cast<std::uint8_t>(no); }

  // The spellings of an inflection of this word. When `variante` is not used in `regions`, all variants are looked at.
  std::vector<ChaineN> DonneFormesFlechies(Flexion flexion, int variante, Varietes regions) const;
  std::vector<ChaineN> DonneFormesFlechiesToutesVariantes(Flexion flexion, Varietes regions = Varietes::Aucune) const;
  // In this form's own variant; empty when the word has no such inflection.
  ChaineN DonnePremiereFormeFlechie(Flexion flexion, Varietes regions = Varietes::Aucune) const;
  // Null for a special form.
  std::shared_ptr<const StructureFlexionsVariantesAnglais> DonneStructureFlexionsVariantes() const;
  // A personal word carries its inflections with it.
  void MetsStructureFlexionsVariantes(std::shared_ptr<const StructureFlexionsVariantesAnglais> structure);

  ChaineN DonneLibelleCategorieForme() const override;
  ChaineN DonneAbreviationCategorie() const override;
  IdentificateurMot DonneIdentificateurMot() const;

  bool EstAcceptablePourTypeDico(eTypeDico type) const override;
  bool EstAcceptableSelonOptions(eTypeDico type, const OptionsRecherche& options) const override;
  PtrForme FusionneGroupeFormes(const Formes& groupe, Vue requete) const override;

  // Reads what belongs to the form, the word being stored apart; `cle` is the search key that led to the record.
  void LisFlux(FluxEntree& flux, Vue cle);

 private:
  ListeNosFlexions flexions_;
  DrapeauForme drapeaux_ = DrapeauForme::Aucun;
  std::uint8_t noVariante_ = 0;
  Varietes variete_ = Varietes::Toutes;
  // What only a form made outside the dictionary holds: a word of its own (a special form, a personal word, a copy
  // that changed its word), which its copies share until one changes it, and a personal word's inflections. One
  // pointer on each of the tens of thousands of forms the dictionary keeps.
  struct Propres {
    std::shared_ptr<const InfoMotDicoAnglais> mot;
    std::shared_ptr<const StructureFlexionsVariantesAnglais> structure;
  };
  Propres& DonnePropres();

  // Never null: a word of the dictionary, which outlives its forms, or the one in `propres_`.
  const InfoMotDicoAnglais* mot_;
  std::unique_ptr<Propres> propres_;
};

}  // namespace rdico

using rdico::InfoFormeDicoAnglais;
using rdico::InfoMotDicoAnglais;

// How forms travel. Copying one that belongs to the main dictionary costs no atomic operation.
using FormeDico = std::shared_ptr<const InfoFormeDicoAnglais>;
using ListeFormesDico = std::vector<FormeDico>;

// Null when the form is absent or not English.
FormeDico DonneInfoFormeDicoAnglais(rdico::PtrForme forme);

// The variety of the settings, whether or not spelling is corrected to it; all four when none is chosen.
Varietes DonneMasqueRegionsVarieteNationale();

// The label of the category, after "plural" or "pl." when `forme` (which may be null) is marked plural.
ChaineN DonneLibelleCategorieAvecNombre(Categorie categorie, FormeLibelle libelle, const InfoFormeDicoAnglais* forme);

// The dictionary form of a predefined word; null when the dictionary lacks it.
const FormeDico& DonneFormePredefinie(Mot mot);
// Its word number; one that no word has when the dictionary lacks it.
std::uint32_t DonneNoMotPredefini(Mot mot);

// Searches the main dictionary, which is opened on first use, and the personal ones. With rdico::AnalyseLexicale or
// rdico::AnalyseDePhrase the forms carry their bounds in `texte`.
ListeFormesDico ChercheFormes(Vue texte, const rdico::OptionsRecherche& options = {});
ListeFormesDico ChercheFormesPersonnelles(Vue mot, const rdico::OptionsRecherche& options = {});
// The canonical form and the headword of a word of the main dictionary; empty for an unknown number.
FormeDico DonneFormePourNoMot(std::uint32_t noMot);
ChaineN DonneMotPourNoMot(std::uint32_t noMot);

}  // namespace parlix
