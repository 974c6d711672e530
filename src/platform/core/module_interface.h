// The interface of a language module: the 41 operations that a host reaches through PreteParlix, in their fixed order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/language.h"
#include "platform/tools/string.h"

namespace sdd {
class FluxEntree;
}

namespace parlix {
using namespace sdd;

class AnalyseurAbs;
class ArborescenceGuide;
class CtrlCombiPub;
class DonneesDefinitions;
class EmplacementFichiers;
class Filtre;
class InterfaceAnalexImpl;
class JeuDeVariantes;
class RechercheGuidesPropositions;
class RecuperationForme;
class ReglagesMonolingues;
struct InfoMarque;

namespace dicophono {
class Syllabation;
class UtilitairePhonetique;
}  // namespace dicophono

namespace rdico {
class CompareInfoFormeDico;
class InfoFormeCanoniqueDicoPerso;
class InfoFormeDico;
class InfoFormeDicoPerso;
struct InfoFormeFlechieDicoPerso;
class InterfaceRechercheDico;
class RechercheDicoGlossairePourLangue;
class StructuresDicosPerso;
}  // namespace rdico

struct IdArticle {
  eLangue langue;
  int noArticle;
};

// What Cree... and Lis... return by plain pointer belongs to the caller; what Donne... returns lives in the module.
// A host calls Initialise first; to analyse text, it then calls PrechargeEnArrierePlan and ChargeDonnees.
class ParlixAbs {
 public:
  virtual ~ParlixAbs() = default;
  virtual void PrechargeEnArrierePlan() {}
  virtual void OperationNeutre2() {}
  virtual std::shared_ptr<rdico::CompareInfoFormeDico> CreeCompareInfoFormeDico(
      const rdico::CompareInfoFormeDico& modele) = 0;
  virtual InterfaceAnalexImpl* CreeInterfaceAnalex() = 0;
  virtual RecuperationForme* CreeRecuperationForme() = 0;
  virtual ReglagesMonolingues* CreeReglages() = 0;
  virtual ArborescenceGuide* DonneArborescenceGuide() = 0;
  virtual ChaineN AjusteTexteCategorie(const ChaineN& texte) = 0;
  virtual std::string DonneChemin() = 0;
  virtual CtrlCombiPub* DonneAssistantCombi() = 0;
  virtual EmplacementFichiers* DonneEmplacementFichiers() = 0;
  virtual ChaineN DonneNomVarieteNationale() = 0;
  virtual DonneesDefinitions* DonneDonneesDefinitions() = 0;
  virtual const rdico::InterfaceRechercheDico* DonneRechercheDicoGrimoire() = 0;
  virtual RechercheGuidesPropositions* DonneRechercheGuidesPropositions() = 0;
  virtual void OperationNeutre16() = 0;
  virtual void OperationNeutre17() = 0;
  virtual void CreeReglagesGlobaux() = 0;
  virtual dicophono::Syllabation* DonneSyllabation() = 0;
  virtual dicophono::UtilitairePhonetique* DonneUtilitairePhonetique() = 0;
  // Each fault found is also described on a line of `fautes`.
  virtual bool VerifieDonnees(std::string* fautes = nullptr) = 0;
  virtual void DechargeDonnees() = 0;
  virtual bool Initialise() = 0;
  virtual eLangue DonneLangue() = 0;
  virtual void DonneInfoMarque(InfoMarque& marque, std::uint16_t noMarque) = 0;
  virtual void OperationNeutre26() {}
  virtual AnalyseurAbs* CreeAnalyseur() = 0;
  virtual void GreffeFiltres() = 0;
  virtual std::shared_ptr<rdico::InfoFormeCanoniqueDicoPerso> CreeInfoFormeCanoniqueDicoPerso() = 0;
  virtual std::shared_ptr<rdico::InfoFormeDico> CreeInfoFormeDicoPourFormeFlechie(
      const rdico::InfoFormeCanoniqueDicoPerso& entree, Vue graphie, const rdico::InfoFormeFlechieDicoPerso* forme) = 0;
  virtual std::shared_ptr<rdico::InfoFormeDico> CreeInfoFormeDicoPourDicoPerso(
      const rdico::InfoFormeCanoniqueDicoPerso& entree, Vue graphie) = 0;
  virtual std::shared_ptr<rdico::InfoFormeDicoPerso> CreeInfoFormeDicoPerso() = 0;
  virtual rdico::RechercheDicoGlossairePourLangue* CreeRechercheDicoGlossaire() = 0;
  virtual IdArticle DonneArticleGuidePourFiltre(const Filtre* filtre) = 0;
  virtual ChaineN DonneTitreDefinition(Vue mot) = 0;
  virtual void* DonneAucunObjet() = 0;
  virtual void ChargeDonnees() = 0;
  virtual void RemplisStructuresDicosPerso(rdico::StructuresDicosPerso& structures) = 0;
  virtual JeuDeVariantes* LisJeuDeVariantes(FluxEntree& flux) = 0;
  virtual void OperationNeutre40() = 0;
};

// What VersionParlix answers in a module built against this interface.
inline constexpr std::int32_t kVersionParlix = 151327895;

}  // namespace parlix

// The two exports of a module.
extern "C" {
[[gnu::visibility("default")]] parlix::ParlixAbs* PreteParlix();
[[gnu::visibility("default")]] std::int32_t VersionParlix();
}
