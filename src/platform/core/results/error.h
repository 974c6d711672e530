// One error or alert, as the host sees it. A language module answers whatever depends on its error codes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "platform/core/results/correction.h"
#include "platform/core/views/filter.h"

namespace parlix {

enum class ModuleErreur { Langue = 1, Typographie = 2, Style = 4, StyleLexical = 5 };

// The text that the span of a correction counts in.
enum class BaseCorrection {
  Phrase,        // the sentence as it was written
  TexteCorrige,  // the corrected text of the error's display item: "dont" -> "don't" -> "don’t"
};

class ErrInfoImpl {
 public:
  struct Donnees {
    ChaineN explication{};  // with its emphasis markers
    ChaineN lienDico{};     // the encoded identifier of a dictionary entry, or nothing
    IdArticle article{};
    const Filtre* regroupement = nullptr;
    bool certaine = true;
    bool seulementSuggeree = false;  // whatever it proposes is not to be applied unasked
    std::string_view origine{};      // the rule or the check that found it, for whoever develops them
    ChaineN texte2{};                // a second text, which no English finding has
    std::vector<std::uint16_t> attributs{};
  };

  explicit ErrInfoImpl(Donnees donnees) : donnees_(std::move(donnees)) {}
  virtual ~ErrInfoImpl() = default;
  virtual std::unique_ptr<ErrInfoImpl> Clone() const = 0;

  // In the text of the sentence cell, as it was written.
  Etendue DonneEtendue() const { return etendue_; }
  void MetsEtendue(Etendue etendue) { etendue_ = etendue; }
  const CorrectionImpl* DonneCorrection() const { return correction_ ? &*correction_ : nullptr; }
  BaseCorrection DonneBaseCorrection() const { return base_; }
  void MetsCorrection(CorrectionImpl correction, BaseCorrection base = BaseCorrection::Phrase) {
    correction_ = std::move(correction);
    base_ = base;
  }
  // A text that the message names in the span's place: shown to the user, never applied unasked.
  void MetsSuggestion(CorrectionImpl correction) {
    MetsCorrection(std::move(correction));
    donnees_.seulementSuggeree = true;
  }

  // An error can be corrected without asking; everything else is an alert.
  bool EstErreur() const { return correction_ && !donnees_.seulementSuggeree; }
  bool EstAlerte() const { return !EstErreur(); }
  bool EstCertaine() const { return donnees_.certaine; }
  // Its short description is put as a question.
  bool AffichePointDInterrogation() const { return !EstCertaine(); }
  const ChaineN& Explication() const { return donnees_.explication; }
  const ChaineN& DonneLienDico() const { return donnees_.lienDico; }
  IdArticle ArticleGuides() const { return donnees_.article; }
  const Filtre* DonneRegroupement() const { return donnees_.regroupement; }
  std::string_view DonneOrigine() const { return donnees_.origine; }
  const ChaineN& DonneTexte2() const { return donnees_.texte2; }
  const std::vector<std::uint16_t>& DonneAttributs() const { return donnees_.attributs; }

  // Names and texts.
  virtual std::string_view DonneIdentificateur() const = 0;  // "EN_A_vs_An"
  virtual std::uint16_t NoErreur() const = 0;
  virtual std::uint32_t Drapeaux() const = 0;
  virtual eLangue DonneLangue() const = 0;
  virtual ChaineN DonneSujet() const = 0;
  virtual ChaineN DonneTexte() const = 0;  // the explanation, or else the subject
  virtual ChaineN Description() const = 0;
  virtual ChaineN TitreSousType() const = 0;

  // Settings and views. An analysis reports everything: the host asks whether each finding is switched on.
  virtual ModuleErreur DonneModule() const = 0;
  virtual bool EstActivay() const = 0;
  virtual bool EstActivayPourStyle() const = 0;
  virtual Reglage* DonneReglage() const = 0;  // the root of its settings panel, or null
  virtual std::set<const Filtre*> DonneFiltresStyle() const = 0;
  virtual void AjouteFiltresLexique(std::set<const Filtre*>& filtres) const = 0;

  // Families.
  virtual bool AClasseCorrection() const = 0;
  virtual bool EstAjoutDico() const = 0;
  virtual bool EstAlerteLexicale() const = 0;
  virtual bool EstConvention() const = 0;
  virtual bool EstDuGroupeConfusionsOuVerbe() const = 0;
  virtual bool EstErreurDeVirguleSimple() const = 0;
  virtual bool EstErreurEspace() const = 0;
  virtual bool EstEspacement() const = 0;
  virtual bool EstFamilier() const = 0;
  virtual bool EstGrossier() const = 0;
  virtual bool EstHorsAdjEtNomInconnus() const = 0;
  virtual bool EstIncoherence() const = 0;
  virtual bool EstMotInconnu() const = 0;
  virtual bool EstNomPropreInconnu() const = 0;
  // An unknown name that the user wants flagged only where it first appears.
  virtual bool EstNomPropreInconnuPremiereFois() const = 0;
  virtual bool EstStyleLexical() const = 0;
  virtual bool EstTypeEspace() const = 0;
  virtual bool EstTypographie() const = 0;
  // 2 for an alert on the style of a word, 0 for anything else.
  virtual int DonneTypeAlerteLexicale() const = 0;
  virtual int DonneInfoComplementaire() const = 0;
  // Cases that a module may set apart for its host; a module that has none answers false.
  virtual bool EstCasNonTraiteA() const = 0;
  virtual bool EstCasNonTraiteB() const = 0;
  virtual bool EstCasNonTraiteC() const = 0;
  virtual bool EstCasNonTraiteD() const = 0;
  virtual bool EstInconnuDesDictionnaires() const = 0;
  bool EstFamilierOuGrossier() const { return EstFamilier() || EstGrossier(); }
  bool EstMotOuNomPropreInconnu() const { return EstMotInconnu() || EstNomPropreInconnu(); }

 private:
  Donnees donnees_;
  Etendue etendue_;
  std::optional<CorrectionImpl> correction_;
  BaseCorrection base_ = BaseCorrection::Phrase;
};

}  // namespace parlix
