// An English error or alert: everything that the host asks of it follows from its code.
#pragma once

#include "analysis/results/error_table.h"
#include "platform/core/results/error.h"
#include "rules/engine/message.h"

namespace parlix {

class ErrInfoEN final : public ErrInfoImpl {
 public:
  explicit ErrInfoEN(const Message& message, ChaineN lienDico = {}, std::string_view origine = {});
  std::unique_ptr<ErrInfoImpl> Clone() const override;

  CodeErreur DonneCode() const { return code_; }
  // The text of the finding, of which a spacing finding names the sign: "Space before “;”".
  void PreciseSigne(Vue texte);

  std::string_view DonneIdentificateur() const override;
  std::uint16_t NoErreur() const override;
  std::uint32_t Drapeaux() const override;
  eLangue DonneLangue() const override;
  ChaineN DonneSujet() const override;
  ChaineN DonneTexte() const override;
  ChaineN Description() const override;
  ChaineN TitreSousType() const override;

  ModuleErreur DonneModule() const override;
  bool EstActivay() const override;
  bool EstActivayPourStyle() const override;
  Reglage* DonneReglage() const override;
  std::set<const Filtre*> DonneFiltresStyle() const override;
  void AjouteFiltresLexique(std::set<const Filtre*>& filtres) const override;

  bool AClasseCorrection() const override;
  bool EstAjoutDico() const override;
  bool EstAlerteLexicale() const override;
  bool EstConvention() const override;
  bool EstDuGroupeConfusionsOuVerbe() const override;
  bool EstErreurDeVirguleSimple() const override;
  bool EstErreurEspace() const override;
  bool EstEspacement() const override;
  bool EstFamilier() const override;
  bool EstGrossier() const override;
  bool EstHorsAdjEtNomInconnus() const override;
  bool EstIncoherence() const override;
  bool EstMotInconnu() const override;
  bool EstNomPropreInconnu() const override;
  bool EstNomPropreInconnuPremiereFois() const override;
  bool EstStyleLexical() const override;
  bool EstTypeEspace() const override;
  bool EstTypographie() const override;
  int DonneTypeAlerteLexicale() const override;
  int DonneInfoComplementaire() const override { return 0; }
  bool EstCasNonTraiteA() const override { return false; }
  bool EstCasNonTraiteB() const override { return false; }
  bool EstCasNonTraiteC() const override { return false; }
  bool EstCasNonTraiteD() const override { return false; }
  bool EstInconnuDesDictionnaires() const override { return EstMotInconnu(); }

 private:
  const InfoCodeErreurEN& Info() const { return DonneInfoCodeErreur(code_); }

  CodeErreur code_;
  Regroupement regroupement_;
  SousTypeTypo sousType_;
};

// The sub-kind of a finding on any punctuation mark or paired sign, narrowed down to the sign itself.
SousTypeTypo PreciseTypeSigne(SousTypeTypo sousType, Vue signe);

}  // namespace parlix
