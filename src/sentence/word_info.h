// The English word information: a copy of what the host may ask about a node once the reading is gone.
#pragma once

#include "dictionary/flags.h"
#include "dictionary/variants.h"
#include "platform/core/results/word_info.h"
#include "sentence/node.h"

namespace parlix {

// Holds two identities, one for each side of a correction, and the flags read from the node.
// Methods with an "original" parameter choose the side through Cote; those without it answer for
// the corrected word.
class InfoMotEN final : public InfoMot {
 public:
  // Call it after the view marks have been made: they leave their style marks on the node.
  explicit InfoMotEN(const NoeudEN* noeud);

  // Copying through the type itself loses nothing, as the class is final.
  std::unique_ptr<InfoMot> Clone() const override { return std::make_unique<InfoMotEN>(*this); }
  bool EstEgal(const InfoMot& autre) const override;

  eLangue DonneLangue() const override { return eLangue::Anglais; }
  eCategGrossiere DonneCategGrossiere() const override { return corrige_.classe; }
  IdentMot DonneIdentMot(bool original) const override { return Cote(original).ident; }
  bool EstAnalyse() const override { return traits_.analyse; }
  bool EstMotDuDictionnaire() const override;
  bool EstDansDicoPerso() const override;
  bool EstGuillemet() const override { return traits_.guillemet; }
  bool EstDansDiscoursDirect() const override { return traits_.discoursDirect; }
  ChaineN DonneDescription(Vue mot) const override;
  std::vector<ChaineN> DonneLanguesOrigine(bool original) const override;

  void AjouteFiltres(bool selonTexte, std::vector<const Filtre*>& filtres) const override;
  std::optional<MotPourLumexMots> CreeMotPourLumexMots(bool original) const override;
  std::uint32_t DonneCleRegroupement(bool original) const override;
  int DonneNiveauStyle() const override;
  bool AMarqueStyleA() const override { return AStyle(DrapeauNoeud::StyleA); }
  bool AMarqueStyleB() const override { return AStyle(DrapeauNoeud::StyleB); }
  bool AMarqueStyleC() const override { return AStyle(DrapeauNoeud::StyleC); }
  bool AMarqueStyleF() const override { return AStyle(DrapeauNoeud::StyleF); }
  bool AMarqueStyleG() const override { return AStyle(DrapeauNoeud::StyleG); }

  // Gives the identity of the word itself, whereas DonneClesRepetition widens it to the families
  // of the word.
  IdentMot DonneCleRepetition(bool original) const override { return DonneIdentMot(original); }
  std::set<IdentMot> DonneClesRepetition(bool original) const override;

  std::vector<const Variante*> DonneVariantes(bool original) const override;
  std::optional<ChaineN> DonneTexteVariante(const Variante& variante) const override;

 private:
  // What is known of the word on one side of a correction.
  struct Identite {
    IdentMot ident;
    Tag tag{};
    Categorie categ{};
    eCategGrossiere classe{};

    // Compares every field, so a field added here takes part in EstEgal without further work.
    bool operator==(const Identite&) const = default;
  };

  // The constructor fills this with designated initializers, which must follow the order of
  // declaration: a field moved here has to move there too.
  struct Traits {
    bool analyse = false;
    bool dansLeTexte = false;  // false for a word that a correction inserted
    bool guillemet = false;
    bool parenthese = false;
    bool decennie = false;
    bool discoursDirect = false;
    // The bits of DrapeauNoeud for StyleA to StyleG; other flags of the node are not copied.
    std::uint32_t styles = 0;
    // The same test made twice, with selonTexte false here and true for the next field.
    // AjouteFiltres picks one of the two masks.
    Varietes varietesDuMot{};
    Varietes varietesDuTexte{};

    bool operator==(const Traits&) const = default;
  };

  static Identite IdentiteDe(const NoeudEN& noeud);
  // Returns a reference into this object, not a copy.
  const Identite& Cote(bool original) const { return original ? original_ : corrige_; }
  bool AStyle(DrapeauNoeud style) const { return (traits_.styles & static_cast<std::uint32_t>(style)) != 0; }
  const Filtre* DonneFiltreCategorie() const;

  Identite corrige_;
  // Same as corrige_ unless the node was corrected, and even then if the token was a presumed word
  // replaced by a known one.
  Identite original_;
  Traits traits_;
  // Read by DonneTexteVariante to show a verb variant in the inflection that the word has in the
  // sentence.
  Flexion flexion_ = Flexion::Base;
  // Filled once by the constructor. DonneVariantes hands out pointers to these elements, so
  // changing the vector later would invalidate them.
  std::vector<VarianteAvecRole> variantes_;
};

}  // namespace parlix
