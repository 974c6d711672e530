// The definitions page: forms, variant spellings, senses, locutions, notes and links to the guides.
#pragma once

#include <map>

#include "platform/core/pages/page.h"

namespace parlix {

// One form of the word.
struct Morphologie {
  ChaineN forme = {};
  int noFlexion = 0;
  int ordre = 0;  // of its inflection on the page
  int rang = 0;   // among the forms of one inflection, the highest first
  ChaineN nomFlexion = {};
  ChaineN libelleCourt = {};
  ChaineN libelleLong = {};
  ChaineN adverbeDegre = {};  // "more" in "more useful"
  ListeMarques marques = {};
  std::vector<ChaineN> phonetiques = {};
};

struct VarianteAffichee {
  ChaineN graphie;
  ListeMarques marques;
  int rang = 0;
  bool estVedette = false;  // the spelling that was looked up, when it is not the headword
};

struct DefinitionAffichee {
  ChaineN texte;
  std::vector<ChaineN> exemples = {};
  ListeMarques marques = {};
};

struct SectionAffichee {
  ChaineN titre;
  std::vector<DefinitionAffichee> defs;
};

struct SuperSensAffiche {
  ChaineN titre;
  std::vector<SectionAffichee> sections;
};

// Both are XML.
struct NoteAffichee {
  ChaineN entete;
  ChaineN corps;
};

struct EntreeAbreviation {
  ChaineN fragment;
  ChaineN texte;
  bool estPonctuation = false;
};

struct LienGuide {
  ChaineN titre;
  ChaineN href;
};

enum class SortePageDefinitions { Mot, MotInconnu, Locution };

class XMLGenerateurDefinitionsImpl : public XMLGenerateurOuvrageImpl {
 public:
  const ChaineN& DonneHTMLDef();
  // For a small screen: only the forms that cannot be guessed.
  void MetsAffichageCompact(bool compact) { affichageCompact_ = compact; }

  // Without those of the locutions.
  std::vector<const DefinitionAffichee*> DonneListeDefinitions() const;
  int DonneNbDef() const { return static_cast<int>(DonneListeDefinitions().size()); }
  // Whether the word or one of its senses has the label of that name.
  bool AMarque(Vue nom) const;

  SortePageDefinitions sorte = SortePageDefinitions::Mot;
  ListeMarques marques;
  LienGuide denombrabilite;
  int frequence = 0;
  LienGuide lienFrequence;
  bool conjugaisonPossible = false;
  bool aMarqueMiseEnGarde = false;
  std::vector<Morphologie> morphologies;
  std::vector<VarianteAffichee> variantes;
  // By spelling: the word as each variant spells it, which its element links to ("colour" to "color").
  std::map<ChaineN, MotHomographe> homographesVariantes;
  std::vector<SuperSensAffiche> superSens;
  std::vector<SectionAffichee> locutions;  // each titled by its phrase
  std::vector<NoteAffichee> notes;
  // By singular and plural label.
  std::map<std::pair<ChaineN, ChaineN>, std::vector<EntreeAbreviation>> abreviationsEtSymboles;
  std::vector<LienGuide> liensGuidesPrincipaux;
  std::vector<LienGuide> liensGuidesSecondaires;

 protected:
  // The content of <morphologies>.
  virtual void GenereHTMLMorphologie() = 0;
  void GenereHTMLMorpho(const Morphologie& ligne);
  bool EstAffichageCompact() const { return affichageCompact_; }

 private:
  void EcrisVariantes();
  void EcrisSens();
  void EcrisDefinitions(const std::vector<DefinitionAffichee>& defs);
  void EcrisComplements();
  void EcrisLien(Vue element, const LienGuide& lien);

  bool affichageCompact_ = false;
};

}  // namespace parlix
