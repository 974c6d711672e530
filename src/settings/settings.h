// The English settings. Checks read the process-wide ones by name: ReglagesCourants().VirgSerielle().
#pragma once

#include "platform/core/language_settings.h"
#include "settings/keys.h"

namespace parlix {

// One tree of nodes with typed access on top. Each accessor has the name of its key and reads the
// node afresh, so a change is seen at the next call. Values live in the nodes as ints, and the
// enum types are put on only when reading.
class ReglagesEN final : public ReglagesMonolingues {
 public:
  // Positions in the tree, in the order in which the panels are built, so they must match
  // arbre::DonnePanneaux(). The questionnaire is 9, between Formats and StyleMots.
  enum Panneau {
    kPanneauGeneral,
    kPanneauLangue,
    kPanneauNiveaux,
    kPanneauConfusions,
    kPanneauMajuscules,
    kPanneauPonctuation,
    kPanneauTypographie,
    kPanneauEspacements,
    kPanneauFormats,
    kPanneauQuestionnaire,
    kPanneauStyleMots,
    kPanneauStylePhrases,
  };

  ReglagesEN();

  // Not checked: a key whose row is missing from the panels would dereference null. The method is
  // const, yet the node it returns can be changed, as only the table is const.
  Reglage& Noeud(Cle cle) const { return *noeuds_[static_cast<int>(cle)]; }
  template <class T = int>
  T Lis(Cle cle) const {
    // A plain cast with no range check, so a stored number outside the enum passes through. For
    // bool, anything but 0 is true.
    return static_cast<T>(Noeud(cle).ValeurEntier());
  }
  // Takes an enumerator, a bool or an int. The type is not checked against the key, so the caller
  // must pair them rightly.
  template <class T>
  void Mets(Cle cle, T valeur) {
    Noeud(cle).MetsValeur(static_cast<int>(valeur));
  }

  // Panel 0: General.
  bool Hiatus() const { return Lis<bool>(Cle::Hiatus); }
  // False by default, but both the maximal and the moderate preset turn it on.
  bool AlerteIdentAlphanum() const { return Lis<bool>(Cle::AlerteIdentAlphanum); }
  bool CorrigerPossessifNPSing() const { return Lis<bool>(Cle::CorrigerPossessifNPSing); }
  FormeClitique FormeClitPossNPSing() const { return Lis<FormeClitique>(Cle::FormeClitPossNPSing); }
  bool CorrigerWhoWhom() const { return Lis<bool>(Cle::CorrigerWhoWhom); }

  // Panel 1: Langue.
  HabileteAuteur Habilete() const { return Lis<HabileteAuteur>(Cle::Habilete); }
  // Can be Indeterminee, so a check that branches on the variety needs an answer for that too.
  VarieteNationale Variete() const { return Lis<VarieteNationale>(Cle::Variete); }
  bool CorrigerVariete() const { return Lis<bool>(Cle::CorrigerVariete); }
  bool AlerterRegionalismes() const { return Lis<bool>(Cle::AlerterRegionalismes); }
  Sensibilite AlerterCanadianisms() const { return Lis<Sensibilite>(Cle::AlerterCanadianisms); }
  Sensibilite AlerterAmericanisms() const { return Lis<Sensibilite>(Cle::AlerterAmericanisms); }
  Sensibilite AlerterBritishisms() const { return Lis<Sensibilite>(Cle::AlerterBritishisms); }
  // Has no variety of its own: the default is Min, and the moderate preset can only lower it.
  Sensibilite AlerterOtherisms() const { return Lis<Sensibilite>(Cle::AlerterOtherisms); }

  // Panel 2: Niveaux.
  bool AlerterNiveauxDeLangue() const { return Lis<bool>(Cle::AlerterNiveauxDeLangue); }
  Sensibilite AlerterFamiliers() const { return Lis<Sensibilite>(Cle::AlerterFamiliers); }
  Sensibilite AlerterArgotiques() const { return Lis<Sensibilite>(Cle::AlerterArgotiques); }
  Sensibilite AlerterLitteraires() const { return Lis<Sensibilite>(Cle::AlerterLitteraires); }
  Sensibilite AlerterArchaiques() const { return Lis<Sensibilite>(Cle::AlerterArchaiques); }
  bool AlerterOffensants() const { return Lis<bool>(Cle::AlerterOffensants); }
  Sensibilite AlerterDiffamatoire() const { return Lis<Sensibilite>(Cle::AlerterDiffamatoire); }
  Sensibilite AlerterInjurieux() const { return Lis<Sensibilite>(Cle::AlerterInjurieux); }
  Sensibilite AlerterVulgaires() const { return Lis<Sensibilite>(Cle::AlerterVulgaires); }
  Sensibilite AlerterImpoli() const { return Lis<Sensibilite>(Cle::AlerterImpoli); }

  // Panel 3: Confusions.
  Sensibilite FauxAmisFrEn() const { return Lis<Sensibilite>(Cle::FauxAmisFrEn); }
  bool PleonasmesDansLangue() const { return Lis<bool>(Cle::PleonasmesDansLangue); }
  Sensibilite Pleonasmes() const { return Lis<Sensibilite>(Cle::Pleonasmes); }

  // Panel 4: Majuscules.
  bool AlerterMotsInconnus() const { return Lis<bool>(Cle::AlerterMotsInconnus); }
  // No preset turns this on, nor AlerterMajusculesFacultatives: their default is false, and a
  // preset that covers them puts that back.
  bool AlerterMotsInconnusEnMajusculePremiereFois() const {
    return Lis<bool>(Cle::AlerterMotsInconnusEnMajusculePremiereFois);
  }
  bool AlerterMajusculesFacultatives() const { return Lis<bool>(Cle::AlerterMajusculesFacultatives); }
  bool CasseTitre() const { return Lis<bool>(Cle::CasseTitre); }
  bool MajInhabituelles() const { return Lis<bool>(Cle::MajInhabituelles); }

  // Panel 5: Ponctuation.
  bool VirgElemIncident() const { return Lis<bool>(Cle::VirgElemIncident); }
  bool VirgPropIndepLieesParConj() const { return Lis<bool>(Cle::VirgPropIndepLieesParConj); }
  VirguleSerielle VirgSerielle() const { return Lis<VirguleSerielle>(Cle::VirgSerielle); }
  // Runs against its neighbours: true is the lenient value, so the maximal preset sets it to
  // false.
  bool TolereApostrNonVirgSurInterj() const { return Lis<bool>(Cle::TolereApostrNonVirgSurInterj); }
  bool VirgApresEtc() const { return Lis<bool>(Cle::VirgApresEtc); }
  bool AjoutPointFinPhrase() const { return Lis<bool>(Cle::AjoutPointFinPhrase); }
  // Turning the alerts off clears this and leaves OrdreGuillemetPoint() as it was, so that value
  // alone does not tell whether the check is on.
  bool PositionGuillemet() const { return Lis<bool>(Cle::PositionGuillemet); }
  PlacePoint OrdreGuillemetPoint() const { return Lis<PlacePoint>(Cle::OrdreGuillemetPoint); }

  // Panel 6: Typographie.
  bool CorrigerApostrophe() const { return Lis<bool>(Cle::CorrigerApostrophe); }
  bool GuillemetsCourbes() const { return Lis<bool>(Cle::GuillemetsCourbes); }
  bool GuillemetsImbriquays() const { return Lis<bool>(Cle::GuillemetsImbriquays); }
  OrdreGuillemets TypeDeGuillemets1erNiv() const { return Lis<OrdreGuillemets>(Cle::TypeDeGuillemets1erNiv); }
  bool CorrigerTirets() const { return Lis<bool>(Cle::CorrigerTirets); }
  // The default here is Cadratin for every variety; only TiretIncident() and TiretSeparateur()
  // have a dash that changes with it.
  TypeTiret TiretListe() const { return Lis<TypeTiret>(Cle::TiretListe); }
  TypeEspace TiretListeEspApr() const { return Lis<TypeEspace>(Cle::TiretListeEspApr); }
  TypeTiret TiretIncident() const { return Lis<TypeTiret>(Cle::TiretIncident); }
  TypeEspace TiretIncidentEsp() const { return Lis<TypeEspace>(Cle::TiretIncidentEsp); }
  TypeTiret TiretSeparateur() const { return Lis<TypeTiret>(Cle::TiretSeparateur); }
  TypeEspace TiretSeparateurEsp() const { return Lis<TypeEspace>(Cle::TiretSeparateurEsp); }
  TypeTiret TiretIntervalle() const { return Lis<TypeTiret>(Cle::TiretIntervalle); }
  TypeTiret TiretAuteur() const { return Lis<TypeTiret>(Cle::TiretAuteur); }
  bool CorrigerPointsSuspension() const { return Lis<bool>(Cle::CorrigerPointsSuspension); }
  // Caractere by default, yet ActiveTypographie() gives AvecInsecables unless the variety is
  // British.
  FormePointsSuspension TypeDePointsSuspension() const {
    return Lis<FormePointsSuspension>(Cle::TypeDePointsSuspension);
  }
  bool CorrigerParentheses() const { return Lis<bool>(Cle::CorrigerParentheses); }
  FormeParentheseImbriquee TypeDeParentheseImbriquee() const {
    return Lis<FormeParentheseImbriquee>(Cle::TypeDeParentheseImbriquee);
  }

  // Panel 7: Espacements.
  bool CorrigerEspacesSignes() const { return Lis<bool>(Cle::CorrigerEspacesSignes); }
  TypeEspace EspaceAvantPointsSuspension() const { return Lis<TypeEspace>(Cle::EspaceAvantPointsSuspension); }
  TypeEspace EspaceAvantPourcentage() const { return Lis<TypeEspace>(Cle::EspaceAvantPourcentage); }
  TypeEspace EspaceApresSymboleDevise() const { return Lis<TypeEspace>(Cle::EspaceApresSymboleDevise); }
  TypeEspace EspaceAvantUnitesDeMesure() const { return Lis<TypeEspace>(Cle::EspaceAvantUnitesDeMesure); }
  TypeEspace EspaceAvantDegreCelsius() const { return Lis<TypeEspace>(Cle::EspaceAvantDegreCelsius); }
  TypeEspace EspaceAvantNomNumeral() const { return Lis<TypeEspace>(Cle::EspaceAvantNomNumeral); }
  // AuChoix is the default here, and it is not Aucune: a reader must treat it as a case apart.
  TypeEspace EspaceNumSuiviDUnNom() const { return Lis<TypeEspace>(Cle::EspaceNumSuiviDUnNom); }
  TypeEspace EspaceJourMois() const { return Lis<TypeEspace>(Cle::EspaceJourMois); }
  TypeEspace EspaceMoisAnnee() const { return Lis<TypeEspace>(Cle::EspaceMoisAnnee); }
  TypeEspace EspaceAnneeEre() const { return Lis<TypeEspace>(Cle::EspaceAnneeEre); }
  TypeEspace EspaceApposNum() const { return Lis<TypeEspace>(Cle::EspaceApposNum); }
  TypeEspace EspaceApposIdent() const { return Lis<TypeEspace>(Cle::EspaceApposIdent); }
  TypeEspace EspaceNPChiffreRomain() const { return Lis<TypeEspace>(Cle::EspaceNPChiffreRomain); }
  TypeEspace EspaceMmeNP() const { return Lis<TypeEspace>(Cle::EspaceMmeNP); }
  TypeEspace EspacePrenomNom() const { return Lis<TypeEspace>(Cle::EspacePrenomNom); }
  // ActiveTypographie() makes this Insecable for Americaine and Aucune for the rest, while the
  // plain default is Aucune throughout.
  TypeEspace EspaceEntreGuillemets() const { return Lis<TypeEspace>(Cle::EspaceEntreGuillemets); }
  TypeEspace EspaceApresPointFinal() const { return Lis<TypeEspace>(Cle::EspaceApresPointFinal); }
  bool CorrigerEspacesSuperflues() const { return Lis<bool>(Cle::CorrigerEspacesSuperflues); }

  // Panel 8: Formats.
  bool CorrigerHeures() const { return Lis<bool>(Cle::CorrigerHeures); }
  TypeEspace EspHeures() const { return Lis<TypeEspace>(Cle::EspHeures); }
  SeparateurHeures SepHeures() const { return Lis<SeparateurHeures>(Cle::SepHeures); }
  bool Heures24() const { return Lis<bool>(Cle::Heures24); }
  bool NombresSeparateurs() const { return Lis<bool>(Cle::NombresSeparateurs); }
  // Kept apart from NombresDecimales() by TraiteChangementReglage(): once that has handled a
  // change to either one, the two are not both commas or both points.
  SeparateurTriades NombresTriades() const { return Lis<SeparateurTriades>(Cle::NombresTriades); }
  SeparateurDecimal NombresDecimales() const { return Lis<SeparateurDecimal>(Cle::NombresDecimales); }
  bool NombresTriades4Chiffres() const { return Lis<bool>(Cle::NombresTriades4Chiffres); }
  bool NombresTriadesFraction() const { return Lis<bool>(Cle::NombresTriadesFraction); }
  // DesactiveTypographie() puts AuChoix here, where the default is Fine.
  TypeEspace NombresEspace() const { return Lis<TypeEspace>(Cle::NombresEspace); }
  bool CorrigerAdresses() const { return Lis<bool>(Cle::CorrigerAdresses); }
  // By default Accepter while no variety is chosen, Exiger for Canadienne and Refuser for the
  // others.
  Exigence AlerterEspaceDoubleCodePostal() const { return Lis<Exigence>(Cle::AlerterEspaceDoubleCodePostal); }
  Exigence VirgRueVille() const { return Lis<Exigence>(Cle::VirgRueVille); }
  SeparateurUnite SeparateurNoUnitay() const { return Lis<SeparateurUnite>(Cle::SeparateurNoUnitay); }
  bool EspInsecDansNoDeTel() const { return Lis<bool>(Cle::EspInsecDansNoDeTel); }
  bool DecennieAbregee() const { return Lis<bool>(Cle::DecennieAbregee); }
  // DesactiveTypographie() writes Accepter, as an Exigence has no false to turn it off with.
  Exigence ApostrDevantDecennie() const { return Lis<Exigence>(Cle::ApostrDevantDecennie); }

  // Panel 10: StyleMots.
  bool StylePleonasmes() const { return Lis<bool>(Cle::StylePleonasmes); }
  bool StyleNiveaux() const { return Lis<bool>(Cle::StyleNiveaux); }
  bool StyleOffensants() const { return Lis<bool>(Cle::StyleOffensants); }
  // Separate from AlerterRegionalismes(): turning the alerts off does not change this.
  bool StyleRegionalismes() const { return Lis<bool>(Cle::StyleRegionalismes); }
  // None of the style settings is covered by a preset's tables; InitialiseValeursReglages() is
  // what resets them.
  bool StyleVerbesTernes() const { return Lis<bool>(Cle::StyleVerbesTernes); }
  Sensibilite StyleVerbesTernesEmpan() const { return Lis<Sensibilite>(Cle::StyleVerbesTernesEmpan); }
  bool StyleVerbesTernesVerbeEtre() const { return Lis<bool>(Cle::StyleVerbesTernesVerbeEtre); }

  // Panel 11: StylePhrases.
  bool StylePhrasesLongues() const { return Lis<bool>(Cle::StylePhrasesLongues); }
  // Meaningful only while StylePhrasesLongues() is on. DonneSeuilPhrasesLongues() joins the two:
  // it returns 0 when the check is off, and 35 with the first values.
  int StylePhrasesLonguesNbMots() const { return Lis<int>(Cle::StylePhrasesLonguesNbMots); }
  bool StyleCascades() const { return Lis<bool>(Cle::StyleCascades); }
  bool StylePassives() const { return Lis<bool>(Cle::StylePassives); }
  Sensibilite StylePassivesEmpan() const { return Lis<Sensibilite>(Cle::StylePassivesEmpan); }
  bool StyleImpersonnelles() const { return Lis<bool>(Cle::StyleImpersonnelles); }
  Sensibilite StyleImpersonnellesEmpan() const { return Lis<Sensibilite>(Cle::StyleImpersonnellesEmpan); }
  bool StyleVerbeAbsent() const { return Lis<bool>(Cle::StyleVerbeAbsent); }
  Sensibilite StyleVerbeAbsentEmpan() const { return Lis<Sensibilite>(Cle::StyleVerbeAbsentEmpan); }

  // These read the variety whether or not spelling is corrected to it; see VarieteNationaleEnVigueur.
  bool EstVarieteBritannique() const {
    // Oxford counts as British for each rule that asks this; only code that looks at Variete()
    // itself can tell the two apart.
    return Variete() == VarieteNationale::Britannique || Variete() == VarieteNationale::Oxford;
  }
  // True for Indeterminee as well, so it does not mean Canadian or American.
  bool EstVarieteNonBritannique() const { return !EstVarieteBritannique(); }

  // The two bits of the author's profile, which the host may graft: a French speaker, and a native English speaker.
  bool AOption2() const { return profil_ && (profil_->ValeurEntier() & kProfilFrancophone); }
  // False until InsereReglageProfil() has been called. The two bits are tested separately, so both
  // can be true, or neither.
  bool AOption4() const { return profil_ && (profil_->ValeurEntier() & kProfilAnglophone); }

  // May itself change the other number setting, so code that holds either value should read it
  // again afterwards.
  void TraiteChangementReglage(const Reglage& reglage) override;
  void MetsVarieteSelonRegion(RegionHote region) override;
  // `noeuds` is replaced, not added to; Duplique() does the same work and throws that result away.
  std::unique_ptr<ReglagesMonolingues> DupliqueAvecCorrespondance(Correspondance& noeuds) const override;
  std::unique_ptr<ReglagesMonolingues> Duplique() const override;
  bool EstVarieteIndeterminee() const override;
  eLangue DonneLangue() const override;
  // Null for a kind of panel that its table lacks, such as the style panels, so callers must test
  // the result.
  Reglage* DonneRacinePanneau(SortePanneau sorte) const override;
  void DonneQuestionsInitiales(std::vector<Reglage*>& questions) const override;
  ChaineN DonneSymboleMonetaire() const override;
  int DonneSeuilPhrasesLongues() const override;
  void AjouteReglageEspacements(Reglage& reglage) override;
  void InsereReglageProfil(Reglage& reglage) override;

  void InitialiseValeursReglages() override;
  void MetsValeursParDefaut(const Reglage* racine = nullptr) override;
  void MetsValeursAleatoires() override;
  void MetsPrereglageMaximal() override;
  void MetsPrereglageModere() override;
  void MetsPrereglageStandard() override;
  // Mode 1 corrects the variety and checks PositionGuillemet, 2 corrects the variety only, and any
  // other number does neither.
  void MetsPrereglageReduit(int mode) override;
  void MetsPrereglageSansAlertes() override;
  void MetsPrereglageSansRegionalismes() override;
  void DesactiveAlertes() override;
  void DesactiveTypographie() override;
  void ActiveTypographie() override;
  void MetsVarieteCanadienne() override;
  void MetsVarieteNationale(int variete) override;
  // Differs from MetsVarieteNationale() in turning CorrigerVariete on, without which
  // VarieteNationaleEnVigueur() would ignore the new variety.
  void MetsVarieteNationaleCorrigee(int variete) override;
  void MetsReponseVarieteNationale(int variete) override;
  // Leaves CorrigerVariete as it was, and with it whether spelling follows the answer.
  void AppliqueQuestionnaire() override;

 private:
  class Constructeur;
  int DonnePanneauPour(PanneauHote panneau) const override;

  // Indexed by Cle and filled while the panels are built; the nodes are not owned through it.
  Reglage* noeuds_[kNbClesReglages] = {};
  // This and the next are the answer nodes of the questionnaire, not the settings themselves; they
  // are found once, in the constructor.
  Reglage* reponseVariete_ = nullptr;
  Reglage* reponseHabilete_ = nullptr;
  // Null for as long as no profile has been grafted, which AOption2() and AOption4() test first.
  const Reglage* profil_ = nullptr;
};

// Null until InitialiseReglagesGlobaux has run, which is safe from any thread and does nothing twice.
extern ReglagesEN* gReglagesEN;
void InitialiseReglagesGlobaux();

// *gReglagesEN, made on first use.
ReglagesEN& ReglagesCourants();

// The variety that spelling is corrected to; Indeterminee when that correction is off.
inline VarieteNationale VarieteNationaleEnVigueur(const ReglagesEN& reglages = ReglagesCourants()) {
  // After the standard preset CorrigerVariete is false, so this gives Indeterminee while Variete()
  // still gives Canadienne.
  return reglages.CorrigerVariete() ? reglages.Variete() : VarieteNationale::Indeterminee;
}

}  // namespace parlix
