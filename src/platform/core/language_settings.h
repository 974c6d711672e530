// What the host may ask of the settings of any one language.
#pragma once

#include "platform/core/language.h"
#include "platform/tools/settings.h"

namespace parlix {
using namespace sdd;

// The host's panels, as errors, filters and buttons name the one that holds their settings.
enum class SortePanneau : int {
  Aucun = 0,
  Langue = 1,
  General = 2,
  Niveaux = 5,
  Confusions = 6,
  Majuscules = 7,
  Ponctuation = 8,
  Espacements = 9,
  Typographie = 10,
  Formats = 11,
};

enum class RegionHote : int { EtatsUnis = 0, RoyaumeUni = 1, Commonwealth = 2, Canada = 3 };

class ReglagesMonolingues : public Reglages {
 public:
  // The bits of the profile node.
  static constexpr int kProfilFrancophone = 2;
  static constexpr int kProfilAnglophone = 4;

  enum class PanneauHote {
    General,
    Langue,
    Niveaux,
    Confusions,
    Majuscules,
    Ponctuation,
    StylePhrases,
    StyleMots,
    Typographie,
    Espacements,
    Formats,
  };

  // Hangs one of the language's panels under a root of the host's.
  void MetsSousRacinePanneau(Reglage& racine, PanneauHote panneau) {
    MetsSousRacine(racine, DonnePanneauPour(panneau));
  }

  // Mends the settings that the change of this one contradicts.
  virtual void TraiteChangementReglage(const Reglage& reglage) = 0;
  virtual void MetsVarieteSelonRegion(RegionHote region) = 0;
  // A copy has the same values, and none of the grafted nodes.
  virtual std::unique_ptr<ReglagesMonolingues> DupliqueAvecCorrespondance(Correspondance& noeuds) const = 0;
  virtual std::unique_ptr<ReglagesMonolingues> Duplique() const = 0;
  virtual bool EstVarieteIndeterminee() const = 0;
  virtual eLangue DonneLangue() const = 0;
  virtual Reglage* DonneRacinePanneau(SortePanneau sorte) const = 0;
  virtual void DonneQuestionsInitiales(std::vector<Reglage*>& questions) const = 0;
  virtual ChaineN DonneSymboleMonetaire() const = 0;
  // 0 when long sentences are not flagged.
  virtual int DonneSeuilPhrasesLongues() const = 0;
  // Grafted nodes stay the host's; the profile node must outlive the settings' use.
  virtual void AjouteReglageEspacements(Reglage& reglage) = 0;
  virtual void InsereReglageProfil(Reglage& reglage) = 0;

  virtual void InitialiseValeursReglages() = 0;
  // Of the panel with this root, or of all. Several defaults follow the variety, the writing skill or the profile.
  virtual void MetsValeursParDefaut(const Reglage* racine = nullptr) = 0;
  virtual void MetsValeursAleatoires() = 0;
  virtual void MetsPrereglageMaximal() = 0;
  virtual void MetsPrereglageModere() = 0;
  virtual void MetsPrereglageStandard() = 0;
  virtual void MetsPrereglageReduit(int mode) = 0;
  virtual void MetsPrereglageSansAlertes() = 0;
  virtual void MetsPrereglageSansRegionalismes() = 0;
  virtual void DesactiveAlertes() = 0;
  virtual void DesactiveTypographie() = 0;
  virtual void ActiveTypographie() = 0;
  virtual void MetsVarieteCanadienne() = 0;
  virtual void MetsVarieteNationale(int variete) = 0;
  virtual void MetsVarieteNationaleCorrigee(int variete) = 0;
  // Proposes an answer to the first-use questionnaire; -1 proposes none.
  virtual void MetsReponseVarieteNationale(int variete) = 0;
  virtual void AppliqueQuestionnaire() = 0;

 private:
  virtual int DonnePanneauPour(PanneauHote panneau) const = 0;
};

}  // namespace parlix
