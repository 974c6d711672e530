#include "module/parlix_en.h"

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "analysis/analyser.h"
#include "analysis/models/parser.h"
#include "analysis/models/tagger.h"
#include "analysis/results/result.h"
#include "dictionary/collocation_data.h"
#include "dictionary/definitions.h"
#include "dictionary/false_friends.h"
#include "dictionary/inflections.h"
#include "dictionary/pages/collocation_groups.h"
#include "dictionary/pages/marks.h"
#include "dictionary/queries/query_interface.h"
#include "dictionary/rare_words.h"
#include "dictionary/search/dictionary_search.h"
#include "dictionary/search/recovery.h"
#include "dictionary/senses.h"
#include "dictionary/synonyms.h"
#include "dictionary/variants.h"
#include "guides/guide_tree.h"
#include "module/data_check.h"
#include "personal/records.h"
#include "personal/structures.h"
#include "phonetics/phonetics.h"
#include "platform/core/data_files.h"
#include "platform/core/language_model.h"
#include "platform/core/skipped_data.h"
#include "platform/tools/concurrency.h"
#include "platform/tools/file_check.h"
#include "platform/tools/system.h"
#include "rules/engine/rule_file.h"
#include "settings/catalogue.h"
#include "settings/settings.h"
#include "typography/views/filters.h"

namespace parlix {
namespace {

// For as long as the loading lasts, and only then: a reader opened afterwards walks its file.
class ConfianceDuChargement {
 public:
  explicit ConfianceDuChargement(bool confiance) {
    if (confiance) ConfieParcours(DonneDossierDonnees());
  }
  ConfianceDuChargement(const ConfianceDuChargement&) = delete;
  ConfianceDuChargement& operator=(const ConfianceDuChargement&) = delete;
  ~ConfianceDuChargement() { ConfieParcours({}); }
};

class ParlixEN final : public ParlixAbs {
 public:
  // Life cycle.

  bool Initialise() override {
    ChargeCataloguesEN();
    InitialiseReglagesGlobaux();
    return true;
  }

  void PrechargeEnArrierePlan() override {
    parseurDemanday_ = true;
    travaux_.AjouteOperationBloc([] { CreeParseurMalt(); });
  }

  // After an unloading, a host that asked for the parser once gets it back with the rest, not readings without trees.
  void ChargeDonnees() override {
    // Where this code walked every file that it opens in the state that they have, it leaves the walks out.
    const ParcoursDesDonnees parcours(DonneEtatFichier(CheminDuCode(reinterpret_cast<const void*>(&DonneParlixEN))));
    const ConfianceDuChargement confiance(parcours.SontConnus());
    if (parseurARefaire_.exchange(false)) travaux_.AjouteOperationBloc([] { CreeParseurMalt(); });
    travaux_.AjouteOperationBloc([] { OuvreModelesDeLangue(); });
    // Every reader walks the whole of its file before anything reads it in place; these need nothing from one
    // another, so they walk at the same time. The dictionary is the first thing an analysis looks up.
    travaux_.AjouteOperationBloc([] { ChargeDonneesAnalyse(); });
    travaux_.AjouteOperationBloc([] { PreteRechercheDicoGrimoire(); });
    try {
      ChargeReglesCorrection(&travaux_);
    } catch (...) {
      travaux_.AttendreLaFinDesOperations();
      throw;
    }
    travaux_.AttendreLaFinDesOperations();
    parcours.Retiens();
#if defined(__GLIBC__)
    // What loading let go (the rules' test trees, once laid out flat) lies among what stays, and the heap gives whole
    // pages back only when asked: otherwise they stay resident while the analysers' threads take new ones. Asking
    // takes longer than a one-line text, so it is done beside the analysis.
    travaux_.AjouteOperationBloc([] { malloc_trim(0); });
#endif
  }

  void DechargeDonnees() override {
    travaux_.AttendreLaFinDesOperations();
    LibereCtrlCombiPub();
    DechargeDonneesAnalyse();
    DetruisErrInfoIncoherence();
    parseurARefaire_ = parseurDemanday_.load();
    const StVerrouilleDMutex verrou(verrouGuides_);
    rechercheGuides_.reset();
  }

  // The check of start-up, then every reader that a command opens: what this passes starts, and what start-up refuses
  // fails this too.
  bool VerifieDonnees(std::string* fautes) override {
    std::vector<std::string> trouvees = DonneFautesFichiersDonnees(Depuis::Tout);
    if (trouvees.empty()) {
      if (std::string faute = OuvreToutesLesDonnees(); !faute.empty()) trouvees.push_back(std::move(faute));
    }
    for (const std::string& faute : trouvees) {
      if (fautes) *fautes += faute + '\n';
    }
    return trouvees.empty();
  }

  // Language, folders, settings and guides.

  eLangue DonneLangue() override { return eLangue::Anglais; }
  EmplacementFichiers* DonneEmplacementFichiers() override { return DonneEmplacementFichiersEN(); }
  std::string DonneChemin() override { return DonneEmplacementFichiers()->DonneCheminDeBaseDesGuides(); }
  ReglagesMonolingues* CreeReglages() override { return new ReglagesEN; }
  void CreeReglagesGlobaux() override { InitialiseReglagesGlobaux(); }

  ChaineN DonneNomVarieteNationale() override {
    switch (ReglagesCourants().Variete()) {
      case VarieteNationale::Canadienne:
        return u"canada";
      case VarieteNationale::Britannique:
        return u"uk";
      case VarieteNationale::Oxford:
        return u"oxford";
      default:
        return u"usa";
    }
  }

  ArborescenceGuide* DonneArborescenceGuide() override { return DonneArborescenceGuideEN(); }

  RechercheGuidesPropositions* DonneRechercheGuidesPropositions() override {
    const StVerrouilleDMutex verrou(verrouGuides_);
    if (!rechercheGuides_) {
      rechercheGuides_ = std::make_unique<RechercheGuidesPropositions>(
          *DonneArborescenceGuide(), CheminDonnees(kNomGuideAutomatePropALaFrappeAnglais));
    }
    return rechercheGuides_.get();
  }

  // Correction.

  AnalyseurAbs* CreeAnalyseur() override {
    auto analyseur = std::make_unique<AnalyseurEN>();
    analyseur->Prepare();
    return analyseur.release();
  }

  void GreffeFiltres() override { GreffeFiltresEN(); }
  IdArticle DonneArticleGuidePourFiltre(const Filtre* filtre) override { return DonneIdArticleFiltre(filtre); }

  // Dictionary search.

  std::shared_ptr<rdico::CompareInfoFormeDico> CreeCompareInfoFormeDico(
      const rdico::CompareInfoFormeDico& modele) override {
    return std::make_shared<rdico::CompareInfoFormeDicoAnglais>(modele.DonneRequete());
  }
  RecuperationForme* CreeRecuperationForme() override { return new RecuperationFormeAnglais; }
  const rdico::InterfaceRechercheDico* DonneRechercheDicoGrimoire() override { return &PreteRechercheDicoGrimoire(); }
  rdico::RechercheDicoGlossairePourLangue* CreeRechercheDicoGlossaire() override {
    return new rdico::RechercheDicoGlossairePourLangueEN;
  }
  InterfaceAnalexImpl* CreeInterfaceAnalex() override { return new InterfaceAnalexEN; }

  // Dictionary pages.

  ChaineN AjusteTexteCategorie(const ChaineN& texte) override { return texte; }
  ChaineN DonneTitreDefinition(Vue mot) override { return Joins({u"◊ definition of “", mot, u"”."}); }
  DonneesDefinitions* DonneDonneesDefinitions() override { return &PreteDonneesDefinitionsAnglaises(); }
  void DonneInfoMarque(InfoMarque& marque, std::uint16_t noMarque) override {
    RemplisMarqueEN(Marque{noMarque}, marque);
  }
  CtrlCombiPub* DonneAssistantCombi() override { return &DonneCtrlCombiPub(); }
  JeuDeVariantes* LisJeuDeVariantes(FluxEntree& flux) override { return LisJeuDeVariantesEN(flux).release(); }

  // Phonetics.

  dicophono::Syllabation* DonneSyllabation() override { return dicophono::DonneSyllabationEN(); }
  dicophono::UtilitairePhonetique* DonneUtilitairePhonetique() override {
    return dicophono::DonneUtilitairePhonetiqueEN();
  }

  // Personal dictionary.

  void RemplisStructuresDicosPerso(rdico::StructuresDicosPerso& structures) override {
    rdico::RemplisStructuresDicosPersoEN(structures);
  }
  std::shared_ptr<rdico::InfoFormeCanoniqueDicoPerso> CreeInfoFormeCanoniqueDicoPerso() override {
    return std::make_shared<rdico::InfoFormeCanoniqueDicoPersoEN>();
  }
  std::shared_ptr<rdico::InfoFormeDicoPerso> CreeInfoFormeDicoPerso() override {
    return std::make_shared<rdico::InfoFormeDicoPersoEN>();
  }
  std::shared_ptr<rdico::InfoFormeDico> CreeInfoFormeDicoPourFormeFlechie(
      const rdico::InfoFormeCanoniqueDicoPerso& entree, Vue graphie, const rdico::InfoFormeFlechieDicoPerso*) override {
    return CreeInfoFormeDicoPourDicoPerso(entree, graphie);  // the spelling tells every inflection that it carries
  }
  std::shared_ptr<rdico::InfoFormeDico> CreeInfoFormeDicoPourDicoPerso(const rdico::InfoFormeCanoniqueDicoPerso& entree,
                                                                       Vue graphie) override {
    return rdico::CreeInfoFormeDicoAnglaisPourDicoPerso(entree, graphie);
  }

  // English has no use for these.

  void OperationNeutre16() override {}
  void OperationNeutre17() override {}
  void OperationNeutre40() override {}
  void* DonneAucunObjet() override { return nullptr; }

 private:
  // Empty when every file reads as sound; otherwise the first fault met, with the name of its file.
  std::string OuvreToutesLesDonnees() {
    if (!VerifieDonneesParseur()) return CheminDonnees(kNomModeleParseurAnglais) + ": missing or damaged";
    try {
      ChargeDonneesAnalyse();
      VerifieDonneesTagueur();
      ChargeReglesCorrection();
      if (std::string cause = DonneCauseModeleEcartay(); !cause.empty()) return cause;
      const ModeleDeLangueJ1 mots(CheminDonnees(kNomModeleDeLangueAnglais), GenreNgrammes::Mots);
      const ModeleDeLangueJ1 tags(CheminDonnees(kNomModeleDeTagsAnglais), GenreNgrammes::Tags);
      PreteDonneesCombis();
      // The dictionaries, which the commands of pages and searches open when first asked.
      const rdico::RechercheDicoGrimoireAnglais& dico = PreteRechercheDicoGrimoire();
      dico.DonneNosClesPourAnagramme(u"tac");
      dico.DonneMotsPourHasard(eTypeCategoriePigeAleatoire::Nom);
      PreteDonneesDefinitionsAnglaises();
      PreteAutomateJetonsMots();
      indexdefloc::PreteIndexDefinitionsLocutions();
      diacro::PreteDicoDiacroEN();
      PreteDonneesSynonymesAnglais();
      PreteDonneesSensAnglais();
      PreteDonneesMotNoSensAnglais();
      PreteDonneesFamilles();
      PreteDonneesFlexionsVariantesAnglais();
      PreteDicoFauxAmisAnglais();
      PreteListeMotsRares();
      LisListesTransitions(FichierMMap(CheminDonnees(kNomListesTransitionsProbabilistes)).Flux());
      dicophono::DonneIndexPhonetiqueEN();
      rdicophon::GenerateurPhonetiqueEN().CreeDonneesGeneration();
      DonneRechercheGuidesPropositions()->Propose(u"a");
    } catch (const std::exception& erreur) {
      return erreur.what();
    }
    return {};
  }

  GroupeOperations travaux_;
  std::atomic<bool> parseurDemanday_ = false;
  std::atomic<bool> parseurARefaire_ = false;  // freed by an unloading after it was asked for
  DMutex verrouGuides_;
  std::unique_ptr<RechercheGuidesPropositions> rechercheGuides_;
};

}  // namespace

ParlixAbs* DonneParlixEN() {
  static ParlixAbs* const module = new ParlixEN;
  return module;
}

}  // namespace parlix

parlix::ParlixAbs* PreteParlix() { return parlix::DonneParlixEN(); }

std::int32_t VersionParlix() { return parlix::kVersionParlix; }
